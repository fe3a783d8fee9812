// SPDX-License-Identifier: MIT
#pragma once
// The push-message service, simulated: topic subscription, a registration token, and messages
// injected from outside (automation, tests), delivered to the listener on the main thread.
#include <functional>
#include <map>
#include <string>

namespace eng {

struct PushMessage {
    std::string from;  // e.g. "/topics/General"
    std::string title, body;
    std::map<std::string, std::string> data;
    // The message's text form, for diagnostics.
    std::string describe() const;
};

class Push {
public:
    struct Listener {
        std::function<void(const std::string& token)> token;
        std::function<void(const PushMessage&)> message;
    };
    // One listener at a time; it gets the registration token soon after it starts listening.
    static void listen(Listener listener);
    static void stopListening();
    static void subscribe(const std::string& topic);
    static const std::string& token();

    static constexpr size_t kMaxDataEntries = 32;
    // Checks a message from outside and delivers it; a bad one is refused with a log line.
    static bool inject(const PushMessage& message);

    static void clear();
};

}  // namespace eng
