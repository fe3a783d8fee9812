// SPDX-License-Identifier: MIT
#include "OptionButton.h"
#include <algorithm>
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"

namespace {
// Next looks up the stored number's position in `values`, stores the one after it and redraws the
// caption. An unknown number counts as position 0, so a press on it moves to the second value.
size_t indexOf(const std::vector<int>& values, int v) {
    auto it = std::find(values.begin(), values.end(), v);
    return it == values.end() ? 0 : size_t(it - values.begin());
}
}  // namespace

int OptionButton::value() const {
    if (!setting || values.empty()) return 0;
    return values[indexOf(values, setting->get())];
}

void OptionButton::Next() {
    if (!setting || values.empty()) return;
    // With values {1, 2, 4} and 4 stored, (2 + 1) % 3 = 0 wraps to 1.
    setting->set(values[(indexOf(values, setting->get()) + 1) % values.size()]);
    eng::Prefs::Save();
    show();
}

void OptionButton::show() {
    const size_t i = indexOf(values, value());
    // A value without a caption leaves the old text standing.
    if (label && i < captions.size()) label->text = captions[i];
}
