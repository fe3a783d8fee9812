// SPDX-License-Identifier: MIT
#pragma once
// The world: scenes and their objects, the frame loop, the game clock, timers and routines.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>
#include "GameObject.h"
#include "Input.h"
#include "JsonFwd.h"
#include "Program.h"
#include "Routine.h"

namespace eng {

struct Image;

// Game time runs at the time scale (1 running, 0 stopped) times the speed the screen plays at.
// Steady time stops with it but leaves the speed out: what keeps its own pace however fast the
// play goes (the timed offers, the ads) counts in it. At speed 1 the two are the same.
struct Clock {
    double time = 0;          // game time: sum of frame time × time scale × speed
    double steadyTime = 0;    // sum of frame time × time scale
    double unscaledTime = 0;  // real frame times, unscaled
    float deltaTime = 0;      // this frame's game time
    float steadyDeltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;       // 1 running, 0 stopped
    float speed = 1;           // every scene opens at 1; a faster one sets its own
    long long frameCount = 0;  // frames completed
};

class Engine {
public:
    static Engine& get();
    // Tears down every object (persistent ones too) and starts a fresh world: everything owned
    // by the world goes, and the installed subsystems' worldReset hooks run. What belongs to the
    // program (scenes, painted pictures) stays; Program::reset clears that.
    static void reset();
    static FrameHooks& hooks();
    // Frees the routines still waiting when the world goes with the process.
    ~Engine();

    // Scenes.
    void registerScene(const std::string& name, Layout layout);
    bool hasScene(const std::string& name) const;
    std::vector<std::string> sceneNames() const;
    // Asks for a scene; it opens at the end of the current frame. Unknown names are logged.
    void loadScene(const std::string& name);
    // Opens a scene now, outside the frame loop (the first scene of a run, tests).
    void openSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    const std::string& pendingScene() const { return pendingScene_; }

    // Objects.
    GameObject& create(const std::string& name, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    void destroy(GameObject* o);  // removed at the end of the frame
    void dontDestroyOnLoad(GameObject* o);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Hierarchy order, inactive objects included. Objects the visitor creates are visited too.
    // A visitor that returns a bool stops the walk by returning true (a search that has found).
    template <class F>
    void visit(F&& fn) const {
        std::vector<std::pair<const std::vector<std::unique_ptr<GameObject>>*, size_t>> stack{{&roots_, 0}};
        while (!stack.empty()) {
            auto& [list, i] = stack.back();
            if (i >= list->size()) {
                stack.pop_back();
                continue;
            }
            GameObject& o = *(*list)[i++];
            if constexpr (std::is_same_v<std::invoke_result_t<F&, GameObject&>, bool>) {
                if (fn(o)) return;
            } else {
                fn(o);
            }
            if (!o.children().empty()) stack.push_back({&o.children(), 0});
        }
    }
    void forEachObject(const std::function<void(GameObject&)>& fn) const { visit(fn); }
    // The first active object by name, or by path when the text holds a '/'.
    GameObject* find(const std::string& nameOrPath) const;
    GameObject* findWithTag(const std::string& tag) const;
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        visit([&](GameObject& o) {
            if (o.destroyed() || !(includeInactive || o.activeInHierarchy())) return false;
            found = o.get<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> all;
        visit([&](GameObject& o) {
            if (o.destroyed() || !(includeInactive || o.activeInHierarchy())) return;
            for (auto& c : o.components())
                if (auto* t = kindOf<T>(c.get())) all.push_back(t);
        });
        return all;
    }
    Component* findComponentByClass(const std::string& className) const;

    // The clock and the frame.
    Clock clock;
    Input input;
    void frame(float dt);
    // The renderer hooks in here; null draws nothing (headless "none").
    std::function<void()> draw;
    // A capture of the next drawn frame.
    void requestCapture(std::function<void(const Image&)> done);
    // The frame under way must be drawn: someone waits for its pixels.
    bool captureRequested() const { return !captures_.empty(); }
    std::vector<std::function<void(const Image&)>> takeCaptureRequests();

    // Hands work from a service thread to the main thread; it runs at the start of the next
    // frame, before input. The only lock in the game lives here.
    void post(std::function<void()> fn);

    // Application notifications.
    void applicationPause(bool paused);
    void applicationQuit();

    // Process-wide state of a subsystem (its record, the rigged dice, the launch data...), owned by
    // the world: made on first use and gone with reset(), so a fresh world starts clean.
    template <class T>
    T& own() {
        std::shared_ptr<void>& slot = owned_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    // How many entries each record (Recorder) keeps: plenty for a driver that reads between
    // commands, a small window in a player's run, where nobody reads them.
    static constexpr size_t kRecordLimitDriven = 100000, kRecordLimitPlayer = 64;
    size_t recordLimit = kRecordLimitDriven;

    // Shared (static) fields of a class, for the inspector: `read` lists them as a component's
    // inspect does.
    void registerStatics(const std::string& className, std::function<void(Fields&)> read);
    Json statics(const std::string& className) const;
    bool hasStatics(const std::string& className) const;

    // Timers and routines, for Component.
    void addTimer(Component* owner, const std::string& op, float seconds, bool steady = false);
    void cancelTimers(Component* owner, const std::string* op);
    bool hasTimer(const Component* owner, const std::string& op) const;
    std::vector<std::string> timersOf(const Component* owner) const;
    void addRoutine(Component* owner, Routine::Handle h);
    void stopRoutines(Component* owner);

    // Lifecycle, for GameObject.
    void objectActivated(GameObject& o);
    void objectDeactivated(GameObject& o);
    void componentAttached(Component& c);
    bool building() const { return building_ > 0; }

private:
    Engine() = default;
    struct Timer {
        Component* owner;
        std::string op;
        double due;  // on the game clock, or the steady one
        bool steady;
        uint64_t seq;
    };
    struct RoutineSlot {
        Component* owner;
        Routine::Handle h;
    };

    void switchScene();
    void destroyNow(GameObject* o);
    void runTimers();
    void resumeRoutines(bool endOfFrame);
    void resume(RoutineSlot& slot);
    void flushRemovals();
    // The live components in hierarchy order: all of them, or those with the given step.
    void collect(std::vector<Component*>& out, unsigned step = 0) const;
    void cameLive(Component& c);
    struct Walked {
        std::vector<Component*> all, updating, lateUpdating;
    };
    mutable Walked walked_;  // the hierarchy's components, redone when it changes
    mutable uint64_t walkedAt_ = ~uint64_t(0);
    bool startsPending_ = false;         // a component came live that may not have started
    std::vector<Component*> frameList_;  // the frame's step list, kept for its capacity
    uint64_t nextId_ = 1;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Timer> timers_;
    uint64_t timerSeq_ = 0;
    std::vector<RoutineSlot> routines_;
    Routine::Handle running_{};
    bool runningStopped_ = false;
    std::vector<std::function<void(const Image&)>> captures_;
    std::string activeScene_, pendingScene_;
    int building_ = 0;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> owned_;
    friend class GameObject;
    friend class Component;
};

inline Engine& engine() { return Engine::get(); }

}  // namespace eng
