// SPDX-License-Identifier: MIT
#include "Automation.h"
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include "../audio/AudioDevice.h"
#include "../audio/AudioSource.h"
#include "../backend/Backend.h"
#include "../core/Application.h"
#include "../core/Engine.h"
#include "../core/Fields.h"
#include "../core/Json.h"
#include "../core/Log.h"
#include "../core/Rig.h"
#include "../input/Button.h"
#include "../input/Focus.h"
#include "../input/Pointer.h"
#include "../input/TouchArea.h"
#include "../render/Image.h"
#include "../render/SpriteRenderer.h"
#include "../render/UI.h"
#include "../services/Analytics.h"
#include "../services/Outbox.h"
#include "../services/ads/AdNetwork.h"
#include "../storage/Prefs.h"
#include "../storage/SavedKey.h"

namespace eng {

namespace {

// A bad argument or an object that is not there: the reply is an error, the session goes on.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The process was told to stop between two frames of a command.
struct Stopped {};

// The result refers into the request, so it is good only while the request lives. A key that holds
// null counts as present and is left to the caller's type check.
const Json& arg(const Json& a, const char* key) {
    auto it = a.find(key);
    if (it == a.end()) throw BadCommand(std::string("missing argument '") + key + "'");
    return *it;
}

// The default stands in only for an absent key; a present value of the wrong type is refused even
// where there is a default.
double number(const Json& a, const char* key, std::optional<double> def = std::nullopt) {
    if (!a.contains(key) && def) return *def;
    const Json& v = arg(a, key);
    if (!v.is_number()) throw BadCommand(std::string("argument '") + key + "' must be a number");
    // The game computes in float: a value beyond its range would arrive as infinity.
    const double d = v.get<double>();
    // The finite test alone would let 1e39 through, which fits a double but not a float, whose
    // largest value is about 3.4e38.
    if (!std::isfinite(d) || std::abs(d) > FLT_MAX)
        throw BadCommand(std::string("argument '") + key + "' must be a finite number");
    return d;
}

// A length of time in one command: from 0 up to the bound.
double seconds(const Json& a, const char* key, std::optional<double> def = std::nullopt) {
    const double s = number(a, key, def);
    // The message spells the bound out, so it has to change together with kMaxSeconds.
    if (s < 0 || s > Automation::kMaxSeconds)
        throw BadCommand(std::string("argument '") + key + "' must be from 0 to 100000 seconds");
    return s;
}

// JSON keeps integers above the signed 64-bit range as unsigned ones, which wrap when read as
// signed (2^64-1 would read as -1): those are no integer of ours.
std::optional<long long> wholeNumber(const Json& v) {
    // This test must come first: is_number_integer() is true for unsigned values as well, so the
    // branch below would read 2^64-1 as signed.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > uint64_t(INT64_MAX)) return std::nullopt;
        return (long long)u;
    }
    if (v.is_number_integer()) return v.get<long long>();
    // Numbers written with a fraction end up here even when they are whole: 3 is accepted, 3.0 is
    // not.
    return std::nullopt;
}

std::string text(const Json& a, const char* key) {
    const Json& v = arg(a, key);
    if (!v.is_string()) throw BadCommand(std::string("argument '") + key + "' must be a text");
    return v.get<std::string>();
}

// Only an absent key gives no value; a present one that is not a text, null included, still
// throws.
std::optional<std::string> optionalText(const Json& a, const char* key) {
    if (!a.contains(key)) return std::nullopt;
    return text(a, key);
}

bool boolean(const Json& a, const char* key) {
    const Json& v = arg(a, key);
    if (!v.is_boolean()) throw BadCommand(std::string("argument '") + key + "' must be true or false");
    return v.get<bool>();
}

// Objects by any combination of name, path (from the scene root) and carried component class.
struct Selector {
    std::optional<std::string> name, path, component;

    explicit Selector(const Json& a) {
        if (!a.is_object()) throw BadCommand("an object selector must be a JSON object");
        name = optionalText(a, "name");
        path = optionalText(a, "path");
        component = optionalText(a, "component");
        // Without this an empty selector would match whichever object is visited first.
        if (!name && !path && !component) throw BadCommand("select an object by 'name', 'path' or 'component'");
    }

    // A part that was not given matches everything, and those given must all match.
    bool matches(const GameObject& o) const {
        return (!name || o.name == *name) && (!path || pathOf(&o) == *path) && (!component || o.getByClass(*component));
    }

    std::string describe() const {
        std::string d;
        if (name) d += " name '" + *name + "'";
        if (path) d += " path '" + *path + "'";
        if (component) d += " component '" + *component + "'";
        return d;
    }

    // Returns the first match in the order the engine visits objects, or null. The visit is not
    // cut short, so the test of found keeps later matches from replacing the first. Destroyed
    // objects are passed over even when inactive ones are wanted.
    GameObject* find(bool includeInactive) const {
        GameObject* found = nullptr;
        Engine::get().forEachObject([&](GameObject& o) {
            if (!found && !o.destroyed() && (includeInactive || o.activeInHierarchy()) && matches(o)) found = &o;
        });
        return found;
    }

    // Throws instead of returning null, so commands can use the result at once. The reference
    // should not be used after a frame has run, since the game may destroy the object in it.
    GameObject& get(bool includeInactive) const {
        if (GameObject* o = find(includeInactive)) return *o;
        throw BadCommand(std::string("no ") + (includeInactive ? "" : "active ") + "object with" + describe());
    }
};

Json vec(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

Json componentsOf(const GameObject& o) {
    Json all = Json::object();
    for (auto& c : o.components()) {
        Fields f;
        c->inspect(f);
        Json fields = std::move(f.json());
        // Timers belong to the engine and not to the component's fields, so they are added under a
        // key of their own, and only when there are some.
        auto timers = Engine::get().timersOf(c.get());
        if (!timers.empty()) fields["__timers"] = timers;
        std::string key = c->className();
        // JSON keys must differ, so repeated classes are numbered from 2: two components of class
        // Button appear as "Button" and "Button (2)".
        for (int n = 2; all.contains(key); ++n) key = std::string(c->className()) + " (" + std::to_string(n) + ")";
        all[key] = std::move(fields);
    }
    return all;
}

// The first kind of component found decides: a SpriteRenderer with no sprite gives null even if
// the object also carries a UIImage with one.
Json spriteOf(const GameObject& o) {
    SpritePtr s;
    if (auto* r = o.get<SpriteRenderer>())
        s = r->sprite;
    else if (auto* i = o.get<UIImage>())
        s = i->sprite;
    else if (auto* raw = o.get<RawImage>())
        s = raw->texture;
    return s ? Json(s->name) : Json(nullptr);
}

// Null means that the object has no text component, which keeps it apart from a component showing
// an empty text.
Json textOf(const GameObject& o) {
    if (auto* t = o.get<UIText>()) return t->text;
    if (auto* t = o.get<TextMesh>()) return t->text;
    return nullptr;
}

// This is the alpha of the component's own colour, with nothing from parent objects multiplied in.
// Pictures are tried before texts, so an object with both reports its picture.
Json alphaOf(const GameObject& o) {
    if (auto* r = o.get<SpriteRenderer>()) return r->color.a;
    if (auto* i = o.get<UIImage>()) return i->color.a;
    if (auto* raw = o.get<RawImage>()) return raw->color.a;
    if (auto* t = o.get<UIText>()) return t->color.a;
    if (auto* t = o.get<TextMesh>()) return t->color.a;
    return nullptr;
}

// The two flags differ when a parent is switched off: "active" is the object's own setting,
// "activeInHierarchy" takes the parents into account.
Json summary(const GameObject& o) {
    return {{"path", pathOf(&o)},
            {"name", o.name},
            {"tag", o.tag},
            {"active", o.activeSelf()},
            {"activeInHierarchy", o.activeInHierarchy()}};
}

}  // namespace

// Maps each command word to its handler. All handlers share one signature, taking the request and
// returning the reply, so handle() can call whichever row matches.
const Automation::Command Automation::kCommands[] = {
    {"step", &Automation::step},       {"advance", &Automation::advance},
    {"until", &Automation::until},     {"scene", &Automation::scene},
    {"open", &Automation::open},       {"tap", &Automation::tap},
    {"down", &Automation::down},       {"up", &Automation::up},
    {"pointer", &Automation::pointer}, {"back", &Automation::back},
    {"key", &Automation::key},         {"text", &Automation::typeText},
    {"app", &Automation::app},         {"objects", &Automation::objects},
    {"inspect", &Automation::inspect}, {"component", &Automation::component},
    {"statics", &Automation::statics}, {"prefs", &Automation::prefs},
    {"events", &Automation::events},   {"log", &Automation::log},
    {"sounds", &Automation::sounds},   {"outbox", &Automation::outbox},
    {"ads", &Automation::ads},         {"adclose", &Automation::adclose},
    {"rig", &Automation::rig},         {"screenshot", &Automation::screenshot},
    {"quit", &Automation::quit},
};

Automation::Automation(std::istream& in, std::ostream& out, Options options)
    : in_(in), out_(out), options_(std::move(options)) {}

// Answers each line with exactly one line, flushed at once because the other side may be waiting
// for it before it sends more.
void Automation::run() {
    std::string line;
    while (!finished_ && !stopRequested() && std::getline(in_, line)) {
        Json reply = handle(line);
        // Texts from the game or the request may hold invalid UTF-8, on which dump() would throw
        // by default; the replace handler writes a substitute character instead.
        out_ << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    // Reached without finished_ when the input ends or a stop is requested between commands. After
    // a quit the closing has been done already and must not run twice.
    if (!finished_) close();
}

Json Automation::handle(const std::string& line) {
    // The parser would stop at a NUL and ignore the rest of the line.
    if (line.find('\0') != std::string::npos) return {{"ok", false}, {"error", "a line must not hold a NUL byte"}};
    // The last argument turns parser exceptions off; bad input comes back as a discarded value,
    // tested next.
    Json request = Json::parse(line, nullptr, false);
    if (request.is_discarded()) return {{"ok", false}, {"error", "not a JSON object"}};
    if (!request.is_object()) return {{"ok", false}, {"error", "not a JSON object"}};
    auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string()) return {{"ok", false}, {"error", "missing text 'cmd'"}};
    for (const Command& c : kCommands) {
        if (*cmd != c.name) continue;
        // BadCommand and Json::exception both derive from std::exception, so they are caught
        // before the general case, which would blame the game for a bad request. Stopped has no
        // base class and needs a handler of its own.
        try {
            Json reply = (this->*c.handler)(request);
            // A handler sets "ok" itself only to report a failure along with other fields, as
            // until() does on a timeout; that value must survive.
            if (!reply.contains("ok")) reply["ok"] = true;
            return reply;
        } catch (const Stopped&) {
            // The command was cut off between frames, so the session is closed here. close() sets
            // finished_, which makes run() leave its loop and not close again.
            Json reply = close();
            reply["ok"] = false;
            reply["error"] = "stopped";
            return reply;
        } catch (const BadCommand& e) {
            return {{"ok", false}, {"error", e.what()}};
        } catch (const Json::exception& e) {
            return {{"ok", false}, {"error", e.what()}};
        } catch (const std::exception& e) {
            // The game threw inside a frame: say so and keep the session.
            return {{"ok", false}, {"error", std::string("the game failed: ") + e.what()}};
        }
    }
    return {{"ok", false}, {"error", "unknown command '" + cmd->get<std::string>() + "'"}};
}

// ---- frames ----

void Automation::runFrame(float dt) {
    // Tested before each frame, so a long step or wait ends at the next frame border rather than
    // at its own end.
    if (stopRequested()) throw Stopped{};
    Engine::get().frame(dt);
    // Headless, the game's request to close is a platform request like any other: recorded,
    // and the session goes on so that it can be read back.
    if (Application::quitRequested) {
        // Cleared so that one request is recorded once and not again after every later frame.
        Application::quitRequested = false;
        Outbox::record({{"kind", "quit"}});
    }
}

// Most replies are built from these fields. "realtime" is the unscaled clock, the one advance()
// and until() measure by; "time" is the game's own clock.
Json Automation::frameFields() const {
    const Engine& e = Engine::get();
    return {{"frame", e.clock.frameCount},
            {"time", e.clock.time},
            {"realtime", e.clock.unscaledTime},
            {"scene", e.activeScene()}};
}

Json Automation::step(const Json& a) {
    // Read as a double, so 3.0 passes as 3 while 2.5 is refused. The range is checked before the
    // cast to an integer below, and 0 runs no frame.
    double frames = number(a, "frames", 1);
    if (frames < 0 || frames > kMaxFrames || frames != std::floor(frames))
        throw BadCommand("argument 'frames' must be a whole number from 0 to 1000000");
    double dt = seconds(a, "dt", 1.0 / options_.fps);
    for (long long i = 0; i < (long long)frames; ++i) runFrame(float(dt));
    return frameFields();
}

Json Automation::advance(const Json& a) {
    // Whole frames are run until the unscaled clock reaches this end. At 60 frames a second, 0.02
    // seconds takes two frames, as one covers only about 0.0167. The small 1e-9 in the loop keeps
    // a rounding shortfall from costing an extra frame.
    const double end = Engine::get().clock.unscaledTime + seconds(a, "seconds");
    while (Engine::get().clock.unscaledTime + 1e-9 < end) runFrame(1.f / options_.fps);
    return frameFields();
}

Json Automation::until(const Json& a) {
    const double limit = seconds(a, "seconds");
    std::function<bool()> holds;
    // If several conditions are given, only one is used: 'scene' goes before 'event', and 'event'
    // before 'active'.
    if (a.contains("scene")) {
        std::string name = text(a, "scene");
        holds = [name] { return Engine::get().activeScene() == name; };
    } else if (a.contains("event")) {
        holds = eventWatch(text(a, "event"));
    } else if (a.contains("active")) {
        Selector sel(a["active"]);
        // The selector is copied into the function and searched afresh on every check, since
        // objects may appear or be switched on while waiting. Inactive objects do not count.
        holds = [sel] { return sel.find(false) != nullptr; };
    } else {
        throw BadCommand("give one of 'scene', 'event' or 'active'");
    }
    const double end = Engine::get().clock.unscaledTime + limit;
    // The condition is tested before the first frame and again after each one. If it already holds
    // no frame runs, a limit of 0 tests it just once, and one that comes true on the last frame
    // still counts as met.
    while (!holds()) {
        if (Engine::get().clock.unscaledTime + 1e-9 >= end) {
            Json reply = frameFields();
            // Set here so that handle() does not mark the reply as a success; the frame fields
            // still tell how far the wait got.
            reply["ok"] = false;
            reply["error"] = "timeout";
            return reply;
        }
        runFrame(1.f / options_.fps);
    }
    return frameFields();
}

// ---- scenes ----

Json Automation::scene(const Json&) { return {{"scene", Engine::get().activeScene()}}; }

Json Automation::open(const Json& a) {
    std::string name = text(a, "scene");
    // Checked first so that an unknown name becomes an error reply and does not reach loadScene().
    // No frame is run by this command, unlike the input commands.
    if (!Engine::get().hasScene(name)) throw BadCommand("'" + name + "' is not a scene of the game");
    Engine::get().loadScene(name);
    return Json::object();
}

// ---- input ----

Json Automation::press(const Json& a, bool down) {
    // Only active objects can be pressed. The button or touch area must sit on the selected object
    // itself; one on a child or parent does not count.
    GameObject& o = Selector(a).get(false);
    if (!o.get<Button>() && !o.get<TouchArea>()) throw BadCommand("'" + pathOf(&o) + "' has no touch area or button");
    Engine::get().input.queuePointer(down, Pointer::screenCentre(o), o.id);
    runFrame(1.f / options_.fps);
    return frameFields();
}

Json Automation::tap(const Json& a) {
    GameObject& o = Selector(a).get(false);
    if (!o.get<Button>() && !o.get<TouchArea>()) throw BadCommand("'" + pathOf(&o) + "' has no touch area or button");
    // The id and the point are copied before the first frame, because the press may move or
    // destroy the object and leave the reference dangling. The release then goes to the same id
    // and place as the press.
    const uint64_t id = o.id;
    const Vec2 at = Pointer::screenCentre(o);
    Engine::get().input.queuePointer(true, at, id);
    runFrame(1.f / options_.fps);
    Engine::get().input.queuePointer(false, at, id);
    runFrame(1.f / options_.fps);
    return frameFields();
}

Json Automation::down(const Json& a) { return press(a, true); }
Json Automation::up(const Json& a) { return press(a, false); }

Json Automation::pointer(const Json& a) {
    Vec2 at{float(number(a, "x")), float(number(a, "y"))};
    std::string action = text(a, "action");
    if (action != "down" && action != "up" && action != "click")
        throw BadCommand("argument 'action' must be 'down', 'up' or 'click'");
    Input& input = Engine::get().input;
    if (action == "click") {
        // Only the point is given here, with no object id as in tap(). Press and release are
        // queued in separate frames, so the game sees the button held in between.
        input.queuePointer(true, at);
        runFrame(1.f / options_.fps);
        input.queuePointer(false, at);
    } else {
        input.queuePointer(action == "down", at);
    }
    // Delivers the release of a click, or the single 'down' or 'up'.
    runFrame(1.f / options_.fps);
    return frameFields();
}

Json Automation::back(const Json&) {
    Engine::get().input.queueBack();
    runFrame(1.f / options_.fps);
    return frameFields();
}

Json Automation::key(const Json& a) {
    const std::string name = text(a, "key");
    const std::optional<Key> k = keyNamed(name);
    if (!k) throw BadCommand("'" + name + "' is not a key the game answers to");
    // Without the argument shift counts as not held; a value that is not true or false is refused.
    const bool shift = a.contains("shift") && boolean(a, "shift");
    Input& input = Engine::get().input;
    // Press and release each get a frame of their own, both carrying the same shift state.
    input.queueKey({*k, true, shift});
    runFrame(1.f / options_.fps);
    input.queueKey({*k, false, shift});
    runFrame(1.f / options_.fps);
    return frameFields();
}

Json Automation::typeText(const Json& a) {
    Engine::get().input.queueText(text(a, "text"));
    runFrame(1.f / options_.fps);
    return frameFields();
}

Json Automation::app(const Json& a) {
    std::string state = text(a, "state");
    // Closes the session without running another frame, just as the quit command does.
    if (state == "quit") return close();
    if (state != "background" && state != "foreground")
        throw BadCommand("argument 'state' must be 'background', 'foreground' or 'quit'");
    const bool paused = state == "background";
    // The device is paused or resumed before the game is told, and one frame follows either
    // change.
    AudioDevice::current().pauseAll(paused);
    Engine::get().applicationPause(paused);
    runFrame(1.f / options_.fps);
    return frameFields();
}

// ---- reading the world ----

Json Automation::objects(const Json& a) {
    // Every filter is optional and those given must all match; with none, all live objects are
    // listed, inactive ones included.
    auto name = optionalText(a, "name"), tag = optionalText(a, "tag"), component = optionalText(a, "component");
    Json list = Json::array();
    Engine::get().forEachObject([&](GameObject& o) {
        if (o.destroyed() || (name && o.name != *name) || (tag && o.tag != *tag) ||
            (component && !o.getByClass(*component)))
            return;
        list.push_back(summary(o));
    });
    return {{"objects", std::move(list)}};
}

Json Automation::inspect(const Json& a) {
    GameObject& o = Selector(a).get(true);
    // The angle is in degrees about the z axis, and a quaternion needs half of it in radians,
    // hence the division by 360. For 90 degrees half is about 0.785, which gives [0, 0, 0.707,
    // 0.707].
    const float half = o.rotation() * 3.14159265358979f / 360.f;
    Json reply = summary(o);
    reply["position"] = vec(o.position());
    reply["localPosition"] = vec(o.localPosition);
    reply["rotation"] = Json::array({0.f, 0.f, std::sin(half), std::cos(half)});
    reply["scale"] = vec(o.localScale);
    reply["sprite"] = spriteOf(o);
    reply["text"] = textOf(o);
    reply["alpha"] = alphaOf(o);
    reply["components"] = componentsOf(o);
    // Compares addresses, so it is true only for this very object and not for another with the
    // same name.
    reply["focused"] = Focus::focused() == &o;
    return reply;
}

Json Automation::component(const Json& a) {
    std::string type = text(a, "type");
    // Reports a single component even if several of the class are live; inspect reaches the one on
    // a chosen object.
    Component* c = Engine::get().findComponentByClass(type);
    if (!c) throw BadCommand("no live component '" + type + "'");
    Fields f;
    c->inspect(f);
    return {{"path", pathOf(c->object())}, {"fields", std::move(f.json())}};
}

Json Automation::statics(const Json& a) {
    std::string type = text(a, "type");
    if (!Engine::get().hasStatics(type)) throw BadCommand("no shared fields for '" + type + "'");
    return {{"fields", Engine::get().statics(type)}};
}

Json Automation::prefs(const Json& a) {
    // The reply holds the whole store either way, so after a 'set' it shows the values as written.
    if (a.contains("set")) {
        const Json& set = a["set"];
        if (!set.is_object()) throw BadCommand("argument 'set' must be an object of key: value");
        // Check every value first, so a bad one writes nothing.
        for (auto& [key, v] : set.items()) {
            const auto n = wholeNumber(v);
            // A number must fit the 32 bits that SetInt takes: 2147483647 is accepted, 2147483648
            // is refused.
            const bool isInt = n && *n >= INT32_MIN && *n <= INT32_MAX;
            if (!isInt && !v.is_string())
                throw BadCommand("prefs value of '" + key + "' must be a 32-bit integer or a text");
            // A setting the game declares keeps its type: a text under an integer key would read
            // as the default ever after.
            if (const SavedKey* k = SavedKey::find(key); k && (k->type == PrefsValue::Type::Int) != isInt)
                throw BadCommand("prefs value of '" + key + "' must be " +
                                 (k->type == PrefsValue::Type::Int ? "a 32-bit integer" : "a text"));
        }
        // By now each value is either a text or a whole number that fits an int, so wholeNumber()
        // cannot come back empty here and the cast loses nothing.
        for (auto& [key, v] : set.items())
            if (v.is_string())
                Prefs::SetString(key, v.get<std::string>());
            else
                Prefs::SetInt(key, int(*wholeNumber(v)));
    }
    return {{"prefs", Prefs::all()}};
}

Json Automation::log(const Json&) {
    Json lines = Json::array();
    for (const LogLine& l : Log::take()) lines.push_back({{"level", levelName(l.level)}, {"text", l.text}});
    return {{"lines", std::move(lines)}};
}

Json Automation::sounds(const Json&) {
    Json list = Json::array();
    // Taking the plays removes them from the log, so each one is reported once.
    for (const SoundPlay& p : SoundLog::take())
        list.push_back({{"source", p.source}, {"clip", p.clip}, {"oneShot", p.oneShot}});
    return {{"sounds", std::move(list)}, {"listenerVolume", AudioListener::volume()}};
}

Json Automation::rig(const Json& a) {
    std::string game = text(a, "game");
    if (game != "ludo" && game != "snakes") throw BadCommand("argument 'game' must be 'ludo' or 'snakes'");
    const Json& rolls = arg(a, "rolls");
    if (!rolls.is_array()) throw BadCommand("argument 'rolls' must be a list of 1 to 6");
    // Filled and checked completely before Rig::set() is called, so one bad roll leaves the rig as
    // it was. An empty list passes the checks.
    std::vector<int> values;
    for (const Json& r : rolls) {
        const auto n = wholeNumber(r);
        if (!n || *n < 1 || *n > 6) throw BadCommand("argument 'rolls' must be a list of 1 to 6");
        values.push_back(int(*n));
    }
    Rig::set(game, values);
    return Json::object();
}

Json Automation::screenshot(const Json& a) {
    std::string path = text(a, "path");
    // With no backend there is no picture; the empty image leads to the error below and no file is
    // written.
    Image shot = options_.backend ? options_.backend->capture() : Image();
    if (shot.empty()) throw BadCommand("nothing is drawn with --render none");
    if (const FileResult saved = savePng(shot, path); !saved.ok)
        throw BadCommand("cannot write '" + path + "': " + saved.error);
    return {{"width", shot.width}, {"height", shot.height}};
}

// ---- services ----

std::function<bool()> Automation::eventWatch(const std::string& name) {
    // Each frame looks only at the events that came since the frame before.
    return [name, next = size_t(0)]() mutable {
        const Recorder<AnalyticsEvent>& events = Analytics::record();
        // Positions count all the events ever added, while entries() holds only those still kept,
        // so an index is the position less the first one kept. If the first is 100, position 103
        // is entries()[3]. Taking the larger of next and first skips events dropped in the
        // meantime. As next starts at 0, the first look covers everything still in the record, so
        // an earlier event can satisfy the wait.
        const size_t first = events.firstPosition();
        for (size_t at = std::max(next, first); at < events.added(); ++at)
            if (events.entries()[at - first].name == name) return true;
        // The next look starts where this one ended. The lambda is mutable because it carries this
        // position from call to call.
        next = events.added();
        return false;
    };
}

Json Automation::events(const Json&) {
    Json list = Json::array();
    for (const AnalyticsEvent& e : Analytics::take())
        list.push_back({{"name", e.name}, {"frame", e.frame}, {"time", e.time}});
    return {{"events", std::move(list)}};
}

Json Automation::outbox(const Json&) {
    Json list = Json::array();
    for (Json& r : Outbox::take()) list.push_back(std::move(r));
    return {{"requests", std::move(list)}};
}

Json Automation::ads(const Json& a) {
    std::string network = text(a, "network"), formatName = text(a, "format");
    AdNetwork* net = AdNetwork::byName(network);
    if (!net) throw BadCommand("argument 'network' must be 'primary' or 'mediation'");
    std::optional<AdFormat> format = adFormatFromName(formatName);
    if (!format) throw BadCommand("argument 'format' must be 'interstitial', 'appOpen', 'banner', 'rect' or 'native'");
    const bool fill = boolean(a, "fill");
    // Left empty when the argument is absent, so configure() can tell "not given" from a latency
    // of 0.
    std::optional<double> latency;
    if (a.contains("latency")) {
        latency = number(a, "latency");
        if (*latency < 0) throw BadCommand("argument 'latency' must not be negative");
    }
    // Runs after all the arguments are checked, so a bad one changes nothing. It returns false
    // when the network does not offer the format.
    if (!net->configure(*format, fill, latency))
        throw BadCommand("the " + network + " network has no " + formatName + " ads");
    return Json::object();
}

Json Automation::adclose(const Json&) {
    if (!AdNetwork::closeFullScreenAd()) throw BadCommand("no full-screen ad on screen");
    // One frame lets the game react to the closed ad before the reply is sent.
    runFrame(1.f / options_.fps);
    return frameFields();
}

// ---- closing ----

Json Automation::close() {
    // The callback is optional. The clock and scene are read after it for the reply, so it must
    // leave the Engine able to answer.
    if (options_.close) options_.close();
    // Makes run() stop reading once the reply to the current line is written.
    finished_ = true;
    return frameFields();
}

Json Automation::quit(const Json&) { return close(); }

}  // namespace eng
