// SPDX-License-Identifier: MIT
#pragma once
// What the app was launched with: text entries of the launch ("OpenScene" = a scene to open) and
// whether a notification tap opened it, with that notification's parameters. Filled from the
// command line (--launch-extra KEY=VALUE, --launched-by-notification KEY=VALUE,...).
#include <map>
#include <string>

namespace eng {

class LaunchData {
public:
    // "KEY=VALUE"; a bad key or value is refused with a log line. False when refused.
    static bool addExtra(const std::string& keyEqualsValue);
    // Why "KEY=VALUE" would be refused; empty when it is fine. The command line asks first.
    static std::string check(const std::string& keyEqualsValue);
    // "KEY=VALUE,KEY=VALUE" (may be empty): marks the launch as a notification tap. Bad entries are
    // refused one by one with a log line; false when any was.
    static bool setLaunchedByNotification(const std::string& params);

    // Empty when absent.
    static std::string extra(const std::string& key);
    static bool openedByNotification();
    static std::string notificationParam(const std::string& key);
    static const std::map<std::string, std::string>& notificationParams();
};

}  // namespace eng
