// SPDX-License-Identifier: MIT
#pragma once
// A component's answer to "am I still here?" for work that outlives a frame: an ad network's
// answer can arrive after the screen that asked for it is gone. Callbacks hold a watch; the
// component ends it at teardown. A copy (a component cloned from a template) starts its own.
#include <memory>

namespace ads {

class Alive {
public:
    using Watch = std::weak_ptr<const char>;
    Alive() = default;
    Alive(const Alive&) : Alive() {}
    Alive& operator=(const Alive&) { return *this; }

    Watch watch() const { return token_; }
    void end() { token_.reset(); }
    static bool here(const Watch& w) { return !w.expired(); }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

}  // namespace ads
