// SPDX-License-Identifier: MIT
#include <cmath>
#include "../core/Fields.h"
#include "../core/LazyTable.h"
#include "AudioClip.h"

namespace eng {

namespace {
LazyTable<AudioClip>& table() {
    static LazyTable<AudioClip> t;
    return t;
}

std::shared_ptr<AudioClip> named(const std::string& name) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    return c;
}

// Exactly sized: synthesis grows its buffers as tails and reverb run on.
std::vector<int16_t> quantised(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float s = samples[i];
        out[i] = int16_t(std::lround((s < -1 ? -1 : s > 1 ? 1 : s) * 32767));
    }
    return out;
}
}  // namespace

const std::vector<int16_t>& AudioClip::samples() const {
    table().make(name);
    return data;
}

ClipPtr Clips::get(const std::string& name) { return table().peek(name); }

ClipPtr Clips::add(const std::string& name, const std::vector<float>& samples) {
    auto c = named(name);
    c->data = quantised(samples);
    return table().define(name, c, nullptr);
}

void Clips::define(const std::string& name, std::function<std::vector<float>()> make, bool ahead) {
    auto c = named(name);
    c->ahead = ahead;
    table().define(name, c, [make = std::move(make)](AudioClip& c) { c.data = quantised(make()); });
}

void fieldValue(Fields& f, const std::shared_ptr<const AudioClip>& c) { c ? f.text(c->name) : f.null(); }

// The table holds one reference to every clip; another is a live screen's (or a persistent
// object's).
void Clips::warm() {
    table().warm([](const std::shared_ptr<AudioClip>& c) { return c->ahead && c.use_count() > 1; });
}
void Clips::stopWarming() { table().stopWarming(); }

}  // namespace eng
