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
}  // namespace

const std::vector<float>& AudioClip::samples() const {
    table().make(name);
    return data;
}

ClipPtr Clips::get(const std::string& name) { return table().peek(name); }

ClipPtr Clips::add(const std::string& name, std::vector<float> samples) {
    auto c = named(name);
    c->data = std::move(samples);
    return table().define(name, c, nullptr);
}

void Clips::define(const std::string& name, std::function<std::vector<float>()> make) {
    table().define(name, named(name), [make = std::move(make)](AudioClip& c) {
        c.data = make();
        // Synthesis grows its buffers as tails and reverb run on; a music loop would keep
        // twice its length in spare room.
        c.data.shrink_to_fit();
    });
}

void fieldValue(Fields& f, const std::shared_ptr<const AudioClip>& c) { c ? f.text(c->name) : f.null(); }

// The table holds one reference to every clip; another is a live screen's (or a persistent
// object's).
void Clips::warm() {
    table().warm([](const std::shared_ptr<AudioClip>& c) { return c.use_count() > 1; });
}
void Clips::stopWarming() { table().stopWarming(); }

}  // namespace eng
