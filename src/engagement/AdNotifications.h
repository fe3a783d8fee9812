// SPDX-License-Identifier: MIT
#pragma once
// The game's local notifications: "Icon!" when it first starts, "Tap to Resume!" each time the
// app goes to the background, and the styles its buttons post. Every notification goes through
// one channel and carries an id and a date that come back when it is tapped. The first copy
// lives for the whole run, so the app leaving the foreground is noticed on every screen and a
// launch is reported once; a screen that carries another copy removes it.
#include <string>
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/UI.h"
#include "platform/services/Notifications.h"

class AdNotifications : public eng::Behaviour<AdNotifications> {
    COMPONENT(AdNotifications)
public:
    // Key of the id parameter: "ParamKeyId", then "OpenLudo" from the first SendIcon on.
    static inline std::string ParamKeyId = "ParamKeyId";
    static inline AdNotifications* live = nullptr;
    static constexpr const char* kLorem =
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt.";

    std::string ParamKeyDate = "ParamKeyDate";
    eng::UIText* channelIdInputField = nullptr;  // holds the channel id
    eng::SpritePtr iconSprite;
    eng::SpritePtr bigPictureSprite;
    int notificationId = 0;
    std::string lastChannelId;  // empty before the first channel
    FIELDS(ParamKeyDate, channelIdInputField, iconSprite, bigPictureSprite, notificationId, lastChannelId)

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    void SendIcon();
    void SendSubText();
    void SendBigPicture();
    void SendBigText();
    void SendButton();
    void OpenScene();
    void CancelAll();
    void OpenChannelSettings();
    void LogNotificationParams();
    OPS(SendIcon, SendSubText, SendBigPicture, SendBigText, SendButton, OpenScene, CancelAll, OpenChannelSettings,
        LogNotificationParams)

private:
    std::string channelId() const;
    void CreateNotificationChannel();
    eng::Notification base();
    void Notify(const eng::Notification& n);
    eng::Random colours_;
};
