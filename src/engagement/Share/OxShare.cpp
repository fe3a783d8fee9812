// SPDX-License-Identifier: MIT
#include "OxShare.h"
#include <cmath>
#include <filesystem>
#include <memory>
#include "InviteMessage.h"
#include "ScreenshotGeometry.h"
#include "ads/AdInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/services/Notifications.h"
#include "platform/services/ShareSheet.h"
#include "platform/storage/DataFolder.h"
#include "settings/GameSettings.h"

namespace Orlix::SharingSystem {

namespace {

namespace fs = std::filesystem;

// Photographs the screen, keeps the picture in a holder object and drives the share element
// between hidden, icon and window. Capture crops a requested frame, plays the flash and then
// stores the sprite in the holder, where photo() finds it for the icon, the window and the PNG.
// The transitions run as coroutines that keep the open button locked and set the new state in
// their last step. Every animation track has a counter, and a newer run on a track ends the older
// one without its done callback. The state itself lives in the shared ShareSettings.
constexpr const char* kHolder = "__screenshot__";

void setActive(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void showAll(const std::vector<eng::GameObject*>& objects, bool on) {
    for (eng::GameObject* o : objects) setActive(o, on);
}

// Requires both the name and a TextureContainer, so photo() can use the component without a check
// of its own. Null means there is no photo.
eng::GameObject* holder() {
    eng::GameObject* found = nullptr;
    eng::engine().visit([&](eng::GameObject& o) {
        if (!found && !o.destroyed() && o.name == kHolder && o.get<TextureContainer>()) found = &o;
    });
    return found;
}

// Lets a caller keep a number across frames instead of a pointer that may no longer be valid.
eng::GameObject* byId(uint64_t id) {
    eng::GameObject* found = nullptr;
    eng::engine().visit([&](eng::GameObject& o) {
        if (!found && !o.destroyed() && o.id == id) found = &o;
    });
    return found;
}

// The rows of the frame inside `r` (pixels from the bottom-left corner); the frame's own rows
// run from the top.
eng::Image crop(const eng::Image& frame, eng::Rect r) {
    const int x0 = int(r.x), w = int(r.w), h = int(r.h);
    // Turns the bottom-based rectangle into top-based rows: with a frame 1000 high, r.y = 100 and
    // h = 600, top is 300 and rows 300 to 899 are copied.
    const int top = frame.height - int(r.y) - h;
    // A rectangle that reaches past an edge gives an empty image, which Capture takes as nothing
    // photographed.
    if (frame.empty() || x0 < 0 || top < 0 || x0 + w > frame.width || top + h > frame.height) return {};
    eng::Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = frame.at(x0 + x, top + y);
    return out;
}

// Rotations about the screen's axis, blended as normalised quaternions.
float blendRotation(float fromDeg, float toDeg, float t) {
    // Half angles, because a turn by an angle is the quaternion z = sin(half), w = cos(half). From
    // 0 to 90 degrees at t = 0.5, z is about 0.354 and w about 0.854, which gives 45 degrees.
    const float a = fromDeg * float(M_PI) / 360.f, b = toDeg * float(M_PI) / 360.f;
    const float z = std::sin(a) + (std::sin(b) - std::sin(a)) * t;
    const float w = std::cos(a) + (std::cos(b) - std::cos(a)) * t;
    // atan2 depends on the ratio of z to w and not on their length, so the blended pair needs no
    // explicit normalising; doubling undoes the half angle.
    return 2 * std::atan2(z, w) * 180.f / float(M_PI);
}

// Not read by the shares of this build beyond the store identifiers: where a share without a
// custom text points the friend.
struct CommonAppSettings {
    bool android_Amazon = false;
    std::string iOS_ID, amazon_ID;
    std::string android_Bundle_ID = eng::Application::identifier;
    std::string amazonStorePage = "https://www.amazon.com/gp/mas/dl/android?p=";
    std::string amazonStoreSearch = "https://www.amazon.com/s?i=mobile-apps";
};

}  // namespace

void OxShare::awake() {
    audioSource = gameObject().get<eng::AudioSource>();
    if (shareElement) {
        // Inactive and at zero scale, the element is ready for openAsIcon to grow it from nothing.
        shareElement->gameObject().setActive(false);
        shareElement->gameObject().localScale = {0, 0, 1};
    }
    if (buttonClose) buttonClose->gameObject().setActive(false);
    setActive(windowBackdrop, false);
    // The state is held in the shared settings and not in this instance, so it is reset here,
    // which also raises the closed event.
    setState(ButtonShareState::isClosed);
    showAll(ToDisplayOnTheScreenshot, false);
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) {
        const ShareSettings& s = ShareSettings::shared();
        f("self", self)("state", int(s.state));
        f("showButtonShareWhenSceneRestartIfScreenshotAvailable",
          s.showButtonShareWhenSceneRestartIfScreenshotAvailable);
    });
}

void OxShare::start() {
    self = this;
    const eng::Vec3 p = gameObject().position();
    OxShare_START_POSITION = {p.x, p.y};
    // A photo already in its holder when the screen starts is put on the element at once, but the
    // icon pops up only if the setting asks for it.
    if (eng::SpritePtr shot = photo(); shot && shareElement) {
        if (shareElement->image) shareElement->image->sprite = shot;
        if (ShareSettings::shared().showButtonShareWhenSceneRestartIfScreenshotAvailable) openAsIcon();
    }
}

void OxShare::onDestroy() {
    // Another instance may have started since and taken the registration; in that case it must
    // stay.
    if (self == this) self = nullptr;
}

// ---- state ----

void OxShare::setState(ButtonShareState s) {
    switch (s) {
        case ButtonShareState::isClosed: OnButtonShareIsClosed.raise(); break;
        case ButtonShareState::isIcon: OnButtonShareisIcon.raise(); break;
        case ButtonShareState::isShareWindows: OnButtonShareIsShareWindow.raise(); break;
    }
    // Stored after the event is raised, so a handler that runs during the raise still reads the
    // previous state.
    ShareSettings::shared().state = s;
}

// Locks in two ways: the button stops taking touches, and ShotShareOpen and ShotShareClose test
// the flag before they act.
void OxShare::setAnimating(bool on) {
    m_isAnimating = on;
    if (buttonOpenOrShareScreenshot) buttonOpenOrShareScreenshot->interactable = !on;
}

ButtonShareState OxShare::GetButtonShareState() { return ShareSettings::shared().state; }

eng::SpritePtr OxShare::photo() {
    eng::GameObject* h = holder();
    return h ? h->get<TextureContainer>()->texture : nullptr;
}

// ---- statics ----

void OxShare::ShotClick() {
    if (!self) return;
    self->TakeScreenshot();
    AdInfo::CustomEvent("_Shot_Click");
}

bool OxShare::ShotOpen() { return self && self->openAsIcon(); }

void OxShare::ShotHide() {
    if (!self) return;
    self->hide();
    AdInfo::CustomEvent("_Shot_Hide");
}

// One button with two meanings: on the icon it opens the window, in the window it shares the
// photo. During an animation the touch changes nothing, yet the event is still sent.
void OxShare::ShotShareOpen() {
    if (!self) return;
    if (!self->m_isAnimating) {
        if (GetButtonShareState() == ButtonShareState::isIcon) {
            self->closeButton(true);
            self->iconToWindow();
        } else if (GetButtonShareState() == ButtonShareState::isShareWindows) {
            self->ShareScreenshot();
        }
    }
    AdInfo::CustomEvent("_Shot_ShareOpen");
}

void OxShare::ShotShareClose() {
    if (!self) return;
    if (!self->m_isAnimating) self->windowToIcon();
    AdInfo::CustomEvent("_Shot_ShareClose");
}

void OxShare::DOShareScreenshot(const std::string& text, ShareType shareType) {
    if (self) self->ShareScreenshot(text, shareType);
}

void OxShare::DODesactivate() {
    if (self && self->shareElement) self->shareElement->gameObject().setActive(false);
}

// ---- buttons ----

void OxShare::ShotShareNative() {
    ShareScreenshot(useCustomShareText ? customShareText : defaultShareText(), ShareType::Native);
    AdInfo::CustomEvent("_Shot_ShareNative");
}

void OxShare::ShotShareFacebook() {
    ShareScreenshot("", ShareType::Facebook);
    AdInfo::CustomEvent("_Shot_ShareFB");
}

void OxShare::ShotShareWhatsapp() {
    ShareScreenshot("", ShareType::Whatsapp);
    AdInfo::CustomEvent("_Shot_ShareWA");
}

// Only the Native type keeps its text; the others share the photo with an empty one. The type
// selects nothing else, as each of them ends in the same share sheet.
void OxShare::ShareScreenshot(const std::string& text, ShareType shareType) {
    share(shareType == ShareType::Native ? text : "");
}

void OxShare::ShareScreenshot() { share(withText ? (useCustomShareText ? customShareText : defaultShareText()) : ""); }

void OxShare::ResetFlash() {
    if (!flash) return;
    // A finished flash leaves the alpha at 0, so it is set back to full here.
    flash->color.a = 1;
    flash->gameObject().setActive(false);
}

std::string OxShare::defaultShareText() {
    // Built on the first call, so the bundle identifier is read once and kept. With these defaults
    // the result is the store link followed by that identifier; the invitation text serves only
    // when the identifier is empty.
    static const CommonAppSettings settings;
    if (settings.android_Amazon)
        return settings.amazon_ID.empty() ? settings.amazonStoreSearch : settings.amazonStorePage + settings.amazon_ID;
    if (!settings.android_Bundle_ID.empty()) return settings::game().AppStoreLink + settings.android_Bundle_ID;
    return engagement::inviteMessage();
}

// ---- the photo and the file ----

std::string OxShare::sharedFilePath() const {
    // Only a plain name inside the data folder: never a path that climbs out of it.
    std::string name = fs::path(ScreenshotName).filename().string();
    // filename() gives "b.png" for "a/b.png", but an empty string for a name ending in a slash,
    // and it lets ".." through; those cases get the default name.
    if (name.empty() || name == "." || name == "..") name = "ScreenshotOxShare.png";
    return eng::DataFolder::path() + name;
}

void OxShare::removeSharedFile() const {
    // With an error code these calls report a failure instead of throwing, so a file that cannot
    // be removed does not stop the new photo.
    std::error_code ec;
    const std::string path = sharedFilePath();
    if (!fs::exists(path, ec)) return;
    eng::Log::info("old screenshot deetcted ==> deleting...");
    fs::remove(path, ec);
}

void OxShare::TakeScreenshot() {
    removeSharedFile();
    startRoutine(Capture());
}

void OxShare::share(const std::string& text) const {
    eng::SpritePtr shot = photo();
    if (!shot) {
        eng::Log::warning("No screenshot to share");
        return;
    }
    const std::string path = sharedFilePath();
    std::error_code ec;
    if (fs::exists(path, ec)) eng::Log::info("old screenshot deetcted ==> deleting...");
    // Written beside the old file and renamed over it: the name never holds half a picture.
    if (const eng::FileResult saved = eng::savePng(shot->image, path); !saved.ok) {
        eng::Log::warning("Could not write the screenshot: " + saved.error + "; not sharing");
        return;
    }
    eng::ShareSheet::share({"", text, path, "Share", shot});
}

// Works across several frames: rearrange the objects, wait for the end of the frame, request the
// pixels, restore the objects, then flash. The holder gets the picture only when the flash has
// faded, so until then photo() returns the previous one.
eng::Routine OxShare::Capture() {
    showAll(ToDisplayOnTheScreenshot, true);
    showAll(ToHideOnTheScreenshot, false);
    // A notification banner over the game belongs to the phone, not to the board's picture.
    eng::GameObject* banner = eng::engine().find(eng::Notifications::kBannerRoot);
    // The id is carried across the waits below; 0 means that no banner was found and none has to
    // come back.
    const uint64_t bannerId = banner ? banner->id : 0;
    setActive(banner, false);
    co_await eng::endOfFrame();
    // The frame about to be drawn is the one with those changes.
    auto shot = std::make_shared<eng::Image>();
    // A copy, so the capture callback does not reach into this object. The image is shared with
    // the callback for the same reason: it stays alive for whichever of the two finishes last.
    const bool full = takeFullScreen;
    eng::engine().requestCapture(
        [shot, full](const eng::Image& frame) { *shot = crop(frame, captureRect(frame.width, frame.height, full)); });
    co_await eng::nextFrame();
    // Restored before the empty check, so a failed capture also brings the screen's objects back.
    showAll(ToDisplayOnTheScreenshot, false);
    showAll(ToHideOnTheScreenshot, true);
    // It may have expired meanwhile: look it up again rather than trust the old pointer.
    if (bannerId) setActive(byId(bannerId), true);
    if (shot->empty()) {
        eng::Log::warning("Nothing was drawn to photograph");
        co_return;
    }
    // Moves the pixels out of the shared image, which must not be read after this.
    createdTexture = std::make_shared<eng::Sprite>(eng::Sprite{kHolder, std::move(*shot), 100});
    setActive(flash ? flash->object() : nullptr, true);
    if (audioSource && photoSound) audioSource->playOneShot(photoSound);
    auto mark = [this] { setAnimating(true); };
    startRoutine(DOFade(flash, Flash, 1, 0, kAnimSeconds, mark, [this] {
        // The lock stays on when the flash is over; it is released by the done step of openAsIcon,
        // hide or a window resize.
        setAnimating(true);
        eng::GameObject* h = holder();
        // An existing holder is reused, so a second photo replaces the first one's texture instead
        // of adding another object.
        if (!h) {
            h = &eng::engine().create(kHolder);
            h->add<TextureContainer>();
        }
        _spriteGO = h;
        h->get<TextureContainer>()->texture = createdTexture;
        OnScreenshotTaken.raise(createdTexture);
    }));
    co_await eng::nextFrame();
}

// ---- icon and window ----

bool OxShare::openAsIcon() {
    eng::SpritePtr shot = photo();
    if (!shot || !shareElement) {
        if (shareElement) shareElement->gameObject().setActive(false);
        setState(ButtonShareState::isClosed);
        return false;
    }
    eng::GameObject& rect = shareElement->gameObject();
    rect.setActive(true);
    if (shareElement->image) shareElement->image->sprite = shot;
    rect.localScale = {0, 0, 1};
    // The state becomes isIcon only when the growth ends. The true returned below means that the
    // pop-up has started, not that it is complete.
    startRoutine(LerpScale(&rect, 0, 1, [this] {
        setAnimating(false);
        setState(ButtonShareState::isIcon);
    }));
    return true;
}

void OxShare::hide() {
    if (!shareElement) return;
    eng::GameObject* rect = &shareElement->gameObject();
    // Uses the same track as the pop-up, so hiding during the growth ends that run before it can
    // set the isIcon state.
    startRoutine(LerpScale(rect, 1, 0, [this, rect] {
        setAnimating(false);
        setState(ButtonShareState::isClosed);
        rect->setActive(false);
        // Hidden while grown (or growing) into the window: the next photo must pop up as an
        // icon in the icon's place, not as a window in the middle of the screen.
        if (!grown_) return;
        grown_ = false;
        // Raising the counters makes any running move, turn, resize or close-button fade quit
        // after its current wait. Otherwise they would write over the values restored below, and
        // the resize could still report an open window.
        for (Track t : {Move, Rotate, Resize, CloseFade}) ++generation_[t];
        rect->size = shareElement->defaultSizeDelta;
        rect->localRotation = shareElement->defaultRotation;
        gameObject().localPosition = {OxShare_START_POSITION.x, OxShare_START_POSITION.y, gameObject().localPosition.z};
        if (buttonClose) buttonClose->gameObject().setActive(false);
        setActive(windowBackdrop, false);
    }));
}

void OxShare::closeButton(bool in) {
    if (!buttonClose) return;
    // Needed when fading in, because the last fade-out left the button inactive, disabled and not
    // interactable.
    buttonClose->gameObject().setActive(true);
    buttonClose->setEnabled(true);
    buttonClose->interactable = true;
    eng::UIImage* img = buttonClose->gameObject().get<eng::UIImage>();
    if (!img) return;
    if (in) {
        startRoutine(DOFade(img, CloseFade, 0, 0.7f, kCloseSeconds, nullptr, nullptr));
        return;
    }
    eng::Button* b = buttonClose;
    // DOFade itself deactivates the image's object when the target is 0; the callback also
    // switches the button off.
    startRoutine(DOFade(img, CloseFade, 0.7f, 0, kCloseSeconds, nullptr, [b] {
        b->gameObject().setActive(false);
        b->setEnabled(false);
        b->interactable = false;
    }));
}

void OxShare::iconToWindow() {
    if (!shareElement) return;
    eng::GameObject& rect = shareElement->gameObject();
    const eng::Vec2 px = windowSize(eng::Screen::width, eng::Screen::height, takeFullScreen);
    // Converts pixels to canvas units: a window 900 pixels wide at a scale of 1.5 becomes 600
    // units. A scale of zero or less counts as 1, which avoids dividing by zero.
    const float k = eng::Screen::canvasScale() > 0 ? eng::Screen::canvasScale() : 1;
    const eng::Vec2 target{px.x / k, px.y / k};
    // The close button sits on the picture's top right corner: the photo keeps its shape
    // inside the window, so that corner may lie inside the window's own.
    eng::Vec2 shown = target;
    if (eng::SpritePtr shot = photo(); shot && shot->image.height > 0 && target.y > 0) {
        // For a 600 by 800 window and a 1080 by 1920 photo, the aspect is 0.5625 against the
        // window's 0.75. The height therefore limits the picture, shown.x becomes 450, and the
        // close button goes to (225, 400).
        const float aspect = float(shot->image.width) / float(shot->image.height);
        if (target.x / target.y > aspect)
            shown.x = target.y * aspect;
        else
            shown.y = target.x / aspect;
    }
    if (buttonClose) buttonClose->gameObject().localPosition = {shown.x / 2, shown.y / 2, 0};
    setActive(windowBackdrop, true);
    // Set when the growth begins and not when it ends, so that hide also restores the layout if it
    // comes halfway.
    grown_ = true;
    startRoutine(DORotate(&rect, rect.localRotation, 0));
    const eng::Vec3 at = gameObject().localPosition;
    // Noted again at each opening as a local position, because windowToIcon and hide write it back
    // to localPosition.
    OxShare_START_POSITION = {at.x, at.y};
    startRoutine(DOMove(&gameObject(), at, {0, 0, at.z}));
    // The turn, the move and the resize run side by side for the same time; only the resize
    // carries the callback that unlocks the button and sets the state.
    startRoutine(DOSizeDelta(&rect, rect.size, target, [this] {
        setAnimating(false);
        setState(ButtonShareState::isShareWindows);
    }));
}

void OxShare::windowToIcon() {
    if (!shareElement) return;
    closeButton(false);
    setActive(windowBackdrop, false);
    grown_ = false;
    eng::GameObject& rect = shareElement->gameObject();
    // Each animation starts from the present value and ends at the element's defaults or the
    // remembered position, which undoes iconToWindow.
    startRoutine(DORotate(&rect, rect.localRotation, shareElement->defaultRotation));
    const eng::Vec3 at = gameObject().localPosition;
    startRoutine(DOMove(&gameObject(), at, {OxShare_START_POSITION.x, OxShare_START_POSITION.y, at.z}));
    startRoutine(DOSizeDelta(&rect, rect.size, shareElement->defaultSizeDelta, [this] {
        setAnimating(false);
        setState(ButtonShareState::isIcon);
    }));
}

// ---- animation primitives: one step a frame by the steady clock, the same pace in a fast match ----

eng::Routine OxShare::LerpScale(eng::GameObject* rect, float from, float to, Action done) {
    // This number marks the run. A later LerpScale raises the counter, and this one then leaves
    // after its wait without calling done.
    const unsigned me = ++generation_[Scale];
    for (float elapsed = 0; elapsed < kAnimSeconds; elapsed += eng::engine().clock.steadyDeltaTime) {
        setAnimating(true);
        // Linear in time: growing from 0 to 1, the scale is 0.5 after 0.15 of the 0.3 seconds.
        const float s = from + (to - from) * elapsed / kAnimSeconds;
        rect->localScale = {s, s, 0};
        co_await eng::nextFrame();
        // Tested straight after the wait and before the next write, so an overtaken run no longer
        // touches the object.
        if (generation_[Scale] != me) co_return;
    }
    // The loop ends without writing the target, so it is set exactly here, with z at 1 again after
    // the 0 used on the way.
    rect->localScale = {to, to, 1};
    if (done) done();
}

// The caller names the track, so the flash and the close button count separately and can fade at
// the same time without stopping each other.
eng::Routine OxShare::DOFade(eng::UIImage* image, int track, float from, float to, float seconds, Action update,
                             Action done) {
    if (!image) co_return;
    const unsigned me = ++generation_[track];
    for (float elapsed = 0; elapsed < seconds; elapsed += eng::engine().clock.steadyDeltaTime) {
        image->color.a = from + (to - from) * elapsed / seconds;
        if (update) update();
        co_await eng::nextFrame();
        if (generation_[track] != me) co_return;
    }
    image->color.a = to;
    co_await eng::nextFrame();
    // Checked again after each closing wait: if the close button is fading in by now, the old
    // fade-out must not deactivate it or run its callback.
    if (generation_[track] != me) co_return;
    if (to == 0) image->gameObject().setActive(false);
    co_await eng::nextFrame();
    if (generation_[track] != me) co_return;
    if (done) done();
}

// Has no done callback; its callers start it beside DOSizeDelta, which lasts equally long and
// reports the end.
eng::Routine OxShare::DOMove(eng::GameObject* rect, eng::Vec3 start, eng::Vec3 end) {
    const unsigned me = ++generation_[Move];
    rect->localPosition = start;
    for (float elapsed = 0; elapsed < kAnimSeconds; elapsed += eng::engine().clock.steadyDeltaTime) {
        rect->localPosition = start + (end - start) * (elapsed / kAnimSeconds);
        co_await eng::nextFrame();
        if (generation_[Move] != me) co_return;
    }
    rect->localPosition = end;
}

eng::Routine OxShare::DORotate(eng::GameObject* rect, float start, float end) {
    const unsigned me = ++generation_[Rotate];
    rect->localRotation = start;
    for (float elapsed = 0; elapsed < kAnimSeconds; elapsed += eng::engine().clock.steadyDeltaTime) {
        rect->localRotation = blendRotation(start, end, elapsed / kAnimSeconds);
        co_await eng::nextFrame();
        if (generation_[Rotate] != me) co_return;
    }
    // blendRotation returns angles between -360 and 360, which may differ from the given end by
    // whole turns; this line stores the end as it was given.
    rect->localRotation = end;
}

eng::Routine OxShare::DOSizeDelta(eng::GameObject* rect, eng::Vec2 start, eng::Vec2 end, Action done) {
    const unsigned me = ++generation_[Resize];
    rect->size = start;
    for (float elapsed = 0; elapsed < kAnimSeconds; elapsed += eng::engine().clock.steadyDeltaTime) {
        const float t = elapsed / kAnimSeconds;
        rect->size = {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
        // Repeated at each step, so the open button stays locked until the caller's done callback
        // releases it.
        setAnimating(true);
        co_await eng::nextFrame();
        if (generation_[Resize] != me) co_return;
    }
    // The last step falls short of the end by up to a frame; left there, the icon would come
    // back a little bigger after every visit to the window.
    rect->size = end;
    // Gives the exact size a frame before done changes the state. hide may raise the counter
    // during this wait too, hence the second check.
    co_await eng::nextFrame();
    if (generation_[Resize] != me) co_return;
    if (done) done();
}

}  // namespace Orlix::SharingSystem
