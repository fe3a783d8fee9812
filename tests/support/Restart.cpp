// SPDX-License-Identifier: MIT
#include "Restart.h"
#include <filesystem>
#include "WorldTest.h"
#include "layouts/Scenes.h"
#include "match/SavedMatch.h"
#include "platform/storage/Prefs.h"

namespace testing_support {

void startOn(const std::string& folder) {
    freshProgram();
    game::install();
    game::loadContent();
    eng::Prefs::open(folder);
    match::settleStars();
}

void killAndStartOn(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    // Between two frames no transaction is open: the file alone is what a kill leaves.
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-journal"})
        if (fs::exists(fs::path(from) / name))
            fs::copy_file(fs::path(from) / name, fs::path(to) / name, fs::copy_options::overwrite_existing);
    startOn(to);
}

}  // namespace testing_support
