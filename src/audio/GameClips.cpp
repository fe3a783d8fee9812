// SPDX-License-Identifier: MIT
// Every clip of the game, synthesised once at start-up and registered by name.
#include "GameClips.h"
#include <algorithm>
#include <initializer_list>
#include "platform/art/Synth.h"

namespace audio {

namespace {

using namespace art::synth;

// Semitones from A4 of the notes the tunes use.
constexpr float C3 = -21, D3 = -19, E3 = -17, F3 = -16, G3 = -14, A3 = -12;
constexpr float C4 = -9, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2;
constexpr float C5 = 3, D5 = 5, E5 = 7, F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15, D6 = 17, E6 = 19;

Samples finish(Samples s, float wet = 0.15f, float peak = 0.85f) {
    reverb(s, wet, 0.4f, 0.2f);
    fadeEdges(s);
    return std::move(normalise(s, peak));
}

// A short enveloped tone, the building block of the effects.
Samples tone(float hz, float seconds, float attack = 0.004f) {
    Samples s = triangle(hz, seconds);
    mixInto(s, sine(hz * 2, seconds), 0, 0.25f);
    return std::move(pluck(s, attack));
}

// A burst of filtered noise: crashes, shots and the fire.
Samples noiseBurst(float seconds, float lowHz, float highHz, uint32_t seed) {
    Samples s = whiteNoise(seconds, seed);
    bandPass(s, lowHz, highHz);
    return std::move(pluck(s, 0.002f));
}

Samples jewelCrash() {
    Samples s = noiseBurst(0.25f, 2500, 9000, 7);
    gain(s, 0.5f);
    mixInto(s, chime({noteHz(E6), noteHz(B5), noteHz(G5 + 12)}, 0.04f), 0.0f, 0.8f);
    return finish(std::move(s), 0.2f);
}

Samples lockCrash() {
    Samples s = thud();
    mixInto(s, fmBell(noteHz(C4), 0.35f, 1.41f, 5.f), 0.01f, 0.5f);
    mixInto(s, noiseBurst(0.12f, 1500, 5000, 11), 0, 0.4f);
    return finish(std::move(s), 0.12f);
}

Samples iceCrash() {
    Samples s = noiseBurst(0.4f, 4000, 12000, 13);
    mixInto(s, fmBell(noteHz(E6 + 5), 0.4f, 2.76f, 2.f), 0.02f, 0.35f);
    return finish(std::move(s), 0.25f);
}

Samples lose() {
    Samples s;
    float at = 0;
    for (float n : {G4, F4 - 1, E4 - 1, C4 - 1}) {
        mixInto(s, tone(noteHz(n), 0.45f, 0.01f), at, 0.8f);
        at += 0.2f;
    }
    return finish(std::move(s), 0.2f);
}

Samples fire() {
    Samples s = whoosh();
    mixInto(s, noiseBurst(0.35f, 200, 1800, 17), 0.05f, 0.6f);
    return finish(std::move(s), 0.1f);
}

Samples gun() {
    Samples s = noiseBurst(0.18f, 300, 6000, 19);
    mixInto(s, sweep(220, 60, 0.15f), 0, 0.6f);
    pluck(s, 0.001f);
    return finish(std::move(s), 0.18f);
}

Samples boom() {
    Samples s = sweep(120, 35, 0.7f);
    pluck(s, 0.003f);
    Samples rumble = noiseBurst(0.6f, 40, 400, 23);
    mixInto(s, rumble, 0, 0.7f);
    lowPass(s, 900);
    return finish(std::move(s), 0.2f, 0.95f);
}

// A camera shutter: a sharp click, the curtain's short rush, a second softer click.
Samples shutter() {
    Samples s = noiseBurst(0.03f, 2000, 9000, 29);
    mixInto(s, noiseBurst(0.09f, 800, 5000, 31), 0.02f, 0.35f);
    mixInto(s, noiseBurst(0.025f, 1500, 7000, 37), 0.11f, 0.7f);
    return finish(std::move(s), 0.08f, 0.8f);
}

// A wooden hop: a token or piece stepping onto the next square.
Samples hop() {
    Samples s = tone(noteHz(G5), 0.09f, 0.002f);
    mixInto(s, tone(noteHz(C6), 0.08f, 0.002f), 0.03f, 0.6f);
    lowPass(s, 5000);
    return finish(std::move(s), 0.1f, 0.7f);
}

Samples capture() {
    Samples s = thud();
    mixInto(s, slideDown(), 0.04f, 0.6f);
    return finish(std::move(s), 0.15f);
}

Samples safeHouse() { return finish(chime({noteHz(C5), noteHz(E5), noteHz(G5), noteHz(C6)}, 0.07f), 0.2f); }

Samples sixCheer() { return finish(chime({noteHz(G5), noteHz(C6), noteHz(E6)}, 0.06f), 0.22f); }

Samples ladder() {
    Samples s = climbUp();
    mixInto(s, sparkle(), 0.15f, 0.3f);
    return finish(std::move(s), 0.18f);
}

// Music: a melody, a bass and a soft arpeggio, each exactly the tune's length so they loop together.
std::vector<Note> notes(std::initializer_list<std::pair<float, float>> list) {
    std::vector<Note> v;
    for (auto [semis, beats] : list) v.push_back({semis, beats, false});
    return v;
}

// Each chord as four eighth notes per beat pair, for `beatsEach` beats.
std::vector<Note> arpeggio(std::initializer_list<std::initializer_list<float>> chords, float beatsEach) {
    std::vector<Note> v;
    for (auto& chord : chords) {
        std::vector<float> tones(chord);
        for (int i = 0; i < int(beatsEach * 2); ++i) v.push_back({tones[size_t(i) % tones.size()], 0.5f, false});
    }
    return v;
}

Samples band(const std::vector<Note>& melody, Instrument lead, const std::vector<Note>& bass,
             const std::vector<Note>& arp, float bpm) {
    Samples s = tune(melody, bpm, lead);
    mixInto(s, tune(bass, bpm, Instrument::Soft), 0, 0.55f);
    mixInto(s, tune(arp, bpm, Instrument::Pluck), 0, 0.22f);
    return std::move(normalise(s, 0.8f));
}

// The menu: an easy C - Am - F - G in bells, 110 beats a minute.
Samples menuMusic() {
    auto melody = notes({{E5, 1},    {G5, 1},   {C6, 1}, {G5, 1},  // C
                         {A5, 1.5f}, {G5, .5f}, {E5, 1}, {C5, 1},  // Am
                         {F5, 1},    {A5, 1},   {C6, 1}, {A5, 1},  // F
                         {G5, 1.5f}, {F5, .5f}, {E5, 1}, {D5, 1},  // G
                         {E5, 1},    {G5, 1},   {C6, 1}, {E6, 1},  // C
                         {D6, 1.5f}, {C6, .5f}, {A5, 1}, {E5, 1},  // Am
                         {F5, 1},    {A5, 1},   {G5, 1}, {F5, 1},  // F
                         {E5, 1},    {D5, 1},   {C5, 2}});         // G - C
    auto bass = notes({{C3, 2},
                       {G3 - 12, 2},
                       {A3 - 12, 2},
                       {E3, 2},
                       {F3, 2},
                       {C3, 2},
                       {G3 - 12, 2},
                       {D3, 2},
                       {C3, 2},
                       {G3 - 12, 2},
                       {A3 - 12, 2},
                       {E3, 2},
                       {F3, 2},
                       {C3, 2},
                       {G3 - 12, 2},
                       {C3, 2}});
    auto arp = arpeggio({{C4, E4, G4, C5},
                         {A3, C4, E4, A4},
                         {F3, A3, C4, F4},
                         {G3, B4 - 12, D5 - 12, G4},
                         {C4, E4, G4, C5},
                         {A3, C4, E4, A4},
                         {F3, A3, C4, F4},
                         {G3, B4 - 12, D5 - 12, G4}},
                        4);
    return band(melody, Instrument::Bell, bass, arp, 110);
}

// In play: a livelier Am - F - C - G, plucked, 128 beats a minute.
Samples playMusic() {
    auto melody = notes({{A4, .5f}, {C5, .5f}, {E5, .5f}, {A5, .5f}, {G5, 1},   {E5, 1},  // Am
                         {F5, .5f}, {E5, .5f}, {C5, .5f}, {A4, .5f}, {C5, 2},             // F
                         {E5, .5f}, {G5, .5f}, {C6, 1},   {B5, .5f}, {A5, .5f}, {G5, 1},  // C
                         {D5, .5f}, {E5, .5f}, {G5, 1},   {B5, 1},   {A5, 1},             // G
                         {A4, .5f}, {C5, .5f}, {E5, .5f}, {A5, .5f}, {C6, 1},   {B5, 1},  // Am
                         {A5, .5f}, {G5, .5f}, {F5, .5f}, {E5, .5f}, {F5, 2},             // F
                         {G5, .5f}, {E5, .5f}, {C5, 1},   {E5, .5f}, {G5, .5f}, {C6, 1},  // C
                         {B5, 1},   {G5, 1},   {A5, 2}});                                 // G - Am
    auto bass = notes({{A3 - 12, 1}, {A3, 1}, {A3 - 12, 1}, {E3, 1}, {F3, 1},      {F3 + 12, 1}, {F3, 1},
                       {C3, 1},      {C3, 1}, {C3 + 12, 1}, {C3, 1}, {G3 - 12, 1}, {G3 - 12, 1}, {G3, 1},
                       {G3 - 12, 1}, {D3, 1}, {A3 - 12, 1}, {A3, 1}, {A3 - 12, 1}, {E3, 1},      {F3, 1},
                       {F3 + 12, 1}, {F3, 1}, {C3, 1},      {C3, 1}, {C3 + 12, 1}, {C3, 1},      {G3 - 12, 1},
                       {G3 - 12, 1}, {G3, 1}, {A3 - 12, 2}});
    auto arp = arpeggio({{A3, C4, E4, C4},
                         {F3, A3, C4, A3},
                         {C4, E4, G4, E4},
                         {G3, B4 - 12, D5 - 12, B4 - 12},
                         {A3, C4, E4, C4},
                         {F3, A3, C4, A3},
                         {C4, E4, G4, E4},
                         {G3, B4 - 12, D5 - 12, B4 - 12}},
                        4);
    return band(melody, Instrument::Pluck, bass, arp, 128);
}

}  // namespace

void loadClips() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;

    struct Job {
        const char* name;
        Samples (*make)();
        bool ahead = true;
    };
    std::vector<Job> jobs = {
        // The longest first. Nothing plays the play music yet (the music singleton keeps it as
        // its second tune): it is made if it is ever played, not ahead with the rest.
        {clip::kMenuMusic, menuMusic},
        {clip::kPlayMusic, playMusic, false},
        {clip::kClick, click},
        {clip::kJewelCrash, jewelCrash},
        {clip::kLockCrash, lockCrash},
        {clip::kIceCrash, iceCrash},
        {clip::kWin, fanfare},
        {clip::kLose, lose},
        {clip::kStarIn, sparkle},
        {clip::kFire, fire},
        {clip::kGun, gun},
        {clip::kBoom, boom},
        {clip::kShutter, shutter},
        {clip::kDice, diceRattle},
        {clip::kPlayerMove, hop},
        {clip::kPlayerDismiss, capture},
        {clip::kSafeHouse, safeHouse},
        {clip::kLudoWin, fanfare},
    };
    // Snakes & Ladders by index: tap, pop, six cheer, six chime, swish, dice, hop, star, fanfare, ladder, slide.
    Samples (*const snake[11])() = {click, pop,     sixCheer, sparkle, whoosh,   diceRattle,
                                    hop,   sparkle, fanfare,  ladder,  slideDown};
    for (int i = 0; i < 11; ++i) jobs.push_back({clip::kSnake[i], snake[i]});

    for (auto& j : jobs) eng::Clips::define(j.name, j.make, j.ahead);
}

}  // namespace audio
