#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Note.h"

namespace sfxgen {

// Reads a part written as whitespace-separated tokens "<pitch>[:<beats>]", e.g. "C5 E5:.5 G5+B5:2 -:1".
// A pitch is a letter, optional # or b, and an octave (C4 = MIDI 60); "+" joins a chord; "-" is a rest;
// "|" marks a bar and is ignored. Beats default to 1.
class NoteParser {
public:
    static std::optional<std::vector<Note>> parse(std::string_view text);
    static std::optional<int> midiOf(std::string_view pitch);
    static float frequency(int midi);
    // Length in beats of a parsed part, rests included.
    static float lengthOf(std::string_view text);

private:
    static bool parseToken(std::string_view token, float& beat, std::vector<Note>& notes);
};

} // namespace sfxgen
