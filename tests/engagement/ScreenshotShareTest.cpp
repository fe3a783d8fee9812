// SPDX-License-Identifier: MIT
// The photo of the board: taken on a Ludo pause, popped up as an icon on the panel, grown into
// the share window and shared as a PNG, all pressed where it is drawn on an offscreen frame.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include "EngagementTest.h"
#include "ads/AdInfo.h"
#include "engagement/Share/InviteMessage.h"
#include "engagement/Share/OxShare.h"
#include "engagement/Share/QuickShare.h"
#include "engagement/Share/ScreenshotButtons.h"
#include "engagement/Share/ScreenshotGeometry.h"
#include "layouts/Kit.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/services/Notifications.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SceneNames.h"
#include "snakes/GameManagerSnake.h"

namespace engagement_test {
namespace {

namespace fs = std::filesystem;
using namespace Orlix::SharingSystem;
using State = ButtonShareState;

// Follows one picture of the board from the screen to the share request. A photo is read from the
// drawn frame and held by OxShare; the panel then moves from isClosed to isIcon to isShareWindows
// and back, and the PNG is written when share is pressed in the window. A press acts on what is
// drawn and enabled at that moment, so the tests wait with reach() between presses. openLudo()
// switches drawing on before it opens the scene, as a photo needs drawn pixels.
class ScreenshotShareTest : public EngagementTest {
protected:
    void SetUp() override {
        EngagementTest::SetUp();
        // remove_all is used because a test may leave a folder with contents under this name,
        // which a plain remove would refuse; a missing path is no error.
        fs::remove_all(file());
    }
    void TearDown() override {
        // The quick-share listeners stay for a run; a test is one run.
        OxShare::OnScreenshotTaken.clear();
        fs::remove_all(file());
        EngagementTest::TearDown();
    }
    static std::string file() { return eng::DataFolder::path() + "ScreenshotOxShare.png"; }

    void openLudo(int w = 540, int h = 864) {
        drawOffscreen(w, h);
        open(scene::GAME_Ludo);
        step();
    }
    OxShare& share() { return comp<OxShare>(); }
    // The state alone is not enough: a hide without a photo animates while the state is already
    // isClosed, and the button is off while the icon grows. False means that the time ran out.
    bool reach(State s) {
        return runUntil([&] { return OxShare::GetButtonShareState() == s && !share().m_isAnimating; }, 2);
    }
    // Proves only the first photo of a run, since an earlier one stays held and makes this true at
    // once.
    bool photoTaken() {
        return runUntil([] { return OxShare::photo() != nullptr; }, 1);
    }
    eng::GameObject& element() { return obj("buttonOpenOrShareScreenshot"); }
    bool atDefaultSize() {
        const eng::Vec2 d = share().shareElement->defaultSizeDelta;
        return element().size.x == d.x && element().size.y == d.y;
    }
    // Opens the share window and presses share with the picture's file unwritable: nothing is
    // shared, and one log line says so and why.
    void expectShareRefused(const std::string& why) {
        // A failed ASSERT here leaves only this helper, and the calling test goes on with its next
        // line.
        press("Pause");
        ASSERT_TRUE(reach(State::isIcon));
        press("buttonOpenOrShareScreenshot");
        ASSERT_TRUE(reach(State::isShareWindows));
        // Empties the log, so that the lines counted below come from the share press alone.
        eng::Log::take();
        press("buttonOpenOrShareScreenshot");
        EXPECT_TRUE(requests("share").empty());
        std::vector<std::string> lines;
        for (const auto& l : eng::Log::take())
            if (l.text.find("Could not write the screenshot") != std::string::npos) lines.push_back(l.text);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(why), std::string::npos) << lines[0];
    }
    // A PNG file starts with an 8-byte signature whose second to fourth bytes are the letters PNG.
    // A missing or shorter file makes the read fail and gives false.
    bool fileIsPng() {
        std::ifstream in(file(), std::ios::binary);
        char sig[8] = {};
        in.read(sig, 8);
        return in && std::string(sig + 1, 3) == "PNG";
    }
};

TEST_F(ScreenshotShareTest, PhotoAndWindowGeometryForAPortraitPhone) {
    struct Case {
        int w, h;
        bool full;
        eng::Rect rect;
        eng::Vec2 window;
    };
    // The square has the length of the shorter side and is centred along the longer one: (1920 -
    // 1080) / 2 = 420, as y upright and as x on its side. The upright window is 0.48 of the
    // screen's width for the square, 1080 × 0.48 = 518.4, and 0.672 for the whole screen, 725.76.
    for (Case c : {Case{1080, 1920, false, {0, 420, 1080, 1080}, {518.4f, 518.4f}},
                   Case{1080, 1920, true, {0, 0, 1080, 1920}, {725.76f, 1532.16f}},
                   Case{1920, 1080, false, {420, 0, 1080, 1080}, {311.04f, 311.04f}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.full ? " full" : " square"));
        eng::Rect r = captureRect(c.w, c.h, c.full);
        EXPECT_EQ(std::vector<float>({r.x, r.y, r.w, r.h}),
                  std::vector<float>({c.rect.x, c.rect.y, c.rect.w, c.rect.h}));
        eng::Vec2 s = windowSize(c.w, c.h, c.full);
        EXPECT_NEAR(s.x, c.window.x, 0.01f);
        EXPECT_NEAR(s.y, c.window.y, 0.01f);
    }
}

TEST_F(ScreenshotShareTest, APauseFlashesPopsTheIconGrowsTheWindowAndSharesThePicture) {
    openLudo();
    newEventsIn(scene::GAME_Ludo);
    eng::SoundLog::take();
    press("Pause");
    step();
    EXPECT_TRUE(obj("flash").activeInHierarchy());
    bool shutter = false;
    for (const auto& p : eng::SoundLog::take())
        shutter |= p.source == "OxShare" && p.clip == "sfx/shutter" && p.oneShot;
    EXPECT_TRUE(shutter);

    // The photo is held; the icon waits for the panel, its button off until the icon is up.
    ASSERT_TRUE(photoTaken());
    EXPECT_FALSE(obj("UIPause").activeInHierarchy());
    EXPECT_FALSE(element().activeInHierarchy());
    EXPECT_FALSE(share().buttonOpenOrShareScreenshot->interactable);
    EXPECT_EQ(OxShare::photo()->image.width, 540);
    EXPECT_EQ(OxShare::photo()->image.height, 864);

    ASSERT_TRUE(reach(State::isIcon));
    EXPECT_TRUE(obj("UIPause").activeInHierarchy());
    EXPECT_FALSE(obj("flash").activeInHierarchy());
    EXPECT_EQ(element().get<eng::UIImage>()->sprite, OxShare::photo());
    EXPECT_EQ(element().localScale.x, 1);
    EXPECT_TRUE(share().buttonOpenOrShareScreenshot->interactable);

    press("buttonOpenOrShareScreenshot");
    ASSERT_TRUE(reach(State::isShareWindows));
    // The width is 540 × 0.672 = 362.88, the same share of the screen that the geometry test
    // expects for a whole-screen photo.
    EXPECT_NEAR(element().size.x, 362.88f, 0.01f);
    EXPECT_NEAR(element().size.y, 673.92f, 0.01f);
    EXPECT_EQ(element().localRotation, 0);
    EXPECT_EQ(obj("OxShare").localPosition, (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(obj("buttonClose").activeInHierarchy());

    // The same button has two jobs: on the icon it opens the window, in the window it shares.
    press("buttonOpenOrShareScreenshot");
    const auto shares = requests("share");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["image"], file());
    EXPECT_EQ(shares[0]["chooser"], "Share");
    EXPECT_EQ(shares[0]["text"], OxShare::defaultShareText());
    EXPECT_TRUE(fileIsPng());
    EXPECT_EQ(OxShare::GetButtonShareState(), State::isShareWindows);

    press("buttonClose");
    ASSERT_TRUE(reach(State::isIcon));
    EXPECT_TRUE(atDefaultSize());
    EXPECT_EQ(obj("OxShare").localPosition, (eng::Vec3{190, 40, 0}));
    runUntil([&] { return !obj("buttonClose").activeSelf(); }, 1);
    EXPECT_FALSE(obj("buttonClose").activeSelf());

    press("Pause_Resume");
    ASSERT_TRUE(reach(State::isClosed));
    EXPECT_FALSE(element().activeSelf());
    // _Shot_ShareOpen stands twice, once for the press that opens the window and once for the one
    // that shares.
    EXPECT_EQ(newEventsIn(scene::GAME_Ludo),
              (std::vector<std::string>{"_Shot_Click", "_Pause", "_Shot_ShareOpen", "_AdShowInt_NoFill",
                                        "_Shot_ShareOpen", "_Shot_ShareClose", "_Shot_Hide", "_Pause_ToResume"}));
}

TEST_F(ScreenshotShareTest, AnOpenDuringTheGrowthIsIgnoredButCounted) {
    openLudo();
    press("Pause");
    ASSERT_TRUE(runUntil([] { return eng::Engine::get().find("UIPause") != nullptr; }, 1));
    // Three frames land inside the growth, where the flag is up but the state is still isClosed;
    // the two ASSERTs stop the test if that moment is missed.
    step(3);
    ASSERT_TRUE(share().m_isAnimating);
    ASSERT_EQ(OxShare::GetButtonShareState(), State::isClosed);
    EXPECT_FALSE(share().buttonOpenOrShareScreenshot->interactable);
    newEventsIn(scene::GAME_Ludo);
    OxShare::ShotShareOpen();
    EXPECT_EQ(newEventsIn(scene::GAME_Ludo), std::vector<std::string>{"_Shot_ShareOpen"});
    ASSERT_TRUE(reach(State::isIcon));
    // Ten more frames would bring out an open that had been stored up and not dropped.
    step(10);
    EXPECT_EQ(OxShare::GetButtonShareState(), State::isIcon);
    EXPECT_TRUE(atDefaultSize());
}

TEST_F(ScreenshotShareTest, HideAndOpenWithoutAPhoto) {
    openLudo();
    EXPECT_FALSE(OxShare::ShotOpen());
    EXPECT_EQ(OxShare::GetButtonShareState(), State::isClosed);
    OxShare::ShotHide();
    step(3);
    EXPECT_TRUE(share().m_isAnimating);
    // The state was isClosed all along, so this waits for the animation alone.
    ASSERT_TRUE(reach(State::isClosed));
    EXPECT_FALSE(element().activeSelf());
    const auto ev = eventsIn(scene::GAME_Ludo);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "_Shot_Hide"), 1);
}

TEST_F(ScreenshotShareTest, APhotoOnAFullHdPhoneIsTheCentredSquareOrTheWholeScreen) {
    openLudo(1080, 1920);
    share().takeFullScreen = false;
    OxShare::ShotClick();
    ASSERT_TRUE(photoTaken());
    // Refers into the photo held now, so it must not be read after the next ShotClick, which
    // replaces that photo.
    const eng::Image& square = OxShare::photo()->image;
    EXPECT_EQ(square.width, 1080);
    EXPECT_EQ(square.height, 1080);
    // The board, not a blank picture.
    EXPECT_NE(square.at(540, 540), square.at(5, 5));

    share().takeFullScreen = true;
    OxShare::ShotClick();
    // photoTaken() would be true at once because of the square; the height tells the new photo
    // from the old.
    ASSERT_TRUE(runUntil([] { return OxShare::photo()->image.height == 1920; }, 1));
    EXPECT_EQ(OxShare::photo()->image.width, 1080);
    ASSERT_TRUE(OxShare::ShotOpen());
    ASSERT_TRUE(reach(State::isIcon));
    OxShare::ShotShareOpen();
    ASSERT_TRUE(reach(State::isShareWindows));
    const float k = eng::Screen::canvasScale();
    EXPECT_NEAR(element().size.x * k, 725.76f, 0.05f);
    EXPECT_NEAR(element().size.y * k, 1532.16f, 0.05f);
}

TEST_F(ScreenshotShareTest, ASecondPhotoReplacesTheSharedFile) {
    openLudo();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        press("Pause");
        // In the second round this shows that the press on Pause has already deleted the file
        // shared in the first.
        EXPECT_FALSE(fs::exists(file()));
        ASSERT_TRUE(reach(State::isIcon));
        press("buttonOpenOrShareScreenshot");
        ASSERT_TRUE(reach(State::isShareWindows));
        press("buttonOpenOrShareScreenshot");
        EXPECT_TRUE(fileIsPng());
        // The trailing dot leaves out the picture itself and finds leftovers of the writing, such
        // as a .tmp name.
        EXPECT_TRUE(storage_test::filesStartingWith(eng::DataFolder::path(), "ScreenshotOxShare.png.").empty());
        press("buttonClose");
        ASSERT_TRUE(reach(State::isIcon));
        press("Pause_Resume");
        ASSERT_TRUE(reach(State::isClosed));
    }
    EXPECT_EQ(requests("share").size(), 2u);
    EXPECT_TRUE(logged("old screenshot deetcted ==> deleting..."));
}

TEST_F(ScreenshotShareTest, AFileThatCannotBeWrittenSkipsTheShareSheet) {
    openLudo();
    // Something that is not a file stands where the picture must go.
    fs::create_directories(file() + "/taken");
    // The inner folder keeps the one at the picture's name from being empty, so a plain remove
    // can't clear it. The log has to give the system's own text for EISDIR.
    expectShareRefused(std::strerror(EISDIR));
}

TEST_F(ScreenshotShareTest, AFullDiskSkipsTheShareSheetAndLeavesNoFile) {
    storage_test::FullDisk disk;
    if (!disk.mounted) GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    const std::string dataFolder = eng::DataFolder::path();
    eng::DataFolder::set(disk.dir.str());
    openLudo();
    expectShareRefused(std::strerror(ENOSPC));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(disk.written().empty()) << disk.written().front();
    // Set back before TearDown, which builds its path from the data folder, and before disk goes
    // out of scope.
    eng::DataFolder::set(dataFolder);
}

// The issue was a fixed temporary name that a link could stand at: the picture is never written
// through a link, at its own name or at any other.
TEST_F(ScreenshotShareTest, LinksAtThePicturesNamesLeaveWhatTheyPointAtAlone) {
    openLudo();
    const std::string precious = eng::DataFolder::path() + "precious";
    storage_test::writeFile(precious, "the saved settings");
    press("Pause");
    ASSERT_TRUE(reach(State::isIcon));
    press("buttonOpenOrShareScreenshot");
    ASSERT_TRUE(reach(State::isShareWindows));
    // The links are made after the press on Pause, because that press deletes an old picture, and
    // just before the share that writes the new one.
    for (const std::string& name : {file(), file() + ".tmp"}) fs::create_symlink(precious, name);
    press("buttonOpenOrShareScreenshot");
    EXPECT_EQ(requests("share").size(), 1u);
    EXPECT_EQ(storage_test::readFile(precious), "the saved settings");
    EXPECT_FALSE(fs::is_symlink(file()));
    EXPECT_TRUE(fileIsPng());
    fs::remove(precious);
    // Removes the link itself, not its target; TearDown clears only the picture's own name.
    fs::remove(file() + ".tmp");
}

TEST_F(ScreenshotShareTest, TheSnakesPauseShowsThePhotoAndTheMatchEndOffersItAgain) {
    drawOffscreen();
    open(scene::GAME_Snake);
    AdInfo::SetStringTo(saved::PopOFF);
    obj("mainManager").setActive(false);
    obj("gameManager").setActive(true);
    step(3);
    press("hideButtonPause");
    ASSERT_TRUE(reach(State::isIcon));
    EXPECT_TRUE(obj("pauseMenu").activeInHierarchy());
    press("BtnNo");
    ASSERT_TRUE(reach(State::isClosed));
    EXPECT_FALSE(obj("pauseMenu").activeInHierarchy());
    // Kept to show by pointer that the match end brings back this very photo and takes no new one.
    const eng::SpritePtr last = OxShare::photo();
    ASSERT_TRUE(last);
    comp<GameManagerSnake>().call("gameOverUI");
    ASSERT_TRUE(reach(State::isIcon));
    EXPECT_EQ(OxShare::photo(), last);
    EXPECT_EQ(element().get<eng::UIImage>()->sprite, last);
}

TEST_F(ScreenshotShareTest, ANotificationBannerOverTheGameIsLeftOutOfThePhoto) {
    eng::Services::useDesktop();
    openLudo();
    eng::Notification n;
    n.title = "Snakes & Ladders";
    n.text = "Tap to Resume!";
    eng::Notifications::post(n, 1);
    step();
    // Without a banner on screen the colour check below would pass and prove nothing.
    ASSERT_NE(engine().find(eng::Notifications::kBannerRoot), nullptr);
    press("Pause");
    ASSERT_TRUE(photoTaken());
    // The banner's dark ink would fill the top of the picture; the board's backdrop is there.
    const uint32_t px = OxShare::photo()->image.at(270, 40);
    // Unpacks red, green and blue from the 32-bit pixel; a colour within 11 of (33, 33, 46) in all
    // three channels counts as the banner's ink.
    const int r = int(px >> 16 & 0xFF), g = int(px >> 8 & 0xFF), b = int(px & 0xFF);
    EXPECT_FALSE(std::abs(r - 33) < 12 && std::abs(g - 33) < 12 && std::abs(b - 46) < 12) << std::hex << px;
    EXPECT_NE(engine().find(eng::Notifications::kBannerRoot), nullptr);
}

TEST_F(ScreenshotShareTest, TheDesktopSheetShowsThePictureAndTheWholeText) {
    eng::Services::useDesktop();
    openLudo();
    press("Pause");
    ASSERT_TRUE(reach(State::isIcon));
    press("buttonOpenOrShareScreenshot");
    ASSERT_TRUE(reach(State::isShareWindows));
    press("buttonOpenOrShareScreenshot");
    eng::GameObject* preview = find("__share__/Preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->get<eng::UIImage>()->sprite, OxShare::photo());
    const std::string shown = obj("__share__/Sheet/Message").get<eng::UIText>()->text;
    std::string joined;
    size_t from = 0;
    while (from <= shown.size()) {
        // The last line has no line break after it, so its end is the text's size; from then
        // passes the size and ends the loop.
        const size_t nl = std::min(shown.find('\n', from), shown.size());
        EXPECT_LE(nl - from, 46u);
        joined += shown.substr(from, nl - from);
        from = nl + 1;
    }
    // Joining without a separator means that wrapping may add line breaks but must not drop a
    // space.
    EXPECT_EQ(joined, OxShare::defaultShareText());
}

TEST_F(ScreenshotShareTest, QuickShareSendsThePhotoWithTheInviteAndKeepsDoingSo) {
    openLudo();
    // Two buttons a screen could carry, in the free corner under the board.
    eng::GameObject& canvas = obj("Canvas");
    eng::GameObject& snap = kit::button(canvas, "SnapSend", "ui/icon_share", {-200, -390, 0}, {72, 72}, "", {});
    auto& send = snap.add<SnapSend>();
    snap.get<eng::Button>()->addListener([&send] { send.OnClicked(); });
    eng::GameObject& show = kit::button(canvas, "BtnShowScreenshot", "ui/icon_play", {200, -390, 0}, {72, 72}, "", {});
    // Set up before it wakes, as a layout does.
    show.setActive(false);
    show.add<BtnShowScreenshot>().AddButtonListenerFromCode = true;
    show.setActive(true);
    step();
    EXPECT_FALSE(show.get<eng::Button>()->interactable);

    press("SnapSend");
    // The press takes its own photo first, so the share request comes some frames later.
    ASSERT_TRUE(runUntil([&] { return !requests("share").empty(); }, 1));
    EXPECT_EQ(requests("share")[0]["text"], engagement::inviteMessage());
    EXPECT_EQ(requests("share")[0]["image"], file());
    step();
    EXPECT_TRUE(show.get<eng::Button>()->interactable);
    press("BtnShowScreenshot");
    ASSERT_TRUE(reach(State::isIcon));
    EXPECT_TRUE(logged("succefully opened screenshot because one screenshot is available"));

    OxShare::ShotHide();
    ASSERT_TRUE(reach(State::isClosed));
    press("Pause");
    // SnapSend's listener is still there, so an ordinary pause photo is sent too, with no press on
    // share. This is why TearDown() empties OnScreenshotTaken.
    ASSERT_TRUE(runUntil([&] { return requests("share").size() == 2; }, 1));
    EXPECT_EQ(requests("share")[1]["text"], engagement::inviteMessage());
}

}  // namespace
}  // namespace engagement_test
