// SPDX-License-Identifier: MIT
#pragma once
// A simulated ad network. Two exist: the primary one (interstitial, appOpen, banner, rect, native)
// and the mediation one (interstitial, banner). Every request is answered on a service thread
// after the configured latency (fill or no fill), and the answer runs on the main thread.
// Full-screen ads are drawn as labelled test ads with a close button; banners and rectangles as
// labelled strips and boxes where they were asked for.
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "../../core/Fields.h"
#include "AdTypes.h"

namespace eng {

class AdNetwork;
class GameObject;

// A handle on one requested ad; empty (false) when there is none or it has been destroyed.
class Ad {
public:
    Ad() = default;
    explicit operator bool() const;
    // Finished loading and not shown yet.
    bool loaded() const;
    AdState state() const;
    AdFormat format() const;
    std::string unit() const;
    // The assets of a loaded native ad, else null.
    const NativeAssets* native() const;
    void show();
    void hide();     // banners and rectangles
    void destroy();  // the handle becomes empty
    // Native ads: the view that shows `part` ("headline", "body", "advertiser", "callToAction",
    // "adChoices"); a press on it counts as a click on the ad.
    void registerView(const std::string& part, GameObject& view);
    bool operator==(const Ad& o) const { return net_ == o.net_ && id_ == o.id_; }

private:
    friend class AdNetwork;
    Ad(AdNetwork* net, uint64_t id) : net_(net), id_(id) {}
    AdNetwork* net_ = nullptr;
    uint64_t id_ = 0;
};

// The inspector shows an ad as {format, unit, state}, or null.
void fieldValue(Fields& f, const Ad& ad);
// An ad size as [width, height].
void fieldValue(Fields& f, const AdSize& size);

class AdNetwork {
public:
    static AdNetwork& primary();
    static AdNetwork& mediation();
    // "primary" or "mediation"; null for anything else.
    static AdNetwork* byName(const std::string& name);

    const std::string& name() const { return name_; }
    bool supports(AdFormat f) const;

    void setSdkKey(const std::string& key);
    // `done` runs on the main thread once the network is ready.
    void init(std::function<void()> done = {});
    // Starts loading an ad; `placement` matters for banners and rectangles. An unsupported format
    // is logged and gives an empty handle.
    Ad request(AdFormat format, const std::string& unit, const std::map<std::string, std::string>& extras,
               AdCallbacks callbacks, AdPlacement placement = {});

    // How the network answers requests of this format from now on. False for a format it lacks.
    bool configure(AdFormat format, bool fill, std::optional<double> latency = std::nullopt);
    static constexpr double kDefaultLatency = 0.5;

    // Closes the full-screen ad on screen, as its close button does; false when there is none.
    static bool closeFullScreenAd();
    static bool fullScreenOnScreen();
    // Forgets every ad, view and setting of both networks.
    static void resetAll();

private:
    friend class Ad;
    struct Entry;
    struct Answer;
    AdNetwork(std::string name, std::vector<AdFormat> formats);
    ~AdNetwork();
    Entry* find(uint64_t id);
    const Entry* find(uint64_t id) const;
    void show(uint64_t id);
    void hide(uint64_t id);
    void destroy(uint64_t id);
    void registerView(uint64_t id, const std::string& part, GameObject& view);
    void close(uint64_t id);
    // Runs `onMain` on the main thread after `delay`, by way of a service thread.
    void answer(double delay, std::function<void()> onMain);
    void refreshView(uint64_t id);
    void dropView(Entry& e);
    void recordRequest(const char* kind, const Entry& e) const;
    void reset();

    std::string name_;
    std::vector<AdFormat> formats_;
    std::string sdkKey_;
    std::map<AdFormat, std::pair<bool, double>> config_;  // fill, latency
    std::map<uint64_t, std::unique_ptr<Entry>> ads_;
    uint64_t generation_ = 0;  // answers of an earlier reset are dropped
};

}  // namespace eng
