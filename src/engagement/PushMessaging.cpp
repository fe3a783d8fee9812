// SPDX-License-Identifier: MIT
#include "PushMessaging.h"
#include "platform/core/Log.h"

void PushMessaging::start() {
    eng::Push::listen({[this](const std::string& t) { OnTokenReceived(t); },
                       [this](const eng::PushMessage& m) { OnMessageReceived(m); }});
    subscribe();
}

void PushMessaging::onDestroy() { eng::Push::stopListening(); }

void PushMessaging::subscribe() { eng::Push::subscribe(kTopic); }

// The token is a credential of this installation: it never goes to the log.
void PushMessaging::OnTokenReceived(const std::string&) { eng::Log::info("Token Received"); }

void PushMessaging::OnMessageReceived(const eng::PushMessage& message) {
    eng::Log::info("notification received " + message.describe());
}
