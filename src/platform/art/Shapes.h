// SPDX-License-Identifier: MIT
#pragma once
// Ready-made pictures of the game's look, each drawn at the requested pixel size with a little
// transparent margin for its shadow. Game screens register them as sprites or draw their own
// pictures with Painter and the same palette.
#include "../render/Image.h"
#include "Paint.h"
#include "Palette.h"

namespace art {

// A rounded cream panel with a gold border and a soft shadow.
Image panel(int w, int h, Color body = Palette::panel, Color border = Palette::panelBorder);
// A glossy button: vertical gradient, light rim on top, darker base lip, soft shadow.
// pill: fully rounded ends; otherwise corners of a quarter of the height.
Image button(int w, int h, Color c, bool pill = true);
// A glossy round button background (for icons).
Image roundButton(int size, Color c);
// A five-point gold star with a shine.
Image star(int size, Color c = Palette::gold);
// A white rounded die showing face 1..6 with dark pips.
Image dice(int face, int size);
// A fat rounded arrow pointing left or right, white with a soft shadow.
Image arrowLeft(int size, Color c = Palette::white);
Image arrowRight(int size, Color c = Palette::white);
Image checkMark(int size, Color c = Palette::white);
Image crossMark(int size, Color c = Palette::white);

// Vector glyphs for the icon buttons.
enum class Icon { Pause, Play, Home, Retry, SoundOn, SoundOff, MusicOn, MusicOff, Share, Rate, Exit, Close };
// The glyph as one shape, centred at `centre`, fitting a box `size` pixels wide.
Shape iconShape(Icon icon, Vec2 centre, float size);
// Draws a glyph centred at `centre`, fitting a box `size` pixels wide, into any painter.
void drawIcon(Painter& p, Icon icon, Vec2 centre, float size, Color c = Palette::white);
// Just the glyph, on a transparent square.
Image iconGlyph(Icon icon, int size, Color c = Palette::white);
// The glyph on a round glossy button of colour `bg`.
Image iconButton(Icon icon, int size, Color bg);

// A progress bar: the dark recessed trough and the bright fill (same size, so a horizontal
// UIImage fill of one over the other lines up).
Image barBackground(int w, int h);
Image barFill(int w, int h, Color c = Palette::play);

// A Ludo token seen from above: a coloured disc with a white rim, a dimple and a shine.
Image token(int size, Color c);
// A glowing ring to mark what may be pressed.
Image highlightRing(int size, Color c = Palette::white);
// A gold crown and a gold trophy cup for winners.
Image crown(int size);
Image trophy(int size);
// A full-frame background: a gentle vertical gradient darkening to the corners.
Image vignette(int w, int h, Color top = Palette::backdropTop, Color bottom = Palette::backdropBottom);
// The menu background: the vignette with a soft pattern of faint dots and rings.
Image menuBackground(int w, int h);

}  // namespace art
