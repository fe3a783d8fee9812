// SPDX-License-Identifier: MIT
#pragma once
// The statistics page: for the game shown, what the kept matches add up to and the last twenty
// of them; a match in the list opens as its record.
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace eng {
class UIText;
}

class MatchStatsPage : public eng::Behaviour<MatchStatsPage> {
    COMPONENT(MatchStatsPage)
public:
    std::string game = "ludo";
    eng::UIText* heading = nullptr;
    std::vector<eng::UIText*> summary;       // the totals, a line each
    std::vector<eng::GameObject*> matches;   // the last twenty, newest first: OpenMatch1 ...
    eng::GameObject* recordPanel = nullptr;  // one match's record
    std::vector<eng::UIText*> recordLines;
    FIELDS(game, heading, summary, matches, recordPanel, recordLines)
    OPS(ShowLudo, ShowSnakes, CloseRecord)

    void start() override;
    void ShowLudo();
    void ShowSnakes();
    // The `i`th match of the list (from 1) as its record.
    void OpenMatch(int i);
    void CloseRecord();

private:
    void fill();
    std::vector<int64_t> shown_;  // the numbers of the listed matches
};
