// SPDX-License-Identifier: MIT
#pragma once
// The board's photo: taken when a match pauses or ends (with a flash and a shutter sound),
// popped up as a small icon, grown into a share window on a touch, and shared as a PNG through
// the share sheet. The last one started is the registered instance the static operations use.
#include <functional>
#include <string>
#include <vector>
#include "ScreenshotElement.h"
#include "ShareSettings.h"
#include "engagement/SharedEvent.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"

namespace Orlix::SharingSystem {

class OxShare : public eng::Behaviour<OxShare> {
    COMPONENT(OxShare)
public:
    static inline OxShare* self = nullptr;
    static inline engagement::SharedEvent<> OnButtonShareIsClosed, OnButtonShareisIcon, OnButtonShareIsShareWindow;
    static inline engagement::SharedEvent<eng::SpritePtr> OnScreenshotTaken;
    static constexpr float kAnimSeconds = 0.3f, kCloseSeconds = 0.2f;

    bool withText = true;
    bool useCustomShareText = false;
    std::string customShareText;
    std::vector<eng::GameObject*> ToHideOnTheScreenshot;
    std::vector<eng::GameObject*> ToDisplayOnTheScreenshot;
    bool m_isAnimating = false;
    bool takeFullScreen = true;
    eng::GameObject* _spriteGO = nullptr;
    eng::Button* buttonOpenOrShareScreenshot = nullptr;
    eng::Button* buttonClose = nullptr;
    eng::ClipPtr photoSound;
    eng::AudioSource* audioSource = nullptr;
    ScreenshotElement* shareElement = nullptr;
    eng::UIImage* flash = nullptr;
    eng::Vec2 OxShare_START_POSITION;
    std::string ScreenshotName = "ScreenshotOxShare.png";
    eng::SpritePtr createdTexture;
    // Shown while the window is open: dims the game behind it and says what a touch does.
    eng::GameObject* windowBackdrop = nullptr;
    FIELDS(withText, useCustomShareText, customShareText, ToHideOnTheScreenshot, ToDisplayOnTheScreenshot,
           m_isAnimating, takeFullScreen, _spriteGO, buttonOpenOrShareScreenshot, buttonClose, photoSound, audioSource,
           shareElement, flash, OxShare_START_POSITION, ScreenshotName, createdTexture, windowBackdrop)

    void awake() override;
    void start() override;
    void onDestroy() override;

    // The match screens' calls; each does nothing while no instance is registered.
    static void ShotClick();
    static bool ShotOpen();
    static void ShotHide();
    static void ShotShareOpen();
    static void ShotShareClose();
    static ButtonShareState GetButtonShareState();
    static void DOShareScreenshot(const std::string& text, ShareType shareType);
    static void DODesactivate();

    // Bound to buttons.
    void ShotShareNative();
    void ShotShareFacebook();
    void ShotShareWhatsapp();
    void ShareScreenshot(const std::string& text, ShareType shareType);
    void ShareScreenshot();
    void ResetFlash();
    OPS(ShotShareNative, ShotShareFacebook, ShotShareWhatsapp, ResetFlash)

    // The photo of the current screen (its holder "__screenshot__"), or null.
    static eng::SpritePtr photo();
    // The shared file: always the data folder and a plain file name.
    std::string sharedFilePath() const;
    // What a share sends with the photo when no custom text is set.
    static std::string defaultShareText();

private:
    enum Track { Scale, Flash, CloseFade, Move, Rotate, Resize, kTracks };
    using Action = std::function<void()>;

    void setState(ButtonShareState s);
    void setAnimating(bool on);
    void TakeScreenshot();
    void removeSharedFile() const;
    bool openAsIcon();
    void hide();
    void iconToWindow();
    void windowToIcon();
    void closeButton(bool in);
    void share(const std::string& text) const;

    eng::Routine Capture();
    eng::Routine LerpScale(eng::GameObject* rect, float from, float to, Action done);
    eng::Routine DOFade(eng::UIImage* image, int track, float from, float to, float seconds, Action update,
                        Action done);
    eng::Routine DOMove(eng::GameObject* rect, eng::Vec3 start, eng::Vec3 end);
    eng::Routine DORotate(eng::GameObject* rect, float start, float end);
    eng::Routine DOSizeDelta(eng::GameObject* rect, eng::Vec2 start, eng::Vec2 end, Action done);

    // A newer animation of the same kind takes over: the older one stops where it is.
    unsigned generation_[kTracks] = {};
    bool grown_ = false;  // the window is open or opening
};

}  // namespace Orlix::SharingSystem
