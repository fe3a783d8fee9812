#include "AdSettings.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <nlohmann/json.hpp>
#include "../../core/Log.h"
#include "../../storage/InstallDir.h"

namespace eng {

namespace {

bool matches(const std::string& s, const char* pattern) { return std::regex_match(s, std::regex(pattern)); }

}  // namespace

AdSettings AdSettings::placeholders() {
    AdSettings s;
    s.mainApp = "ca-app-pub-0000000000000000/0000000001";
    s.mainBan = "ca-app-pub-0000000000000000/0000000002";
    s.mainRec = "ca-app-pub-0000000000000000/0000000003";
    s.mainInt = "ca-app-pub-0000000000000000/0000000004";
    s.mainNat = "ca-app-pub-0000000000000000/0000000005";
    s.MedSdkKey = std::string(86, '0');
    s.MedBan = "0000000000000001";
    s.MedInt = "0000000000000002";
    s.EmailTo = "feedback@example.com";
    s.privacy = "https://example.com/privacy";
    return s;
}

std::string AdSettings::defaultPath() {
    if (const char* env = std::getenv("LS_CONFIG"); env && env[0]) {
        std::error_code ec;
        if (std::filesystem::is_directory(env, ec)) return (std::filesystem::path(env) / "ads.json").string();
        return env;
    }
    // An installed game reads its own copy; a build reads the source tree's.
    if (std::string installed = installedFile("ads.json"); !installed.empty()) return installed;
    return LS_SOURCE_DIR "/config/ads.json";
}

std::string AdSettings::check() const {
    const char* unit = "ca-app-pub-[0-9]{16}/[0-9]{10}";
    for (auto [name, value] : {std::pair{"mainApp", &mainApp}, {"mainBan", &mainBan}, {"mainRec", &mainRec},
                               {"mainInt", &mainInt}, {"mainNat", &mainNat}})
        if (!matches(*value, unit)) return std::string(name) + " is not of the form ca-app-pub-<16 digits>/<10 digits>";
    if (!matches(MedSdkKey, "[A-Za-z0-9_-]{86}")) return "MedSdkKey is not 86 letters, digits, '-' or '_'";
    if (!matches(MedBan, "[0-9a-f]{16}")) return "MedBan is not 16 lowercase hexadecimal digits";
    if (!matches(MedInt, "[0-9a-f]{16}")) return "MedInt is not 16 lowercase hexadecimal digits";
    if (!matches(EmailTo, "[^@\\s]+@[^@\\s]+\\.[^@\\s]+")) return "EmailTo is not an e-mail address";
    // A URL's scheme has no case: "HTTPS:" is https.
    if (!matches(privacy, "[hH][tT][tT][pP][sS]?://[^\\s]+")) return "privacy is not an http or https address";
    return {};
}

AdSettings AdSettings::load(const std::string& path) {
    const auto fallBack = [&](const std::string& why) {
        Log::warning("Ad settings: " + path + " " + why + "; using the built-in placeholder values");
        return placeholders();
    };
    std::ifstream in(path);
    if (!in) return fallBack("cannot be read");
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fallBack("is not a JSON object");
    AdSettings s;
    for (auto [name, field] : {std::pair{"mainApp", &s.mainApp}, {"mainBan", &s.mainBan}, {"mainRec", &s.mainRec},
                               {"mainInt", &s.mainInt}, {"mainNat", &s.mainNat}, {"MedSdkKey", &s.MedSdkKey},
                               {"MedBan", &s.MedBan}, {"MedInt", &s.MedInt}, {"EmailTo", &s.EmailTo},
                               {"privacy", &s.privacy}}) {
        auto it = j.find(name);
        if (it == j.end() || !it->is_string()) return fallBack(std::string("has no text \"") + name + "\"");
        *field = it->get<std::string>();
    }
    if (auto why = s.check(); !why.empty()) return fallBack("is invalid: " + why);
    return s;
}

}  // namespace eng
