// SPDX-License-Identifier: MIT
#pragma once
// What the keyboard's focus makes of an object: how it ranks, the digit that picks it, and for
// an object without a touch area of its own (a "tap anywhere" hint) the size of its ring.
#include "../core/Component.h"
#include "../core/Fields.h"

namespace eng {

class Focusable : public Behaviour<Focusable> {
    COMPONENT(Focusable)
public:
    // A new candidate of a higher rank takes the focus when it comes on: the dice on a
    // person's turn, the tokens that may move.
    int rank = 0;
    int number = 0;   // the digit key that picks it, 0 for none
    Vec2 size{0, 0};  // world units; only for an object nothing else gives a size
    FIELDS(rank, number, size)
};

}  // namespace eng
