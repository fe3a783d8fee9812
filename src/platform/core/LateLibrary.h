// SPDX-License-Identifier: MIT
#pragma once
// A shared library opened the first time it is needed instead of at start-up, and its functions
// found by name: each library the program links costs every start its relocations, even a start
// that never calls it.
#include <dlfcn.h>
#include <string>

namespace eng {

// Finds the functions of an open library; remembers the first one missing.
struct LibraryBinder {
    void* handle = nullptr;
    std::string missing;
    template <class F>
    void bind(F& fn, const char* name) {
        fn = reinterpret_cast<F>(dlsym(handle, name));
        if (!fn && missing.empty()) missing = name;
    }
};

// A table of functions `Lib`, filled by `bindAll(binder, lib)`; `ok` when every one was found.
template <class Lib>
struct LateLoaded {
    Lib lib{};
    bool ok = false;
    std::string error;
};

// The library is never closed: its functions stay valid for the rest of the run.
template <class Lib, class Bind>
LateLoaded<Lib> loadLate(const char* file, Bind bindAll) {
    LateLoaded<Lib> out;
    LibraryBinder l;
    l.handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!l.handle) {
        const char* e = dlerror();
        out.error = e ? e : std::string(file) + " not found";
        return out;
    }
    bindAll(l, out.lib);
    out.ok = l.missing.empty();
    if (!out.ok) out.error = std::string(file) + " has no " + l.missing;
    return out;
}

}  // namespace eng
