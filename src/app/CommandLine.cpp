// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include "ludo/MoveChoice.h"
#include "platform/core/OutsideText.h"
#include "platform/services/LaunchData.h"

namespace app {

namespace {

// Option texts that still need converting after CLI11 has checked them; parse() turns them into
// Settings. Apart from the notification, an empty text means the option was not given.
struct Raw {
    std::string seed, window, render, notification, simulate, matches, threads;
};

// Accepts digits only, over the whole text: from_chars takes no leading space or plus sign,
// reports a number too large for 64 bits, and the end test refuses "12x". In that last case value
// has already become 12, so it counts only when the result is true.
bool parseUnsigned(const std::string& text, uint64_t& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && p == end;
}

bool parseWindow(const std::string& text, int& w, int& h) {
    // Splits at the first x: "540x864" gives 540 and 864, while "540x864x2" leaves "864x2" for the
    // height and fails.
    size_t x = text.find('x');
    uint64_t a = 0, b = 0;
    if (x == std::string::npos || !parseUnsigned(text.substr(0, x), a) || !parseUnsigned(text.substr(x + 1), b))
        return false;
    // The limits are tested on the 64-bit values, before the narrowing to int could change them.
    // The caller's width and height are written only after every test has passed.
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = int(a);
    h = int(b);
    return true;
}

// "hard,normal,normal": two to four levels, one per colour in turn order.
bool parseLevels(const std::string& text, std::vector<std::string>& levels) {
    // Collected apart from the caller's vector, which keeps its contents when the text is refused.
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        if (!ludo::levelNamed(item)) return false;
        out.push_back(item);
    }
    // getline gives no last item after a closing comma, so "easy,hard," would pass as two levels
    // without the test of the last character.
    if (text.empty() || text.back() == ',' || out.size() < 2 || out.size() > 4) return false;
    levels = out;
    return true;
}

// --matches and --threads: a whole number from 1 to the most.
constexpr uint64_t kMostMatches = 100000000, kMostThreads = 1024;

// n may be written even when the answer is false: "0" sets it to 0 and then fails the range.
bool parseCount(const std::string& text, uint64_t most, uint64_t& n) {
    return parseUnsigned(text, n) && n >= 1 && n <= most;
}

// strtod reads "nan" and "inf" as numbers; no frame rate is either.
bool isFinite(const std::string& text) {
    // An end still at the start means nothing was read as a number. Trailing text is not looked
    // at: "30x" passes here and is left to the option's own conversion to float.
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::isfinite(d);
}

// A folder that is not there yet is made at start; a file in its place never works.
bool isFolderOrAbsent(const std::string& text) {
    // The error_code overloads do not throw; a path that cannot be looked up counts as absent.
    std::error_code ec;
    return !std::filesystem::exists(text, ec) || std::filesystem::is_directory(text, ec);
}

// A notification's parameters are checked by the launch data one by one; here only the shape.
bool isPair(const std::string& text) { return text.find('=') != std::string::npos && text[0] != '='; }

// "KEY=VALUE,KEY=VALUE"; an empty text is a launch by notification without parameters.
bool isPairList(const std::string& text) {
    // An empty text yields no items and passes. An empty item in the middle, as in "a=1,,b=2", has
    // no equals sign and fails.
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!isPair(item)) return false;
    return true;
}

// Turns a yes-or-no test into a CLI11 validator, which answers with an empty string for a good
// value and with the error message otherwise. The lambda copies the message text, because it runs
// during parsing, long after this call has returned.
CLI::Validator check(bool (*ok)(const std::string&), const std::string& what) {
    return CLI::Validator(
        [ok, what](std::string& v) { return ok(v) ? std::string() : what + ", not '" + eng::printable(v) + "'"; }, "");
}

// Checks the text without keeping the number; parse() converts it again with the same limit, so
// the two calls must use the same constant.
CLI::Validator countUpTo(uint64_t most) {
    const std::string what = "expected a whole number from 1 to " + std::to_string(most);
    return CLI::Validator(
        [most, what](std::string& v) {
            uint64_t n;
            return parseCount(v, most, n) ? std::string() : what + ", not '" + eng::printable(v) + "'";
        },
        "");
}

// --launch-extra: every check of the launch data, so a bad entry stops the run like any bad flag.
CLI::Validator launchEntry() {
    return CLI::Validator(
        [](std::string& v) {
            const std::string why = eng::LaunchData::check(v);
            return why.empty() ? why : why + " in '" + eng::printable(v) + "'";
        },
        "");
}

// Binds every option to a field of s or raw by reference, so both must outlive the parsing.
// usage() and parse() share it, which keeps the help in step with what is accepted.
void describe(CLI::App& cli, Settings& s, Raw& raw) {
    cli.add_option("--data-dir", s.dataDir, "Folder of the saved settings, the analytics file and the screenshot")
        ->type_name("DIR")
        ->check(check(isFolderOrAbsent, "expected a folder"));
    cli.add_option("--seed", raw.seed, "Seed of every random draw, for a reproducible run")
        ->type_name("N")
        ->check(check(
            [](const std::string& v) {
                uint64_t n;
                return parseUnsigned(v, n);
            },
            "expected a whole number from 0 to 18446744073709551615"));
    cli.add_option("--scene", s.scene, "Scene to open first (default Splash_HOME)")->type_name("NAME");
    // The range check is no test for nan, which compares false with both bounds, so finiteness has
    // a check of its own.
    cli.add_option("--fps", s.fps, "Frames per second; automation's default frame time is 1/F (default 30)")
        ->type_name("F")
        ->check(check(isFinite, "expected a finite number"))
        ->check(CLI::Range(1.0f, 1000.0f));
    cli.add_option("--window", raw.window, "Window size in pixels (default 540x864)")
        ->type_name("WxH")
        ->check(check(
            [](const std::string& v) {
                int w, h;
                return parseWindow(v, w, h);
            },
            "expected WIDTHxHEIGHT in pixels, e.g. 540x864"));
    cli.add_flag("--fullscreen", s.fullscreen, "Start in full screen");
    cli.add_flag("--automation", s.automation, "Run headless, driven by JSON lines on standard input");
    cli.add_option("--render", raw.render, "window, offscreen (automation's default, 540x864) or none")
        ->type_name("MODE")
        ->check(CLI::IsMember({"window", "offscreen", "none"}));
    // An option bound to a vector would otherwise take the words that follow as further values;
    // allow_extra_args(false) gives each flag one entry, and repeating the flag adds more.
    cli.add_option("--launch-extra", s.launchExtras,
                   "A text entry of the launch data, e.g. OpenScene=GAME_Snake; repeatable")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(launchEntry());
    // expected(0, 1) makes the value optional, so the flag may stand alone for a notification
    // without parameters.
    cli.add_option("--launched-by-notification", raw.notification,
                   "The launch is a tap on a notification with these custom parameters")
        ->type_name("KEY=VALUE,...")
        ->expected(0, 1)
        ->check(check(isPairList, "expected KEY=VALUE pairs joined by commas"));
    cli.add_option("--simulate-ludo", raw.simulate,
                   "Play headless Ludo matches between computer levels (easy, normal, hard, or the yardsticks "
                   "oneply and averaging; two to four, in turn order) and print the wins as JSON")
        ->type_name("LEVELS")
        ->check(check(
            [](const std::string& v) {
                std::vector<std::string> l;
                return parseLevels(v, l);
            },
            "expected two to four of easy, normal, hard, oneply, averaging joined by commas"));
    cli.add_option("--matches", raw.matches, "Number of matches --simulate-ludo plays")
        ->type_name("N")
        ->check(countUpTo(kMostMatches));
    cli.add_flag("--rotate-seats", s.rotateSeats,
                 "--simulate-ludo: each match moves every level one seat on; wins are counted by level");
    cli.add_option("--threads", raw.threads,
                   "--simulate-ludo: how many threads share the matches (default: one per core); the result "
                   "is the same whatever the number")
        ->type_name("N")
        ->check(countUpTo(kMostThreads));
    cli.add_option("--verify-match", s.verifyMatch,
                   "Check a match record (JSON, as --export-matches writes it): its dice commitment, every roll "
                   "from its seed and every choice by the rules; exit 0 when all match, 1 where they differ")
        ->type_name("FILE");
    cli.add_option("--export-matches", s.exportMatches,
                   "Write every kept match record as JSON into DIR, one file a match, and exit; with "
                   "--simulate-ludo, the simulated matches")
        ->type_name("DIR");
    cli.add_option("--paint-art", s.paintArt,
                   "Paint every picture into FOLDER, the art an install ships with (the build does it), and exit")
        ->type_name("FOLDER");
    cli.add_flag("--verbose", s.verbose, "Also print informational log lines on standard error");
    cli.add_flag("--version", s.version, "Print the version and exit");
    cli.footer(R"(
Data folder: $XDG_DATA_HOME/ludo-snakes/ (else ~/.local/share/ludo-snakes/) holds the saved
settings, the analytics log (analytics.jsonl, which becomes analytics.jsonl.1 at 2 MiB) and the
screenshot, unless --data-dir names another.
Art cache: the pictures come from share/ludo-snakes/art/ beside an installed game (or art/ beside
the binary in a build tree), painted by the build; $XDG_CACHE_HOME/ludo-snakes/art/ (else
~/.cache/ludo-snakes/art/) keeps what a drawn run painted besides, so the next start loads it;
deleting it is always safe.
In the window: the mouse is the finger, Esc or Backspace the back key, F11 full screen.
Files: the ad settings come from $LS_CONFIG (a file, or a folder with ads.json) when set, else
from ads.json beside the binary in a build tree or share/ludo-snakes/ads.json beside an
installed game; the fonts from $LS_FONTS (a folder with DejaVuSans.ttf and
DejaVuSans-Bold.ttf) when set, else "DejaVu Sans" as fontconfig finds it.
Log: warnings and errors go to standard error; informational lines too with --verbose.)");
}

// CLI11 quotes the offending value in its message: escaped, it cannot add or forge a line.
std::string oneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return eng::printable(text, 300);
}

}  // namespace

// Parses nothing: the local Settings and Raw only give the options something to bind to while the
// help text is built.
std::string CommandLine::usage() {
    Settings s;
    Raw raw;
    CLI::App cli{"Ludo & Snakes: Ludo and Snakes & Ladders for players sharing one device.", "ludo-snakes"};
    describe(cli, s, raw);
    return cli.help();
}

// Returns an exit code when the run must end here, 0 after help and 2 after a usage error, and
// nullopt when s is filled and the run goes on. After a code, s may be partly filled.
std::optional<int> CommandLine::parse(int argc, const char* const* argv, Settings& s, std::ostream& out,
                                      std::ostream& err) {
    Raw raw;
    CLI::App cli{"Ludo & Snakes: Ludo and Snakes & Ladders for players sharing one device.", "ludo-snakes"};
    describe(cli, s, raw);
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise a request for
    // help would be printed as an error and end with 2.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "ludo-snakes: " << oneLine(e.what()) << "\n" << cli.help();
        return 2;
    }
    if (!raw.seed.empty()) {
        uint64_t n = 0;
        // The result needs no test, since the option's check has already accepted this text.
        // s.seed is optional, so a given seed of 0 stays distinct from no seed.
        parseUnsigned(raw.seed, n);
        s.seed = n;
    }
    if (!raw.window.empty()) parseWindow(raw.window, s.windowWidth, s.windowHeight);
    // Counted rather than compared, because a given rate equal to the default looks the same as
    // none given; startGame sets the target frame rate only for a given one.
    s.fpsGiven = cli.count("--fps") > 0;
    // Automation's default comes before the --render tests so that a given mode replaces it:
    // --automation with --render none ends as None.
    if (s.automation) s.render = Render::Offscreen;
    if (raw.render == "window") s.render = Render::Window;
    if (raw.render == "offscreen") s.render = Render::Offscreen;
    if (raw.render == "none") s.render = Render::None;
    // Headless, nothing would pace the frames or take input: that is the driver's work.
    if (s.render != Render::Window && !s.automation) {
        err << "ludo-snakes: --render " << raw.render << " runs only with --automation\n" << cli.help();
        return 2;
    }
    // The count is asked, not the text: the flag without parameters leaves nothing to read but is
    // still a launch by notification.
    if (cli.count("--launched-by-notification")) s.notification = raw.notification;
    // The counts are equal when both options are given or both are absent; either one alone is
    // refused.
    if (cli.count("--simulate-ludo") != cli.count("--matches")) {
        err << "ludo-snakes: --simulate-ludo and --matches go together\n" << cli.help();
        return 2;
    }
    if (s.rotateSeats && raw.simulate.empty()) {
        err << "ludo-snakes: --rotate-seats goes with --simulate-ludo\n" << cli.help();
        return 2;
    }
    if (cli.count("--threads") && raw.simulate.empty()) {
        err << "ludo-snakes: --threads goes with --simulate-ludo\n" << cli.help();
        return 2;
    }
    if (!raw.simulate.empty()) {
        parseLevels(raw.simulate, s.simulateLudo);
        uint64_t n = 0;
        parseCount(raw.matches, kMostMatches, n);
        // The cast cannot overflow: the check caps n at 100000000, well within a 32-bit int.
        s.matches = int(n);
        // Without --threads the field keeps its default. The test of the count also keeps the
        // empty text from being parsed.
        if (cli.count("--threads") && parseCount(raw.threads, kMostThreads, n)) s.threads = unsigned(n);
    }
    return std::nullopt;
}

// Kept apart from parse() because the scene names come from the engine: startGame calls this after
// game::install() and before it takes the data folder, so a wrong name ends the run with nothing
// opened.
std::optional<int> CommandLine::checkScene(const Settings& s, const std::vector<std::string>& scenes,
                                           std::ostream& err) {
    for (const std::string& n : scenes)
        if (n == s.scene) return std::nullopt;
    // The name is made printable before it is echoed, then the known scenes and the usage follow,
    // with the same exit code 2 as other usage errors.
    err << "ludo-snakes: --scene: '" << eng::printable(s.scene) << "' is not a scene of the game; the scenes are:";
    for (const std::string& n : scenes) err << " " << n;
    err << "\n" << usage();
    return 2;
}

}  // namespace app
