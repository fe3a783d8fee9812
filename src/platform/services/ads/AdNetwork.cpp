// SPDX-License-Identifier: MIT
#include "AdNetwork.h"
#include <algorithm>
#include <array>
#include "../../core/Engine.h"
#include "../../core/Json.h"
#include "../../core/Log.h"
#include "../../input/Button.h"
#include "../../input/TouchArea.h"
#include "../Outbox.h"
#include "../Overlay.h"
#include "../ServiceThread.h"
#include "AdSettings.h"
#include "AdViews.h"

namespace eng {

// Simulates two ad networks, each keeping its ads as entries in a map by id; an Ad handle looks
// its entry up on each use. A request takes an entry from Loading to Loaded or FailedToLoad.
// Full-screen ads go on to Showing and Closed, while banners and rectangles stay Loaded and gain
// or lose a view with their visibility. Ad callbacks go through answer(), which passes by a
// service thread back to the main thread. The entry may be destroyed in between, so delayed steps
// find it again by id instead of keeping a pointer.
struct AdNetwork::Entry {
    AdFormat format;
    std::string unit;
    AdCallbacks cb;
    AdPlacement placement;
    AdState state = AdState::Loading;
    bool visible = true;  // banners appear by themselves once loaded, until hidden
    GameObject* view = nullptr;
    NativeAssets native;
    std::map<std::string, std::string> registered;  // native part → object path
};

namespace {

// Shared by both networks and never restarted, even by reset(), so an old handle cannot come to
// name a newer ad. Id 0 stays with the empty handle.
uint64_t g_nextId = 1;
constexpr long long kTestAdMicros = 1000;

// A press on a registered native ad part.
class NativeAdClick : public Behaviour<NativeAdClick> {
    COMPONENT(NativeAdClick)
public:
    std::function<void()> clicked;
    void onPointerClick() override {
        if (clicked) clicked();
    }
};

// Calls a copy: the callback may destroy the ad that holds it.
template <class Fn, class... Args>
void fire(const Fn& fn, Args&&... args) {
    if (!fn) return;
    Fn copy = fn;
    copy(std::forward<Args>(args)...);
}

}  // namespace

// ---- the handle ----

Ad::operator bool() const { return net_ && net_->find(id_); }
bool Ad::loaded() const { return state() == AdState::Loaded && *this; }
AdState Ad::state() const {
    const auto* e = net_ ? net_->find(id_) : nullptr;
    // A destroyed ad has no entry and therefore reads as Closed.
    return e ? e->state : AdState::Closed;
}
AdFormat Ad::format() const {
    const auto* e = net_ ? net_->find(id_) : nullptr;
    // Banner is only a filler for an empty handle; test the handle before relying on the format.
    return e ? e->format : AdFormat::Banner;
}
std::string Ad::unit() const {
    const auto* e = net_ ? net_->find(id_) : nullptr;
    return e ? e->unit : "";
}
// The pointer leads into the entry, so it must not be kept past destroy() or a reset.
const NativeAssets* Ad::native() const {
    const auto* e = net_ ? net_->find(id_) : nullptr;
    return e && e->format == AdFormat::Native && e->state == AdState::Loaded ? &e->native : nullptr;
}
void Ad::show() {
    if (net_) net_->show(id_);
}
void Ad::hide() {
    if (net_) net_->hide(id_);
}
// Copies of this handle become empty as well, because their id is no longer found.
void Ad::destroy() {
    if (net_) net_->destroy(id_);
    *this = Ad();
}
void Ad::registerView(const std::string& part, GameObject& view) {
    if (net_) net_->registerView(id_, part, view);
}

void fieldValue(Fields& f, const Ad& ad) {
    // Tested first because the getters give filler values for an empty handle.
    if (!ad) return f.null();
    f.beginObject();
    f("format", adFormatName(ad.format()))("unit", ad.unit())("state", adStateName(ad.state()));
    f.end();
}

void fieldValue(Fields& f, const AdSize& size) { f.value(std::array{size.width, size.height}); }

// ---- the network ----

AdNetwork::AdNetwork(std::string name, std::vector<AdFormat> formats)
    : name_(std::move(name)), formats_(std::move(formats)) {}
AdNetwork::~AdNetwork() = default;

AdNetwork& AdNetwork::primary() {
    static AdNetwork n("primary",
                       {AdFormat::Interstitial, AdFormat::AppOpen, AdFormat::Banner, AdFormat::Rect, AdFormat::Native});
    return n;
}

AdNetwork& AdNetwork::mediation() {
    static AdNetwork n("mediation", {AdFormat::Interstitial, AdFormat::Banner});
    return n;
}

AdNetwork* AdNetwork::byName(const std::string& name) {
    if (name == "primary") return &primary();
    if (name == "mediation") return &mediation();
    return nullptr;
}

bool AdNetwork::supports(AdFormat f) const { return std::find(formats_.begin(), formats_.end(), f) != formats_.end(); }

AdNetwork::Entry* AdNetwork::find(uint64_t id) {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : it->second.get();
}
const AdNetwork::Entry* AdNetwork::find(uint64_t id) const {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : it->second.get();
}

// The generation is noted now and compared on the main thread just before the callback runs. A
// request made at generation 0 and followed by reset() finds 1 there and is dropped. A delay of 0
// takes the same route.
void AdNetwork::answer(double delay, std::function<void()> onMain) {
    const uint64_t generation = generation_;
    ServiceThread::after(delay, [this, generation, onMain = std::move(onMain)] {
        Engine::get().post([this, generation, onMain] {
            if (generation == generation_) onMain();
        });
    });
}

void AdNetwork::recordRequest(const char* kind, const Entry& e) const {
    Outbox::record({{"kind", kind}, {"network", name_}, {"format", adFormatName(e.format)}, {"unit", e.unit}});
}

void AdNetwork::setSdkKey(const std::string& key) {
    // The key is a secret of the deployment: it is never logged, shown or recorded.
    if (!AdSettings::isSdkKey(key))
        Log::warning("Ad network " + name_ + ": the SDK key does not have the expected form");
    // Kept even when the form check fails; that check only warns.
    sdkKey_ = key;
}

void AdNetwork::init(std::function<void()> done) {
    Outbox::record({{"kind", "adInit"}, {"network", name_}});
    answer(0, [done = std::move(done)] {
        if (done) done();
    });
}

bool AdNetwork::configure(AdFormat format, bool fill, std::optional<double> latency) {
    if (!supports(format)) return false;
    // A negative latency becomes 0 and an omitted one the default. request() reads this when it is
    // called, so ads already loading keep their earlier outcome and delay.
    config_[format] = {fill, std::max(0.0, latency.value_or(kDefaultLatency))};
    return true;
}

Ad AdNetwork::request(AdFormat format, const std::string& unit, const std::map<std::string, std::string>& extras,
                      AdCallbacks cb, AdPlacement placement) {
    if (!supports(format)) {
        Log::error("Ad network " + name_ + " has no " + adFormatName(format) + " ads");
        return {};
    }
    const uint64_t id = g_nextId++;
    auto e = std::make_unique<Entry>();
    e->format = format;
    e->unit = unit;
    e->cb = std::move(cb);
    e->placement = placement;
    Outbox::record({{"kind", "adRequest"},
                    {"network", name_},
                    {"format", adFormatName(format)},
                    {"unit", unit},
                    {"extras", extras}});
    ads_[id] = std::move(e);
    auto it = config_.find(format);
    // A format that was never configured fills after the default latency.
    const bool fill = it == config_.end() ? true : it->second.first;
    const double latency = it == config_.end() ? kDefaultLatency : it->second.second;
    answer(latency, [this, id, fill] {
        Entry* e = find(id);
        // The ad may have been destroyed while it was loading.
        if (!e || e->state != AdState::Loading) return;
        if (!fill) {
            e->state = AdState::FailedToLoad;
            fire(e->cb.failedToLoad, "No fill");
            return;
        }
        e->state = AdState::Loaded;
        if (e->format == AdFormat::Native) e->native = adview::nativeAssets(name_);
        refreshView(id);
        // Banners and rectangles pay on loading, unless they were hidden meanwhile. Full-screen
        // ads pay in show() instead.
        const bool paysNow = !isFullScreen(e->format) && e->format != AdFormat::Native && e->visible;
        // Copied before `loaded` fires, since that callback may destroy the ad and leave e
        // dangling.
        auto paid = e->cb.paid;
        fire(e->cb.loaded);
        if (paysNow) fire(paid, kTestAdMicros);
    });
    return Ad(this, id);
}

void AdNetwork::show(uint64_t id) {
    Entry* e = find(id);
    if (!e) return;
    recordRequest("adShow", *e);
    // For banners and rectangles this only sets a flag and refreshes. Called while the ad is still
    // loading, it takes effect once the load succeeds.
    if (!isFullScreen(e->format)) {
        e->visible = true;
        refreshView(id);
        return;
    }
    std::string error;
    // A full-screen ad shows only once: after Showing or Closed it is no longer Loaded, so another
    // show() reports "not ready".
    if (e->state != AdState::Loaded)
        error = "The ad is not ready";
    else if (fullScreenOnScreen())
        error = "Another full-screen ad is on screen";
    if (!error.empty()) {
        answer(0, [this, id, error] {
            if (Entry* e = find(id)) fire(e->cb.failedToShow, error);
        });
        return;
    }
    // From here fullScreenOnScreen() is true, which holds back full-screen ads of both networks.
    e->state = AdState::Showing;
    e->view = &adview::fullScreen(name_, e->format, [this, id] { close(id); });
    // If something else destroys the view, the entry forgets it, so dropView() does not touch a
    // dead object.
    e->view->add<overlay::OnDestroyed>().fn = [this, id] {
        if (Entry* e = find(id)) e->view = nullptr;
    };
    answer(0, [this, id] {
        Entry* e = find(id);
        if (!e) return;
        // Copied first for the same reason as in request(): `opened` may destroy the ad.
        auto paid = e->cb.paid;
        fire(e->cb.opened);
        fire(paid, kTestAdMicros);
    });
}

void AdNetwork::hide(uint64_t id) {
    Entry* e = find(id);
    if (!e) return;
    recordRequest("adHide", *e);
    // The request is recorded, but a full-screen ad leaves the screen through close() or
    // destroy().
    if (isFullScreen(e->format)) return;
    e->visible = false;
    refreshView(id);
}

void AdNetwork::destroy(uint64_t id) {
    Entry* e = find(id);
    if (!e) return;
    recordRequest("adDestroy", *e);
    // The entry holds the only pointer used to remove the view, so the view goes before the entry
    // is erased.
    dropView(*e);
    ads_.erase(id);
}

void AdNetwork::close(uint64_t id) {
    Entry* e = find(id);
    // Only a showing ad can close, so a repeated press does not report `closed` twice. The entry
    // itself stays until destroy() or a reset.
    if (!e || e->state != AdState::Showing) return;
    e->state = AdState::Closed;
    dropView(*e);
    answer(0, [this, id] {
        if (Entry* e = find(id)) fire(e->cb.closed);
    });
}

bool AdNetwork::fullScreenOnScreen() {
    for (AdNetwork* n : {&primary(), &mediation()})
        for (auto& [id, e] : n->ads_)
            if (e->state == AdState::Showing) return true;
    return false;
}

bool AdNetwork::closeFullScreenAd() {
    for (AdNetwork* n : {&primary(), &mediation()})
        for (auto& [id, e] : n->ads_)
            if (e->state == AdState::Showing) {
                n->close(id);
                return true;
            }
    return false;
}

void AdNetwork::registerView(uint64_t id, const std::string& part, GameObject& view) {
    Entry* e = find(id);
    if (!e || e->format != AdFormat::Native) return;
    // Stored as a path, not a pointer, so the record does not depend on the object's lifetime.
    e->registered[part] = pathOf(&view);
    auto* click = view.get<NativeAdClick>();
    // An existing click component is reused, so registering a view again replaces its target
    // instead of adding a second one.
    if (!click) click = &view.add<NativeAdClick>();
    click->clicked = [this, id] {
        Log::info("Test ad clicked: native");
        answer(0, [this, id] {
            if (Entry* e = find(id)) fire(e->cb.opened);
        });
    };
    // Text and pictures take no finger of their own; the part needs one to be pressed.
    if (!view.get<Button>() && !view.get<TouchArea>()) view.add<Button>();
}

// Brings the view into line with state and visibility. It can be called after any change: an
// existing view is kept, and an unwanted one is dropped.
void AdNetwork::refreshView(uint64_t id) {
    Entry* e = find(id);
    if (!e || isFullScreen(e->format) || e->format == AdFormat::Native) return;
    const bool wanted = e->state == AdState::Loaded && e->visible;
    if (!wanted) {
        dropView(*e);
        return;
    }
    if (e->view) return;
    const std::string format = adFormatName(e->format);
    e->view = &adview::banner(name_, e->format, e->placement, [this, id, format] {
        Log::info("Test ad clicked: " + format);
        answer(0, [this, id] {
            if (Entry* e = find(id)) fire(e->cb.opened);
        });
    });
    e->view->add<overlay::OnDestroyed>().fn = [this, id] {
        if (Entry* e = find(id)) e->view = nullptr;
    };
}

void AdNetwork::dropView(Entry& e) {
    if (!e.view) return;
    // Unhooked first, so the old view's destruction cannot clear e.view after a new view has taken
    // its place.
    if (auto* link = e.view->get<overlay::OnDestroyed>()) link->fn = nullptr;
    Engine::get().destroy(e.view);
    e.view = nullptr;
}

void AdNetwork::reset() {
    for (auto& [id, e] : ads_) dropView(*e);
    ads_.clear();
    config_.clear();
    sdkKey_.clear();
    // Makes answers still under way stale, so they cannot act on ads requested after the reset.
    ++generation_;
}

void AdNetwork::resetAll() {
    primary().reset();
    mediation().reset();
}

}  // namespace eng
