// SPDX-License-Identifier: MIT
#pragma once
// Local notifications: channels, posting now or after a delay, cancelling all. On the desktop a
// posted notification shows as a small banner over the game for three seconds.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "../core/Math.h"

namespace eng {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string importance = "default";  // "none", "min", "low", "default", "high"
    std::string description;
    std::vector<long> vibrationPattern;  // milliseconds, alternately off and on
    bool bypassDnd = false, showBadge = true, enableLights = false, enableVibration = false;
    Color lightColor;
    std::string lockScreenVisibility = "public";
    // The channel's text form, for diagnostics.
    std::string describe() const;
};

struct NotificationAction {
    std::string title;
    std::string icon;
    std::string url;  // opened when the action is pressed
};

struct Notification {
    std::string channel;  // empty: none
    std::string title, text, subText;
    std::string bigText;                        // big-text style
    std::string bigTitle, summary, bigPicture;  // big-picture style (a sprite name)
    std::string smallIcon, largeIcon;           // resource / sprite names
    Color color;
    bool showChronometer = false;
    std::vector<NotificationAction> actions;
    std::map<std::string, std::string> params;  // returned with the launch when tapped
};

class Notifications {
public:
    static constexpr float kBannerSeconds = 3;
    // The desktop banner's root object: the phone's own, never part of a photo of the game.
    static constexpr const char* kBannerRoot = "__notification__";

    // Draws a posted notification when it falls due; the recording one (the default) draws nothing.
    struct View {
        virtual ~View() = default;
        virtual void show(const Notification& n) = 0;
    };
    static void use(std::unique_ptr<View> view);

    static bool channelsSupported() { return true; }
    static int apiLevel() { return 33; }
    static void createChannel(const NotificationChannel& channel);
    static const NotificationChannel* channel(const std::string& id);
    // Posts under `id` now (`at` empty) or `at` seconds from now.
    static void post(const Notification& n, int id, std::optional<double> at = std::nullopt);
    static void cancelAll();
    static void openChannelSettings(const std::string& id);
    static void clear();
};

// The desktop view: a banner at the top of the screen.
std::unique_ptr<Notifications::View> makeNotificationBanner();

}  // namespace eng
