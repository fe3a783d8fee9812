// SPDX-License-Identifier: MIT
#include "Url.h"
#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <cctype>
#include <thread>
#include "../core/Json.h"
#include "../core/Log.h"
#include "Outbox.h"

// Filters URLs by scheme before passing them to a replaceable opener. Url::open records the
// request first, so refused ones are on record too, then consults allowed() and calls the opener
// if one is set. The desktop opener starts xdg-open as a child process and returns without waiting
// for it to finish.
extern char** environ;

namespace eng {

namespace {

std::unique_ptr<Url::Opener> g_opener;

std::string schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return {};
    std::string s = url.substr(0, colon);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

class XdgOpener : public Url::Opener {
public:
    void open(const std::string& url) override {
        // posix_spawnp wants mutable char pointers, hence the copies. The URL travels as one
        // argument, so spaces or quotes in it are not split or interpreted.
        std::string prog = "xdg-open", arg = url;
        char* argv[] = {prog.data(), arg.data(), nullptr};
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
        if (rc != 0) {
            Log::warning("Could not start xdg-open to open a URL");
            return;
        }
        // Reap it in the background so no zombie stays behind.
        std::thread([pid] {
            int status = 0;
            // Blocks until the child exits, which is why it has its own thread.
            waitpid(pid, &status, 0);
        }).detach();
    }
};

}  // namespace

void Url::use(std::unique_ptr<Opener> opener) { g_opener = std::move(opener); }

// The bytes are compared as unsigned, so UTF-8 bytes from 0x80 up are not mistaken for negative
// control codes.
bool Url::allowed(const std::string& url) {
    // Control characters never reach another program's command line.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) return false;
    const std::string s = schemeOf(url);
    return s == "http" || s == "https" || s == "mailto";
}

void Url::open(const std::string& url) {
    Outbox::record({{"kind", "url"}, {"url", url}});
    if (!allowed(url)) {
        Log::warning("Refused to open a URL with scheme '" + schemeOf(url) + "': only http, https and mailto open");
        return;
    }
    if (g_opener) g_opener->open(url);
}

std::unique_ptr<Url::Opener> makeXdgOpener() { return std::make_unique<XdgOpener>(); }

}  // namespace eng
