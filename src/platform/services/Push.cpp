// SPDX-License-Identifier: MIT
#include "Push.h"
#include <nlohmann/json.hpp>
#include <random>
#include "../core/Engine.h"
#include "../core/Log.h"
#include "../core/OutsideText.h"
#include "Outbox.h"
#include "ServiceThread.h"

namespace eng {

namespace {

// Simulates push messages for a single listener. listen, stopListening and inject run on the main
// thread; what they send goes through deliver, which takes it over the service thread and posts it
// back, so a listener is not called from inside listen or inject. Each change of listener raises
// the generation, and an answer carrying an older one is dropped.
Push::Listener g_listener;
uint64_t g_listenerGeneration = 0;  // answers meant for a listener that has gone are dropped
std::string g_token;

std::string refusal(const PushMessage& m) {
    // Exactly kMaxDataEntries entries still pass. The first problem found is the one reported.
    if (m.data.size() > Push::kMaxDataEntries)
        return "more than " + std::to_string(Push::kMaxDataEntries) + " data entries";
    for (const auto* text : {&m.from, &m.title, &m.body})
        if (auto why = checkValue(*text); !why.empty()) return why;
    for (const auto& [k, v] : m.data) {
        if (auto why = checkKey(k); !why.empty()) return why;
        if (auto why = checkValue(v); !why.empty()) return why;
    }
    return {};
}

// Hands `fn` to the current listener on the main thread, unless the listener changes first.
void deliver(std::function<void(const Push::Listener&)> fn) {
    const uint64_t generation = g_listenerGeneration;
    // The generation is compared in the posted call, right before use: a message sent under 2 is
    // dropped if listen or stopListening has made it 3 by then.
    ServiceThread::after(0, [fn = std::move(fn), generation] {
        Engine::get().post([fn, generation] {
            if (generation == g_listenerGeneration) fn(g_listener);
        });
    });
}

}  // namespace

std::string PushMessage::describe() const {
    return nlohmann::json{{"from", from}, {"title", title}, {"body", body}, {"data", data}}.dump();
}

const std::string& Push::token() {
    // Made once and kept until clear, so later listeners get the same token. "sim-" and 24 hex
    // digits take 29 bytes with the terminator, well within buf.
    if (g_token.empty()) {
        std::random_device rd;
        char buf[40];
        std::snprintf(buf, sizeof buf, "sim-%08x%08x%08x", rd(), rd(), rd());
        g_token = buf;
    }
    return g_token;
}

void Push::listen(Listener listener) {
    g_listener = std::move(listener);
    // Raised before deliver reads it; otherwise the new listener's own token would be dropped as
    // stale.
    ++g_listenerGeneration;
    const std::string t = token();
    deliver([t](const Listener& l) {
        if (l.token) l.token(t);
    });
}

void Push::stopListening() {
    g_listener = {};
    ++g_listenerGeneration;
}

void Push::subscribe(const std::string& topic) { Outbox::record({{"kind", "subscribe"}, {"topic", topic}}); }

bool Push::inject(const PushMessage& m) {
    if (auto why = refusal(m); !why.empty()) {
        Log::warning("Push message refused: " + why);
        return false;
    }
    deliver([m](const Listener& l) {
        if (l.message) l.message(m);
    });
    // True means accepted, not received: without a message callback the text is dropped quietly.
    return true;
}

void Push::clear() {
    stopListening();
    g_token.clear();
}

}  // namespace eng
