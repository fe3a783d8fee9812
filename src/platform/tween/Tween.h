// SPDX-License-Identifier: MIT
#pragma once
// The tween facility: moves an object through points or to a point, or scales one axis, over
// game time, with an ease and a loop type, then calls a named operation on a target.
//
//     Tween::MoveTo(token, {.path = points, .speed = 300, .time = 1.5f, .ease = Ease::elastic,
//                           .onComplete = {*this, "InitDice"}});
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>
#include "../core/Component.h"
#include "../core/GameObject.h"

namespace eng {

// The eases and loops a motion can take; the names are the ones the inspector shows.
enum class Ease {
    linear,
    elastic,
    easeOutElastic,
    easeInOutSine,
    easeOutQuad,
    easeInQuad,
    easeInOutQuad,
    easeOutBack,
    spring,
    easeOutBounce
};
enum class Loop { none, loop, pingPong };
const char* nameOf(Ease e);
const char* nameOf(Loop l);

float ease(Ease type, float t);  // t from 0 to 1

// What runs when a move arrives: one of the owner's own operations, called on the owner's object.
struct Completion {
    Completion() = default;
    template <class T>
    Completion(T& owner, std::type_identity_t<OpName<T>> op) : target(&owner.gameObject()), op(op.name()) {}
    GameObject* target = nullptr;
    const char* op = nullptr;  // none: nothing runs
};

struct MoveArgs {
    std::vector<Vec3> path{};        // the points to walk through, after the start...
    std::optional<Vec3> position{};  // ...or the one point to go to
    float speed = 0;                 // units per second, used when no time is given
    std::optional<float> time{};     // seconds
    float delay = 0;                 // seconds before it sets off
    Ease ease = Ease::linear;
    Loop loop = Loop::none;
    bool isLocal = false;  // the points are local positions
    Completion onComplete;
};

class Tween {
public:
    static void MoveTo(GameObject& target, const MoveArgs& args);
    // Scales one axis (0 x, 1 y, 2 z) of the object's local scale to `value` over `time`.
    static void ScaleAxis(GameObject& target, int axis, float value, float time, Ease ease = Ease::linear);
    static void Stop(GameObject& target);
    static bool running(const GameObject& target);
    // Grows whenever any motion starts or stops, so an answer of running() stays good while it
    // is the same.
    static uint64_t changes();

    // Every request made, for tests and the inspector.
    struct Request {
        std::string object;  // object path
        std::string kind;    // "move" or "scale"
        MoveArgs move{};     // a move's arguments
        int axis = 0;        // a scale's axis, value and time (its ease in move.ease)
        float value = 0, time = 0;
    };
    static const std::deque<Request>& requests();  // the newest, within the record's limit
    static void clearRequests();
};

// The running motion, as a component of the moved object; it dies with the object.
class TweenMotion : public Behaviour<TweenMotion> {
    COMPONENT(TweenMotion)
public:
    std::vector<Vec3> points;  // the move's points, the start first
    float duration = 0, elapsed = 0, delay = 0;
    Ease easeType = Ease::linear;
    Loop loopType = Loop::none;
    std::string onComplete;
    GameObject* onCompleteTarget = nullptr;
    bool isLocal = false, movement = true, active = false;
    int axis = 0;
    float fromScale = 1, toScale = 1;
    void inspect(Fields& f) const override;

    void update() override;

private:
    void apply(float t);
    bool forward_ = true;
};

}  // namespace eng
