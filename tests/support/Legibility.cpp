// SPDX-License-Identifier: MIT
#include "Legibility.h"
#include <algorithm>
#include <cstdlib>
#include "Pictures.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UI.h"

namespace testing_support {

namespace {
eng::Color unpack(uint32_t p) {
    return {float((p >> 16) & 255) / 255, float((p >> 8) & 255) / 255, float(p & 255) / 255, 1};
}

int difference(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
    return d;
}

struct Label {
    eng::Component* component;
    std::string text;
    float pixels;
};

std::vector<Label> labels() {
    std::vector<Label> out;
    eng::Engine::get().forEachObject([&](eng::GameObject& o) {
        if (o.destroyed() || !o.activeInHierarchy()) return;
        if (auto* t = o.get<eng::UIText>(); t && t->enabled() && !t->text.empty() && t->color.a > 0)
            out.push_back({t, t->text, eng::Renderer::textPixels(*t)});
        if (auto* t = o.get<eng::TextMesh>(); t && t->enabled() && !t->text.empty() && t->color.a > 0)
            out.push_back({t, t->text, eng::Renderer::textPixels(*t)});
    });
    return out;
}
}  // namespace

// A panel's shade over the screen: what lies under it is not there to be read.
bool shaded(const eng::GameObject& label) {
    bool under = false;
    eng::Engine::get().forEachObject([&](eng::GameObject& o) {
        auto* img = o.get<eng::UIImage>();
        if (under || o.destroyed() || !o.activeInHierarchy() || !img || !img->enabled() || img->sprite ||
            img->color.a < 0.3f || img->color.r > 0.1f || o.size.x < 1000)
            return;
        for (const eng::GameObject* p = &label; p; p = p->parent())
            if (p == o.parent()) return;  // the label is the panel's own
        under = true;
    });
    return under;
}

std::vector<LabelReading> readLabels(eng::Backend& backend) {
    std::vector<LabelReading> out;
    const eng::Image with = backend.capture();
    for (const Label& l : labels()) {
        if (shaded(l.component->gameObject())) continue;
        l.component->setEnabled(false);
        const eng::Image without = backend.capture();
        l.component->setEnabled(true);
        // The pixels the label changes (glyphs and their shadow); its colour is the pixel it
        // changes most (a glyph's inside), read against each of those pixels without it.
        std::vector<size_t> changed;
        size_t core = 0;
        int most = 0;
        for (size_t i = 0; i < with.pixels.size(); ++i) {
            const int d = difference(with.pixels[i], without.pixels[i]);
            if (d < 6) continue;
            changed.push_back(i);
            if (d > most) most = d, core = i;
        }
        if (changed.size() < 8) continue;  // covered, or off the screen
        const eng::Color fore = unpack(with.pixels[core]);
        std::vector<double> ratios;
        for (size_t i : changed) ratios.push_back(contrast(fore, unpack(without.pixels[i])));
        std::nth_element(ratios.begin(), ratios.begin() + long(ratios.size() / 10), ratios.end());
        out.push_back({eng::pathOf(&l.component->gameObject()), l.text, l.pixels, ratios[ratios.size() / 10],
                       l.pixels >= 24 ? 3.0 : 4.5});
    }
    return out;
}

}  // namespace testing_support
