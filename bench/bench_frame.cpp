// SPDX-License-Identifier: MIT
// One headless frame of a busy world, nothing drawn: 1,000 active objects with one per-frame
// component each, 100 pending timers, 50 running tweens and 20 routines. Target: under 50 µs.
#include <benchmark/benchmark.h>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

namespace {

using namespace eng;

// A per-frame component that does a little real work: it turns its object.
class Spinner : public Behaviour<Spinner> {
    COMPONENT(Spinner)
public:
    float speed = 30;
    bool withTimer = false, withRoutine = false;
    FIELDS(speed)
    OPS(Stop)

    void start() override {
        if (withTimer) invoke("Stop", 1e6f);  // pending for the whole run
        if (withRoutine) startRoutine(Tick());
    }
    void update() override { gameObject().localRotation += speed * Engine::get().clock.deltaTime; }
    void Stop() { speed = 0; }

private:
    Routine Tick() {
        for (;;) {
            gameObject().localScale.x = 1 + 0.01f * float(Engine::get().clock.frameCount % 2);
            co_await nextFrame();
        }
    }
};

void busyWorld() {
    Engine& e = Engine::get();
    GameObject& root = e.create("World");
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = root.addChild("Spinner" + std::to_string(i));
        o.localPosition = {float(i % 40) * 0.1f, float(i / 40) * 0.1f, 0};
        auto& s = o.add<Spinner>();
        s.withTimer = i < 100;
        s.withRoutine = i >= 100 && i < 120;
    }
}

void BM_FrameOfABusyWorld(benchmark::State& state) {
    Log::toStderr = false;
    Engine::reset();
    Engine& e = Engine::get();
    e.registerScene("Busy", busyWorld);
    e.openSceneNow("Busy");
    GameObject* root = e.find("World");
    for (int i = 0; i < 50; ++i) {
        GameObject& o = *root->children()[size_t(200 + i)];
        Vec3 p = o.localPosition;
        Tween::MoveTo(o, {.path = {p + Vec3{1, 0, 0}, p + Vec3{1, 1, 0}},
                          .time = 1000.f,
                          .ease = Ease::easeInOutSine,
                          .loop = Loop::pingPong});
    }
    e.frame(1.f / 30);  // first frame: every start()
    for (auto _ : state) e.frame(1.f / 30);
    Engine::reset();
}
BENCHMARK(BM_FrameOfABusyWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
