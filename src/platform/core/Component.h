// SPDX-License-Identifier: MIT
#pragma once
// A component: one kind of behaviour attached to a view object. The engine calls its lifecycle
// hooks in this order: awake → onEnable → start (before its first update) → update → lateUpdate
// → onDisable → onDestroy. Switching it off cancels its timers and routines.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include "Fields.h"
#include "Math.h"

namespace eng {

class GameObject;
class Routine;

// An operation's name that has been checked against its class's OPS (made only by OpName).
class Op {
public:
    const char* name() const { return name_; }

private:
    constexpr explicit Op(const char* name) : name_(name) {}
    const char* name_;
    template <class>
    friend class OpName;
};

// The name of one of T's own operations, as a timer, a tween's completion or a panel step gives
// it. Checked when the code is compiled: a name T's OPS does not list does not build.
template <class T>
class OpName {
public:
    consteval OpName(const char* name) : name_(name) {
        bool listed = false;
        for (std::string_view n : T::kOpNames) listed = listed || n == std::string_view(name);
        if (!listed) throw "no operation by that name in the class's OPS";
    }
    constexpr operator Op() const { return Op(name_); }
    constexpr const char* name() const { return name_; }

private:
    const char* name_;
};

class Component {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *object_; }
    GameObject* object() const { return object_; }

    // The class name the game and automation know it by (e.g. "GameManager").
    virtual const char* className() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual void inspect(Fields&) const {}
    // Runs a named operation of this component; false when it has none by that name.
    virtual bool call(const std::string& /*op*/) { return false; }

    // Lifecycle.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    // The per-frame steps the class has: the frame calls only those that do something, as
    // most components of a screen never step. COMPONENT() works it out for its class.
    enum Step : unsigned { kUpdate = 1, kLateUpdate = 2 };
    virtual unsigned steps() const { return kUpdate | kLateUpdate; }

    // Pointer on this object's touch area: down, up (wherever the finger is), and up over it.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onPointerClick() {}
    // Another touch area began to overlap this object's touch area.
    virtual void onOverlapEnter(GameObject& /*other*/) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Timers: run the named operation of this component after `seconds` of game time. A
    // component's own code names its operations through Behaviour's overloads, checked there.
    // A steady timer counts steady time: its pace is the same whatever the speed of play.
    void invoke(Op op, float seconds);
    void invokeSteady(Op op, float seconds);
    void cancelInvoke(Op op);
    void cancelInvoke();
    bool isInvoking(Op op) const;

    // Routines: started suspended, first resumed right away, then at fixed phases of the frame.
    void startRoutine(Routine r);
    void stopAllRoutines();

    // Lifecycle bookkeeping, for the engine.
    bool awoken_ = false, started_ = false, live_ = false, destroyed_ = false;

protected:
    Component() = default;
    Component(const Component& o) : enabled_(o.enabled_) {}

private:
    friend class GameObject;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
};

// CRTP base giving a component its class name and copy for templates.
template <class T>
class Behaviour : public Component {
public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }

    using Component::cancelInvoke;
    using Component::invoke;
    using Component::invokeSteady;
    using Component::isInvoking;
    void invoke(OpName<T> op, float seconds) { Component::invoke(op, seconds); }
    void invokeSteady(OpName<T> op, float seconds) { Component::invokeSteady(op, seconds); }
    void cancelInvoke(OpName<T> op) { Component::cancelInvoke(Op(op)); }
    bool isInvoking(OpName<T> op) const { return Component::isInvoking(op); }
};

// A step the class did not override (it or a base between it and Component) is still
// Component's own empty one.
template <class T>
constexpr unsigned stepsOf() {
    using Step = void (Component::*)();
    return (std::is_same_v<decltype(&T::update), Step> ? 0u : Component::kUpdate) |
           (std::is_same_v<decltype(&T::lateUpdate), Step> ? 0u : Component::kLateUpdate);
}

}  // namespace eng

// Inside a component class: COMPONENT(Name) gives it its class name and its frame steps.
#define COMPONENT(Name)                                           \
public:                                                           \
    static constexpr const char* kClassName = #Name;              \
    const char* className() const override { return kClassName; } \
    unsigned steps() const override { return eng::stepsOf<Name>(); }

// OPS(a, b, c): the named operations that timers, tweens, buttons and automation can call.
// OPS_LISTED(...) gives the list and `callListed` alone, for a class whose `call` has more.
#define ENG_OP(x)    \
    if (op == #x) {  \
        x();         \
        return true; \
    }
#define ENG_OP_NAME(x) #x,
#define OPS_LISTED(...)                                                                 \
    static constexpr const char* kOpNames[] = {ENG_FOR_EACH(ENG_OP_NAME, __VA_ARGS__)}; \
    bool callListed(const std::string& op) { ENG_FOR_EACH(ENG_OP, __VA_ARGS__) return false; }
#define OPS(...)            \
    OPS_LISTED(__VA_ARGS__) \
    bool call(const std::string& op) override { return callListed(op); }
