// SPDX-License-Identifier: MIT
#include "DesktopNotifier.h"
#include <cstdlib>
#include <filesystem>
#include <thread>
#ifdef LS_HAVE_LIBNOTIFY
#include <dlfcn.h>
#include <libnotify/notify.h>
#endif

namespace eng {

#ifdef LS_HAVE_LIBNOTIFY

namespace {

// libnotify, opened at run time: a machine without it (or without a desktop) still plays.
struct Api {
    // decltype only borrows the header's signature, so the program needs no link to the library.
    decltype(&notify_notification_new) create = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    void (*unref)(void*) = nullptr;
    void (*freeError)(GError*) = nullptr;
    // Set once all the pointers are found and notify_init succeeds; check it before calling
    // through them.
    bool ok = false;
};

// A non-empty address variable is enough; otherwise a "bus" entry must exist in the runtime
// directory. With the error code passed in, a failed lookup reads as false instead of throwing.
bool sessionBus() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return run && *run && std::filesystem::exists(std::filesystem::path(run) / "bus", ec);
}

Api load() {
    Api api;
    if (!sessionBus()) return api;
    // The handle is never closed, because the pointers taken from it serve until the process ends.
    void* lib = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return api;
    auto init = reinterpret_cast<decltype(&notify_init)>(dlsym(lib, "notify_init"));
    api.create = reinterpret_cast<decltype(api.create)>(dlsym(lib, "notify_notification_new"));
    api.show = reinterpret_cast<decltype(api.show)>(dlsym(lib, "notify_notification_show"));
    api.unref = reinterpret_cast<decltype(api.unref)>(dlsym(lib, "g_object_unref"));
    api.freeError = reinterpret_cast<decltype(api.freeError)>(dlsym(lib, "g_error_free"));
    // The order matters: init runs last, after every symbol is known to be present.
    api.ok = init && api.create && api.show && api.unref && api.freeError && init("Ludo & Snakes");
    return api;
}

}  // namespace

void postToDesktop(const std::string& title, const std::string& body) {
    // The strings are captured by copy because the detached thread can outlive the caller's.
    std::thread([title, body] {
        // Loaded by the first post, while concurrent ones wait; a failed load is kept and not
        // retried.
        static const Api api = load();
        if (!api.ok) return;
        NotifyNotification* n = api.create(title.c_str(), body.empty() ? nullptr : body.c_str(), "applications-games");
        if (!n) return;
        GError* error = nullptr;
        if (!api.show(n, &error) && error) api.freeError(error);
        // Releases our reference whether or not showing succeeded.
        api.unref(n);
    }).detach();
}

#else

void postToDesktop(const std::string&, const std::string&) {}

#endif

}  // namespace eng
