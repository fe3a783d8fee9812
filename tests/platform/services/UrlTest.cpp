// SPDX-License-Identifier: MIT
#include "ServicesTestSupport.h"
#include "platform/services/Services.h"
#include "platform/services/Url.h"

using namespace services_test;
using eng::Url;

namespace {

// Checks which URLs may be opened, and that Url::open() agrees with Url::allowed() by logging a
// refusal exactly when the latter says no. Requests go to the outbox either way.
class UrlTest : public ServicesTest {};

// The scheme is matched without regard to case. A line break refuses a URL even when its scheme is
// fine.
TEST_F(UrlTest, OnlyWebAndMailSchemesOpen) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.orlix.ludosnakes", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:feedback%40example.com?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"intent://scan/#Intent;end", false},
        {"no scheme at all", false},
        {"", false},
        {"https://example.com/\nfile:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        // Without this, the refusal logged for an earlier case would count for the next one.
        eng::Log::clear();
        EXPECT_EQ(Url::allowed(c.url), c.opens) << c.url;
        Url::open(c.url);
        EXPECT_EQ(logged("Refused to open a URL"), !c.opens) << c.url;
    }
}

TEST_F(UrlTest, EveryRequestIsRecordedEvenARefusedOne) {
    Url::open("https://example.com");
    Url::open("ftp://example.com");
    const auto urls = requests("url");
    // The refused ftp request is recorded too, in call order.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0], (nlohmann::json{{"kind", "url"}, {"url", "https://example.com"}}));
    EXPECT_EQ(urls[1]["url"], "ftp://example.com");
}

TEST_F(UrlTest, TheDesktopOpenerRefusesOtherSchemesToo) {
    eng::Services::useDesktop();
    // Only a refused URL is used with the desktop opener, so a passing run launches nothing.
    Url::open("file:///etc/passwd");
    EXPECT_TRUE(logged("Refused to open a URL with scheme 'file'"));
}

}  // namespace
