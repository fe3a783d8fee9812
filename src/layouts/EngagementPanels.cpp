// SPDX-License-Identifier: MIT
#include "EngagementPanels.h"
#include "Kit.h"
#include "audio/GameClips.h"
#include "engagement/AdNotifications.h"
#include "engagement/EngagementArt.h"
#include "engagement/PushMessaging.h"
#include "engagement/Rate/RateManager.h"
#include "engagement/Rate/RateUsButtons.h"
#include "engagement/Rate/StarsManager.h"
#include "engagement/SceneController.h"
#include "engagement/Share/Links.h"
#include "engagement/Share/OxShare.h"
#include "engagement/Share/ShareClose.h"
#include "engagement/Share/ShareInvite.h"
#include "frontend/FrontendArt.h"
#include "platform/art/Palette.h"
#include "platform/audio/AudioSource.h"

namespace layouts {

namespace {

using eng::GameObject;
using eng::Vec3;
using namespace Orlix::OxRate;
using Orlix::SharingSystem::OxShare;
using Orlix::SharingSystem::ScreenshotElement;

// The photo share lies over the rate and invite prompts, and the flash over both.
constexpr int kPromptsOrder = 20, kShareOrder = 30, kFlashOrder = 40;
constexpr float kStarWidth = 80;  // one whole star; each half is its own 40 × 80 target
constexpr float kStarGap = 2;
// The rate card is wide enough for the five stars to sit inside its border.
constexpr float kRateWidth = 500;

// Dims the panel and puts a titled card in its middle. The title and line are measured down from
// the top edge, so they follow the height: at 470 the edge is at 235, the title at 175 and the
// line at 123. Further content is placed by the caller from the card's centre.
GameObject& card(GameObject& panel, float height, const std::string& title, const std::string& line,
                 float width = 460) {
    kit::dimmer(panel, "Dim", 0.6f);
    GameObject& c = kit::image(panel, "Card", "ui/panel", {0, 0, 0}, {width, height});
    auto& t = kit::text(c, "Title", title, {0, height / 2 - 60, 0}, {420, 60}, 42, art::Palette::ink);
    t.bold = true;
    t.shadow = false;
    kit::text(c, "Line", line, {0, height / 2 - 112, 0}, {420, 40}, 22, art::Palette::inkSoft).shadow = false;
    return c;
}

// Named after the operation it calls.
GameObject& closeButton(GameObject& parent, const std::string& name, float height) {
    // The cross has no action yet; the caller adds its component and then the listener. Its right
    // edge is at 230 (196 + 34), which is the edge of a 460 wide card and 20 inside the 500 wide
    // rate card. It stands 8 above the top edge.
    return kit::button(parent, name, "ui/icon_close", {196, height / 2 - 26, 0}, {68, 68}, "", {});
}

// Builds five dim stars, each under two lit halves that are buttons of their own. A press hands
// the half's number, 0 to 9 from the left, to the StarsManager on the row.
void starsRow(GameObject& parent, float y) {
    GameObject& row = kit::node(&parent, "Stars", {0, y, 0});
    auto& widget = row.add<StarsManager>();
    for (int s = 0; s < 5; ++s) {
        // Star 2 is the middle one, so the centres are -164, -82, 0, 82 and 164, and the row is
        // 408 wide.
        const float x = (s - 2) * (kStarWidth + kStarGap);
        // The dim star is only a picture; as a raycast target it could take the presses meant for
        // the halves.
        kit::image(row, "Dim" + std::to_string(s), engagement::sprite::kStarDim, {x, 0, 0}, {kStarWidth, kStarWidth})
            .get<eng::UIImage>()
            ->raycastTarget = false;
        for (int h = 0; h < 2; ++h) {
            // The right half of the fourth star (s = 3, h = 1) is number 7.
            const int num = s * 2 + h;
            GameObject& half = kit::button(row, "Star" + std::to_string(num),
                                           h == 0 ? engagement::sprite::kStarLeft : engagement::sprite::kStarRight,
                                           {x + (h == 0 ? -kStarWidth / 4 : kStarWidth / 4), 0, 0},
                                           {kStarWidth / 2, kStarWidth}, "", [&widget, num] { widget.OnClicked(num); });
            // The lit star shows at its full colour; a press must not grey it.
            half.get<eng::Button>()->pressedColor = {1, 1, 1, 1};
            // Added in the order of the numbers, so stars[num] is the half that reports num.
            widget.stars.push_back(&half);
        }
    }
}

}  // namespace

// Builds both prompts on one canvas. Most buttons start without an action, since the component
// they call sits on the button's own object and can be added only once that exists. The listeners
// then hold that component by reference, so it must not be removed while its button stays.
RateManager& addRatePanels() {
    GameObject& canvas = kit::canvas("RateCanvas", kPromptsOrder);
    GameObject& rate = kit::node(&canvas, "panelRate");
    constexpr float kRateHeight = 470;
    GameObject& rc = card(rate, kRateHeight, "Rate Us", "Enjoying the game? Tap the stars!", kRateWidth);
    starsRow(rc, 40);
    GameObject& store =
        kit::button(rc, "buttonRateUs", "ui/button_green", {0, -110, 0}, {300, 96}, "RATE ON STORE", {}, 28);
    store.add<RateUsClick>();
    store.get<eng::Button>()->addListener([] { RateManager::OpenRateURL(); });
    // Same place and size as buttonRateUs: the two overlap whenever both are active, and the
    // manager gets a pointer to each.
    GameObject& mail =
        kit::button(rc, "buttonWriteUs", "ui/button_blue", {0, -110, 0}, {300, 96}, "WRITE TO US", {}, 28);
    mail.add<RateUsFeedback>();
    mail.get<eng::Button>()->addListener([] { RateManager::SendEmail(); });
    auto& text =
        kit::text(rc, "Hint", "Your stars help us make it better.", {0, -185, 0}, {420, 34}, 20, art::Palette::inkSoft);
    text.shadow = false;
    GameObject& closeRate = closeButton(rc, "OnClose", kRateHeight);
    auto& onClose = closeRate.add<RateUsClose>();
    closeRate.get<eng::Button>()->addListener([&onClose] { onClose.OnClose(); });

    GameObject& share = kit::node(&canvas, "panelShare");
    constexpr float kShareHeight = 480;
    GameObject& sc = card(share, kShareHeight, "Invite Friends", "Play Ludo & Snakes together!");
    kit::image(sc, "Promo", "ui/icon_share", {0, 52, 0}, {100, 100}).get<eng::UIImage>()->raycastTarget = false;
    GameObject& invite = kit::button(sc, "ShareImage", "ui/button_green", {0, -60, 0}, {300, 90}, "SHARE", {}, 30);
    auto& inviteShare = invite.add<ShareInvite>();
    inviteShare.sharePromo = eng::Sprites::get("ui/icon_share");
    invite.get<eng::Button>()->addListener([&inviteShare] { inviteShare.ShareImage(); });
    GameObject& asText =
        kit::button(sc, "SharePromo11", "ui/button_blue", {0, -158, 0}, {300, 80}, "SEND AS TEXT", {}, 26);
    auto& links = asText.add<Links>();
    asText.get<eng::Button>()->addListener([&links] { links.SharePromo11(); });
    GameObject& closeShare = closeButton(sc, "CloseShare", kShareHeight);
    auto& shareClose = closeShare.add<ShareClose>();
    closeShare.get<eng::Button>()->addListener([&shareClose] { shareClose.CloseShare(); });

    // Comes last, when the panels and buttons its fields point to have been built.
    auto& manager = canvas.add<RateManager>();
    manager.panelRate = &rate;
    manager.panelShare = &share;
    manager.buttonRateUs = &store;
    manager.buttonWriteUs = &mail;
    return manager;
}

// Each service goes on a root object of its own, outside any screen's canvas. The notification
// service also gets a text object as its channel field, and the sprites for its icon and big
// picture.
void addLaunchServices() {
    GameObject& n = kit::node(nullptr, "AdNotifications");
    auto& notes = n.add<AdNotifications>();
    notes.channelIdInputField = &kit::node(&n, "channelIdInputField").add<eng::UIText>();
    notes.iconSprite = eng::Sprites::get("ui/dice6");
    notes.bigPictureSprite = eng::Sprites::get(frontend::sprite::kLoaderBackground);
    kit::node(nullptr, "PushMessaging").add<PushMessaging>();
    // On an object of its own: a second copy removes its whole object.
    kit::node(nullptr, "SceneController").add<SceneController>();
}

// Builds the flash, the backdrop and the icon with its close button, then ties them together in
// one OxShare. The icon and the close button are children of the root at `iconAt`, so moving the
// root moves both.
OxShare& addScreenshotShare(Vec3 iconAt, std::vector<GameObject*> hideOnPhoto) {
    GameObject& flashCanvas = kit::canvas("FlashCanvas", kFlashOrder);
    // Three times 540 by 864 in each direction, so the white still covers a window much wider or
    // taller than the layout.
    GameObject& flash = kit::image(flashCanvas, "flash", "", {0, 0, 0}, {540 * 3, 864 * 3}, {1, 1, 1, 1});
    // The flash lies over everything else here, so it must let presses through to what is below.
    flash.get<eng::UIImage>()->raycastTarget = false;
    flash.setActive(false);

    GameObject& canvas = kit::canvas("ShareCanvas", kShareOrder);
    GameObject& backdrop = kit::dimmer(canvas, "windowBackdrop", 0.7f);
    // The layout's bottom edge is at -432, which leaves the hint's centre 36 above it.
    auto& hint = kit::text(backdrop, "Hint", "Tap the picture to share it", {0, -396, 0}, {500, 40}, 26, {1, 1, 1, 1});
    hint.bold = true;
    GameObject& root = kit::node(&canvas, "OxShare", iconAt);
    root.add<eng::AudioSource>();
    // A portrait photo's icon, turned a little as if pinned to the panel. Named after the first
    // field that points at it.
    GameObject& element = kit::image(root, "buttonOpenOrShareScreenshot", "", {0, 0, 0}, {96, 154});
    element.localRotation = -8;
    auto& picture = *element.get<eng::UIImage>();
    // A photo of another shape is fitted into the 96 by 154 box instead of being stretched to it.
    picture.preserveAspect = true;
    auto& open = element.add<eng::Button>();
    // The icon and the opened picture are the same element, so this one listener gets both the tap
    // that opens the window and the tap that shares.
    open.addListener([] { OxShare::ShotShareOpen(); });
    auto& el = element.add<ScreenshotElement>();
    el.button = &open;
    el.image = &picture;
    GameObject& close =
        kit::button(root, "buttonClose", "ui/icon_close", {0, 0, 0}, {64, 64}, "", [] { OxShare::ShotShareClose(); });

    // OxShare is added once its parts exist, as it is handed pointers to them. `hideOnPhoto` is
    // moved in, so those objects must stay alive as long as the share may take a picture.
    auto& share = root.add<OxShare>();
    share.shareElement = &el;
    share.buttonOpenOrShareScreenshot = &open;
    share.buttonClose = close.get<eng::Button>();
    share.flash = flash.get<eng::UIImage>();
    share.windowBackdrop = &backdrop;
    share.photoSound = eng::Clips::get(audio::clip::kShutter);
    share.ToHideOnTheScreenshot = std::move(hideOnPhoto);
    return share;
}

}  // namespace layouts
