// SPDX-License-Identifier: MIT
// The names a component gives its timers, its tweens' completions and its panel steps are its
// own operations, and a tween's arguments are typed: a wrong name or argument does not build.
// Each row compiles a small component with the compiler that built the game.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One row of the suite. The error field also picks the check: null demands that the body builds, a
// string demands that it fails and that the string turns up in the compiler's output.
struct WiringRow {
    const char* what;
    const char* body;   // the body of a member function of Probe, whose one operation is Arrived
    const char* error;  // what the compiler's complaint names; null: it builds
};

// googletest finds this through the row's own namespace and uses it to describe a failing
// parameter, which it would otherwise print as raw bytes.
void PrintTo(const WiringRow& r, std::ostream* os) { *os << r.what; }

// Looked for as a plain substring, so it must stay in step with the wording the compiler prints
// for an unknown operation.
constexpr const char* kNoOp = "no operation by that name";

// Ends inside the open body of act(); compile() appends the row's body and the closing brace.
const char* const kProbe = R"(
#include "match/PanelSequence.h"
#include "platform/tween/Tween.h"
class Probe : public eng::Behaviour<Probe> {
    COMPONENT(Probe)
public:
    void Arrived() {}
    OPS(Arrived)
    void act();
};
void Probe::act() {
)";

struct Compiled {
    bool built;
    std::string errors;
};

// The folder carries the process id, so test processes running side by side don't overwrite each
// other's probe. Calls within one process share it and must run one after another.
Compiled compile(const std::string& body) {
    const fs::path dir = fs::temp_directory_path() / ("ls-wiring-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path source = dir / "Probe.cpp", log = dir / "errors.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // source before the compiler opens it.
    std::ofstream(source) << kProbe << body << "\n}\n";
    // Only the syntax and types are checked, so no object file is made and nothing is linked.
    // Complaints go to the log.
    const std::string command = std::string(LS_CXX_COMPILER) + " -std=c++20 -fsyntax-only -I" + LS_SOURCE_DIR +
                                "/src " + source.string() + " 2> " + log.string();
    const bool built = std::system(command.c_str()) == 0;
    std::ifstream in(log);
    // The extra parentheses keep this from being read as a function declaration. The log must be
    // read before the folder is removed.
    std::string errors((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove_all(dir);
    return {built, errors};
}

class Wiring : public ::testing::TestWithParam<WiringRow> {};

TEST_P(Wiring, OnlyTheComponentsOwnOperationsAndKnownArgumentsBuild) {
    const WiringRow& r = GetParam();
    const Compiled c = compile(r.body);
    if (!r.error) {
        EXPECT_TRUE(c.built) << c.errors;
        return;
    }
    EXPECT_FALSE(c.built);
    // Failing to build is not enough: a bad include path would fail too. The named text ties the
    // failure to the mistake in the row.
    EXPECT_NE(c.errors.find(r.error), std::string::npos) << c.errors;
}

// The first row uses each call correctly, so it shows that the probe itself builds; the later rows
// then differ by one mistake, such as "Arived" with a single r.
INSTANTIATE_TEST_SUITE_P(
    Names, Wiring,
    ::testing::Values(WiringRow{"its own operation everywhere", R"(
            invoke("Arrived", 1);
            cancelInvoke("Arrived");
            (void)isInvoking("Arrived");
            eng::Tween::MoveTo(gameObject(), {.position = eng::Vec3{1, 0, 0}, .ease = eng::Ease::elastic,
                                              .loop = eng::Loop::pingPong, .onComplete = {*this, "Arrived"}});
            match::openPanel(*this, "_Pause", "Arrived");
            match::showPanel(*this, nullptr, "Arrived");
            (void)match::panelUp({{this, "Arrived", nullptr}});)",
                                nullptr},
                      WiringRow{"a timer", R"(invoke("Arived", 1);)", kNoOp},
                      WiringRow{"a timer cancelled", R"(cancelInvoke("Arived");)", kNoOp},
                      WiringRow{"a timer asked after", R"((void)isInvoking("Arived");)", kNoOp},
                      WiringRow{"a tween's completion",
                                R"(eng::Tween::MoveTo(gameObject(), {.onComplete = {*this, "Arived"}});)", kNoOp},
                      WiringRow{"a panel's step", R"(match::openPanel(*this, "_Pause", "Arived");)", kNoOp},
                      WiringRow{"a panel's ad step", R"(match::showPanel(*this, nullptr, "Arived");)", kNoOp},
                      WiringRow{"a panel asked after", R"((void)match::panelUp({{this, "Arived", nullptr}});)", kNoOp},
                      WiringRow{"an ease type", R"(eng::Tween::MoveTo(gameObject(), {.ease = eng::Ease::bouncy});)",
                                "bouncy"},
                      WiringRow{"a tween argument",
                                R"(eng::Tween::MoveTo(gameObject(), {.easetype = eng::Ease::linear});)", "easetype"}));

}  // namespace
