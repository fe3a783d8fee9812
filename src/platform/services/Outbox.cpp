#include "Outbox.h"

namespace eng {

namespace {
std::vector<nlohmann::json> g_requests;
size_t g_taken = 0;
}  // namespace

void Outbox::record(nlohmann::json request) { g_requests.push_back(std::move(request)); }

std::vector<nlohmann::json> Outbox::take() {
    std::vector<nlohmann::json> out(g_requests.begin() + static_cast<long>(g_taken), g_requests.end());
    g_taken = g_requests.size();
    return out;
}

const std::vector<nlohmann::json>& Outbox::all() { return g_requests; }

void Outbox::clear() {
    g_requests.clear();
    g_taken = 0;
}

}  // namespace eng
