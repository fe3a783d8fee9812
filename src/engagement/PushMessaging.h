// SPDX-License-Identifier: MIT
#pragma once
// Subscribes this installation to the publisher's topic and listens for its token and messages;
// nothing else is done with a message inside the game.
#include "platform/core/Component.h"
#include "platform/services/Push.h"

class PushMessaging : public eng::Behaviour<PushMessaging> {
    COMPONENT(PushMessaging)
public:
    static constexpr const char* kTopic = "/topics/General";

    void start() override;
    void onDestroy() override;
    void subscribe();
    OPS(subscribe)

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const eng::PushMessage& message);
};
