// SPDX-License-Identifier: MIT
#include "UiSprites.h"
#include <algorithm>
#include <functional>
#include "../render/Sprite.h"
#include "Shapes.h"

namespace art {

namespace {

// Describes the interface sprites in one table, each row with its name, pixel size and painting
// function. uiSpriteNames() and loadUiSprites() both read their data from jobs(), so a row added
// there reaches the name list and the registration together. Building the table paints nothing, as
// the functions are only stored; loadUiSprites() hands them on to eng::Sprites.
struct Job {
    std::string name;
    int width, height;  // what `draw` paints
    std::function<Image()> draw;
};

std::vector<Job> jobs() {
    std::vector<Job> j = {
        {"ui/bg_menu", 540, 864, [] { return menuBackground(540, 864); }},
        {"ui/panel", 460, 520, [] { return panel(460, 520); }},
        {"ui/button_green", 260, 96, [] { return button(260, 96, Palette::underWords(Palette::play)); }},
        {"ui/button_blue", 260, 96, [] { return button(260, 96, Palette::underWords(Palette::accent)); }},
        {"ui/button_orange", 260, 96, [] { return button(260, 96, Palette::underWords(Palette::orange)); }},
        {"ui/button_red", 260, 96, [] { return button(260, 96, Palette::underWords(Palette::close)); }},
        {"ui/circle_white", 128, 128,
         [] {
             Image img(128, 128);
             Painter p(img);
             // A radius of 63 in a 128-pixel image stops one pixel short of the border.
             p.draw(circle(p.centre(), 63), Palette::white);
             return img;
         }},
        {"ui/white", 8, 8, [] { return Image(8, 8, 0xFFFFFFFFu); }},
        {"ui/star", 128, 128, [] { return star(128); }},
        // Deep blue: the pager's arrows sit on the light panel.
        {"ui/arrow_left", 96, 96, [] { return arrowLeft(96, hex(0x1F5FA8)); }},
        {"ui/arrow_right", 96, 96, [] { return arrowRight(96, hex(0x1F5FA8)); }},
        {"ui/bar_bg", 400, 40, [] { return barBackground(400, 40); }},
        {"ui/bar_fill", 400, 40, [] { return barFill(400, 40); }},
        {"ui/highlight_ring", 128, 128, [] { return highlightRing(128); }},
        {"ui/crown", 160, 160, [] { return crown(160); }},
    };
    // f is captured by value because the function is called after the loop has ended, when a
    // reference to f would dangle.
    for (int f = 1; f <= 6; ++f) j.push_back({"ui/dice" + std::to_string(f), 128, 128, [f] { return dice(f, 128); }});
    const std::pair<const char*, std::pair<Icon, Color>> icons[] = {
        {"pause", {Icon::Pause, Palette::accent}},      {"play", {Icon::Play, Palette::play}},
        {"home", {Icon::Home, Palette::orange}},        {"retry", {Icon::Retry, Palette::accent}},
        {"sound_on", {Icon::SoundOn, Palette::accent}}, {"sound_off", {Icon::SoundOff, Palette::inkSoft}},
        {"music_on", {Icon::MusicOn, Palette::accent}}, {"music_off", {Icon::MusicOff, Palette::inkSoft}},
        {"share", {Icon::Share, Palette::play}},        {"rate", {Icon::Rate, Palette::orange}},
        {"exit", {Icon::Exit, Palette::close}},         {"close", {Icon::Close, Palette::close}},
    };
    for (auto& [n, ic] : icons) {
        // Plain copies for the lambda to hold by value: the icons array is local and gone by the
        // time the icon is painted.
        Icon i = ic.first;
        Color c = ic.second;
        j.push_back({std::string("ui/icon_") + n, 112, 112, [i, c] { return iconButton(i, 112, c); }});
    }
    return j;
}

}  // namespace

const std::vector<std::string>& uiSpriteNames() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& j : jobs()) n.push_back(j.name);
        return n;
    }();
    return names;
}

void loadUiSprites() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    // The size goes along with the painting function, so it is known before anything is painted;
    // the two must agree in the table.
    for (auto& j : jobs()) eng::Sprites::define(j.name, j.width, j.height, j.draw, kPixelsPerUnit);
}

}  // namespace art
