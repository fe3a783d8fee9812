// SPDX-License-Identifier: MIT
#include "Restart.h"
#include <filesystem>
#include "WorldTest.h"
#include "layouts/Scenes.h"
#include "match/SavedMatch.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SavedKey.h"

namespace testing_support {

// Starts the game afresh inside the same process, on settings that a test has left in a folder.
// The folder is opened after freshProgram, which sets the scratch data folder, and the stars are
// settled once the settings are open. The damage and kill helpers all end in this start.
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

bool damageAndStartOn(const eng::SavedText& key, const Damage& damage, const std::string& from, const std::string& to) {
    std::string text = key.get();
    if (text.empty()) return false;
    if (damage.edit) {
        eng::Json j = eng::Json::parse(text);
        damage.edit(j);
        text = j.dump();
    } else {
        // Without an edit the text is cut short: 101 characters become 50.
        text.resize(text.size() / 2);
    }
    key.set(text);
    // The kill copies files only, so the damaged text has to be written out before it.
    eng::Prefs::Save();
    killAndStartOn(from, to);
    return true;
}

int refusals() {
    int lines = 0;
    // The comparison adds 1 for a line that begins with the prefix and 0 for others.
    for (const auto& line : eng::Log::all()) lines += line.text.rfind("Saved match: ", 0) == 0;
    return lines;
}

}  // namespace testing_support
