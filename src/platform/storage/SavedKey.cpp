// SPDX-License-Identifier: MIT
#include "platform/storage/SavedKey.h"
#include <cstring>
#include "platform/storage/Prefs.h"

namespace eng {

namespace {

// Collects every setting definition as it is constructed, looks definitions up by key, and passes
// typed reads and writes to Prefs under the definition's name. The list is a function-local
// static, built on first use, so definitions in other source files can register before this file's
// own statics exist. It holds plain pointers, so a definition must live as long as the list is
// used.
std::vector<const SavedKey*>& definitions() {
    static std::vector<const SavedKey*> all;
    return all;
}

bool isNumber(const char* s) {
    if (!*s) return false;
    if (*s == '0' && s[1]) return false;  // the number is written without leading zeros
    for (; *s; ++s)
        if (*s < '0' || *s > '9') return false;
    return true;
}

}  // namespace

SavedKey::SavedKey(const char* name, PrefsValue::Type type, bool family) : name(name), type(type), family(family) {
    definitions().push_back(this);
}

const std::vector<const SavedKey*>& SavedKey::table() { return definitions(); }

const SavedKey* SavedKey::find(const std::string& key) {
    for (const SavedKey* k : definitions()) {
        const size_t n = std::strlen(k->name);
        // A matching prefix proves the key has at least n characters, so the offset stays inside
        // it. The bare prefix leaves an empty rest, which isNumber refuses.
        if (!k->family ? key == k->name : key.compare(0, n, k->name) == 0 && isNumber(key.c_str() + n)) return k;
    }
    return nullptr;
}

int SavedInt::get() const { return Prefs::GetInt(name, absent); }
void SavedInt::set(int value) const { Prefs::SetInt(name, value); }

std::string SavedText::get() const { return Prefs::GetString(name, absent); }
void SavedText::set(const std::string& value) const { Prefs::SetString(name, value); }

int SavedIntFamily::get(int n) const { return Prefs::GetInt(key(n), absent); }
void SavedIntFamily::set(int n, int value) const { Prefs::SetInt(key(n), value); }

std::string SavedTextFamily::get(int n) const { return Prefs::GetString(key(n), absent); }
void SavedTextFamily::set(int n, const std::string& value) const { Prefs::SetString(key(n), value); }

}  // namespace eng
