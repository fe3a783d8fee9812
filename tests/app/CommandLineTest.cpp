// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sstream>
#include "app/CommandLine.h"
#include "settings/SceneNames.h"

namespace {

using app::CommandLine;
using app::Render;
using app::Settings;

// Checks the command line parser without starting the game: each test hands it an argument list
// and looks at the returned exit code, the filled settings and the text written to two string
// streams. An empty code means that the program should go on, while a set one is the status to
// exit with. The scene name has its own check, which takes the list of known scenes, so the last
// two tests call that directly.
struct Parsed {
    std::optional<int> code;
    Settings settings;
    std::string out, err;
};

Parsed parse(std::vector<const char*> args) {
    // The parser gets the list as main would, with the program name in first place; the vector is
    // a copy, so the caller's list stays as it was.
    args.insert(args.begin(), "ludo-snakes");
    Parsed p;
    std::ostringstream out, err;
    p.code = CommandLine::parse(int(args.size()), args.data(), p.settings, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

// Without a newline, find gives npos and substr returns the whole string.
std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

TEST(CommandLine, FlagsFillTheSettings) {
    // The seed is 2^64 - 1, the largest 64-bit unsigned value, so a signed or narrower parse would
    // fail here. A repeated --launch-extra adds to the list in order, and "k=v=w" shows that a
    // value may itself hold an equals sign.
    Parsed p = parse({"--data-dir", "/tmp/d", "--seed", "18446744073709551615", "--scene", scene::HOME, "--fps", "60",
                      "--window", "360x576", "--fullscreen", "--launch-extra", "OpenScene=GAME_Snake", "--launch-extra",
                      "k=v=w", "--launched-by-notification", "id=3,date=now"});
    ASSERT_FALSE(p.code) << p.err;
    const Settings& s = p.settings;
    EXPECT_EQ(s.dataDir, "/tmp/d");
    EXPECT_EQ(s.seed, 18446744073709551615ull);
    EXPECT_EQ(s.scene, scene::HOME);
    EXPECT_EQ(s.fps, 60);
    // Tells a rate the user asked for from the default of 30, which the number alone could not do.
    EXPECT_TRUE(s.fpsGiven);
    EXPECT_EQ(s.windowWidth, 360);
    EXPECT_EQ(s.windowHeight, 576);
    EXPECT_TRUE(s.fullscreen);
    EXPECT_FALSE(s.automation);
    EXPECT_EQ(s.render, Render::Window);
    EXPECT_EQ(s.launchExtras, (std::vector<std::string>{"OpenScene=GAME_Snake", "k=v=w"}));
    EXPECT_EQ(s.notification, "id=3,date=now");

    Parsed sim = parse({"--simulate-ludo", "hard,normal,easy", "--matches", "3000"});
    ASSERT_FALSE(sim.code) << sim.err;
    EXPECT_EQ(sim.settings.simulateLudo, (std::vector<std::string>{"hard", "normal", "easy"}));
    EXPECT_EQ(sim.settings.matches, 3000);
    EXPECT_FALSE(sim.settings.rotateSeats);
    Parsed rotated = parse({"--simulate-ludo", "hard,oneply,averaging", "--matches", "30", "--rotate-seats"});
    ASSERT_FALSE(rotated.code) << rotated.err;
    EXPECT_EQ(rotated.settings.simulateLudo, (std::vector<std::string>{"hard", "oneply", "averaging"}));
    EXPECT_TRUE(rotated.settings.rotateSeats);
    // Zero stands for "no --threads given"; writing --threads 0 is an error, as the table of bad
    // command lines shows.
    EXPECT_EQ(rotated.settings.threads, 0u);
    Parsed threaded = parse({"--simulate-ludo", "hard,oneply", "--matches", "30", "--threads", "6"});
    ASSERT_FALSE(threaded.code) << threaded.err;
    EXPECT_EQ(threaded.settings.threads, 6u);
}

TEST(CommandLine, DefaultsAndAutomationRendering) {
    Parsed p = parse({});
    ASSERT_FALSE(p.code);
    EXPECT_EQ(p.settings.scene, scene::Splash_HOME);
    EXPECT_EQ(p.settings.fps, 30);
    EXPECT_FALSE(p.settings.fpsGiven);
    EXPECT_FALSE(p.settings.seed);
    // Unset means that no notification launched the game, which differs from the empty string
    // expected below for a launch without parameters.
    EXPECT_FALSE(p.settings.notification);
    EXPECT_EQ(p.settings.render, Render::Window);

    // Automation alone moves the default from a window to offscreen; an explicit --render wins
    // over that.
    EXPECT_EQ(parse({"--automation"}).settings.render, Render::Offscreen);
    EXPECT_EQ(parse({"--automation", "--render", "none"}).settings.render, Render::None);
    // A notification tap may carry no parameters.
    EXPECT_EQ(parse({"--launched-by-notification", "--automation"}).settings.notification, "");
    EXPECT_FALSE(parse({}).settings.verbose);
    EXPECT_TRUE(parse({"--verbose"}).settings.verbose);
}

TEST(CommandLine, HelpAndVersion) {
    Parsed help = parse({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* flag : {"--data-dir", "--seed", "--scene", "--fps", "--window", "--fullscreen", "--automation",
                             "--render", "--launch-extra", "--launched-by-notification", "--simulate-ludo", "--matches",
                             "--verbose", "--rotate-seats", "--help", "--version"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    Parsed version = parse({"--version"});
    // Unlike --help, --version only sets a flag here and leaves the code empty, so printing the
    // version is up to the caller.
    EXPECT_FALSE(version.code);
    EXPECT_TRUE(version.settings.version);
}

// One byte over the launch data's limit of 256.
const std::string kLongValue = "OpenScene=" + std::string(257, 'v');

struct Bad {
    // These are plain pointers, so the strings behind them must outlive the table: literals do,
    // and so does the long value at namespace scope.
    std::vector<const char*> args;
    const char* says;  // in the first line
};

TEST(CommandLine, ABadCommandLineSaysWhatIsWrongInOneLineThenTheUsageAndExits2) {
    // Each entry pairs a command line with text its message must hold: the flag at fault, or a
    // longer phrase where flags depend on each other. One level and five levels are both refused
    // for --simulate-ludo, while two and three parse in the first test.
    const Bad cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--fps", "0"}, "--fps"},
        {{"--fps", "fast"}, "--fps"},
        {{"--window", "540"}, "--window"},
        {{"--window", "0x864"}, "--window"},
        {{"--render", "opengl"}, "--render"},
        {{"--render", "offscreen"}, "--render offscreen runs only with --automation"},
        {{"--launch-extra", "OpenScene"}, "--launch-extra"},
        {{"--launch-extra", "=x"}, "--launch-extra"},
        {{"--launch-extra", "a=1", "b=2"}, "b=2"},
        {{"--launched-by-notification", "id=1,oops"}, "--launched-by-notification"},
        {{"--scene"}, "--scene"},
        {{"--simulate-ludo", "easy", "--matches", "5"}, "--simulate-ludo"},
        {{"--simulate-ludo", "easy,easy,easy,easy,easy", "--matches", "5"}, "--simulate-ludo"},
        {{"--simulate-ludo", "easy,,normal", "--matches", "5"}, "--simulate-ludo"},
        {{"--simulate-ludo", "easy,person", "--matches", "5"}, "--simulate-ludo"},
        {{"--simulate-ludo", "easy,normal,", "--matches", "5"}, "--simulate-ludo"},
        {{"--simulate-ludo", "easy,normal", "--matches", "0"}, "--matches"},
        {{"--simulate-ludo", "easy,normal", "--matches", "many"}, "--matches"},
        {{"--simulate-ludo", "easy,normal"}, "--simulate-ludo and --matches go together"},
        {{"--matches", "5"}, "--simulate-ludo and --matches go together"},
        {{"--rotate-seats"}, "--rotate-seats goes with --simulate-ludo"},
        {{"--threads", "4"}, "--threads goes with --simulate-ludo"},
        {{"--simulate-ludo", "easy,normal", "--matches", "5", "--threads", "0"}, "--threads"},
        {{"--simulate-ludo", "easy,normal", "--matches", "5", "--threads", "two"}, "--threads"},
        {{"--fps", "nan"}, "--fps"},
        {{"--fps", "-nan"}, "--fps"},
        {{"--fps", "inf"}, "--fps"},
        {{"--data-dir", "/dev/null"}, "--data-dir"},
        {{"--launch-extra", "Open Scene=HOME"}, "--launch-extra"},
        {{"--launch-extra", kLongValue.c_str()}, "--launch-extra"},
    };
    for (const Bad& c : cases) {
        Parsed p = parse(c.args);
        EXPECT_EQ(p.code, 2) << c.says;
        // Errors belong on standard error alone, so that a reader of standard output never meets
        // them.
        EXPECT_EQ(p.out, "");
        std::string line = firstLine(p.err);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the line begins with the prefix.
        EXPECT_EQ(line.rfind("ludo-snakes: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_NE(p.err.find("Usage: ludo-snakes"), std::string::npos);
    }
}

// A value from outside reaches the message escaped and shortened: it cannot start a line of
// its own or send terminal codes.
TEST(CommandLine, HostileValuesAreEscapedAndShortenedInTheMessage) {
    // Holds a newline followed by what looks like a log line, the terminal sequence that clears
    // the screen, and 1000 more characters to make it too long.
    const std::string forged = "x\n[error] forged line\x1b[2J" + std::string(1000, 'y');
    for (const char* flag : {"--launch-extra", "--window", "--seed", "--fps"}) {
        // The key and equals sign make a well-formed pair, so the refusal has to come from the
        // value and not from a missing key.
        const std::string value = std::string(flag) == "--launch-extra" ? "k=" + forged : forged;
        Parsed p = parse({flag, value.c_str()});
        EXPECT_EQ(p.code, 2) << flag;
        const std::string line = firstLine(p.err);
        // The doubled backslashes look for the escapes as visible text: a backslash and an n, not
        // a real newline.
        EXPECT_NE(line.find("x\\n[error] forged line\\x1b[2J"), std::string::npos) << line;
        // The value alone is over 1000 characters, so a line under 400 proves that it was cut.
        EXPECT_LT(line.size(), 400u) << line;
        // Searches the whole error text, usage included, since a raw escape byte would do harm on
        // later lines too.
        EXPECT_EQ(p.err.find('\x1b'), std::string::npos) << flag;
        EXPECT_EQ(p.err.find("\n[error]"), std::string::npos) << flag;
    }
    Settings s;
    s.scene = forged;
    std::ostringstream err;
    // This message is built outside parse, so it needs its own proof that a forged name is escaped
    // and shortened.
    EXPECT_EQ(CommandLine::checkScene(s, {scene::HOME}, err), 2);
    EXPECT_EQ(err.str().find("\n[error]"), std::string::npos);
    EXPECT_LT(firstLine(err.str()).size(), 400u);
}

TEST(CommandLine, ASceneThatIsNotOfTheGameExits2WithTheSceneNames) {
    Settings s;
    s.scene = "Nowhere";
    std::ostringstream err;
    EXPECT_EQ(CommandLine::checkScene(s, {scene::HOME, scene::GAME_Ludo}, err), 2);
    EXPECT_EQ(firstLine(err.str()),
              "ludo-snakes: --scene: 'Nowhere' is not a scene of the game; the scenes are: HOME GAME_Ludo");
    s.scene = scene::HOME;
    // A known scene gives no exit code. The stream still holds the message from the first call, so
    // only the result is checked.
    EXPECT_FALSE(CommandLine::checkScene(s, {scene::HOME, scene::GAME_Ludo}, err));
}

}  // namespace
