// SPDX-License-Identifier: MIT
#pragma once
// The token components RedI_CODE ... YellowIV_CODE: one template, sixteen names. Each records the
// name of the square its token entered last in its class's shared field (RedI_Col ...), and
// plays the safe-house sound on every "Safe House" square it enters, also when passing over.
#include <array>
#include <memory>
#include <string>
#include "Families.h"
#include "platform/core/Component.h"

namespace eng {
class GameObject;
}

namespace ludo {

class TokenCodeBase : public eng::Component {
public:
    // RedI_Col ... YellowIV_Col, by token index: "none" while the token is in its yard.
    static inline std::array<std::string, kTokens> Col;

    virtual int token() const = 0;
    const std::string& square() const { return Col[token()]; }

    // The move tells the token where it will stop. Squares are recorded as the token reaches
    // them; when the move ends the last one is made sure of, since the overlap of the arrival
    // frame only comes after the end of the move.
    void expectLast(eng::GameObject* lastSquare) { last_ = lastSquare; }
    void arrive();

    void awake() override;
    void onOverlapEnter(eng::GameObject& other) override;

private:
    void enter(eng::GameObject& square);
    eng::GameObject* last_ = nullptr;
};

const std::string& tokenCodeName(int token);  // "RedI_CODE" ...

template <int K>
class TokenCode final : public TokenCodeBase {
public:
    static inline const char* const kClassName = tokenCodeName(K).c_str();
    const char* className() const override { return kClassName; }
    std::unique_ptr<eng::Component> clone() const override { return std::make_unique<TokenCode>(*this); }
    int token() const override { return K; }
};

}  // namespace ludo

using RedI_CODE = ludo::TokenCode<0>;
using RedII_CODE = ludo::TokenCode<1>;
using RedIII_CODE = ludo::TokenCode<2>;
using RedIV_CODE = ludo::TokenCode<3>;
using GreenI_CODE = ludo::TokenCode<4>;
using GreenII_CODE = ludo::TokenCode<5>;
using GreenIII_CODE = ludo::TokenCode<6>;
using GreenIV_CODE = ludo::TokenCode<7>;
using BlueI_CODE = ludo::TokenCode<8>;
using BlueII_CODE = ludo::TokenCode<9>;
using BlueIII_CODE = ludo::TokenCode<10>;
using BlueIV_CODE = ludo::TokenCode<11>;
using YellowI_CODE = ludo::TokenCode<12>;
using YellowII_CODE = ludo::TokenCode<13>;
using YellowIII_CODE = ludo::TokenCode<14>;
using YellowIV_CODE = ludo::TokenCode<15>;

namespace ludo {
// Attaches token `k`'s component (the one of class tokenCodeName(k)) to its object.
TokenCodeBase& addTokenCode(eng::GameObject& o, int k);
}  // namespace ludo
