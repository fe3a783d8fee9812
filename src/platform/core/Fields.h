// SPDX-License-Identifier: MIT
#pragma once
// The inspector: every component lists its declared fields under their own names, so that
// automation and tests can read a controller's state without knowing its class.
//
// Fields walks containers here, in the header, and makes the JSON values in Fields.cpp: a
// component's header names the JSON type and never pulls in the JSON library itself.
#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>
#include "JsonFwd.h"
#include "Math.h"

namespace eng {

class GameObject;
class Component;
class Fields;
struct Sprite;
struct AudioClip;
std::string pathOf(const GameObject* o);  // "" for null

// How a value of a type of our own shows; types further up add theirs beside them (found by
// argument-dependent lookup).
void fieldValue(Fields& f, const Vec3& v);                              // [x, y, z]
void fieldValue(Fields& f, const Vec2& v);                              // [x, y]
void fieldValue(Fields& f, const Color& c);                             // [r, g, b, a]
void fieldValue(Fields& f, const std::shared_ptr<Sprite>& s);           // its name; render/Sprites.cpp
void fieldValue(Fields& f, const std::shared_ptr<const AudioClip>& c);  // its name; audio/Clips.cpp

// Collects name → value pairs into a JSON object. Objects and components show as their object
// path, enums as numbers, other pointers as true, a null pointer as null, containers as arrays.
class Fields {
public:
    Fields();
    ~Fields();
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    template <class T>
    Fields& operator()(const std::string& name, const T& v) {
        key(name);
        value(v);
        return *this;
    }
    Json& json() { return *json_; }

    template <class T>
    void value(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            boolean(v);
        } else if constexpr (std::is_pointer_v<T>) {
            pointer(v);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            integer(v);
        } else if constexpr (std::is_integral_v<T>) {
            natural(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            number(v);
        } else if constexpr (std::is_enum_v<T>) {
            integer(static_cast<int>(v));
        } else if constexpr (std::is_same_v<T, std::string> ||
                             (std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>)) {
            text(v);  // a string, or a text written in the code
        } else if constexpr (std::is_same_v<T, Json>) {
            raw(v);
        } else if constexpr (std::ranges::range<const T>) {
            beginArray();
            for (const auto& e : v) value(e);
            end();
        } else {
            fieldValue(*this, v);
        }
    }

    // The builder's steps, for the fieldValue overloads. Inside an object each value follows
    // its key (operator() does both); inside an array values follow one another.
    void key(const std::string& name);
    void null();
    void boolean(bool b);
    void integer(std::int64_t n);
    void natural(std::uint64_t n);
    void number(double x);
    void text(const std::string& s);
    void raw(const Json& j);
    void path(const GameObject* o);  // its path, or null
    void path(const Component* c);   // its object's path, or null
    void beginArray();
    void beginObject();
    void end();

private:
    template <class T>
    void pointer(const T* p) {
        using P = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<P, char>) {
            p ? text(p) : null();
        } else if constexpr (std::is_base_of_v<Component, P>) {
            path(static_cast<const Component*>(p));
        } else if constexpr (std::is_base_of_v<GameObject, P>) {
            path(static_cast<const GameObject*>(p));
        } else {
            p ? boolean(true) : null();
        }
    }
    Json& slot();  // where the next value goes

    std::unique_ptr<Json> json_;
    std::vector<Json*> open_;  // the object or array being filled, innermost last
    std::string key_;
};

}  // namespace eng

// ENG_FOR_EACH(M, a, b, c) expands to M(a) M(b) M(c): the machinery behind FIELDS and OPS.
#define ENG_EXPAND(x) x
#define ENG_FE_1(M, x) M(x)
#define ENG_FE_2(M, x, ...) M(x) ENG_EXPAND(ENG_FE_1(M, __VA_ARGS__))
#define ENG_FE_3(M, x, ...) M(x) ENG_EXPAND(ENG_FE_2(M, __VA_ARGS__))
#define ENG_FE_4(M, x, ...) M(x) ENG_EXPAND(ENG_FE_3(M, __VA_ARGS__))
#define ENG_FE_5(M, x, ...) M(x) ENG_EXPAND(ENG_FE_4(M, __VA_ARGS__))
#define ENG_FE_6(M, x, ...) M(x) ENG_EXPAND(ENG_FE_5(M, __VA_ARGS__))
#define ENG_FE_7(M, x, ...) M(x) ENG_EXPAND(ENG_FE_6(M, __VA_ARGS__))
#define ENG_FE_8(M, x, ...) M(x) ENG_EXPAND(ENG_FE_7(M, __VA_ARGS__))
#define ENG_FE_9(M, x, ...) M(x) ENG_EXPAND(ENG_FE_8(M, __VA_ARGS__))
#define ENG_FE_10(M, x, ...) M(x) ENG_EXPAND(ENG_FE_9(M, __VA_ARGS__))
#define ENG_FE_11(M, x, ...) M(x) ENG_EXPAND(ENG_FE_10(M, __VA_ARGS__))
#define ENG_FE_12(M, x, ...) M(x) ENG_EXPAND(ENG_FE_11(M, __VA_ARGS__))
#define ENG_FE_13(M, x, ...) M(x) ENG_EXPAND(ENG_FE_12(M, __VA_ARGS__))
#define ENG_FE_14(M, x, ...) M(x) ENG_EXPAND(ENG_FE_13(M, __VA_ARGS__))
#define ENG_FE_15(M, x, ...) M(x) ENG_EXPAND(ENG_FE_14(M, __VA_ARGS__))
#define ENG_FE_16(M, x, ...) M(x) ENG_EXPAND(ENG_FE_15(M, __VA_ARGS__))
#define ENG_FE_17(M, x, ...) M(x) ENG_EXPAND(ENG_FE_16(M, __VA_ARGS__))
#define ENG_FE_18(M, x, ...) M(x) ENG_EXPAND(ENG_FE_17(M, __VA_ARGS__))
#define ENG_FE_19(M, x, ...) M(x) ENG_EXPAND(ENG_FE_18(M, __VA_ARGS__))
#define ENG_FE_20(M, x, ...) M(x) ENG_EXPAND(ENG_FE_19(M, __VA_ARGS__))
#define ENG_FE_21(M, x, ...) M(x) ENG_EXPAND(ENG_FE_20(M, __VA_ARGS__))
#define ENG_FE_22(M, x, ...) M(x) ENG_EXPAND(ENG_FE_21(M, __VA_ARGS__))
#define ENG_FE_23(M, x, ...) M(x) ENG_EXPAND(ENG_FE_22(M, __VA_ARGS__))
#define ENG_FE_24(M, x, ...) M(x) ENG_EXPAND(ENG_FE_23(M, __VA_ARGS__))
#define ENG_FE_25(M, x, ...) M(x) ENG_EXPAND(ENG_FE_24(M, __VA_ARGS__))
#define ENG_FE_26(M, x, ...) M(x) ENG_EXPAND(ENG_FE_25(M, __VA_ARGS__))
#define ENG_FE_27(M, x, ...) M(x) ENG_EXPAND(ENG_FE_26(M, __VA_ARGS__))
#define ENG_FE_28(M, x, ...) M(x) ENG_EXPAND(ENG_FE_27(M, __VA_ARGS__))
#define ENG_FE_29(M, x, ...) M(x) ENG_EXPAND(ENG_FE_28(M, __VA_ARGS__))
#define ENG_FE_30(M, x, ...) M(x) ENG_EXPAND(ENG_FE_29(M, __VA_ARGS__))
#define ENG_FE_31(M, x, ...) M(x) ENG_EXPAND(ENG_FE_30(M, __VA_ARGS__))
#define ENG_FE_32(M, x, ...) M(x) ENG_EXPAND(ENG_FE_31(M, __VA_ARGS__))
#define ENG_FE_33(M, x, ...) M(x) ENG_EXPAND(ENG_FE_32(M, __VA_ARGS__))
#define ENG_FE_34(M, x, ...) M(x) ENG_EXPAND(ENG_FE_33(M, __VA_ARGS__))
#define ENG_FE_35(M, x, ...) M(x) ENG_EXPAND(ENG_FE_34(M, __VA_ARGS__))
#define ENG_FE_36(M, x, ...) M(x) ENG_EXPAND(ENG_FE_35(M, __VA_ARGS__))
#define ENG_FE_37(M, x, ...) M(x) ENG_EXPAND(ENG_FE_36(M, __VA_ARGS__))
#define ENG_FE_38(M, x, ...) M(x) ENG_EXPAND(ENG_FE_37(M, __VA_ARGS__))
#define ENG_FE_39(M, x, ...) M(x) ENG_EXPAND(ENG_FE_38(M, __VA_ARGS__))
#define ENG_FE_40(M, x, ...) M(x) ENG_EXPAND(ENG_FE_39(M, __VA_ARGS__))
#define ENG_FE_41(M, x, ...) M(x) ENG_EXPAND(ENG_FE_40(M, __VA_ARGS__))
#define ENG_FE_42(M, x, ...) M(x) ENG_EXPAND(ENG_FE_41(M, __VA_ARGS__))
#define ENG_FE_43(M, x, ...) M(x) ENG_EXPAND(ENG_FE_42(M, __VA_ARGS__))
#define ENG_FE_44(M, x, ...) M(x) ENG_EXPAND(ENG_FE_43(M, __VA_ARGS__))
#define ENG_FE_45(M, x, ...) M(x) ENG_EXPAND(ENG_FE_44(M, __VA_ARGS__))
#define ENG_FE_46(M, x, ...) M(x) ENG_EXPAND(ENG_FE_45(M, __VA_ARGS__))
#define ENG_FE_47(M, x, ...) M(x) ENG_EXPAND(ENG_FE_46(M, __VA_ARGS__))
#define ENG_FE_48(M, x, ...) M(x) ENG_EXPAND(ENG_FE_47(M, __VA_ARGS__))
#define ENG_FE_49(M, x, ...) M(x) ENG_EXPAND(ENG_FE_48(M, __VA_ARGS__))
#define ENG_FE_50(M, x, ...) M(x) ENG_EXPAND(ENG_FE_49(M, __VA_ARGS__))
#define ENG_FE_51(M, x, ...) M(x) ENG_EXPAND(ENG_FE_50(M, __VA_ARGS__))
#define ENG_FE_52(M, x, ...) M(x) ENG_EXPAND(ENG_FE_51(M, __VA_ARGS__))
#define ENG_FE_53(M, x, ...) M(x) ENG_EXPAND(ENG_FE_52(M, __VA_ARGS__))
#define ENG_FE_54(M, x, ...) M(x) ENG_EXPAND(ENG_FE_53(M, __VA_ARGS__))
#define ENG_FE_55(M, x, ...) M(x) ENG_EXPAND(ENG_FE_54(M, __VA_ARGS__))
#define ENG_FE_56(M, x, ...) M(x) ENG_EXPAND(ENG_FE_55(M, __VA_ARGS__))
#define ENG_FE_57(M, x, ...) M(x) ENG_EXPAND(ENG_FE_56(M, __VA_ARGS__))
#define ENG_FE_58(M, x, ...) M(x) ENG_EXPAND(ENG_FE_57(M, __VA_ARGS__))
#define ENG_FE_59(M, x, ...) M(x) ENG_EXPAND(ENG_FE_58(M, __VA_ARGS__))
#define ENG_FE_60(M, x, ...) M(x) ENG_EXPAND(ENG_FE_59(M, __VA_ARGS__))
#define ENG_FE_61(M, x, ...) M(x) ENG_EXPAND(ENG_FE_60(M, __VA_ARGS__))
#define ENG_FE_62(M, x, ...) M(x) ENG_EXPAND(ENG_FE_61(M, __VA_ARGS__))
#define ENG_FE_63(M, x, ...) M(x) ENG_EXPAND(ENG_FE_62(M, __VA_ARGS__))
#define ENG_FE_64(M, x, ...) M(x) ENG_EXPAND(ENG_FE_63(M, __VA_ARGS__))
#define ENG_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, \
                 _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42,  \
                 _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62,  \
                 _63, _64, N, ...)                                                                                    \
    N
#define ENG_FOR_EACH(M, ...)                                                                                          \
    ENG_EXPAND(ENG_PICK(                                                                                              \
        __VA_ARGS__, ENG_FE_64, ENG_FE_63, ENG_FE_62, ENG_FE_61, ENG_FE_60, ENG_FE_59, ENG_FE_58, ENG_FE_57,          \
        ENG_FE_56, ENG_FE_55, ENG_FE_54, ENG_FE_53, ENG_FE_52, ENG_FE_51, ENG_FE_50, ENG_FE_49, ENG_FE_48, ENG_FE_47, \
        ENG_FE_46, ENG_FE_45, ENG_FE_44, ENG_FE_43, ENG_FE_42, ENG_FE_41, ENG_FE_40, ENG_FE_39, ENG_FE_38, ENG_FE_37, \
        ENG_FE_36, ENG_FE_35, ENG_FE_34, ENG_FE_33, ENG_FE_32, ENG_FE_31, ENG_FE_30, ENG_FE_29, ENG_FE_28, ENG_FE_27, \
        ENG_FE_26, ENG_FE_25, ENG_FE_24, ENG_FE_23, ENG_FE_22, ENG_FE_21, ENG_FE_20, ENG_FE_19, ENG_FE_18, ENG_FE_17, \
        ENG_FE_16, ENG_FE_15, ENG_FE_14, ENG_FE_13, ENG_FE_12, ENG_FE_11, ENG_FE_10, ENG_FE_9, ENG_FE_8, ENG_FE_7,    \
        ENG_FE_6, ENG_FE_5, ENG_FE_4, ENG_FE_3, ENG_FE_2, ENG_FE_1)(M, __VA_ARGS__))

// FIELDS(a, b, c) inside a component class: exposes those members to the inspector by name.
#define ENG_FIELD(x) f(#x, x);
#define FIELDS(...) \
    void inspect(::eng::Fields& f) const override { ENG_FOR_EACH(ENG_FIELD, __VA_ARGS__) }
