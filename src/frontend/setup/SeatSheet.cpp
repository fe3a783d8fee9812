// SPDX-License-Identifier: MIT
#include "SeatSheet.h"
#include "MainManager.h"
#include "frontend/SetupArt.h"
#include "platform/render/Sprite.h"

namespace {

// Reference pixels of the seat page. A cell runs from the top of the seat number's tab to the
// foot of the computer toggle.
constexpr float kColumn = 130;  // a seat's distance from the middle
constexpr float kRowPitch = 136;
constexpr float kCellTop = 56, kCellHeight = 134;
constexpr float kToggleDrop = 62;               // the toggle below its seat's centre
constexpr float kPadTop = 14, kPadBottom = 40;  // the foot holds the hint
constexpr float kMiddle = -47;                  // halfway between the count box and NEXT
constexpr int kWidth = 510;

}  // namespace

void SeatSheet::lateUpdate() {
    MainManager* mm = MainManager::current();
    if (!mm) return;
    const int seats = mm->PlayerCount() + 1;
    if (seats == laidOut_) return;
    laidOut_ = seats;

    const int rows = (seats + 1) / 2;
    const float height = float(rows - 1) * kRowPitch + kCellHeight + kPadTop + kPadBottom;
    eng::GameObject& sheet = gameObject();
    sheet.localPosition.y = kMiddle;
    sheet.size = {float(kWidth), height};
    if (auto* img = sheet.get<eng::UIImage>())
        img->sprite = eng::Sprites::get(frontend::sheetSprite(kWidth, int(height)));
    if (eng::GameObject* hint = sheet.child("Hint")) hint->localPosition.y = -height / 2 + kPadBottom / 2 + 2;

    const float firstRow = kMiddle + height / 2 - kPadTop - kCellTop;
    for (int i = 0; i < seats && i < int(mm->_playersBack.size()); ++i) {
        const bool alone = i == seats - 1 && seats % 2 == 1;
        const eng::Vec3 at{alone ? 0 : (i % 2 == 0 ? -kColumn : kColumn), firstRow - kRowPitch * float(i / 2), 0};
        if (eng::UIImage* back = mm->_playersBack[size_t(i)]) back->gameObject().localPosition = at;
        if (i < int(mm->_playersAiGObj.size()) && mm->_playersAiGObj[size_t(i)])
            mm->_playersAiGObj[size_t(i)]->localPosition = {at.x, at.y - kToggleDrop, 0};
    }
}
