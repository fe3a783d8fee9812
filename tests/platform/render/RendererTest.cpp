// SPDX-License-Identifier: MIT
// The renderer drawing real scenes through the frame loop onto the offscreen surface, checked
// pixel by pixel at known points.
#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>
#include "platform/backend/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Button.h"
#include "platform/render/ArtCache.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UI.h"
#include "platform/storage/StorageTestSupport.h"
#include "support/WorldTest.h"

namespace {

using namespace eng;

// argb() turns this into 0xFF1A334D: 0.1 gives 25.5, rounded to 26, 0.2 gives 51 and 0.3 gives
// 76.5, rounded to 77. The scene tests compare against it wherever nothing should have been drawn.
constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

// Packs as 0xAARRGGBB. Alpha is forced to 255 and c.a is ignored, so a translucent colour has to
// go through mix() first. Channels must lie in 0 to 1: a larger value would spill into the
// neighbouring byte.
uint32_t argb(Color c) {
    auto b = [](float v) { return uint32_t(std::lround(v * 255)); };
    return 0xFF000000u | b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

// Within a few steps per channel: blending rounds.
bool close(uint32_t got, Color want) {
    uint32_t w = argb(want);
    // The shifts pick red, green and blue. Alpha is left out, so two pixels that differ in alpha
    // alone count as close.
    for (int shift : {16, 8, 0})
        if (std::abs(int(got >> shift & 0xFF) - int(w >> shift & 0xFF)) > 3) return false;
    return true;
}

::testing::AssertionResult looks(const Image& img, int x, int y, Color want) {
    // Returns an AssertionResult rather than a bool so that a failing EXPECT_TRUE prints the
    // position and both colours in hex.
    if (close(img.at(x, y), want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is 0x" << std::hex << img.at(x, y)
                                         << ", expected 0x" << argb(want);
}

Color mix(Color over, Color under, float a) {
    return {over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a), over.b * a + under.b * (1 - a), 1};
}

class RendererTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        open(540, 864);
    }
    void TearDown() override {
        WorldTest::TearDown();
        // Released after the base teardown, because the draw callback set in open() dereferences
        // this pointer: a frame run after the reset would hit null.
        backend.reset();
    }

    // Starts again from an empty engine with one camera, so a test can call it a second time for
    // another surface size; anything created before that call has to be created again.
    void open(int w, int h) {
        Engine::reset();
        // Drops the old backend before the new one is built. The assignment alone would construct
        // the second while the first still existed.
        backend.reset();
        backend = Backend::offscreen(w, h);
        ASSERT_TRUE(backend);
        // Captures this, not the backend, so the callback follows the member to whichever backend
        // it holds when a frame runs.
        Engine::get().draw = [this] { backend->drawFrame(); };
        GameObject& cam = Engine::get().create("Main Camera");
        cam.tag = "MainCamera";
        cam.add<Camera>().backgroundColor = kBackground;
    }

    // One frame through the loop, as the game's own capture sees it.
    Image frame() {
        Image got;
        // Capturing got by reference works because the request is answered inside the frame() call
        // below, before this function returns. An unanswered request would give back a default
        // Image.
        Engine::get().requestCapture([&](const Image& img) { got = img; });
        Engine::get().frame(1.f / 30);
        return got;
    }

    // A 100 × 100 picture (one world unit), in one colour or split left/right.
    static SpritePtr square(Color left, Color right) {
        Image img(100, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) img.at(x, y) = argb(x < 50 ? left : right);
        // Builds a new Sprite at each call, outside the Sprites registry, so two squares never
        // share a texture even though they have the same name.
        return std::make_shared<Sprite>(Sprite{"square", std::move(img)});
    }

    SpriteRenderer& sprite(Color c, Vec3 at, int order = 0) {
        GameObject& o = Engine::get().create("Sprite");
        o.localPosition = at;
        auto& r = o.add<SpriteRenderer>();
        r.sprite = square(c, c);
        r.sortingOrder = order;
        return r;
    }

    GameObject& canvas(int order = 0) {
        GameObject& c = Engine::get().create("Canvas");
        c.add<Canvas>().sortingOrder = order;
        return c;
    }

    // Leaves the sprite unset, which draws as a solid rect in the given colour. On the 540 × 864
    // surface one canvas unit is one pixel and y points up: {100, 0} is centred on pixel (370,
    // 432), {0, -200} on (270, 632).
    UIImage& image(GameObject& parent, Vec3 at, Vec2 size, Color c) {
        GameObject& o = parent.addChild("Image");
        o.localPosition = at;
        o.size = size;
        auto& img = o.add<UIImage>();
        img.color = c;
        return img;
    }

    std::unique_ptr<Backend> backend;
};

// World (-1, 2) with 86.4 pixels a unit on a 540 × 864 surface: centre (183.6, 259.2).
TEST_F(RendererTest, SpriteLandsAtItsWorldPositionAndSize) {
    sprite(kRed, {-1, 2, 0});
    Image img = frame();
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 864);
    EXPECT_TRUE(looks(img, 184, 259, kRed));
    // The square is 86.4 pixels wide, so its edges lie 43.2 from the centre: 40 is just inside and
    // 47 just outside. A small error in position or scale fails one of the two.
    EXPECT_TRUE(looks(img, 184 + 40, 259 - 40, kRed));
    EXPECT_TRUE(looks(img, 184 + 47, 259, kBackground));
    EXPECT_TRUE(looks(img, 184, 259 + 47, kBackground));
    EXPECT_TRUE(looks(img, 10, 10, kBackground));
}

// The warm-up lets go of what it has painted (it is on disk) while a frame may be painting the
// same sprite to draw it: the frame paints and takes the pixels in one step, so the warm-up,
// run right between the two, waits and the frame draws the whole picture.
TEST_F(RendererTest, WarmUpLettingGoBetweenPaintAndTakeStillDrawsThePicture) {
    storage_test::TempDir dir;
    ArtCache::open(dir.str());
    // Registers a painter, not a picture: the lambda runs when the sprite has to be drawn, which
    // is what gives the frame below something to paint.
    Sprites::define("test/raced", 100, 100, [] { return Image(100, 100, argb(kRed)); });
    Engine::get().create("Sprite").add<SpriteRenderer>().sprite = Sprites::get("test/raced");
    std::thread warmUp;
    // Runs on the frame's thread between painting and taking. The joinable() test limits it to one
    // warm-up thread; assigning over a thread that is still joinable would terminate the program.
    Sprites::betweenPaintAndTake = [&](const Sprite& s) {
        if (s.name != "test/raced" || warmUp.joinable()) return;
        std::promise<void> done;
        std::future<void> finished = done.get_future();
        // The promise moves into the thread because the thread may outlive this hook. The wait
        // below is bounded for the same reason: putAway() can be blocked until the frame takes the
        // pixels, and the frame cannot go on until the hook returns, so waiting without a limit
        // would deadlock.
        warmUp = std::thread([&s, done = std::move(done)]() mutable {
            Sprites::putAway(s);
            done.set_value();
        });
        // Ample for the warm-up to finish when nothing holds it back.
        finished.wait_for(std::chrono::milliseconds(200));
    };
    const Image img = frame();
    // The hook refers to this test's locals, so it must be cleared before they go out of scope.
    Sprites::betweenPaintAndTake = nullptr;
    // Also guards the join: joining a thread that was never started throws.
    ASSERT_TRUE(warmUp.joinable()) << "the frame did not paint the sprite";
    warmUp.join();
    ArtCache::close();
    EXPECT_TRUE(looks(img, 270, 432, kRed));

    Image letGo(100, 100);
    // Width and height stay 100 here, so empty() has to judge by the pixels and not by the size.
    letGo.pixels.clear();
    EXPECT_TRUE(letGo.empty()) << "a picture whose pixels went is nothing to draw";
}

TEST_F(RendererTest, SortingOrderThenHierarchyDecidesWhatIsOnTop) {
    // The higher order is created first, so drawing in creation order alone would leave red on top
    // at x = -1.
    sprite(kGreen, {-1, 0, 0}, 5);
    sprite(kRed, {-1, 0, 0}, 1);  // later, but lower order: under
    sprite(kRed, {1, 0, 0}, 2);
    sprite(kBlue, {1, 0, 0}, 2);  // same order, later in the hierarchy: over
    Image img = frame();
    EXPECT_TRUE(looks(img, 270 - 86, 432, kGreen));
    EXPECT_TRUE(looks(img, 270 + 86, 432, kBlue));
}

TEST_F(RendererTest, InactiveAndTransparentThingsAreNotDrawn) {
    // Three ways to hide a sprite, each at its own place: inactive object at pixel 270, zero alpha
    // at 356, disabled component at 184.
    sprite(kRed, {0, 0, 0}).gameObject().setActive(false);
    sprite(kRed, {1, 0, 0}).color.a = 0;
    sprite(kRed, {-1, 0, 0}).setEnabled(false);
    Image img = frame();
    for (int x : {270, 356, 184}) EXPECT_TRUE(looks(img, x, 432, kBackground));
}

TEST_F(RendererTest, TintMultipliesColourAndAlphaBlends) {
    // Yellow (1, 1, 0) times the tint (1, 0, 1) leaves red (1, 0, 0); the tint's alpha then blends
    // it half and half with the background.
    sprite(kYellow, {0, 0, 0}).color = {1, 0, 1, 0.5f};
    Image img = frame();
    EXPECT_TRUE(looks(img, 270, 432, mix(kRed, kBackground, 0.5f)));
}

struct FlipCase {
    float scaleX;
    bool flipX;
    bool mirrored;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a case,
// so it must stay in the same namespace as FlipCase.
void PrintTo(const FlipCase& c, std::ostream* os) {
    *os << "scaleX " << c.scaleX << (c.flipX ? " flipX" : "") << (c.mirrored ? " mirrored" : " upright");
}

class SpriteFlipTest : public RendererTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(SpriteFlipTest, NegativeScaleOrFlipXMirrors) {
    auto& r = sprite(kRed, {0, 0, 0});
    r.sprite = square(kRed, kBlue);
    r.flipX = GetParam().flipX;
    r.gameObject().localScale = {GetParam().scaleX, 1, 1};
    Image img = frame();
    // The colours meet at the centre, x = 270, so samples 20 pixels to either side tell which half
    // is where. A negative scale together with flipX cancels out and reads upright.
    EXPECT_TRUE(looks(img, 270 - 20, 432, GetParam().mirrored ? kBlue : kRed));
    EXPECT_TRUE(looks(img, 270 + 20, 432, GetParam().mirrored ? kRed : kBlue));
}

INSTANTIATE_TEST_SUITE_P(Flips, SpriteFlipTest,
                         ::testing::Values(FlipCase{1, false, false}, FlipCase{-1, false, true},
                                           FlipCase{1, true, true}, FlipCase{-1, true, false}));

TEST_F(RendererTest, RotationAndScaleTurnAWideSpriteUpright) {
    auto& r = sprite(kRed, {0, 0, 0});
    // Scaling has to come before the rotation: the result is 43.2 wide and 172.8 high, so 70
    // pixels above and below are inside and 70 to the side is outside. Rotating the square first
    // would leave it wide.
    r.gameObject().localScale = {2, 0.5f, 1};  // 172.8 × 43.2 pixels
    r.gameObject().localRotation = 90;
    Image img = frame();
    EXPECT_TRUE(looks(img, 270, 432 - 70, kRed));
    EXPECT_TRUE(looks(img, 270, 432 + 70, kRed));
    EXPECT_TRUE(looks(img, 270 + 70, 432, kBackground));
}

// A window wider than 5:8 shows one screen: the bars beside the picture carry the camera's
// background, not black.
TEST_F(RendererTest, LetterboxBarsShowTheScreensBackgroundAndTheViewportShowsTheCamera) {
    open(800, 864);  // 5:8 viewport 540 wide, bars of 130 on each side
    sprite(kRed, {0, 0, 0});
    Image img = frame();
    ASSERT_EQ(img.width, 800);
    // Columns 60 and 740 lie in the bars, 140 is just inside the viewport, which starts at 130,
    // and 400 is its centre.
    EXPECT_TRUE(looks(img, 60, 432, kBackground));
    EXPECT_TRUE(looks(img, 740, 432, kBackground));
    EXPECT_TRUE(looks(img, 140, 432, kBackground));
    EXPECT_TRUE(looks(img, 400, 432, kRed));
}

TEST_F(RendererTest, UiDrawsOverTheWorldAndCanvasesBySortingOrder) {
    // An order of 1000 does not lift a world sprite over a canvas of order 1: sorting orders are
    // not compared between the world and the UI.
    sprite(kRed, {0, 0, 0}, 1000);
    // Created before the lower canvas, so that hierarchy order alone would give the wrong result
    // at pixel 370.
    GameObject& top = canvas(2);
    GameObject& under = canvas(1);
    image(under, {0, 0, 0}, {100, 100}, kBlue);
    image(under, {100, 0, 0}, {100, 100}, kBlue);
    image(top, {100, 0, 0}, {100, 100}, kGreen);
    Image img = frame();
    EXPECT_TRUE(looks(img, 270, 432, kBlue));
    EXPECT_TRUE(looks(img, 370, 432, kGreen));
    EXPECT_TRUE(looks(img, 270 + 60, 432 - 60, kBackground));
}

struct FillCase {
    UIImage::Fill method;
    float amount;
    // Offsets from the centre of a 200 × 100 rect that are filled, and that are not.
    std::vector<std::pair<int, int>> filled, empty;
};

void PrintTo(const FillCase& c, std::ostream* os) {
    // Indexed by the enum's value, so the names must follow the order of UIImage::Fill.
    const char* const methods[] = {"None", "Horizontal", "Vertical", "Radial"};
    *os << methods[int(c.method)] << " " << c.amount;
}

class ImageFillTest : public RendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FillAmountShowsPartOfTheImage) {
    GameObject& c = canvas();
    auto& img = image(c, {0, -200, 0}, {200, 100}, kYellow);
    img.sprite = square(kYellow, kYellow);
    img.fillMethod = GetParam().method;
    img.fillAmount = GetParam().amount;
    Image shot = frame();
    for (auto [dx, dy] : GetParam().filled) EXPECT_TRUE(looks(shot, 270 + dx, 632 + dy, kYellow)) << dx << "," << dy;
    for (auto [dx, dy] : GetParam().empty) EXPECT_TRUE(looks(shot, 270 + dx, 632 + dy, kBackground)) << dx << "," << dy;
}

// Offsets are in pixels with y pointing down. Horizontal fills from the left, vertical from the
// bottom, and radial runs clockwise from the top: 0.25 covers the upper right quarter, 0.75 all
// but the upper left. The (90, -45) sample shows that the sweep reaches into the rect's corners.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{UIImage::Fill::Horizontal, 0.5f, {{-90, 0}, {-10, 40}}, {{10, 0}, {90, -40}}},
                      FillCase{UIImage::Fill::Vertical, 0.5f, {{-90, 10}, {90, 40}}, {{-90, -10}, {90, -40}}},
                      FillCase{UIImage::Fill::Radial, 0.25f, {{30, -20}, {90, -45}}, {{-30, -20}, {30, 20}, {-30, 20}}},
                      FillCase{
                          UIImage::Fill::Radial, 0.75f, {{30, 20}, {-30, 20}, {30, -20}}, {{-30, -20}, {-90, -45}}},
                      FillCase{UIImage::Fill::Horizontal, 0, {}, {{-90, 0}, {90, 0}}}));

TEST_F(RendererTest, ImageWithoutSpriteIsASolidRectTintedByItsButton) {
    GameObject& c = canvas();
    auto& img = image(c, {0, 0, 0}, {100, 100}, {1, 1, 1, 1});
    auto& button = img.gameObject().add<Button>();
    // The image is white, so the pixel shows the button's disabled colour unchanged, blended by
    // that colour's own alpha.
    button.interactable = false;
    Image shot = frame();
    Color d = button.disabledColor;
    EXPECT_TRUE(looks(shot, 270, 432, mix({d.r, d.g, d.b, 1}, kBackground, d.a)));
    EXPECT_TRUE(looks(shot, 270 + 55, 432, kBackground));
}

TEST_F(RendererTest, RawImageStretchesItsPictureOverTheRect) {
    GameObject& c = canvas();
    GameObject& o = c.addChild("Photo");
    o.size = {300, 100};
    // The 100 × 100 picture fills a 300 × 100 rect. Unstretched it would end 50 pixels from the
    // centre, so the samples at 140 would show background.
    o.add<RawImage>().texture = square(kRed, kBlue);
    Image shot = frame();
    EXPECT_TRUE(looks(shot, 270 - 140, 432, kRed));
    EXPECT_TRUE(looks(shot, 270 + 140, 432, kBlue));
    EXPECT_TRUE(looks(shot, 270, 432 - 55, kBackground));
}

// The columns holding text-coloured pixels in a band of rows.
std::pair<int, int> litColumns(const Image& img, int y0, int y1, Color c) {
    // Starts inverted: with no matching pixel the result is {width, -1}, which callers detect as
    // lo > hi. Row y1 itself is not searched.
    int lo = img.width, hi = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width; ++x)
            if (close(img.at(x, y), c)) lo = std::min(lo, x), hi = std::max(hi, x);
    return {lo, hi};
}

struct AlignCase {
    UIText::Align align;
    int minX, maxX;  // where the lit columns must lie
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    const char* const aligns[] = {"Left", "Center", "Right"};
    *os << aligns[int(c.align)];
}

class TextAlignTest : public RendererTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, TextSitsInsideItsRectByAlignment) {
    GameObject& c = canvas();
    GameObject& o = c.addChild("Label");
    o.localPosition = {0, 300, 0};  // screen y 132
    o.size = {400, 80};             // x 70 to 470
    auto& t = o.add<UIText>();
    t.text = "Hello";
    t.fontSize = 40;
    t.color = kYellow;
    t.shadow = false;
    t.alignment = GetParam().align;
    // Rows 92 to 171 are the label's full height, 40 either side of 132.
    auto [lo, hi] = litColumns(frame(), 92, 172, kYellow);
    ASSERT_LE(lo, hi) << "no text drawn";
    EXPECT_GT(hi - lo, 60);  // five glyphs at 40 px
    EXPECT_GE(lo, GetParam().minX);
    EXPECT_LE(hi, GetParam().maxX);
}

// The left case must end before the centre column 270 and the right case must begin after it,
// while the centred one must stay within 100 pixels of it. No two ranges would accept the same
// text position.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{UIText::Align::Left, 70, 269},
                                           AlignCase{UIText::Align::Center, 170, 370},
                                           AlignCase{UIText::Align::Right, 271, 470}));

TEST_F(RendererTest, TextWrapsOnNewlinesAndCastsAShadow) {
    GameObject& c = canvas();
    GameObject& o = c.addChild("Label");
    o.size = {400, 300};
    auto& t = o.add<UIText>();
    t.text = "AAAA\nAAAA";
    t.fontSize = 40;
    t.color = kYellow;
    Image shot = frame();
    int rowsLit = 0, shadowRows = 0;
    // Covers the label's whole height, 150 rows either side of 432. A row counts as lit once,
    // however many of its pixels match.
    for (int y = 282; y < 582; ++y) {
        bool lit = false, dark = false;
        for (int x = 170; x < 370; ++x) {
            uint32_t p = shot.at(x, y);
            lit = lit || close(p, kYellow);
            // Darker than the background's blue: only the shadow does that.
            dark = dark || (p & 0xFF) + 6 < (argb(kBackground) & 0xFF);
        }
        rowsLit += lit;
        shadowRows += dark;
    }
    EXPECT_GT(rowsLit, 55);  // two lines of capitals, not one
    EXPECT_GT(shadowRows, 20);
}

TEST_F(RendererTest, WorldTextIsDrawnWithTheSprites) {
    GameObject& o = Engine::get().create("Score");
    auto& t = o.add<TextMesh>();
    t.text = "88";
    t.characterSize = 1;  // one world unit = 86.4 pixels a line
    t.color = kGreen;
    t.sortingOrder = 3;
    // Created after the text but with a lower order, so sorting has to put the text on top. Scaled
    // to about 259 pixels square, it lies behind the middle of the surface, where the digits are
    // looked for.
    sprite(kRed, {0, 0, 0}, 2).gameObject().localScale = {3, 3, 1};
    auto [lo, hi] = litColumns(frame(), 400, 464, kGreen);
    ASSERT_LE(lo, hi);
    EXPECT_LT(lo, 270);
    EXPECT_GT(hi, 270);
    EXPECT_GT(hi - lo, 60);
}

TEST_F(RendererTest, CaptureRequestGetsTheFrameAndSpriteTexturesAreUploadedOnce) {
    auto& r = sprite(kRed, {0, 0, 0});
    int calls = 0;
    Image got;
    Engine::get().requestCapture([&](const Image& img) {
        ++calls;
        got = img;
    });
    Engine::get().frame(1.f / 30);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(looks(got, 270, 432, kRed));
    // Zero means not uploaded yet. The same id after a second frame shows that the texture was
    // reused.
    uint32_t texture = r.sprite->texture;
    EXPECT_NE(texture, 0u);
    Engine::get().frame(1.f / 30);
    EXPECT_EQ(calls, 1);  // one request, one answer
    EXPECT_EQ(r.sprite->texture, texture);
    Image shown = backend->capture();
    EXPECT_EQ(shown.pixels, got.pixels);
}

// Offscreen nobody looks at a frame unless asked: the first frame is drawn, later ones only
// for a capture, and what a capture or a screenshot shows is what drawing every frame shows.
TEST_F(RendererTest, OffscreenDrawsOnlyTheFirstFrameAndTheFramesWhosePixelsAreAskedFor) {
    std::vector<bool> drew;
    // Replaces the callback from open() and records for each frame whether it was drawn. The
    // expected list below is the first frame, three skipped ones and the one with a capture
    // request.
    Engine::get().draw = [&] { drew.push_back(backend->drawFrameIfSeen()); };
    SpriteRenderer& first = sprite(kRed, {-1, 0, 0});
    Engine::get().frame(1.f / 30);
    EXPECT_NE(first.sprite->texture, 0u) << "the first frame is drawn";
    SpriteRenderer& later = sprite(kGreen, {1, 0, 0});
    for (int i = 0; i < 3; ++i) Engine::get().frame(1.f / 30);
    EXPECT_EQ(later.sprite->texture, 0u) << "nothing uploaded for frames nobody saw";
    const Image asked = frame();
    EXPECT_EQ(drew, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_TRUE(looks(asked, 270 - 86, 432, kRed));
    EXPECT_TRUE(looks(asked, 270 + 86, 432, kGreen));
    // The move is followed by a skipped frame, so the last drawn picture still has the square at x
    // = 1. Finding it 173 pixels above the centre proves that capture() draws afresh.
    later.gameObject().localPosition = {0, 2, 0};
    Engine::get().frame(1.f / 30);
    const Image shot = backend->capture();
    EXPECT_EQ(drew.back(), false);
    EXPECT_TRUE(looks(shot, 270, 432 - 173, kGreen)) << "a screenshot draws the world as it is now";

    // The same world drawn at every frame gives the same pixels.
    Engine::get().draw = [this] { backend->drawFrame(); };
    Engine::get().frame(1.f / 30);
    EXPECT_EQ(frame().pixels, shot.pixels);
    EXPECT_EQ(backend->capture().pixels, shot.pixels);

    // With nothing to draw on, nothing is drawn.
    auto none = Backend::none();
    EXPECT_FALSE(none->drawFrameIfSeen());
    // Even a waiting capture request does not make this backend draw.
    Engine::get().requestCapture([](const Image&) {});
    EXPECT_FALSE(none->drawFrameIfSeen());
}

TEST_F(RendererTest, TextCacheStaysBounded) {
    RenderDevice& d = backend->renderer()->device();
    const TextTexture first = d.text("first", 20, false, kRed);
    // Asks for 40 more strings than the cache holds, so old entries must make way. Using "first"
    // in each round keeps it recent, and its texture id must not change.
    for (int i = 0; i < int(TextCache::kCapacity) + 40; ++i) {
        d.text(std::to_string(i), 20, false, kRed);
        EXPECT_EQ(d.text("first", 20, false, kRed).texture, first.texture);  // kept warm by use
    }
    EXPECT_NE(d.text("0", 20, false, kRed).texture, 0u);
    // Empty text has no texture but still reports a height, so callers must accept a zero texture
    // together with a valid size.
    EXPECT_EQ(d.text("", 20, false, kRed).texture, 0u);
    EXPECT_GT(d.text("", 20, false, kRed).height, 0);
}

}  // namespace
