// SPDX-License-Identifier: MIT
#pragma once
// Named things made on first use: sprites are painted and clips synthesised only when a screen
// needs them, so start-up pays only for what the first screen shows. A background pass can
// make chosen ones ahead of time; an entry is made once however many threads ask, and can be
// let go and made again.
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
        e->made = e->everMade = !e->fill;
        std::lock_guard<std::mutex> lock(mutex_);
        entries_[name] = e;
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
    // Undoes the making with `clear`; the next `make` fills it again.
    void unmake(const std::string& name, const std::function<void(T&)>& clear) {
        std::shared_ptr<Entry> e = entry(name);
        if (!e || !e->fill) return;
        std::lock_guard<std::mutex> lock(e->mutex);
        clear(*e->item);
        e->made = false;
    }

    // What the warm-up does with an entry it has made: `settle` may put its result away (true),
    // and the next use makes it again.
    void settle(const std::string& name, const std::function<bool(T&)>& settle) {
        if (std::shared_ptr<Entry> e = entry(name)) settleEntry(*e, settle);
    }
    // Makes the entry if need be and hands it to `take`, which clears it, in one hold of its lock:
    // no other thread sees it made in between.
    void makeAndUnmake(const std::string& name, const std::function<void(T&)>& take) {
        std::shared_ptr<Entry> e = entry(name);
        if (!e || !e->fill) return;
        std::lock_guard<std::mutex> lock(e->mutex);
        if (!e->made) fill(*e);
        take(*e->item);
        e->made = false;
    }

    bool has(const std::string& name) { return entry(name) != nullptr; }
    std::vector<std::string> names() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> n;
        for (auto& [name, e] : entries_) n.push_back(name);
        return n;
    }
    // Makes, on a background thread, every entry never made so far that `wanted` picks.
    // `wanted` runs here, on the caller's thread. An entry for which `settle` (if given)
    // returns true right after it is made has put its result away elsewhere, cleared it and
    // counts as unmade again: the next use makes it from there.
    void warm(const std::function<bool(const std::shared_ptr<T>&)>& wanted, std::function<bool(T&)> settle = {}) {
        stopWarming();
        std::vector<std::shared_ptr<Entry>> chosen;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& [n, e] : entries_)
                if (!e->everMade && wanted(e->item)) chosen.push_back(e);
        }
        if (chosen.empty()) return;
        warmer_ = std::thread([this, chosen = std::move(chosen), settle = std::move(settle)] {
            for (auto& e : chosen) {
                if (stop_) break;
                make(*e);
                if (settle) settleEntry(*e, settle);
            }
        });
    }
    // Ends the background pass after the entry it is making (the rest are made on use).
    void stopWarming() {
        stop_ = true;
        if (warmer_.joinable()) warmer_.join();
        stop_ = false;
    }

    // Undoes the making of every entry that `unwanted` picks; `unwanted` sees the table's own
    // reference, so a use count of one means nobody else holds the item.
    void unmakeWhere(const std::function<bool(const std::shared_ptr<T>&)>& unwanted,
                     const std::function<void(T&)>& clear) {
        std::vector<std::shared_ptr<Entry>> picked;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (auto& [n, e] : entries_)
                if (e->fill && unwanted(e->item)) picked.push_back(e);
        }
        for (auto& e : picked) {
            std::lock_guard<std::mutex> lock(e->mutex);
            if (!e->made) continue;
            clear(*e->item);
            e->made = false;
        }
    }

    // Back to an entry that was never made, for every entry that can be made again: a program
    // that starts over makes them, and warms them, as a fresh one would.
    void forgetAll(const std::function<void(T&)>& clear) {
        stopWarming();
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& [n, e] : entries_) {
            if (!e->fill) continue;
            std::lock_guard<std::mutex> entryLock(e->mutex);
            if (e->made) clear(*e->item);
            e->made = e->everMade = false;
        }
    }

private:
    struct Entry {
        std::mutex mutex;
        bool made = false, everMade = false;
        std::shared_ptr<T> item;
        Fill fill;
    };
    void make(Entry& e) {
        std::lock_guard<std::mutex> lock(e.mutex);
        if (!e.made) fill(e);
    }
    void settleEntry(Entry& e, const std::function<bool(T&)>& settle) {
        std::lock_guard<std::mutex> lock(e.mutex);
        if (e.made && e.fill && settle(*e.item)) e.made = false;  // unless a use took it meanwhile
    }
    // With the entry's lock held.
    void fill(Entry& e) {
        e.fill(*e.item);
        e.made = e.everMade = true;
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
