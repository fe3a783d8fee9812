// SPDX-License-Identifier: MIT
#include "GameObject.h"
#include <cmath>
#include "Engine.h"

namespace eng {

// Keeps a scene tree in which each object owns its children and components, and works out world
// transforms on demand from local values and the parent chain. World reads go through a memo that
// checkWorld refreshes, with stamps telling a child that its parent's answer changed. Reparenting
// moves ownership between a parent's child list and the engine's root list, and the engine hears
// of activation only when the object's effective state flips.
GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Turning (1, 0) by 90 degrees gives about (0, 1); z is kept. Zero degrees returns the input
// exactly, without trigonometry.
Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

GameObject::TransformsHeld::TransformsHeld() {
    // Only the outermost hold takes a new number, so nested ones keep memos already checked.
    // Numbers start at 1, so an initial heldAt of 0 never matches.
    if (held_++ == 0) ++holds_;
}
GameObject::TransformsHeld::~TransformsHeld() { --held_; }

const GameObject::World& GameObject::checkWorld() const {
    WorldMemo& m = world_;
    if (held_) m.heldAt = holds_;
    const WorldMemo* up = nullptr;
    if (parent_) {
        parent_->world();  // brings the parent's memo up to date
        up = &parent_->world_;
    }
    // Computed stamps start at 1, so 0 can stand for "no parent" and gaining or losing one also
    // invalidates the memo.
    const uint64_t upStamp = up ? up->world.stamp : 0;
    if (m.world.stamp && m.parentStamp == upStamp && sameBits(m.localPosition, localPosition) &&
        sameBits(m.localScale, localScale) && sameBits(m.localRotation, localRotation))
        return m.world;
    m.localPosition = localPosition;
    m.localScale = localScale;
    m.localRotation = localRotation;
    m.parentStamp = upStamp;
    World& w = m.world;
    if (!up) {
        w = {localPosition, localScale, localRotation, 0};
    } else {
        const World& p = up->world;
        // Scale, then rotate, then translate: with a parent at (10, 0), scale 2 and rotation 90,
        // local (3, 0) becomes (6, 0), then (0, 6), then world (10, 6).
        const Vec3 scaled{localPosition.x * p.scale.x, localPosition.y * p.scale.y, localPosition.z * p.scale.z};
        w.position = p.position + rotateZ(scaled, p.rotation);
        w.scale = {p.scale.x * localScale.x, p.scale.y * localScale.y, p.scale.z * localScale.z};
        w.rotation = p.rotation + localRotation;
    }
    // The fresh stamp makes each child's parentStamp differ, so children recompute on their next
    // check.
    w.stamp = ++worldStamps_;
    return w;
}

void GameObject::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    // Undoes checkWorld's steps in reverse order: world (10, 6) under that same parent gives (0,
    // 6), then (6, 0), then local (3, 0).
    Vec3 rel = rotateZ(world - parent_->position(), -parent_->rotation());
    Vec3 ps = parent_->lossyScale();
    // An axis the parent scales to 0 cannot be inverted, so its local value becomes 0 instead of
    // infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    localPosition = {div(rel.x, ps.x), div(rel.y, ps.y), div(rel.z, ps.z)};
}

Vec3 GameObject::drawnPosition() const {
    if (!parent_) return localPosition + drawOffset;
    Vec3 ps = parent_->drawnScale();
    Vec3 scaled{localPosition.x * ps.x, localPosition.y * ps.y, localPosition.z * ps.z};
    // The offset is added after scaling and rotating, which keeps it in world units; the parent's
    // own offset arrives through the recursion.
    return parent_->drawnPosition() + rotateZ(scaled, parent_->rotation()) + drawOffset;
}

Vec3 GameObject::drawnScale() const {
    Vec3 own{localScale.x * drawScale, localScale.y * drawScale, localScale.z * drawScale};
    if (!parent_) return own;
    Vec3 p = parent_->drawnScale();
    return {p.x * own.x, p.y * own.y, p.z * own.z};
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (active_ == on) return;
    // Must be read before the flag changes. Under an inactive parent both states are false, so the
    // engine is not called.
    bool was = activeInHierarchy();
    active_ = on;
    propagateActive(was);
}

void GameObject::propagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    if (now)
        Engine::get().objectActivated(*this);
    else
        Engine::get().objectDeactivated(*this);
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_) return;
    ++hierarchyChanges_;
    bool was = activeInHierarchy();
    Engine& e = Engine::get();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        self = parent_->detachChild(this);
    } else {
        for (auto it = e.roots_.begin(); it != e.roots_.end(); ++it)
            if (it->get() == this) {
                // Ownership is taken before the erase, which would otherwise destroy this object.
                self = std::move(*it);
                e.roots_.erase(it);
                break;
            }
    }
    if (!self) return;
    if (newParent) {
        // Copies the flag of the new tree's root, so the object keeps it if it later becomes a
        // root itself.
        persistent_ = newParent->persistent();
        newParent->adoptChild(std::move(self));
    } else {
        parent_ = nullptr;
        e.roots_.push_back(std::move(self));
    }
    propagateActive(was);
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject* c) {
    ++hierarchyChanges_;
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->get() == c) {
            auto out = std::move(*it);
            children_.erase(it);
            out->parent_ = nullptr;
            return out;
        }
    return nullptr;
}

void GameObject::adoptChild(std::unique_ptr<GameObject> c) {
    ++hierarchyChanges_;
    c->parent_ = this;
    children_.push_back(std::move(c));
}

GameObject* GameObject::child(const std::string& childName) const {
    for (auto& c : children_)
        if (c->name == childName && !c->destroyed_) return c.get();
    return nullptr;
}

// For "a/b", looks up "a" here, then "b" below it; a missing step ends the walk with null.
GameObject* GameObject::find(const std::string& path) const {
    const GameObject* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = at->child(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at);
}

GameObject& GameObject::addChild(const std::string& childName) { return Engine::get().create(childName, this); }

Component* GameObject::getByClass(const std::string& className) const {
    for (auto& c : components_)
        if (className == c->className()) return c.get();
    return nullptr;
}

bool GameObject::sendMessage(const std::string& op) {
    bool ran = false;
    // Index loop: an operation may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->call(op)) ran = true;
    return ran;
}

// The root's flag decides for the whole tree; a child's own flag is ignored.
bool GameObject::persistent() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    ++hierarchyChanges_;
    c->object_ = this;
    // Taken before the move empties c, since the engine is told only once the component is owned
    // and linked.
    Component& ref = *c;
    components_.push_back(std::move(c));
    Engine::get().componentAttached(ref);
}

std::string pathOf(const GameObject* o) {
    if (!o) return "";
    std::string p = o->name;
    for (const GameObject* a = o->parent(); a; a = a->parent()) p = a->name + "/" + p;
    return p;
}

}  // namespace eng
