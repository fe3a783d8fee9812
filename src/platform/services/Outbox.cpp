// SPDX-License-Identifier: MIT
#include "Outbox.h"
#include "../core/Engine.h"
#include "../core/Json.h"
#include "../core/Recorder.h"

namespace eng {

namespace {
// Keeps the platform requests as JSON in a recorder owned by the engine rather than in a global,
// and hands the engine's recordLimit to the recorder with each new entry.
struct Requests : Recorder<nlohmann::json> {};
Requests& requests() { return Engine::get().own<Requests>(); }
}  // namespace

void Outbox::record(nlohmann::json request) { requests().add(std::move(request), Engine::get().recordLimit); }

std::vector<nlohmann::json> Outbox::take() { return requests().take(); }

const std::deque<nlohmann::json>& Outbox::all() { return requests().entries(); }

void Outbox::clear() { requests() = {}; }

}  // namespace eng
