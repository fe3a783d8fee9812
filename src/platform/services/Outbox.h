// SPDX-License-Identifier: MIT
#pragma once
// Every request the game makes of the platform (URLs, toasts, shares, notifications, ads,
// analytics, push), in order, for automation's `outbox` and for tests.
#include <deque>
#include <vector>
#include "../core/JsonFwd.h"

namespace eng {

class Outbox {
public:
    // `request` holds "kind" and its data. Main thread only.
    static void record(nlohmann::json request);
    // Requests since the last take; they are dropped.
    static std::vector<nlohmann::json> take();
    static const std::deque<nlohmann::json>& all();  // kept since the last take or clear
    static void clear();
};

}  // namespace eng
