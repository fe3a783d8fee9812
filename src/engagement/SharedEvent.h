// SPDX-License-Identifier: MIT
#pragma once
// A process-wide event any component may listen to. Listeners are keyed by their owner, so
// subscribing again replaces the earlier subscription. A listener may subscribe or unsubscribe
// (itself or others) while the event is being raised: the raise works on a copy. Main thread.
#include <functional>
#include <utility>
#include <vector>

namespace engagement {

template <class... Args>
class SharedEvent {
public:
    using Handler = std::function<void(Args...)>;

    void subscribe(const void* owner, Handler fn) {
        unsubscribe(owner);
        listeners_.emplace_back(owner, std::move(fn));
    }
    void unsubscribe(const void* owner) {
        std::erase_if(listeners_, [owner](const auto& l) { return l.first == owner; });
    }
    bool empty() const { return listeners_.empty(); }
    void clear() { listeners_.clear(); }
    void raise(Args... args) const {
        const auto copy = listeners_;
        for (const auto& l : copy) l.second(args...);
    }

private:
    std::vector<std::pair<const void*, Handler>> listeners_;
};

}  // namespace engagement
