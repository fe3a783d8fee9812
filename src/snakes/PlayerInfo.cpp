// SPDX-License-Identifier: MIT
#include "PlayerInfo.h"
#include <algorithm>
#include <string>
#include "CameraShake.h"
#include "GameManagerSnake.h"
#include "audio/SoundManagerSnake.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "settings/SavedSettings.h"
#include "settings/SeatNames.h"

namespace {
// Podium places of ranks 1 to 8 (y 2.8, z 0).
constexpr float kPodiumX[8] = {-1.743395f, -1.243396f, -0.743396f, -0.243396f,
                               0.2566065f, 0.756606f,  1.256606f,  1.756606f};

float now() { return float(eng::engine().clock.time); }
float clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
}  // namespace

void PlayerInfo::start() {
    exPlayerPos = 0;
    PlayerPos = 0;
    finish = false;
    PlayerRate(0);
    _basePos = gameObject().position();
    resetTime = false;
    gm = eng::engine().findObjectOfType<GameManagerSnake>();
    stars_ = eng::RandomSource::make("snakes.finishStars" + std::to_string(playerNumber));
}

void PlayerInfo::PlayerRate(int value) {
    playerRate = value;
    if (txtLabel) txtLabel->text = std::to_string(value);
    if (value > 0) SetEndPos();
}

void PlayerInfo::SetEndPos() {
    // A climb onto the goal is still sliding when the piece is ranked: the podium place waits
    // for the match end (EndAnim) so the climb keeps its target.
    if (resetTime) return;
    // This x stays for a rank outside 1 to 8; rank 1 takes kPodiumX[0].
    _basePos = {-2.1f, 2.8f, 0};
    if (playerRate >= 1 && playerRate <= 8) _basePos.x = kPodiumX[playerRate - 1];
}

void PlayerInfo::lateUpdate() {
    eng::GameObject& o = gameObject();
    // A glide to _basePos (ladder, snake or podium) goes before everything else: until it ends the
    // piece neither walks nor hands on the turn.
    if (resetTime) {
        if (o.position() == _basePos) {
            resetTime = false;
            // The winner of a finished match stands under "winners".
            if (playerRate == 1 && gm && gm->Win)
                if (eng::GameObject* winners = eng::engine().find("winners")) {
                    // The place is read before the parent changes and set again after it, so the
                    // piece stays put under its new parent.
                    eng::Vec3 at = o.position();
                    o.setParent(winners);
                    o.setPosition(at);
                }
        } else {
            // The fraction is held between 0 and 1: with _secSpeed at 0.05 it takes 20 / speed
            // seconds to fill, and the check above sees the arrival on a later frame.
            o.setPosition(firstPos + (_basePos - firstPos) * clamp01((now() - startTime) * speed * _secSpeed));
        }
        return;
    }
    // Pieces walk only between a roll and the hand-on; a finished one waits for the podium.
    if (!gm || gm->phase() != snakes::Phase::Moving || finish) return;
    if (exPlayerPos == PlayerPos) {
        // Pieces at rest come here too, so only the one whose number has the turn hands it on.
        if (gm->Index() == playerNumber) gm->Index(gm->Index() + 1);
        return;
    }
    if (o.position() == newPos) {
        // Counted before NextMove, which aims at Roads[exPlayerPos]. From square 3 to 5 the piece
        // steps to Roads[3], then Roads[4]; at 5 the new aim is not followed, as the equality
        // check above returns first.
        exPlayerPos += 1;
        NextMove();
        if (auto* s = SoundManagerSnake::current()) s->PlaySound(snake_clip::Hop);
        return;
    }
    o.setPosition(firstPos + (newPos - firstPos) * clamp01((now() - startTime) * speed));
}

void PlayerInfo::NextMove() {
    startTime = now();
    firstPos = gameObject().position();
    int n = gm ? gm->squareCount() : 0;
    // The index names the square after the one reached; with 100 squares, reaching 100 leaves no
    // next one and the piece finishes.
    if (exPlayerPos < n)
        newPos = gm->Roads[size_t(exPlayerPos)]->position();
    else
        Finish();
}

void PlayerInfo::Finish() {
    if (!gm) return;
    finish = true;
    gm->SetRate(this);
    if (auto* own = gameObject().get<eng::AudioSource>()) own->play();
    int k = drawFinishStars();
    gm->handOutStars(k);
    // All k are reported at once but appear 0.2 s apart: three stars come at 0, 0.2 and 0.4 s.
    for (int i = 0; i < k; ++i) invoke("CreateStar", i / 5.f);
}

void PlayerInfo::Ladders(int Pos) { jump(Pos, false); }
void PlayerInfo::Snakes(int Pos) { jump(Pos, true); }

// Pos counts from 0 and the squares from 1: Pos 37 glides to Roads[37] and leaves the piece on
// square 38. A Pos outside the path is ignored.
void PlayerInfo::jump(int Pos, bool snake) {
    if (!gm || Pos < 0 || Pos >= gm->squareCount()) return;
    if (auto* s = SoundManagerSnake::current())
        s->PlaySounds(snake_clip::Hop, snake ? snake_clip::Slide : snake_clip::Ladder);
    startTime = now();
    firstPos = gameObject().position();
    _basePos = gm->Roads[size_t(Pos)]->position();
    resetTime = true;
    // Both are set together, so after the glide the walk finds no steps left and the turn can
    // pass.
    exPlayerPos = PlayerPos = Pos + 1;
    if (snake)
        if (auto* cam = eng::engine().findWithTag("MainCamera"))
            if (auto* shake = cam->get<CameraShake>()) shake->Shake();
    invoke("sort", 0.3f);
}

void PlayerInfo::sort() {
    if (gm) gm->SortPlayer(PlayerPos);
}

void PlayerInfo::EndAnim() {
    if (txtLabel) txtLabel->gameObject().setActive(true);
    // On the podium the rank is the piece's number.
    if (seatBadge) seatBadge->setActive(false);
    // Cleared first, because SetEndPos returns early while a glide is on and the old target would
    // stay.
    resetTime = false;
    SetEndPos();
    _secSpeed = 0.05f;
    startTime = now();
    firstPos = gameObject().position();
    resetTime = true;
}

void PlayerInfo::CreateStar() {
    if (!_starObj) return;
    eng::Vec3 at = gameObject().position();
    eng::GameObject& star = eng::engine().instantiate(*_starObj, _starObj->parent());
    star.setPosition(at);
    star.localRotation = 0;
    star.setActive(true);
}

void PlayerInfo::inspect(eng::Fields& f) const {
    ENG_FOR_EACH(ENG_FIELD, exPlayerPos, PlayerPos, playerNumber, finish, isAi, _starObj, txtLabel, seatBadge,
                 playerRate, gm, firstPos, newPos, startTime, speed, _secSpeed, _basePos, resetTime)}

std::string PlayerInfo::name() const {
    return isAi ? label() : saved::shownName(saved::SnakeName, playerNumber, label());
}
