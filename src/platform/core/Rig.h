// SPDX-License-Identifier: MIT
#pragma once
// Rigged dice: automation and tests queue the next values of a game's dice ("ludo",
// "snakes"); each roll takes the next one, and rolls are random again once the queue is empty.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "Engine.h"

namespace eng {

class Rig {
public:
    static void set(const std::string& game, const std::vector<int>& values) {
        auto& q = queues()[game];
        q.assign(values.begin(), values.end());
    }
    static std::optional<int> next(const std::string& game) {
        auto& q = queues()[game];
        if (q.empty()) return std::nullopt;
        int v = q.front();
        q.pop_front();
        return v;
    }
    static void clear() { queues().clear(); }

private:
    struct Queues : std::map<std::string, std::deque<int>> {};
    static Queues& queues() { return Engine::get().own<Queues>(); }
};

}  // namespace eng
