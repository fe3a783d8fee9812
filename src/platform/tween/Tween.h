// SPDX-License-Identifier: MIT
#pragma once
// The tween facility: moves an object through points or to a point, or scales one axis, over
// game time, with an ease and a loop type, then calls a named operation on a target.
//
//     Tween::MoveTo(token, {{"path", points}, {"speed", 300}, {"time", 1.5f},
//                           {"easetype", "elastic"}, {"looptype", "none"},
//                           {"oncomplete", "InitDice"}, {"oncompletetarget", controller}});
#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>
#include "../core/Component.h"
#include "../core/GameObject.h"

namespace eng {

using TweenValue = std::variant<float, int, bool, std::string, Vec3, std::vector<Vec3>, GameObject*>;
using TweenArgs = std::map<std::string, TweenValue>;

float ease(const std::string& type, float t);  // t from 0 to 1; "linear" is the default

class Tween {
public:
    // "path" (list of points) or "position" (one point); "speed" (units per second, used when
    // no "time" is given), "time" (seconds), "delay", "easetype", "looptype" ("none", "loop",
    // "pingPong"), "islocal", "oncomplete" and "oncompletetarget" (default: the moved object).
    static void MoveTo(GameObject& target, const TweenArgs& args);
    // Scales one axis (0 x, 1 y, 2 z) of the object's local scale to `value` over `time`.
    static void ScaleAxis(GameObject& target, int axis, float value, float time,
                          const std::string& easeType = "linear");
    static void Stop(GameObject& target);
    static bool running(const GameObject& target);
    // Grows whenever any motion starts or stops, so an answer of running() stays good while it
    // is the same.
    static uint64_t changes();

    // Every request made, for tests and the inspector.
    struct Request {
        std::string object;  // object path
        std::string kind;    // "move" or "scale"
        TweenArgs args;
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
    std::string easeType = "linear", loopType = "none", onComplete;
    GameObject* onCompleteTarget = nullptr;
    bool isLocal = false, movement = true, active = false;
    int axis = 0;
    float fromScale = 1, toScale = 1;
    FIELDS(points, duration, elapsed, easeType, loopType, onComplete, onCompleteTarget, active)

    void update() override;

private:
    void apply(float t);
    bool forward_ = true;
};

}  // namespace eng
