// SPDX-License-Identifier: MIT
// The folders of src/ stand on floors: a file includes only from its own floor or the floors
// below, and no folders include each other round in a loop, on one floor either. The floors and
// why they are in that order are in docs/conventions.md; a new folder gets its floor here.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "support/SourceTree.h"

namespace {

namespace fs = std::filesystem;

// The game's folders, and inside platform/ its subsystems ("platform" alone: the files at its top).
const std::map<std::string, int> kFloors = {
    // The platform, bottom up: the engine; what needs only the engine; drawing; what draws or
    // is pressed; the phone and the machine; the driver that reaches all of them; the install.
    {"platform/core", 0},
    {"platform/audio", 1},
    {"platform/storage", 1},
    {"platform/tween", 1},
    {"platform/render", 2},
    {"platform/art", 3},
    {"platform/input", 3},
    {"platform/backend", 4},
    {"platform/services", 4},
    {"platform/automation", 5},
    {"platform", 6},
    // The game: its settings and lists; sound, ads and engagement; the games; the screens and
    // their layouts; the app.
    {"settings", 10},
    {"audio", 11},
    {"ads", 11},
    {"engagement", 11},
    {"ludo", 12},
    {"snakes", 12},
    {"match", 12},
    {"records", 13},
    {"frontend", 13},
    {"layouts", 13},
    {"app", 14},
};

// The folder a file under src/ belongs to, as kFloors names it.
std::string folderOf(const fs::path& relative) {
    auto part = relative.begin();
    const std::string top = part->string();
    if (top != "platform") return top;
    ++part;
    const auto next = std::next(part);
    return next == relative.end() ? top : top + "/" + part->string();
}

struct Include {
    std::string from, to;  // files, relative to src/
};

// Every include of one of our own files, resolved as the compiler does: beside the file first,
// then from src/.
std::vector<Include> includesOf(const fs::path& src) {
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path file = fs::relative(entry.path(), src);
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const std::string name = testing_support::includedBy(line);
            if (name.empty()) continue;
            fs::path target = (entry.path().parent_path() / name).lexically_normal();
            if (!fs::exists(target)) target = src / name;
            if (!fs::exists(target)) continue;  // a system or library header
            out.push_back({file.string(), fs::relative(target, src).lexically_normal().string()});
        }
    }
    return out;
}

class Layering : public ::testing::Test {
protected:
    const fs::path src = fs::path(LS_SOURCE_DIR) / "src";
    const std::vector<Include> includes = includesOf(src);
};

TEST_F(Layering, EveryFolderStandsOnAFloor) {
    std::set<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file()) folders.insert(folderOf(fs::relative(entry.path(), src)));
    for (const std::string& f : folders) EXPECT_TRUE(kFloors.count(f)) << "src/" << f << " has no floor";
    EXPECT_GT(includes.size(), 500u);  // the walk found the source tree
}

TEST_F(Layering, NoFileIncludesFromAFloorAboveItsOwn) {
    for (const Include& i : includes) {
        const auto from = kFloors.find(folderOf(i.from)), to = kFloors.find(folderOf(i.to));
        if (from == kFloors.end() || to == kFloors.end()) continue;  // reported above
        EXPECT_LE(to->second, from->second) << i.from << " includes " << i.to << ", a floor above its own";
    }
}

TEST_F(Layering, NoFoldersIncludeEachOtherInALoop) {
    std::map<std::string, std::map<std::string, std::string>> edges;  // folder -> folder -> an include that makes it
    for (const Include& i : includes) {
        const std::string a = folderOf(i.from), b = folderOf(i.to);
        if (a != b) edges[a].emplace(b, i.from + " -> " + i.to);
    }
    // Depth first; a folder met again while still on the path closes a loop.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& f) {
        state[f] = 1;
        path.push_back(f);
        for (const auto& [next, example] : edges[f]) {
            if (state[next] == 1) {
                std::string loop;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) loop += *it + " -> ";
                ADD_FAILURE() << "folder loop: " << loop << next << " (closed by " << example << ")";
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[f] = 2;
    };
    for (const auto& [f, _] : kFloors)
        if (state[f] == 0) visit(f);
}

}  // namespace
