// SPDX-License-Identifier: MIT
#pragma once
// A view object: name, tag, own active flag, parent and children, a transform and components.
#include <memory>
#include <string>
#include <vector>
#include "Component.h"
#include "KindOf.h"
#include "Math.h"

namespace eng {

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    // Transform. Rotation is about the screen's z axis, in degrees.
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
    // Rect size in the object's own units: UI widgets (reference pixels) and default touch boxes.
    Vec2 size{0, 0};

    // The world transform; rotation in degrees. The stamp is new whenever the transform is,
    // and unique run-wide, so an answer worked out from it is good while the stamp is the same.
    struct World {
        Vec3 position, scale;
        float rotation = 0;
        uint64_t stamp = 0;  // 0: never worked out
    };
    const World& world() const {
        if (held_ && world_.heldAt == holds_) return world_.world;
        return checkWorld();
    }
    // While one is in scope its owner promises to move nothing, so each object's transform is
    // checked once in that time instead of at every read (a parent is read once per child).
    class TransformsHeld {
    public:
        TransformsHeld();
        ~TransformsHeld();
        TransformsHeld(const TransformsHeld&) = delete;
        TransformsHeld& operator=(const TransformsHeld&) = delete;
    };
    Vec3 position() const { return world().position; }
    void setPosition(Vec3 world);
    Vec3 lossyScale() const { return world().scale; }
    float rotation() const { return world().rotation; }

    // Drawing only: where the object is shown, and so pressed, apart from where it is. Tokens
    // sharing a square fan out and moving ones hop through these; positions, overlaps and
    // tweens never see them. Both carry over to the children.
    Vec3 drawOffset;  // world units
    float drawScale = 1;
    Vec3 drawnPosition() const;
    Vec3 drawnScale() const;

    // Active flag of its own, and active in the hierarchy (its own and every parent's).
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // Moves this object under a new parent (null: a scene root). Keeps local values.
    void setParent(GameObject* newParent);
    GameObject* child(const std::string& childName) const;  // direct child by name
    GameObject* find(const std::string& path) const;        // "a/b/c" below this object
    // A new child object, created in this object's scene.
    GameObject& addChild(const std::string& childName);

    template <class T>
    T& add() {
        auto c = std::make_unique<T>();
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = kindOf<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (auto* t = get<T>()) return t;
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf())
                if (auto* t = ch->template getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    Component* getByClass(const std::string& className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Sends a named operation to every component of this object; true if one ran it.
    bool sendMessage(const std::string& op);

    bool persistent() const;  // kept across scene switches
    bool destroyed() const { return destroyed_; }

    // Counts every change of the hierarchy, run-wide: an object created, marked destroyed or
    // removed, a parent changed, a component added. It only ever grows, so a cached answer about
    // the hierarchy is good while the count is the same.
    static uint64_t hierarchyChanges() { return hierarchyChanges_; }
    static void hierarchyChanged() { ++hierarchyChanges_; }

    // For the engine and the loader.
    void attach(std::unique_ptr<Component> c);
    std::unique_ptr<GameObject> detachChild(GameObject* c);
    void adoptChild(std::unique_ptr<GameObject> c);
    bool destroyed_ = false;
    bool persistent_ = false;
    uint64_t id = 0;

private:
    // The world transform last worked out and what it came from (this object's local values,
    // its parent's answer). Local values are plain fields anyone may write, so the memo checks
    // them on every read instead of being told; a chain of checks is still far cheaper than
    // recomputing scales and rotations down every parent on every read.
    struct WorldMemo {
        World world;
        uint64_t parentStamp = 0;
        uint64_t heldAt = 0;  // the hold it was last checked in
        Vec3 localPosition, localScale;
        float localRotation = 0;
    };
    mutable WorldMemo world_;
    const World& checkWorld() const;
    static inline uint64_t worldStamps_ = 0;
    static inline uint64_t holds_ = 0;  // holds begun; the current one's number while held
    static inline int held_ = 0;        // holds in scope

    void propagateActive(bool wasActive);
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;
    bool active_ = true;
    static inline uint64_t hierarchyChanges_ = 0;
};

std::string pathOf(const GameObject* o);

}  // namespace eng
