// SPDX-License-Identifier: MIT
#include "AdNotifications.h"
#include <chrono>
#include <ctime>
#include "ads/AdInfo.h"
#include "audio/RegisteredInstance.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LaunchData.h"
#include "settings/GameSettings.h"
#include "settings/SceneNames.h"

namespace {

// A local date and time in the platform's usual text form, `ahead` seconds from now.
std::string localTime(std::time_t ahead = 0) {
    // Adding ahead directly relies on time_t counting whole seconds, as it does on POSIX systems.
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) + ahead;
    std::tm local{};
    localtime_r(&t, &local);
    char buf[64];
    // With a four-digit year the text is 19 characters, well within buf.
    std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &local);
    return buf;
}

// A missing sprite gives an empty name instead of a null dereference.
std::string nameOf(const eng::SpritePtr& s) { return s ? s->name : ""; }

}  // namespace

// A copy that loses to the registered one stops here, before it makes a random source or registers
// the static field.
void AdNotifications::awake() {
    if (!audio::keepFirstInstance(live, *this)) return;
    colours_ = eng::RandomSource::make("AdNotifications");
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) { f("ParamKeyId", ParamKeyId); });
}

// SendIcon runs before LogNotificationParams because it switches ParamKeyId to the key that its
// notification and later ones carry; the launch parameters are then looked up under that same key.
void AdNotifications::start() {
    if (live != this) return;
    if (channelIdInputField) channelIdInputField->text = "default_channel_id";
    SendIcon();
    LogNotificationParams();
}

void AdNotifications::onApplicationPause(bool paused) {
    // Only the move to the background posts; a call with paused false does nothing.
    if (paused && live == this) SendSubText();
}

void AdNotifications::onDestroy() { audio::releaseInstance(live, *this); }

std::string AdNotifications::channelId() const {
    return channelIdInputField ? channelIdInputField->text : "default_channel_id";
}

// Creates the channel under the id from channelId and keeps that id in lastChannelId, which base
// then puts on the notification. With channel support it runs for each notification built, so an
// edited id takes effect on the next one.
void AdNotifications::CreateNotificationChannel() {
    eng::NotificationChannel c;
    c.id = channelId();
    c.name = "General";
    c.importance = "low";
    c.description = "Ludo Game";
    c.vibrationPattern = {0, 400, 1000, 600, 1000, 800, 1000, 1000};
    c.bypassDnd = true;
    c.showBadge = true;
    c.enableLights = true;
    c.lightColor = {1, 0, 0, 1};
    c.enableVibration = true;
    c.lockScreenVisibility = "public";
    eng::Notifications::createChannel(c);
    if (const eng::NotificationChannel* made = eng::Notifications::channel(c.id))
        eng::Log::info("Channel created: " + made->describe());
    lastChannelId = c.id;
}

// Builds what the styles share: channel, small icon, colour and the two parameters returned on a
// tap. The channel is created before n.channel is set, since lastChannelId is filled in by that
// call. Without channel support both steps are skipped.
eng::Notification AdNotifications::base() {
    if (eng::Notifications::channelsSupported()) CreateNotificationChannel();
    eng::Notification n;
    if (eng::Notifications::channelsSupported()) n.channel = lastChannelId;
    n.smallIcon = "notify_icon_small";
    n.color = {colours_.range(0.f, 1.f), colours_.range(0.f, 1.f), colours_.range(0.f, 1.f), 1};
    n.params[ParamKeyId] = "id: " + std::to_string(notificationId);
    n.params[ParamKeyDate] = "date: " + localTime();
    return n;
}

void AdNotifications::Notify(const eng::Notification& n) {
    // Raised before posting, so a counter at 0 gives the first post id 1.
    ++notificationId;
    eng::Notifications::post(n, notificationId);
}

void AdNotifications::SendIcon() {
    ParamKeyId = "OpenLudo";
    eng::Notification n = base();
    n.title = "Icon!";
    // A notification shade shows the text line; without one the post reads empty there.
    n.text = "Tap to play Ludo!";
    n.largeIcon = nameOf(iconSprite);
    n.bigText = kLorem;
    Notify(n);
}

void AdNotifications::SendSubText() {
    eng::Notification n = base();
    n.title = "Snakes & Ladders";
    n.text = "Tap to Resume!";
    n.subText = "Paused.. ";
    n.showChronometer = true;
    n.largeIcon = nameOf(iconSprite);
    Notify(n);
}

void AdNotifications::SendBigPicture() {
    // Raised first, so the id parameter and the post id are the same number.
    ++notificationId;
    eng::Notification n = base();
    n.title = "Hello";
    n.text = "Notification Text";
    n.bigTitle = "Let's play Ludo!";
    n.summary = "Tap to Open!";
    n.largeIcon = nameOf(iconSprite);
    n.bigPicture = nameOf(bigPictureSprite);
    constexpr int kAhead = 5;
    // Posts directly, because Notify would raise the counter again. From 3, the counter goes to 4,
    // base writes "id: 4" and the post uses 4.
    eng::Notifications::post(n, notificationId, kAhead);
    eng::Log::info("Scheduled time is " + localTime(kAhead) + " with id: " + std::to_string(notificationId));
}

void AdNotifications::SendBigText() {
    eng::Notification n = base();
    n.title = "Big text!";
    n.bigText = kLorem;
    Notify(n);
}

void AdNotifications::SendButton() {
    // Below level 20 the method ends before base, so no channel is created and the counter stays
    // put.
    if (eng::Notifications::apiLevel() < 20) return;
    eng::Notification n = base();
    n.title = "Share Review!";
    n.bigText = "Your review is important! It help us to make better game.";
    n.largeIcon = nameOf(iconSprite);
    n.actions.push_back({"Rate Now!", "notify_icon_small", settings::game().AppStoreURL});
    Notify(n);
}

void AdNotifications::OpenScene() { eng::engine().loadScene(scene::GAME_Snake); }

void AdNotifications::CancelAll() { eng::Notifications::cancelAll(); }

// Uses the id channelId gives now, which may differ from lastChannelId if the field changed since
// the last notification.
void AdNotifications::OpenChannelSettings() {
    if (!eng::Notifications::channelsSupported()) {
        eng::Log::info("Notification channels not supported!");
        return;
    }
    eng::Notifications::openChannelSettings(channelId());
}

// Sends one of two events per call, depending on whether a notification opened the app; the
// parameter text goes only to the log.
void AdNotifications::LogNotificationParams() {
    if (eng::LaunchData::openedByNotification()) {
        eng::Log::info(
            "App was opened via notification with parameters: " + eng::LaunchData::notificationParam(ParamKeyId) +
            ", " + eng::LaunchData::notificationParam(ParamKeyDate));
        AdInfo::CustomEvent("_Notification_Open");
    } else {
        AdInfo::CustomEvent("_Notification_Not");
    }
}
