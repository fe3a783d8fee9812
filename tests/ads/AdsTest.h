// SPDX-License-Identifier: MIT
#pragma once
// The ads on the real screens: presses go through the pointer at the drawn position, so an ad
// over a control takes the finger the way it would take a player's.
#include <algorithm>
#include <string>
#include <vector>
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "platform/core/Json.h"
#include "platform/input/Pointer.h"
#include "platform/services/Outbox.h"
#include "platform/services/ads/AdNetwork.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "support/GameTest.h"

namespace ads_test {

using eng::AdFormat;
using eng::AdNetwork;
using Json = nlohmann::json;

class AdsTest : public testing_support::GameTest {
protected:
    using GameTest::logged;
    // Finger down at the object's drawn centre in one frame, up in the next.
    void press(eng::GameObject& o) {
        const eng::Vec2 at = eng::Pointer::screenCentre(o);
        engine().input.queuePointer(true, at);
        step();
        engine().input.queuePointer(false, at);
        step();
    }
    void press(const std::string& name) { press(obj(name)); }

    // Requests of one kind made so far, optionally of one network and format.
    static std::vector<Json> requests(const std::string& kind, const std::string& network = "",
                                      const std::string& format = "") {
        std::vector<Json> out;
        for (const Json& r : eng::Outbox::all())
            if (r.value("kind", "") == kind && (network.empty() || r.value("network", "") == network) &&
                (format.empty() || r.value("format", "") == format))
                out.push_back(r);
        return out;
    }
    static size_t count(const std::string& kind, const std::string& network, const std::string& format) {
        return requests(kind, network, format).size();
    }
    // How many times `suffix` was logged in `scene`.
    long logged(const std::string& scene, const std::string& suffix) {
        auto all = eventsIn(scene);
        return std::count(all.begin(), all.end(), suffix);
    }
    static void flags(const std::string& pop, const std::string& intStatus) {
        saved::PopStatus.set(pop);
        saved::IntStatus.set(intStatus);
    }
    static void counters(int ludo, int snake) {
        saved::GameStartLudo.set(ludo);
        saved::GameStartSnake.set(snake);
    }
    static void fill(const char* network, AdFormat f, bool on, double latency = AdNetwork::kDefaultLatency) {
        AdNetwork::byName(network)->configure(f, on, latency);
    }
    AdManager& ads() { return *AdManager::current(); }
    float clockScale() { return engine().clock.timeScale; }
};

}  // namespace ads_test
