// SPDX-License-Identifier: MIT
#pragma once
// A sound: mono 16-bit samples at 44.1 kHz, synthesised the first time it plays (screens hold
// many clips they may never play) and cached by name. Synthesis works in float; the clip keeps
// what the sound card plays, at half the size.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    static constexpr int kRate = 44100;
    std::string name;
    const std::vector<int16_t>& samples() const;  // -32767 to 32767
    float length() const { return float(samples().size()) / kRate; }
    std::vector<int16_t> data;      // filled once by the clip table
    mutable int deviceHandle = -1;  // the backend's copy, made on first play
    bool ahead = true;              // made by the warm-up when a screen holds it, else only on first play
};

using ClipPtr = std::shared_ptr<const AudioClip>;

// Every clip of the game, by name; a defined clip is synthesised on first use (or by `warm`).
class Clips {
public:
    static ClipPtr get(const std::string& name);  // null when unknown; not synthesised yet
    static ClipPtr add(const std::string& name, const std::vector<float>& samples);  // -1 to 1
    static void define(const std::string& name, std::function<std::vector<float>()> make, bool ahead = true);
    // Synthesises, on a background thread, the clips the live screens hold (those made ahead).
    static void warm();
    static void stopWarming();
};

}  // namespace eng
