// SPDX-License-Identifier: MIT
// Every saved key and every scene name is written once, in its list (settings/SavedSettings.h,
// settings/SceneNames.h); everywhere else code says saved::star or scene::HOME. A key spelled
// twice can drift and lose the player's data; a scene name spelled twice can drift and open
// nothing. This reads every source file and fails on a string literal that is a key or a scene
// name outside the lists. Comments are not code and are not read.
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace {

namespace fs = std::filesystem;

struct Literal {
    std::string text;
    int line;
};

// The string literals of a C++ source, comments and character literals skipped.
std::vector<Literal> literalsOf(const std::string& src) {
    std::vector<Literal> out;
    int line = 1;
    for (size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '\n') ++line;
        if (src.compare(i, 2, "//") == 0) {
            while (i < src.size() && src[i] != '\n') ++i;
            ++line;
        } else if (src.compare(i, 2, "/*") == 0) {
            const size_t end = src.find("*/", i + 2);
            for (size_t k = i; k < std::min(end, src.size()); ++k) line += src[k] == '\n';
            i = end == std::string::npos ? src.size() : end + 1;
        } else if (c == 'R' && src.compare(i + 1, 1, "\"") == 0 &&
                   (i == 0 || !std::isalnum((unsigned char)src[i - 1]))) {
            const size_t open = src.find('(', i);
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const size_t end = src.find(close, open);
            out.push_back({src.substr(open + 1, end - open - 1), line});
            for (size_t k = i; k < std::min(end, src.size()); ++k) line += src[k] == '\n';
            i = end == std::string::npos ? src.size() : end + close.size() - 1;
        } else if (c == '\'' && !(i > 0 && std::isxdigit((unsigned char)src[i - 1]))) {  // not a digit separator
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
        } else if (c == '"') {
            std::string text;
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\') text += src[i++];
                text += src[i];
            }
            out.push_back({text, line});
        }
    }
    return out;
}

bool isNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit((unsigned char)c); });
}

// What the text names, or "" when it is neither a key nor a scene nor, in the game's own code,
// a flag's word (tests pin those words as the store holds them).
std::string named(const std::string& text, bool inSource) {
    if (inSource)
        for (const saved::FlagWord* w : saved::flagWords)
            if (text == w->text) return std::string("the flag word ") + w->text;
    for (const eng::SavedKey* k : eng::SavedKey::table()) {
        const std::string name = k->name;
        if (text == name || (k->family && text.rfind(name, 0) == 0 && isNumber(text.substr(name.size()))))
            return "the saved key " + name;
    }
    for (const char* s : scene::all)
        if (text == s) return std::string("the scene ") + s;
    return "";
}

// Texts that are the same word as a key or a scene but mean something else there.
struct Allowed {
    const char* file;
    const char* text;
    const char* why;
};
const Allowed kAllowed[] = {
    {"src/layouts/HOME.cpp", "MENU_Ludo", "the home card's object, named after HOME's operation"},
    {"src/layouts/HOME.cpp", "MENU_Snake", "the home card's object, named after HOME's operation"},
    {"tests/frontend/home/HomeTest.cpp", "MENU_Ludo", "the home card's object"},
    {"tests/frontend/home/HomeTest.cpp", "MENU_Snake", "the home card's object"},
    {"tests/frontend/flow/SplashTest.cpp", "MENU_Ludo", "the home card's object"},
    {"src/layouts/GAME_Ludo.cpp", "HOME", "a button's caption"},
    {"src/platform/services/ShareSheet.cpp", "HOME", "the environment variable"},
    {"src/platform/storage/DataFolder.cpp", "HOME", "the environment variable"},
    {"src/platform/render/ArtCache.cpp", "HOME", "the environment variable"},
    {"src/platform/backend/Fonts.cpp", "HOME", "the environment variable"},
    {"tests/platform/storage/DataFolderTest.cpp", "HOME", "the environment variable"},
    {"bench/bench_startup.cpp", "HOME", "the environment variable"},
    {"tests/platform/art/PaintTest.cpp", "star", "a shape's name"},
    {"tests/platform/art/ShapesTest.cpp", "star", "a picture's name"},
};

// The lists themselves, the test that pins the keys as the store file holds them, and this one.
const std::set<std::string> kLists = {"src/settings/SavedSettings.h", "src/settings/SceneNames.h",
                                      "tests/settings/SavedSettingsTest.cpp", "tests/settings/ListsTest.cpp"};

TEST(Lists, NoSavedKeyOrSceneNameIsWrittenOutsideItsList) {
    const fs::path root = LS_SOURCE_DIR;
    std::vector<std::string> found;
    size_t files = 0;
    for (const char* top : {"src", "tests", "bench"}) {
        for (const auto& e : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string rel = fs::relative(e.path(), root).generic_string();
            if (kLists.count(rel)) continue;
            ++files;
            std::ifstream in(e.path(), std::ios::binary);
            const std::string src{std::istreambuf_iterator<char>(in), {}};
            for (const Literal& l : literalsOf(src)) {
                const std::string what = named(l.text, top == std::string("src"));
                if (what.empty()) continue;
                bool allowed = false;
                for (const Allowed& a : kAllowed) allowed |= rel == a.file && l.text == a.text;
                if (!allowed) found.push_back(rel + ":" + std::to_string(l.line) + ": \"" + l.text + "\" is " + what);
            }
        }
    }
    EXPECT_GT(files, 100u);  // the tree was found and read
    for (const std::string& f : found) ADD_FAILURE() << f;
}

// The reader itself: what counts as a literal and what does not.
TEST(Lists, TheReaderSeesLiteralsButNotCommentsOrCharacters) {
    const std::string src =
        "a(\"star\"); // \"HOME\"\n/* \"npa\" */ char q = '\"'; b(\"x\\\"y\");\n"
        "c(R\"(GAME_Ludo)\"); int n = 1'000; d(\"Mute\");";
    std::vector<std::string> texts;
    for (const Literal& l : literalsOf(src)) texts.push_back(l.text + "@" + std::to_string(l.line));
    EXPECT_EQ(texts, (std::vector<std::string>{"star@1", "x\\\"y@2", "GAME_Ludo@3", "Mute@3"}));
    EXPECT_EQ(named("isBoardUnlock2", true), "the saved key isBoardUnlock");
    EXPECT_EQ(named("isBoardUnlock", true), "the saved key isBoardUnlock");
    EXPECT_EQ(named("isBoardUnlocked", true), "");
    EXPECT_EQ(named("_HOME", true), "the scene _HOME");
    EXPECT_EQ(named("Home", true), "");
    EXPECT_EQ(named("PopOFF", true), "the flag word PopOFF");
    EXPECT_EQ(named("PopOFF", false), "");
}

}  // namespace
