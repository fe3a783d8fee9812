// SPDX-License-Identifier: MIT
#include "Notifications.h"
#include "../core/Engine.h"
#include "../core/Json.h"
#include "../core/Log.h"
#include "DesktopNotifier.h"
#include "Outbox.h"
#include "Overlay.h"
#include "ServiceThread.h"
#include "Url.h"

namespace eng {

namespace {

// Records each posted notification in the outbox, then shows it through the installed view, at
// once or after a delay. A delayed one goes through ServiceThread and back to the main thread with
// Engine::post, carrying the generation it was posted under. cancelAll and clear raise the
// generation, so waiting banners are dropped when due without anyone having to find their jobs.
// With no view installed, the record is all that happens. The banner view also hands the text to
// the desktop's notification server.
std::unique_ptr<Notifications::View> g_view;
std::map<std::string, NotificationChannel> g_channels;
// Scheduled banners of an earlier cancelAll (or reset) are dropped when they fall due.
uint64_t g_generation = 0;

class NotificationBanner : public Notifications::View {
public:
    void show(const Notification& n) override {
        // One banner at a time: a new one replaces the old whatever its id, and gets its own full
        // three seconds.
        if (GameObject* old = Engine::get().find(Notifications::kBannerRoot)) Engine::get().destroy(old);
        GameObject& root = overlay::canvas(Notifications::kBannerRoot, 1100);
        root.add<overlay::Expires>().seconds = Notifications::kBannerSeconds;
        const bool withActions = !n.actions.empty();
        const float h = withActions ? 150.f : 100.f;
        // The centre follows the height so that the top edge stays put: 432 - 16 - 50 = 366 for a
        // height of 100 and 341 for 150, both with the top at 416.
        GameObject& banner = overlay::panel(root, "Banner", {0, 432 - 16 - h / 2, 0}, {508, h}, overlay::kInk, false);
        overlay::label(banner, "Title", n.title, {0, h / 2 - 26, 0}, {480, 30}, 24, overlay::kPaper);
        const std::string& body = n.text.empty() ? n.bigText : n.text;
        postToDesktop(n.title, body);
        overlay::label(banner, "Text", body, {0, h / 2 - 62, 0}, {480, 36}, 18, {0.85f, 0.85f, 0.9f, 1});
        float x = -150;
        for (const auto& a : n.actions) {
            // The press comes after show has returned, so the handler needs its own copy of the
            // URL.
            const std::string url = a.url;
            overlay::button(banner, a.title, a.title, {x, -h / 2 + 28, 0}, {180, 40}, {0.24f, 0.55f, 0.91f, 1}, [url] {
                if (!url.empty()) Url::open(url);
            });
            x += 200;
        }
    }
};

}  // namespace

std::string NotificationChannel::describe() const {
    return "NotificationChannel{id=" + id + ", name=" + name + ", importance=" + importance +
           ", description=" + description + "}";
}

void Notifications::use(std::unique_ptr<View> view) { g_view = std::move(view); }

void Notifications::createChannel(const NotificationChannel& c) {
    Outbox::record({{"kind", "channel"},
                    {"id", c.id},
                    {"name", c.name},
                    {"importance", c.importance},
                    {"description", c.description}});
    g_channels[c.id] = c;
}

// The pointer leads into the map: creating the same id again changes what it shows, and clear
// leaves it dangling.
const NotificationChannel* Notifications::channel(const std::string& id) {
    auto it = g_channels.find(id);
    return it == g_channels.end() ? nullptr : &it->second;
}

void Notifications::post(const Notification& n, int id, std::optional<double> at) {
    Outbox::record({{"kind", "notification"},
                    {"id", id},
                    {"channel", n.channel},
                    {"title", n.title},
                    {"text", n.text},
                    {"at", at ? nlohmann::json(*at) : nlohmann::json(nullptr)},
                    {"params", n.params}});
    if (!g_view) return;
    if (!at || *at <= 0) {
        g_view->show(n);
        return;
    }
    // The system delivers it later; the banner appears on the main thread when it does.
    const uint64_t generation = g_generation;
    // The job runs off the main thread, so it only posts; the view and the generation are read in
    // the inner call. Posted under generation 4 and cancelled since, it finds 5 and shows nothing.
    ServiceThread::after(*at, [n, generation] {
        Engine::get().post([n, generation] {
            if (generation == g_generation && g_view) g_view->show(n);
        });
    });
}

void Notifications::cancelAll() {
    Outbox::record({{"kind", "cancelAllNotifications"}});
    ++g_generation;
    if (GameObject* o = Engine::get().find(Notifications::kBannerRoot)) Engine::get().destroy(o);
}

void Notifications::openChannelSettings(const std::string& id) {
    Log::info("Notification settings of channel '" + id + "' belong to the system; nothing to open here");
}

void Notifications::clear() {
    g_channels.clear();
    ++g_generation;
}

std::unique_ptr<Notifications::View> makeNotificationBanner() { return std::make_unique<NotificationBanner>(); }

}  // namespace eng
