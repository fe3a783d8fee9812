#pragma once
// Every request the game makes of the platform (URLs, toasts, shares, notifications, ads,
// analytics, push), in order, for automation's `outbox` and for tests.
#include <nlohmann/json.hpp>
#include <vector>

namespace eng {

class Outbox {
public:
    // `request` holds "kind" and its data. Main thread only.
    static void record(nlohmann::json request);
    // Requests since the last take.
    static std::vector<nlohmann::json> take();
    static const std::vector<nlohmann::json>& all();
    static void clear();
};

}  // namespace eng
