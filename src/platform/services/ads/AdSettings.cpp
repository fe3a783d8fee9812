// SPDX-License-Identifier: MIT
#include "AdSettings.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include "../../core/Log.h"
#include "../../storage/InstallDir.h"

namespace eng {

namespace {

// Read by hand: compiling the equivalent regular expressions cost more than a millisecond of every
// start, before main.
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool lowerHex(unsigned char c) { return digit(c) || (c >= 'a' && c <= 'f'); }
bool keyChar(unsigned char c) {
    return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}
// The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// `count` characters, each `allowed`.
bool run(std::string_view s, size_t count, bool (*allowed)(unsigned char)) {
    // The length must match exactly, so a substr() cut short by the end of the input fails here.
    return s.size() == count && std::all_of(s.begin(), s.end(), [allowed](char c) { return allowed(c); });
}

// ca-app-pub-<16 digits>/<10 digits>
bool isUnit(std::string_view s) {
    // 11 prefix characters, 16 digits, a slash and 10 digits make 38. The size is tested first,
    // which keeps index 27 and both substr() offsets in range.
    return s.size() == 38 && s.substr(0, 11) == "ca-app-pub-" && run(s.substr(11, 16), 16, digit) && s[27] == '/' &&
           run(s.substr(28), 10, digit);
}

// Something, '@', something holding a dot with something on each side; no second '@', no space.
bool isAddress(std::string_view s) {
    if (std::any_of(s.begin(), s.end(), [](char c) { return space(c); })) return false;
    const size_t at = s.find('@');
    // Rejects an empty part before the '@', a missing '@' and a second one.
    if (at == 0 || at == std::string_view::npos || s.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view domain = s.substr(at + 1);
    // The search starts at 1 so that a dot needs a character before it, and the return line asks
    // for one after it. "a.b" passes; ".b" and "a." do not.
    const size_t dot = domain.find('.', 1);
    return dot != std::string_view::npos && dot + 1 < domain.size();
}

// http:// or https://, the scheme in any case, then at least one character and no space.
bool isWebAddress(std::string_view s) {
    // Folds ASCII letters only, so the result does not depend on the locale.
    auto lower = [](char c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    size_t i = 0;
    for (char c : std::string_view("http"))
        if (i >= s.size() || lower(s[i++]) != c) return false;
    if (i < s.size() && lower(s[i]) == 's') ++i;
    if (s.substr(i, 3) != "://") return false;
    const std::string_view rest = s.substr(i + 3);
    return !rest.empty() && std::none_of(rest.begin(), rest.end(), [](char c) { return space(c); });
}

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
    // An empty LS_CONFIG counts as unset.
    if (const char* env = std::getenv("LS_CONFIG"); env && env[0]) {
        std::error_code ec;
        // The error_code overload returns false for a path that does not exist instead of
        // throwing. A folder /x becomes /x/ads.json; anything else is returned as it stands, and
        // load() reports it if it cannot be read.
        if (std::filesystem::is_directory(env, ec)) return (std::filesystem::path(env) / "ads.json").string();
        return env;
    }
    // An installed game reads its own copy, a build the copy beside its binary; with neither,
    // the warning names where an install keeps it.
    if (std::string shipped = shippedFile("ads.json"); !shipped.empty()) return shipped;
    // Joined by the compiler, so LS_SHARE_DIR must be a macro that expands to a string literal.
    return LS_SHARE_DIR "/ads.json";
}

bool AdSettings::isSdkKey(const std::string& key) { return run(key, 86, keyChar); }

// Stops at the first value that fails, so a file with several mistakes reports them one at a time.
// The messages name the field and its form, which lets load() log them without revealing a value.
std::string AdSettings::check() const {
    for (auto [name, value] : {std::pair{"mainApp", &mainApp},
                               {"mainBan", &mainBan},
                               {"mainRec", &mainRec},
                               {"mainInt", &mainInt},
                               {"mainNat", &mainNat}})
        if (!isUnit(*value)) return std::string(name) + " is not of the form ca-app-pub-<16 digits>/<10 digits>";
    if (!isSdkKey(MedSdkKey)) return "MedSdkKey is not 86 letters, digits, '-' or '_'";
    if (!run(MedBan, 16, lowerHex)) return "MedBan is not 16 lowercase hexadecimal digits";
    if (!run(MedInt, 16, lowerHex)) return "MedInt is not 16 lowercase hexadecimal digits";
    if (!isAddress(EmailTo)) return "EmailTo is not an e-mail address";
    // A URL's scheme has no case: "HTTPS:" is https.
    if (!isWebAddress(privacy)) return "privacy is not an http or https address";
    return {};
}

AdSettings AdSettings::load(const std::string& path) {
    // One problem replaces the whole set. Fields already read are discarded, so values from the
    // file and placeholders never mix.
    const auto fallBack = [&](const std::string& why) {
        Log::warning("Ad settings: " + path + " " + why + "; using the built-in placeholder values");
        return placeholders();
    };
    std::ifstream in(path);
    if (!in) return fallBack("cannot be read");
    // With exceptions switched off, malformed input comes back as a discarded value, tested on the
    // next line.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fallBack("is not a JSON object");
    AdSettings s;
    // Each name is paired with a pointer into s, so the loop fills the struct directly. A new
    // setting needs a row here, and one in check() if its form matters.
    for (auto [name, field] : {std::pair{"mainApp", &s.mainApp},
                               {"mainBan", &s.mainBan},
                               {"mainRec", &s.mainRec},
                               {"mainInt", &s.mainInt},
                               {"mainNat", &s.mainNat},
                               {"MedSdkKey", &s.MedSdkKey},
                               {"MedBan", &s.MedBan},
                               {"MedInt", &s.MedInt},
                               {"EmailTo", &s.EmailTo},
                               {"privacy", &s.privacy}}) {
        auto it = j.find(name);
        // A number or null under the right name counts as missing. Extra names in the file are
        // ignored.
        if (it == j.end() || !it->is_string()) return fallBack(std::string("has no text \"") + name + "\"");
        *field = it->get<std::string>();
    }
    // Runs only once the fields are all filled, since check() looks at the complete set.
    if (auto why = s.check(); !why.empty()) return fallBack("is invalid: " + why);
    return s;
}

}  // namespace eng
