#pragma once

#include <cstdint>
#include <string_view>

#include "DrumKit.h"
#include "Instrument.h"
#include "Wave.h"

namespace sfxgen {

// A looping piece of music: parts and drum patterns repeat to fill the song, and every tail
// that runs past the end is folded back onto the start, so the track loops without a seam.
class Song {
public:
    Song(int sampleRate, float bpm, int beats);

    // Returns false when the part does not parse.
    bool addPart(const Instrument& instrument, std::string_view notes);
    // Steps: 'x' a hit, 'o' a soft hit, anything else a rest.
    void addDrums(Drum drum, std::string_view steps, int stepsPerBeat, float volume);
    Wave finish(float peak);

    float secondsPerBeat() const { return 60.0f / bpm_; }
    float beats() const { return static_cast<float>(beats_); }

private:
    void renderNote(const Instrument& instrument, float beat, float beats, int midi);

    float bpm_;
    int beats_;
    Wave mix_;
    std::uint32_t seed_ = 7;
};

} // namespace sfxgen
