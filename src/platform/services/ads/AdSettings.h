// SPDX-License-Identifier: MIT
#pragma once
// The deployment settings of the ad networks and the app's contact points, read from a settings
// file of the repository (config/ads.json, or the file the LS_CONFIG variable names). A missing or
// invalid file gives the built-in placeholders, with one log line. The SDK key is never logged.
#include <string>

namespace eng {

struct AdSettings {
    std::string mainApp, mainBan, mainRec, mainInt, mainNat;  // primary network units
    std::string MedSdkKey, MedBan, MedInt;                    // mediation network
    std::string EmailTo, privacy;

    static AdSettings placeholders();
    // The file of this deployment: $LS_CONFIG (a file, or a folder holding ads.json), else the
    // repository's config/ads.json.
    static std::string defaultPath();
    static AdSettings load(const std::string& path);
    // Empty when every value has its form, else what is wrong (never the value itself).
    std::string check() const;
    // 86 letters, digits, '-' or '_'.
    static bool isSdkKey(const std::string& key);
};

}  // namespace eng
