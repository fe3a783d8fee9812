// SPDX-License-Identifier: MIT
#pragma once
// Opening a URL in the platform's browser, store or mail app.
#include <memory>
#include <string>

namespace eng {

class Url {
public:
    // What actually opens a URL: the desktop starts xdg-open; the recording one (the default, for
    // tests and automation) does nothing beyond the record every request gets.
    struct Opener {
        virtual ~Opener() = default;
        virtual void open(const std::string& url) = 0;
    };
    static void use(std::unique_ptr<Opener> opener);

    // Records the request; opens it only for the http, https and mailto schemes, else logs the
    // refusal.
    static void open(const std::string& url);
    static bool allowed(const std::string& url);
};

// The desktop opener: `xdg-open URL`, started directly (never through a shell).
std::unique_ptr<Url::Opener> makeXdgOpener();

}  // namespace eng
