// SPDX-License-Identifier: MIT
#pragma once
// The rate-us prompt and the share promo panel of one screen. The last one started is the
// registered instance; the process-wide operations act on it and do nothing while none is.
#include <string>
#include "engagement/SharedEvent.h"
#include "platform/core/GameObject.h"

namespace Orlix::OxRate {

class RateManager : public eng::Behaviour<RateManager> {
    COMPONENT(RateManager)
public:
    static inline RateManager* self = nullptr;
    static inline std::string ratingFinal;
    // Raised with false when a prompt opens over the screen and with true when it goes: a screen
    // with buttons of its own under the prompt (the Snakes & Ladders match) hides and shows them.
    static inline engagement::SharedEvent<bool> OnScreenButtons;

    eng::GameObject* buttonRateUs = nullptr;   // opens the store page
    eng::GameObject* buttonWriteUs = nullptr;  // opens the feedback mail
    eng::GameObject* panelRate = nullptr;
    eng::GameObject* panelShare = nullptr;
    float numberOfStarsToAcceptReview = 0;
    std::string email, subject, body;
    FIELDS(buttonRateUs, buttonWriteUs, panelRate, panelShare, numberOfStarsToAcceptReview, email, subject, body)

    void awake() override;
    void start() override;
    void onDestroy() override;

    // A star was touched: `num` is its 0-based index among the ten half stars.
    void onNewratingEvent(int num);

    static void ShowRate(bool show);
    static bool RateUsIsVisible();
    static void ShowRateUI();
    static void HideRateUI();
    static void OpenRateURL();
    static void SendEmail();

    static void ShowShare(bool show);
    static void ShowShareUI();
    static void ShowShareUI2();
    static void HideShareUI();

    // Percent-escapes every byte a mail link could read as structure, so a subject or body can
    // never end its field or add a header of its own.
    static std::string MyEscapeURL(const std::string& text);
    // The rating of star `num`, in half stars, in its shortest decimal form ("0.5", "4").
    static std::string ratingText(int num);
};

}  // namespace Orlix::OxRate
