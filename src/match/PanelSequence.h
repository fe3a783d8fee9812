// SPDX-License-Identifier: MIT
#pragma once
// The steps every panel over a match takes, in both games: the pause, win and game-over panels
// open and close the same way, around the ads and the screenshot share. The timed steps are
// the owning component's own operations, so their names stay the ones the inspector shows.
#include <initializer_list>
#include <type_traits>
#include "platform/core/Component.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace match {

// A panel and the owner's operation that shows it once it has been asked for.
struct PanelStep {
    template <class T>
    PanelStep(const T* owner, std::type_identity_t<eng::OpName<T>> shows, const eng::GameObject* panel)
        : owner(owner), shows(shows), panel(panel) {}
    const eng::Component* owner;
    eng::Op shows;
    const eng::GameObject* panel;
};

// One panel at a time: one of these is on its way (its step pending) or open.
bool panelUp(std::initializer_list<PanelStep> panels);

enum class Shot {
    Take,       // a new screenshot of the board, to be shared
    OfferLast,  // no new one: the last one is offered again
};

// Asking for a panel: hide the banners, raise the pop-up flag, the screenshot, then `counted`
// (a match end counts itself there, if given), the event, and `shows` after 0.5 s.
void openPanel(eng::Component& owner, const char* event, eng::Op shows, Shot shot = Shot::Take,
               void (*counted)() = nullptr);
template <class T>
void openPanel(T& owner, const char* event, std::type_identity_t<eng::OpName<T>> shows, Shot shot = Shot::Take,
               void (*counted)() = nullptr) {
    openPanel(static_cast<eng::Component&>(owner), event, eng::Op(shows), shot, counted);
}

// The panel shows with the screenshot's share button; `adStep` runs 0.6 s later.
void showPanel(eng::Component& owner, eng::GameObject* panel, eng::Op adStep);
template <class T>
void showPanel(T& owner, eng::GameObject* panel, std::type_identity_t<eng::OpName<T>> adStep) {
    showPanel(static_cast<eng::Component&>(owner), panel, eng::Op(adStep));
}

// Back to the match: the clock runs, the panel goes, the share button hides, the pop-up flag
// drops, `event` (if any) is logged and the ad controller hears that play goes on.
void resumeFromPanel(eng::GameObject* panel, const char* event);

}  // namespace match
