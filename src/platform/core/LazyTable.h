#pragma once
// Named things made on first use: sprites are drawn and clips synthesised only when a screen
// asks for them, so start-up pays only for the first screen. A background pass can make the
// rest ahead of time; each entry is made exactly once, whichever thread gets there first.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

template <class T>
class LazyTable {
public:
    using Fill = std::function<void(T&)>;

    ~LazyTable() { stopWarming(); }

    // Registers `item`, filled by `fill` on first use (or at once when `fill` is empty).
    std::shared_ptr<T> define(const std::string& name, std::shared_ptr<T> item, Fill fill) {
        auto e = std::make_shared<Entry>();
        e->item = std::move(item);
        e->fill = std::move(fill);
        if (!e->fill) std::call_once(e->once, [] {});
        std::lock_guard<std::mutex> lock(mutex_);
        entries_[name] = e;
        return e->item;
    }

    std::shared_ptr<T> get(const std::string& name) {
        std::shared_ptr<Entry> e = entry(name);
        if (!e) return nullptr;
        make(*e);
        return e->item;
    }

    // The item as it is, made or not (the caller makes it with `make` when it needs it).
    std::shared_ptr<T> peek(const std::string& name) {
        std::shared_ptr<Entry> e = entry(name);
        return e ? e->item : nullptr;
    }
    void make(const std::string& name) {
        if (std::shared_ptr<Entry> e = entry(name)) make(*e);
    }

    bool has(const std::string& name) { return entry(name) != nullptr; }

    // Makes every entry not made yet on a background thread.
    void warm() {
        stopWarming();
        std::vector<std::shared_ptr<Entry>> all;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& [n, e] : entries_) all.push_back(e);
        }
        warmer_ = std::thread([this, all = std::move(all)] {
            for (auto& e : all)
                if (!stop_) make(*e);
        });
    }
    // Ends the background pass after the entry it is making (the rest are made on use).
    void stopWarming() {
        stop_ = true;
        if (warmer_.joinable()) warmer_.join();
        stop_ = false;
    }

private:
    struct Entry {
        std::once_flag once;
        std::shared_ptr<T> item;
        Fill fill;
    };
    static void make(Entry& e) {
        std::call_once(e.once, [&] { e.fill(*e.item); });
    }
    std::shared_ptr<Entry> entry(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : it->second;
    }

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
    std::thread warmer_;
    std::atomic<bool> stop_{false};
};

}  // namespace eng
