// SPDX-License-Identifier: MIT
#pragma once
// A saved setting as the game declares it: its key, its type and the value it reads as when
// absent. The game defines each of its settings once, in one table, and every read and write goes
// through that definition, so a key is never spelled twice and never used with two types. Every
// definition joins `SavedKey::table()`, which the automation `prefs` command checks writes against.
#include <string>
#include <vector>
#include "platform/storage/PrefsValue.h"

namespace eng {

class SavedKey {
public:
    // Every setting defined so far, in the order of definition.
    static const std::vector<const SavedKey*>& table();
    // The definition that `key` belongs to (a family's prefix followed by a number counts), or null.
    static const SavedKey* find(const std::string& key);

    const char* const name;  // the key, or a family's prefix
    const PrefsValue::Type type;
    // A family of keys: the prefix followed by a number in decimal digits ("isBoardUnlock2").
    const bool family;

    SavedKey(const SavedKey&) = delete;
    SavedKey& operator=(const SavedKey&) = delete;

protected:
    SavedKey(const char* name, PrefsValue::Type type, bool family);
    ~SavedKey() = default;
};

class SavedInt : public SavedKey {
public:
    SavedInt(const char* name, int absent) : SavedKey(name, PrefsValue::Type::Int, false), absent(absent) {}
    const int absent;
    int get() const;
    void set(int value) const;
};

class SavedText : public SavedKey {
public:
    SavedText(const char* name, const char* absent) : SavedKey(name, PrefsValue::Type::Text, false), absent(absent) {}
    const char* const absent;
    std::string get() const;
    void set(const std::string& value) const;
};

// Integers keyed by a prefix and a number: one per character or board.
class SavedIntFamily : public SavedKey {
public:
    SavedIntFamily(const char* prefix, int absent) : SavedKey(prefix, PrefsValue::Type::Int, true), absent(absent) {}
    const int absent;
    std::string key(int n) const { return name + std::to_string(n); }
    int get(int n) const;
    void set(int n, int value) const;
};

// Texts keyed by a prefix and a number: one per seat.
class SavedTextFamily : public SavedKey {
public:
    SavedTextFamily(const char* prefix, const char* absent)
        : SavedKey(prefix, PrefsValue::Type::Text, true), absent(absent) {}
    const char* const absent;
    std::string key(int n) const { return name + std::to_string(n); }
    std::string get(int n) const;
    void set(int n, const std::string& value) const;
};

}  // namespace eng
