// SPDX-License-Identifier: MIT
#include "RateManager.h"
#include <charconv>
#include "StarsManager.h"
#include "ads/AdInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Url.h"
#include "settings/GameSettings.h"

namespace Orlix::OxRate {

namespace {

// Runs the rate and share panels and sends the player on to the store or to an email. The show,
// hide and open calls act on the instance that start put in self and do nothing without one. A
// star choice arrives through StarsManager's event and decides which button appears. Opening a
// panel raises OnScreenButtons with false, and closing it raises true.
void setActive(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Each index is worth half a star, counted from zero: 0 gives 0.5, 6 gives 3.5 and 9 gives 5.
float ratingOf(int num) { return float(num + 1) * 0.5f; }

}  // namespace

void RateManager::awake() {
    numberOfStarsToAcceptReview = settings::game().MinRateStar;
    email = settings::game().EmailTo;
    subject = settings::game().EmailSubject;
    body = settings::game().EmailBody;
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) { f("self", self)("ratingFinal", ratingFinal); });
}

void RateManager::start() {
    // The instance started last takes over self, and onDestroy clears self only if it is still
    // that instance.
    self = this;
    setActive(panelRate, false);
    setActive(panelShare, false);
    // Subscribed with this as the key that onDestroy unsubscribes; the handler captures this and
    // must not outlive the object.
    StarsManager::onNewratingEvent.subscribe(this, [this](int num) { onNewratingEvent(num); });
    setActive(buttonRateUs, false);
    setActive(buttonWriteUs, false);
}

void RateManager::onDestroy() {
    StarsManager::onNewratingEvent.unsubscribe(this);
    if (self == this) self = nullptr;
}

// Shows one of the two buttons by comparing the rating with the threshold, which counts as high
// when equal. With a threshold of 4, index 7 gives 4.0 and shows buttonRateUs, while index 6 gives
// 3.5 and shows buttonWriteUs.
void RateManager::onNewratingEvent(int num) {
    setActive(panelRate, true);
    AdInfo::CustomEvent("_RateUI_" + ratingText(num));
    const float threshold = self ? self->numberOfStarsToAcceptReview : numberOfStarsToAcceptReview;
    const bool high = ratingOf(num) >= threshold;
    setActive(buttonRateUs, high);
    setActive(buttonWriteUs, !high);
}

std::string RateManager::ratingText(int num) {
    char buf[32];
    // Writes the shortest form regardless of locale, so index 6 gives "3.5" and index 7 gives "4".
    auto r = std::to_chars(buf, buf + sizeof buf, ratingOf(num));
    return std::string(buf, r.ptr);
}

void RateManager::ShowRate(bool show) {
    if (self) setActive(self->panelRate, show);
}

bool RateManager::RateUsIsVisible() { return self && self->panelRate && self->panelRate->activeInHierarchy(); }

void RateManager::ShowRateUI() {
    if (!self) return;
    ShowRate(true);
    OnScreenButtons.raise(false);
    AdInfo::CustomEvent("_RateUI_Show");
}

void RateManager::HideRateUI() {
    if (!self) return;
    ShowRate(false);
    // Frees the saved pop-up state, without which OpenPrompt::act would refuse to open another
    // panel.
    AdInfo::SetStringTo(saved::PopOFF);
    OnScreenButtons.raise(true);
    AdInfo::CustomEvent("_RateUI_Hide");
    AdInfo::RateUsClosed();
}

void RateManager::OpenRateURL() {
    if (!self) return;
    AdInfo::CustomEvent("_RateUI_OpenLink");
    eng::Url::open(settings::game().AppStoreLink + eng::Application::identifier);
    AdInfo::RateUsOpenLink();
}

void RateManager::SendEmail() {
    if (!self) return;
    AdInfo::CustomEvent("_RateUI_SendEmail");
    // Each field is escaped on its own, so the ? and & that separate them stay intact.
    const std::string url = "mailto:" + MyEscapeURL(self->email) + "?subject=" + MyEscapeURL(self->subject) +
                            "&body=" + MyEscapeURL(self->body);
    eng::Log::info("url to open : " + url);
    eng::Url::open(url);
    AdInfo::RateUsFeedback();
}

// Works in two passes: reserved and non-printable bytes become %xx and spaces become +, then each
// + becomes %20. A + in the input is already %2b by then, so "a b+c" gives "a%20b%2bc".
std::string RateManager::MyEscapeURL(const std::string& text) {
    static constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    // Unsigned, so the bytes of a non-ASCII UTF-8 character test above 126 and c >> 4 stays within
    // kHex.
    for (unsigned char c : text) {
        if (c < 32 || c > 126 || kReserved.find(char(c)) != std::string_view::npos) {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 15];
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += char(c);
        }
    }
    // The mail apps read '+' literally; only the spaces became '+' above.
    std::string out;
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

void RateManager::ShowShare(bool show) {
    if (self) setActive(self->panelShare, show);
}

namespace {

// Both share calls come through here and differ only in the event they report.
void showSharePromo(const char* suffix) {
    if (!RateManager::self) return;
    AdInfo::SetStringTo(saved::PopON);
    RateManager::ShowShare(true);
    RateManager::OnScreenButtons.raise(false);
    AdInfo::CustomEvent(suffix);
}

}  // namespace

void RateManager::ShowShareUI() { showSharePromo("_SharePromo_Show"); }

void RateManager::ShowShareUI2() { showSharePromo("_SharePromo_Show_NoFill"); }

void RateManager::HideShareUI() {
    if (!self) return;
    ShowShare(false);
    AdInfo::SetStringTo(saved::PopOFF);
    OnScreenButtons.raise(true);
    AdInfo::CustomEvent("_SharePromo_Hide");
}

}  // namespace Orlix::OxRate
