// SPDX-License-Identifier: MIT
#include "Fields.h"
#include <array>
#include "Component.h"
#include "GameObject.h"
#include "Json.h"

namespace eng {

// Builds one JSON tree in place: each writer assigns to whatever slot() returns, and open_ tracks
// the containers being filled. A Vec2 of 1, 2 under key "p" opens an array at root["p"], appends
// both numbers and closes it.
Fields::Fields() : json_(std::make_unique<Json>(Json::object())), open_{json_.get()} {}
Fields::~Fields() = default;

// In an object, repeating a key overwrites its earlier value; in an array key_ is ignored and a
// null placeholder is appended for the caller to fill.
Json& Fields::slot() {
    Json& into = *open_.back();
    if (!into.is_array()) return into[key_];
    into.push_back(nullptr);
    return into.back();
}

void Fields::key(const std::string& name) { key_ = name; }
void Fields::null() { slot() = nullptr; }
void Fields::boolean(bool b) { slot() = b; }
void Fields::integer(std::int64_t n) { slot() = n; }
void Fields::natural(std::uint64_t n) { slot() = n; }
void Fields::number(double x) { slot() = x; }
void Fields::text(const std::string& s) { slot() = s; }
void Fields::raw(const Json& j) { slot() = j; }
void Fields::path(const GameObject* o) { o ? text(pathOf(o)) : null(); }
void Fields::path(const Component* c) { c ? text(pathOf(c->object())) : null(); }

void Fields::beginArray() {
    Json& a = slot();
    a = Json::array();
    // The pointer stays valid because only the innermost container grows, so its parents cannot
    // move it before end().
    open_.push_back(&a);
}
void Fields::beginObject() {
    Json& o = slot();
    o = Json::object();
    open_.push_back(&o);
}
void Fields::end() {
    if (open_.size() > 1) open_.pop_back();  // the fields' own object stays open
}

void fieldValue(Fields& f, const Vec3& v) { f.value(std::array{v.x, v.y, v.z}); }
void fieldValue(Fields& f, const Vec2& v) { f.value(std::array{v.x, v.y}); }
void fieldValue(Fields& f, const Color& c) { f.value(std::array{c.r, c.g, c.b, c.a}); }
// Sprites and clips show by name; their overloads live with them in render/ and audio/.

}  // namespace eng
