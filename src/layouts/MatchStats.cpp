// SPDX-License-Identifier: MIT
// The statistics page, from the home screen: a game's totals, its last twenty matches, and one
// match's record over them.
#include "Kit.h"
#include "audio/SoundSets.h"
#include "frontend/FrontendArt.h"
#include "frontend/flow/BackAndroid.h"
#include "frontend/stats/MatchStatsPage.h"
#include "platform/art/Palette.h"
#include "platform/core/Engine.h"
#include "platform/render/UI.h"
#include "settings/SceneNames.h"

namespace layouts {

namespace {

using art::Palette;
using eng::GameObject;

// Builds the statistics screen as empty text lines and rows, and hands pointers to them to one
// MatchStatsPage, which the buttons call back into. The page component is created first because
// the button actions capture it by reference. The summary, match and record lists are filled top
// to bottom, so an index in a list is also a place on the screen.
constexpr int kSummaryLines = 5;
// Rows are 23 apart from y = 62, so the twentieth lands at 62 - 23 * 19 = -375, inside the panel's
// lower edge at -420. More rows need a smaller step.
constexpr int kListed = 20;
constexpr int kRecordLines = 16;

// Starts with no text and a box 8 taller than the font size; the caller sets the words or passes
// the pointer to the page.
eng::UIText& line(GameObject& parent, const std::string& name, float y, int size, eng::Color color) {
    auto& t = kit::text(parent, name, "", {0, y, 0}, {500, float(size) + 8}, size, color);
    t.shadow = false;
    return t;
}

}  // namespace

void MatchStats() {
    kit::camera(Palette::backdropBottom);
    audio::addSingletons();
    kit::sprite(nullptr, "Background", frontend::sprite::kHomeBackground, {0, 0, 0}, -100, 6.25f);
    GameObject& root = kit::node(nullptr, "StatsPage");
    auto& page = root.add<MatchStatsPage>();
    kit::node(nullptr, "BackAndroid").add<BackAndroid>().ParentLeveleName = scene::Splash_HOME;

    GameObject& canvas = kit::canvas("Canvas");
    kit::image(canvas, "Panel", frontend::sprite::kPanelTall, {0, -20, 0}, {520, 800});
    // Dark on the light sky, as the other screens' titles.
    auto& title = kit::text(canvas, "Title", "STATISTICS", {0, 392, 0}, {340, 60}, 34, Palette::ink);
    title.bold = true;
    title.shadow = false;
    kit::button(canvas, scene::Splash_HOME, "ui/icon_home", {-215, 392, 0}, {70, 70}, "",
                [] { eng::engine().loadScene(scene::Splash_HOME); });
    kit::button(
        canvas, "ShowLudo", "ui/button_green", {-115, 320, 0}, {200, 62}, "Ludo", [&page] { page.ShowLudo(); }, 24);
    kit::button(
        canvas, "ShowSnakes", "ui/button_blue", {115, 320, 0}, {200, 62}, "Snakes & Ladders",
        [&page] { page.ShowSnakes(); }, 17);
    auto& heading = line(canvas, "Heading", 262, 26, Palette::ink);
    heading.bold = true;
    page.heading = &heading;
    for (int i = 0; i < kSummaryLines; ++i)
        page.summary.push_back(
            &line(canvas, "Summary" + std::to_string(i + 1), 230.f - 26.f * float(i), 18, Palette::inkSoft));
    auto& last = line(canvas, "LastMatches", 94, 22, Palette::ink);
    last.text = "Last matches";
    last.bold = true;
    for (int i = 0; i < kListed; ++i) {
        // The row index is captured by value and passed on counting from 1, so the top row, i = 0,
        // opens match 1.
        GameObject& row = kit::button(canvas, "OpenMatch" + std::to_string(i + 1), "", {0, 62.f - 23.f * float(i), 0},
                                      {470, 21}, "", [&page, i] { page.OpenMatch(i + 1); });
        // Even rows get a faint white band and odd ones are fully transparent, which stripes the
        // list while each row keeps its button.
        row.get<eng::UIImage>()->color = {1, 1, 1, i % 2 ? 0.f : 0.12f};
        // button() got no caption and so made no label; this child takes the name "Text" in its
        // place.
        line(row, "Text", 0, 16, Palette::ink);
        page.matches.push_back(&row);
    }

    // One match's record, over the list.
    GameObject& record = kit::node(&canvas, "MatchRecord");
    kit::dimmer(record, "Shade", 0.6f);
    kit::image(record, "Panel", frontend::sprite::kPanelTall, {0, 0, 0}, {520, 640});
    // The first line is larger and darker, as a heading. The sixteenth sits at 250 - 30 * 15 =
    // -200, within the 640-tall panel.
    for (int i = 0; i < kRecordLines; ++i)
        page.recordLines.push_back(&line(record, "Line" + std::to_string(i + 1), 250.f - 30.f * float(i),
                                         i == 0 ? 20 : 17, i == 0 ? Palette::ink : Palette::inkSoft));
    kit::button(record, "CloseRecord", "ui/icon_close", {215, 285, 0}, {64, 64}, "", [&page] { page.CloseRecord(); });
    page.recordPanel = &record;
    // Hidden last, once its children exist; page.recordPanel is the handle for showing it.
    record.setActive(false);
}

}  // namespace layouts
