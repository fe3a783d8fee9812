// SPDX-License-Identifier: MIT
// The match records as files, through the game binary: simulated matches exported and each one
// verified, a record with one roll changed refused, and the kept matches of a data folder
// exported in the form --verify-match reads.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include "ChildProcess.h"
#include "ludo/LudoBoard.h"
#include "ludo/Simulator.h"
#include "match/MatchStore.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "records/SimulatedRecord.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::freshFolder;
using testing_support::runGame;

// Checks the export and --verify-match through the game binary, which runs as a child process. The
// first test takes exported records, spoils copies of them and expects exit code 1 for each. The
// second fills a data folder in this process through Prefs and MatchStore, lets go of it, and only
// then has the binary export from it.
std::vector<fs::path> jsonFiles(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // A directory is iterated in no fixed order, and the second test pairs files[i] with kept[i].
    // Sorting is by path text, so match-10 would come before match-2; three matches stay in number
    // order.
    std::sort(files.begin(), files.end());
    return files;
}

json read(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

void write(const fs::path& p, const json& j) { std::ofstream(p) << j.dump(); }

TEST(MatchFiles, SimulatedMatchesAreExportedAndEachVerifies) {
    const std::string out = freshFolder() + "/records";
    auto r =
        runGame({"--simulate-ludo", "normal,easy,hard", "--matches", "12", "--seed", "4", "--export-matches", out});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto files = jsonFiles(out);
    ASSERT_EQ(files.size(), 12u);
    // The list was taken before the spoiled copies below are written to the same folder, so this
    // loop sees only the twelve exported records.
    for (const fs::path& f : files) {
        auto v = runGame({"--verify-match", f.string()});
        EXPECT_EQ(v.code, 0) << f << ": " << v.out << v.err;
        EXPECT_EQ(v.out.rfind("verified: every roll and the result match", 0), 0u) << v.out;
    }
    // One roll changed, then one choice changed: refused, naming the turn.
    json j = read(files.front());
    json rolled = j, chosen = j;
    // The remainder plus one keeps the roll between 1 and 6 and always changes it: 3 becomes 4, 6
    // becomes 1. Index 5 is the sixth turn, which the message counts from one as turn 6.
    rolled["turns"][5]["roll"] = rolled["turns"][5]["roll"].get<int>() % 6 + 1;
    write(out + "/rolled.json", rolled);
    auto v = runGame({"--verify-match", out + "/rolled.json"});
    EXPECT_EQ(v.code, 1);
    EXPECT_EQ(v.out.rfind("differs: turn 6: the record rolls", 0), 0u) << v.out;
    // A choice of -1 stands for a pass, so turns that already hold it are skipped: writing -1
    // there would change nothing. The first turn that moved a token becomes a pass the rules don't
    // allow.
    for (auto& t : chosen["turns"])
        if (t["choice"].get<int>() >= 0) {
            t["choice"] = -1;
            break;
        }
    write(out + "/chosen.json", chosen);
    v = runGame({"--verify-match", out + "/chosen.json"});
    EXPECT_EQ(v.code, 1);
    EXPECT_NE(v.out.find("the record passes, but a token could use the roll"), std::string::npos) << v.out;
    // Well-formed JSON without a match in it, and below it a path with no file: both must end in
    // exit code 1 as well.
    write(out + "/junk.json", json{{"game", "ludo"}});
    EXPECT_EQ(runGame({"--verify-match", out + "/junk.json"}).code, 1);
    EXPECT_EQ(runGame({"--verify-match", out + "/absent.json"}).code, 1);
}

TEST(MatchFiles, TheKeptMatchesAreExportedOneFileAMatch) {
    const std::string data = freshFolder(), out = freshFolder() + "/kept";
    eng::Engine::reset();
    eng::Prefs::open(data);
    const std::vector<ludo::Level> levels = {ludo::Level::Easy, ludo::Level::Normal};
    std::vector<match::MatchRecord> kept;
    ludo::simulate(ludo_board::rulesBoard(), levels, 3, 11, false, 0,
                   [&](uint64_t seed, const std::vector<ludo::Level>&, const std::vector<ludo::Turn>& t, int) {
                       // Each number is asked for just before its record is added, so the three
                       // records are numbered 1 to 3 in the fresh folder, as the file names below
                       // expect. The copy in kept is what the exported files are compared with.
                       kept.push_back(match::simulatedRecord(match::MatchStore::nextNumber(), seed, levels, t));
                       match::MatchStore::add(kept.back());
                   });
    // The binary opens the same data folder next, so this process closes its store first.
    eng::Prefs::close();
    eng::Engine::reset();
    auto r = runGame({"--data-dir", data, "--export-matches", out});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto files = jsonFiles(out);
    ASSERT_EQ(files.size(), 3u);
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].filename(), "match-" + std::to_string(i + 1) + ".json");
        // Parsed values are compared, not text, so spacing in the file doesn't matter.
        EXPECT_EQ(read(files[i]), match::toJson(kept[i]));
        EXPECT_EQ(runGame({"--verify-match", files[i].string()}).code, 0);
    }
}

}  // namespace
