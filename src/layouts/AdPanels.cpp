// SPDX-License-Identifier: MIT
#include "AdPanels.h"
#include "Kit.h"
#include "ads/AdNative.h"
#include "ads/AdsArt.h"
#include "ads/HidesMenuRect.h"
#include "platform/art/Palette.h"

namespace layouts {

namespace {

using art::Palette;
using eng::GameObject;

constexpr int kConsentOrder = 50;  // over every panel of the screen it sits on

const char* const kConsentText =
    "Ads keep this game free.\n"
    "May our ad partners use data from\n"
    "this phone to pick ads that suit you?\n"
    "You can change your answer any time\n"
    "with the shield on the home screen.";

}  // namespace

// Builds the panel on a canvas of its own and returns it hidden; showing it is up to the caller.
// Each callback is moved into its button, and closing the panel is left to the callbacks, as no
// button does it by itself.
GameObject& consentPanel(std::function<void()> accept, std::function<void()> cancel,
                         std::function<void()> privacyLink) {
    GameObject& canvas = kit::canvas("PrivacyCanvas", kConsentOrder);
    GameObject& root = kit::node(&canvas, "UIPrivacy");
    root.add<HidesMenuRect>();
    kit::dimmer(root, "Shade", 0.72f);
    kit::image(root, "Panel", "ui/panel", {0, -10, 0}, {480, 600});
    // The panel's top edge is at 290 (centre -10, half height 300). The shield reaches from 220 to
    // 340, so it stands 50 above that edge.
    kit::image(root, "Shield", ads::sprite::kShield, {0, 280, 0}, {105, 120});
    auto& title = kit::text(root, "Title", "Your privacy", {0, 185, 0}, {420, 56}, 40, Palette::ink);
    title.bold = true;
    title.shadow = false;
    kit::text(root, "Text", kConsentText, {0, 62, 0}, {440, 170}, 22, Palette::inkSoft).shadow = false;
    kit::button(root, "UserAccept", "ui/button_green", {0, -88, 0}, {320, 88}, "Accept", std::move(accept), 34);
    kit::button(root, "UserCancel", "ui/button_blue", {0, -188, 0}, {320, 88}, "No thanks", std::move(cancel), 34);
    // A plain blue link, the way a web page shows one.
    GameObject& link = kit::button(root, "PrivacyLink", "", {0, -262, 0}, {260, 44}, "", std::move(privacyLink));
    // The button's own picture is made fully transparent, leaving the words and the underline to
    // be seen. The button keeps its size of 260 by 44, wider than the 160 of the line.
    link.get<eng::UIImage>()->color = {1, 1, 1, 0};
    auto& words =
        kit::text(link, "Text", "Privacy policy", {0, 2, 0}, {260, 40}, 24, Palette::underWords(Palette::accent));
    words.shadow = false;
    kit::image(link, "Underline", "", {0, -13, 0}, {160, 2}, Palette::underWords(Palette::accent));
    root.setActive(false);
    return root;
}

// Fills the panel and view pointers of `native`. The consent buttons hold `native` by reference,
// so it must live as long as they can be pressed.
void nativeAdPanels(AdNative& native, GameObject* canvas, eng::Vec3 at) {
    native.UIPrivacy = &consentPanel([&native] { native.UserAccept(); }, [&native] { native.UserCancel(); },
                                     [&native] { native.PrivacyLink(); });
    // A screen without a canvas for the card gets the consent panel alone, and the card's pointers
    // in `native` are left as they were.
    if (!canvas) return;
    // Everything on the card is placed from its centre, so x runs from -240 to 240 and y from -75
    // to 75.
    GameObject& card = kit::image(*canvas, "UINative", ads::sprite::kNativeCard, at, {480, 150});
    // The network's own label: a player must see at once that this is an ad.
    GameObject& badge = kit::image(card, "AdBadge", "", {-196, 46, 0}, {44, 26}, Palette::goldDeep);
    auto& badgeWord = kit::text(badge, "Text", "Ad", {0, 1, 0}, {44, 26}, 18, Palette::ink);
    badgeWord.bold = true;
    badgeWord.shadow = false;
    GameObject& image = kit::node(&card, "adBanner", {-152, -10, 0});
    image.size = {136, 72};  // the network's pictures are about 1.9 : 1
    native.adBanner = &image.add<eng::RawImage>();
    native.adBanner->color = {1, 1, 1, 1};
    GameObject& choices = kit::node(&card, "adChoices", {208, 48, 0});
    choices.size = {24, 24};
    native.adChoices = &choices.add<eng::RawImage>();
    native.adChoices->color = {1, 1, 1, 1};
    // Makes a text that is empty until an ad fills it. `pos` is the centre of the box, so the left
    // edge is x minus half the width: 70 - 145 for the headline and body and 10 - 85 for the
    // advertiser all give -75. That lines the three up just right of the picture, which ends at
    // -84. Keep this sum when changing a width.
    auto text = [&card](const char* name, eng::Vec3 pos, eng::Vec2 size, int font, eng::Color c) -> eng::UIText& {
        auto& t = kit::text(card, name, "", pos, size, font, c);
        t.shadow = false;
        t.alignment = eng::UIText::Align::Left;
        return t;
    };
    native.adHeadline = &text("adHeadline", {70, 34, 0}, {290, 30}, 21, Palette::ink);
    native.adHeadline->bold = true;
    native.adBody = &text("adBody", {70, 4, 0}, {290, 26}, 14, Palette::inkSoft);
    native.adAdvertiser = &text("adAdvertiser", {10, -40, 0}, {170, 24}, 14, Palette::inkSoft);
    // The button starts at 96 (158 - 62), one pixel past the end of the advertiser's box at 95;
    // widening either makes them overlap.
    GameObject& cta = kit::image(card, "CallToAction", "ui/button_green", {158, -38, 0}, {124, 46});
    auto& ctaText = kit::text(cta, "adCallToAction", "", {0, 2, 0}, {124, 42}, 19, Palette::white);
    ctaText.bold = true;
    native.adCallToAction = &ctaText;
    native.UINative = &card;
    card.setActive(false);
}

}  // namespace layouts
