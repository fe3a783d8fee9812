// SPDX-License-Identifier: MIT
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "platform/services/ServicesTestSupport.h"
#include "platform/services/ads/AdSettings.h"

using namespace services_test;
using eng::AdSettings;
namespace fs = std::filesystem;

namespace {

// Loads AdSettings from JSON files and checks that a well-formed file is taken as written, while a
// missing file or one bad field gives the placeholders or a single log line. Each test starts from
// valid(), alters what it needs, passes it through write() and loads the result. The file name,
// the LS_CONFIG variable and the log are shared by the whole process, so TearDown() removes the
// first two and tests that count lines clear the log before each load.
class AdSettingsTest : public ServicesTest {
protected:
    void TearDown() override {
        unsetenv("LS_CONFIG");
        fs::remove(file);
        ServicesTest::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before the next load. Opening it truncates, so each call replaces the previous file.
    void write(const nlohmann::json& j) { std::ofstream(file) << j.dump(); }
    nlohmann::json valid() const {
        return {{"mainApp", "ca-app-pub-1111111111111111/2222222222"},
                {"mainBan", "ca-app-pub-1111111111111111/2222222223"},
                {"mainRec", "ca-app-pub-1111111111111111/2222222224"},
                {"mainInt", "ca-app-pub-1111111111111111/2222222225"},
                {"mainNat", "ca-app-pub-1111111111111111/2222222226"},
                {"MedSdkKey", secret},
                {"MedBan", "00112233445566aa"},
                {"MedInt", "00112233445566bb"},
                {"EmailTo", "me@example.org"},
                {"privacy", "https://example.org/p"}};
    }
    // 40 + 46 gives 86 characters. The "key with a space" case has 85 + 1, the same length, so
    // only its space can get it refused.
    std::string secret = std::string(40, 'S') + std::string(46, '_');
    fs::path file = fs::temp_directory_path() / ("ls-ads-" + std::to_string(getpid()) + ".json");
};

TEST_F(AdSettingsTest, TheRepositoryFileHoldsValuesOfTheRightForm) {
    const AdSettings s = AdSettings::load(LS_SOURCE_DIR "/config/ads.json");
    EXPECT_EQ(s.check(), "");
    EXPECT_TRUE(eng::Log::all().empty());
    EXPECT_EQ(AdSettings::placeholders().check(), "");
}

TEST_F(AdSettingsTest, LsConfigNamesTheFile) {
    setenv("LS_CONFIG", file.c_str(), 1);
    EXPECT_EQ(AdSettings::defaultPath(), file.string());
    write(valid());
    EXPECT_EQ(AdSettings::load(AdSettings::defaultPath()).mainInt, "ca-app-pub-1111111111111111/2222222225");
    unsetenv("LS_CONFIG");
    EXPECT_EQ(AdSettings::defaultPath(), LS_BINARY_DIR "/ads.json");
}

TEST_F(AdSettingsTest, ThePrivacyPagesSchemeIsReadWithoutRegardToCase) {
    for (const char* page : {"https://example.org/p", "HTTPS://example.org/p", "Http://example.org/p"}) {
        nlohmann::json j = valid();
        j["privacy"] = page;
        write(j);
        EXPECT_EQ(AdSettings::load(file.string()).privacy, page);
    }
    EXPECT_TRUE(eng::Log::all().empty());
}

TEST_F(AdSettingsTest, ABadFileGivesThePlaceholdersWithOneLineThatNeverShowsTheKey) {
    const struct {
        const char* what;
        const char* field;
        nlohmann::json value;
    } cases[] = {
        {"unit of the wrong form", "mainBan", "ca-app-pub-123/456"},
        {"mediation unit in capitals", "MedInt", "00112233445566BB"},
        {"short key", "MedSdkKey", "S"},
        {"key with a space", "MedSdkKey", std::string(85, 'S') + " "},
        {"no address", "EmailTo", "feedback"},
        {"privacy page not on the web", "privacy", "file:///privacy"},
        {"number for a text", "mainApp", 5},
    };
    for (const auto& c : cases) {
        eng::Log::clear();
        nlohmann::json j = valid();
        j[c.field] = c.value;
        write(j);
        const AdSettings s = AdSettings::load(file.string());
        // Apart from the last case, mainApp is well formed in the file, so finding the placeholder
        // here shows that one bad field discards the good ones too.
        EXPECT_EQ(s.mainApp, AdSettings::placeholders().mainApp) << c.what;
        ASSERT_EQ(eng::Log::all().size(), 1u) << c.what;
        // Twenty characters are enough to catch a key that is quoted only in part.
        EXPECT_EQ(eng::Log::all()[0].text.find(secret.substr(0, 20)), std::string::npos) << c.what;
    }
    eng::Log::clear();
    AdSettings::load((file.string() + ".missing"));
    EXPECT_EQ(eng::Log::all().size(), 1u);
}

}  // namespace
