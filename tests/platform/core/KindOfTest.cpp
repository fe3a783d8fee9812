// SPDX-License-Identifier: MIT
// Look-ups by kind learn each class's answer once; the answers must be dynamic_cast's, for a
// base asked of a derived class, for classes that are not the kind, and past the number of
// classes the table learns.
#include <utility>
#include <vector>
#include "EngineFixture.h"
#include "platform/core/GameObject.h"

using namespace engine_test;
using eng::Component;
using eng::Engine;

namespace {

class Base : public eng::Behaviour<Base> {
    COMPONENT(Base)
};
class Derived : public Base {
    COMPONENT(Derived)
};
class Other : public eng::Behaviour<Other> {
    COMPONENT(Other)
};
template <int N>
class Many : public eng::Behaviour<Many<N>> {
    COMPONENT(Many)
};

template <int... N>
void addMany(eng::GameObject& o, std::integer_sequence<int, N...>) {
    (o.add<Many<N>>(), ...);
}

class KindOf : public EngineFixture {};

TEST_F(KindOf, AnswersAsDynamicCastDoes) {
    eng::GameObject& a = Engine::get().create("a");
    Derived& derived = a.add<Derived>();
    a.add<Other>();
    EXPECT_EQ(a.get<Base>(), &derived);  // a base class finds the derived component
    EXPECT_EQ(a.get<Derived>(), &derived);
    EXPECT_EQ(a.get<Many<0>>(), nullptr);

    // Seventy classes on one object: more than the table learns for one kind.
    eng::GameObject& b = Engine::get().create("b");
    addMany(b, std::make_integer_sequence<int, 70>{});
    b.add<Base>();
    for (int round = 0; round < 2; ++round) {  // once learning, once reading what was learnt
        for (eng::GameObject* o : {&a, &b})
            for (const auto& c : o->components()) {
                Component* p = c.get();
                EXPECT_EQ(eng::kindOf<Base>(p), dynamic_cast<Base*>(p)) << p->className();
                EXPECT_EQ(eng::kindOf<Derived>(p), dynamic_cast<Derived*>(p)) << p->className();
                EXPECT_EQ(eng::kindOf<Other>(p), dynamic_cast<Other*>(p)) << p->className();
                EXPECT_EQ(eng::kindOf<Many<69>>(p), dynamic_cast<Many<69>*>(p)) << p->className();
                const Component* q = p;
                EXPECT_EQ(eng::kindOf<const Base>(q), dynamic_cast<const Base*>(q)) << p->className();
            }
        EXPECT_NE(b.get<Many<69>>(), nullptr);
        EXPECT_NE(b.get<Base>(), nullptr);
        EXPECT_EQ(b.get<Derived>(), nullptr);
        EXPECT_EQ(Engine::get().findObjectsOfType<Base>().size(), 2u);
    }
}

}  // namespace
