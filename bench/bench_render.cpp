// SPDX-License-Identifier: MIT
// One offscreen frame of a busy scene (a board, 199 tokens, 20 labels) against the floor of
// the same surface: clear, present and read back with nothing drawn.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include "Spreads.h"
#include "platform/backend/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UI.h"

namespace {

using namespace eng;

// An anti-aliased disc with a soft rim, like a token.
Image disc(int size, uint32_t rgb) {
    Image img(size, size);
    // The radius stops one pixel short of the half size, so the rim fades out inside the image.
    // For size 64 it is 31: a pixel centre at distance 30 or less is opaque, one at 30.5 gets
    // alpha 0.5, and from 31 outwards alpha is 0.
    float r = size / 2.f - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f);
            float a = std::clamp(r - d, 0.f, 1.f);
            // The colour is stored unscaled by alpha, even where alpha is 0. `rgb` must keep its
            // top byte clear, because it is OR-ed over the alpha: a = 0.5 becomes 127 in that
            // byte.
            img.at(x, y) = uint32_t(a * 255) << 24 | rgb;
        }
    return img;
}

// Rebuilds the engine's scene from nothing, so each case starts from the same objects whatever ran
// before it. The caller owns the returned backend and must keep it for as long as it uses the
// renderer taken from it.
std::unique_ptr<Backend> busyScene() {
    Log::toStderr = false;
    Engine::reset();
    auto backend = Backend::offscreen(540, 864);
    GameObject& cam = Engine::get().create("Main Camera");
    cam.tag = "MainCamera";
    cam.add<Camera>();
    GameObject& board = Engine::get().create("Board");
    Image boardImg(512, 512, 0xFFE8E0D0u);
    board.add<SpriteRenderer>().sprite = Sprites::add("bench-board", std::move(boardImg), 100);
    board.localScale = {1.2f, 1.2f, 1};
    const uint32_t colours[] = {0xD03030, 0x30A040, 0x3050D0, 0xE0C020};
    SpritePtr tokens[4];
    // The 199 tokens share these four sprites, so the scene grows in draws and not in images.
    for (int c = 0; c < 4; ++c) tokens[c] = Sprites::add("bench-token" + std::to_string(c), disc(64, colours[c]), 100);
    for (int i = 0; i < 199; ++i) {
        GameObject& o = Engine::get().create("Token" + std::to_string(i));
        // Fourteen columns filled row by row; the integer division gives the row. Token 198 falls
        // in column 2 of row 14, at about (-1.7, 4.2).
        o.localPosition = {-2.4f + 0.35f * float(i % 14), -4.2f + 0.6f * float(i / 14), 0};
        if (i % 10 == 0) o.localRotation = float(i);
        auto& r = o.add<SpriteRenderer>();
        r.sprite = tokens[i % 4];
        // Four sprites against three orders make the pairing repeat only every 12 tokens, so
        // tokens next to each other in creation order differ in both.
        r.sortingOrder = 1 + i % 3;
    }
    for (int i = 0; i < 10; ++i) {
        GameObject& o = Engine::get().create("Label" + std::to_string(i));
        o.localPosition = {-1.5f + 0.3f * float(i), 3.5f - 0.4f * float(i), 0};
        auto& t = o.add<TextMesh>();
        t.text = "Player " + std::to_string(i + 1);
        // Above the tokens, whose orders end at 3.
        t.sortingOrder = 5;
    }
    GameObject& canvas = Engine::get().create("Canvas");
    canvas.add<Canvas>();
    for (int i = 0; i < 10; ++i) {
        GameObject& o = canvas.addChild("Text" + std::to_string(i));
        // Rows 40 apart for boxes 36 high, from 380 down to 20, so the lines don't overlap.
        o.localPosition = {0, 380 - 40.f * float(i), 0};
        o.size = {400, 36};
        auto& t = o.add<UIText>();
        t.text = i % 2 ? "Stars: 120" : "Your turn!";
        t.fontSize = 28;
    }
    return backend;
}

void BM_OffscreenFrame(benchmark::State& state) {
    auto backend = busyScene();
    Renderer& r = *backend->renderer();
    r.drawFrame();  // uploads and text rasterising happen once, before timing
    for (auto _ : state) r.drawFrame();
    // Runs while the backend still exists, since that local is destroyed only on return.
    Engine::reset();
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMicrosecond)->Apply(bench::spread);

void BM_OffscreenFrameWithReadback(benchmark::State& state) {
    auto backend = busyScene();
    Renderer& r = *backend->renderer();
    r.drawFrame();
    uint32_t sink = 0;
    for (auto _ : state) {
        // Asked for again before every frame, inside the timed loop. Adding up the centre pixel of
        // the 540 by 864 image makes the result depend on the pixels read.
        Engine::get().requestCapture([&](const Image& img) { sink += img.at(270, 432); });
        r.drawFrame();
    }
    benchmark::DoNotOptimize(sink);
    Engine::reset();
}
BENCHMARK(BM_OffscreenFrameWithReadback)->Unit(benchmark::kMicrosecond)->Apply(bench::spread);

void BM_BareClearPresentReadback(benchmark::State& state) {
    Log::toStderr = false;
    Engine::reset();
    auto backend = Backend::offscreen(540, 864);
    RenderDevice& d = backend->renderer()->device();
    for (auto _ : state) {
        // Covers the whole surface, the same size as the busy scene's, so both cases read back
        // equally many pixels.
        d.fillRect({0, 0, 540, 864}, {0.07f, 0.09f, 0.16f, 1});
        d.present();
        Image img = d.readPixels();
        benchmark::DoNotOptimize(img.pixels.data());
    }
}
BENCHMARK(BM_BareClearPresentReadback)->Unit(benchmark::kMicrosecond)->Apply(bench::spread);

// The drawn frame set against the bare floor measured in the same run, by the CPU time of the
// one thread both run on: on a loaded machine the real time counts the other programs' turns.
void printSummary(const bench::Spreads& seen) {
    // Looked up by the benchmark functions' names, so renaming one means changing it here too.
    const bench::Spread frame = seen.of("BM_OffscreenFrameWithReadback", bench::Spreads::kCpu),
                        bare = seen.of("BM_BareClearPresentReadback", bench::Spreads::kCpu);
    auto cell = [](bench::Spread v) {
        char buf[64] = "not run";
        if (v.measured()) std::snprintf(buf, sizeof buf, "%.0f / %.0f / %.0f us", v.min, v.median, v.max);
        return std::string(buf);
    };
    const bool both = frame.measured() && bare.measured();
    char ratio[16] = "-";
    // Divided only when both cases ran; otherwise the dash stays.
    if (both) std::snprintf(ratio, sizeof ratio, "%.2fx", frame.median / bare.median);
    std::printf("\n%-56s %24s %24s %7s %7s %s\n", "case (CPU)", "frame: min/median/max", "floor: min/median/max",
                "ratio", "target", "met");
    std::printf("%-56s %24s %24s %7s %7s %s\n", "offscreen frame, 200 sprites, 20 labels, with read-back",
                cell(frame).c_str(), cell(bare).c_str(), ratio, "3x",
                !both                             ? "-"
                : frame.median / bare.median <= 3 ? "yes"
                                                  : "no");
}

}  // namespace

int main(int argc, char** argv) { return bench::runAndSummarise(argc, argv, printSummary); }
