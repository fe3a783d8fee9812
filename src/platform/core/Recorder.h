// SPDX-License-Identifier: MIT
#pragma once
// A record of what the game did (log lines, sound plays, analytics events, platform requests,
// tween requests) for automation and tests to read back. It is bounded: what a reader takes is
// handed out and dropped, and past its limit the oldest entries go first, so a session that
// nobody reads stays the same size however long it runs.
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace eng {

template <class T>
class Recorder {
public:
    // Keeps the newest `limit` entries.
    void add(T entry, size_t limit) {
        ++added_;
        if (limit == 0) return;
        while (entries_.size() >= limit) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }
    // Every entry kept, oldest first; none is kept after.
    std::vector<T> take() {
        std::vector<T> out(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
        entries_.clear();
        return out;
    }
    // What is kept, oldest first.
    const std::deque<T>& entries() const { return entries_; }
    // Entries ever added, taken and dropped ones included: a position that stays valid.
    size_t added() const { return added_; }
    // The position of entries().front().
    size_t firstPosition() const { return added_ - entries_.size(); }

private:
    std::deque<T> entries_;
    size_t added_ = 0;
};

}  // namespace eng
