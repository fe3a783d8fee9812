#include "UiSprites.h"
#include <algorithm>
#include <functional>
#include "../render/Sprite.h"
#include "Shapes.h"

namespace art {

namespace {

struct Job {
    std::string name;
    std::function<Image()> draw;
};

std::vector<Job> jobs() {
    std::vector<Job> j = {
        {"ui/bg_menu", [] { return menuBackground(540, 864); }},
        {"ui/panel", [] { return panel(460, 520); }},
        {"ui/button_green", [] { return button(260, 96, Palette::play); }},
        {"ui/button_blue", [] { return button(260, 96, Palette::accent); }},
        {"ui/button_orange", [] { return button(260, 96, Palette::orange); }},
        {"ui/button_red", [] { return button(260, 96, Palette::close); }},
        {"ui/circle_white",
         [] {
             Image img(128, 128);
             Painter p(img);
             p.draw(circle(p.centre(), 63), Palette::white);
             return img;
         }},
        {"ui/white", [] { return Image(8, 8, 0xFFFFFFFFu); }},
        {"ui/star", [] { return star(128); }},
        // Deep blue: the pager's arrows sit on the light panel.
        {"ui/arrow_left", [] { return arrowLeft(96, hex(0x1F5FA8)); }},
        {"ui/arrow_right", [] { return arrowRight(96, hex(0x1F5FA8)); }},
        {"ui/bar_bg", [] { return barBackground(400, 40); }},
        {"ui/bar_fill", [] { return barFill(400, 40); }},
        {"ui/highlight_ring", [] { return highlightRing(128); }},
        {"ui/crown", [] { return crown(160); }},
    };
    for (int f = 1; f <= 6; ++f) j.push_back({"ui/dice" + std::to_string(f), [f] { return dice(f, 128); }});
    const std::pair<const char*, std::pair<Icon, Color>> icons[] = {
        {"pause", {Icon::Pause, Palette::accent}},     {"play", {Icon::Play, Palette::play}},
        {"home", {Icon::Home, Palette::orange}},       {"retry", {Icon::Retry, Palette::accent}},
        {"sound_on", {Icon::SoundOn, Palette::accent}}, {"sound_off", {Icon::SoundOff, Palette::inkSoft}},
        {"music_on", {Icon::MusicOn, Palette::accent}}, {"music_off", {Icon::MusicOff, Palette::inkSoft}},
        {"share", {Icon::Share, Palette::play}},       {"rate", {Icon::Rate, Palette::orange}},
        {"exit", {Icon::Exit, Palette::close}},        {"close", {Icon::Close, Palette::close}},
    };
    for (auto& [n, ic] : icons) {
        Icon i = ic.first;
        Color c = ic.second;
        j.push_back({std::string("ui/icon_") + n, [i, c] { return iconButton(i, 112, c); }});
    }
    return j;
}

}  // namespace

const std::vector<std::string>& uiSpriteNames() {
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
    for (auto& j : jobs()) eng::Sprites::define(j.name, j.draw, kPixelsPerUnit);
}

}  // namespace art
