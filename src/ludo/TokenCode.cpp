// SPDX-License-Identifier: MIT
#include "TokenCode.h"
#include <utility>
#include "audio/SoundManager.h"
#include "platform/core/Engine.h"

namespace ludo {

// Builds the component names and keeps the shared record of the square each token entered last.
// The table is made on the first call and lives on, so the class name pointers taken from its
// strings stay valid. Overlaps and the end of a move both go through enter, which records the
// square and plays the sound.
const std::string& tokenCodeName(int token) {
    static const std::array<std::string, kTokens> names = [] {
        std::array<std::string, kTokens> n;
        for (int k = 0; k < kTokens; ++k) n[k] = tokenName(k) + "_CODE";
        return n;
    }();
    return names[token];
}

void TokenCodeBase::awake() {
    // Set when the screen is built, so tokens the match hides start from their yards too.
    Col[token()] = "none";
    // The lambda copies the index rather than the component, so it relies only on the static
    // array.
    const int k = token();
    eng::engine().registerStatics(className(), [k](eng::Fields& f) { f(tokenName(k) + "_Col", Col[k]); });
}

void TokenCodeBase::onOverlapEnter(eng::GameObject& other) {
    if (other.tag == "blocks") enter(other);
}

// If an overlap has already recorded the last square, the names match and its sound is not
// repeated.
void TokenCodeBase::arrive() {
    if (last_ && square() != last_->name) enter(*last_);
    last_ = nullptr;
}

void TokenCodeBase::enter(eng::GameObject& square) {
    Col[token()] = square.name;
    if (square.name.find("Safe House") != std::string::npos) SoundManager::play(SoundManager::safeHouseAudioSource);
}

namespace {
template <int... K>
TokenCodeBase& addByIndex(eng::GameObject& o, int k, std::integer_sequence<int, K...>) {
    // The fold adds the one component whose K equals k, turning a run-time index into a template
    // argument. k must be 0 to kTokens - 1, or nothing is added to return.
    TokenCodeBase* added = nullptr;
    ((k == K ? (added = &o.add<TokenCode<K>>(), 0) : 0), ...);
    return *added;
}
}  // namespace

TokenCodeBase& addTokenCode(eng::GameObject& o, int k) {
    return addByIndex(o, k, std::make_integer_sequence<int, kTokens>{});
}

}  // namespace ludo
