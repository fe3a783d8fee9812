// SPDX-License-Identifier: MIT
#pragma once
// The game's colours. Every picture takes its colours from here so the screens look of one piece.
#include "Colors.h"

namespace art {

struct Palette {
    // The four Ludo colours: warm and saturated, a touch softer than pure primaries.
    static constexpr Color red = hex(0xE2463F);
    static constexpr Color green = hex(0x3DAE4F);
    static constexpr Color blue = hex(0x2F7FD8);
    static constexpr Color yellow = hex(0xF6C327);

    // Board and ink.
    static constexpr Color cream = hex(0xFBF3E0);
    static constexpr Color white = hex(0xFFFFFF);
    static constexpr Color ink = hex(0x2B2A3A);
    static constexpr Color inkSoft = hex(0x5A5870);
    static constexpr Color gold = hex(0xFFC533);
    static constexpr Color goldDeep = hex(0xE08A12);
    static constexpr Color goldInk = hex(0x8F5208);  // gold that reads as text on a light panel

    // Buttons.
    static constexpr Color play = hex(0x4CC25A);    // green: go on, start
    static constexpr Color accent = hex(0x3C8DE8);  // blue: neutral actions
    static constexpr Color orange = hex(0xF59331);
    static constexpr Color close = hex(0xE5484D);  // red: close, quit

    // Panels and backgrounds.
    static constexpr Color panel = hex(0xFFF8EC);
    static constexpr Color panelBorder = hex(0xE2B66C);
    static constexpr Color backdropTop = hex(0x5BC2F0);
    static constexpr Color backdropBottom = hex(0x2563B8);
    static constexpr Color shadow = hex(0x10142A, 0.45f);

    // The Ludo colours by index: 0 red, 1 green, 2 blue, 3 yellow.
    // A button body deep enough, under its gloss, for white words on it to read.
    static constexpr Color underWords(Color c) { return darken(c, 0.5f); }
    static constexpr Color ludo(int i) { return i == 0 ? red : i == 1 ? green : i == 2 ? blue : yellow; }
};

}  // namespace art
