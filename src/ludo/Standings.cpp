// SPDX-License-Identifier: MIT
#include "Standings.h"
#include <algorithm>
#include <string>
#include "Families.h"
#include "GameManager.h"
#include "SeatSettings.h"
#include "platform/render/Sprite.h"
#include "platform/render/UI.h"

namespace {
// Fills a panel's rows each time it is enabled. The manager's finishing order comes first, then,
// when the panel lists everyone, the colours still playing in turn order. The index in that one
// list picks the row, so list order is display order. Rows beyond the list are switched off, and a
// missing row, child or component is passed over.
const char* const kPlace[] = {"1st", "2nd", "3rd"};

void setText(eng::GameObject& row, const char* child, const std::string& text) {
    if (eng::GameObject* o = row.child(child))
        if (auto* t = o->get<eng::UIText>()) t->text = text;
}

}  // namespace

void Standings::onEnable() {
    if (!gm) return;
    struct Line {
        int colour;
        bool finished;
    };
    std::vector<Line> lines;
    for (int c : gm->finishOrder()) lines.push_back({c, true});
    // A colour already listed as finished is skipped here, so it gets one line.
    if (everyone)
        for (int c : ludo::turnOrder(GameManager::players()))
            if (std::none_of(lines.begin(), lines.end(), [c](const Line& l) { return l.colour == c; }))
                lines.push_back({c, false});
    const auto name = [](int c) { return ludo::seatName(c, ludo::kColourName[c]); };
    if (headline) {
        eng::setFittingText(*headline, lines.empty() ? "" : name(lines[0].colour) + " wins!", headlineSize_);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        eng::GameObject* row = rows[i];
        if (!row) continue;
        row->setActive(i < lines.size());
        if (i >= lines.size()) continue;
        const Line& l = lines[i];
        // Only finished colours in the first three rows get a numbered place. With one of four
        // colours home, the rows read 1st, Last, Last, Last.
        setText(*row, "Place", l.finished && i < 3 ? kPlace[i] : "Last");
        if (eng::GameObject* o = row->child("Name"))
            if (auto* t = o->get<eng::UIText>()) {
                eng::setFittingText(*t, name(l.colour), nameSize_);
            }
        if (eng::GameObject* t = row->child("Token"))
            if (auto* img = t->get<eng::UIImage>())
                img->sprite = eng::Sprites::get("ludo/token_" + std::string(ludo::kColourLower[l.colour]));
    }
}
