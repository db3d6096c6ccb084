/*
 * Reads a part in one pass: the text is cut into tokens, and each token adds its notes at the
 * running beat and then moves that beat on. Parsing and measuring share the same token reader, so
 * they agree on rests, bars and errors. The pieces are views into the caller's text, which must
 * outlive the work on them.
 */
#include "NoteParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace sfxgen {
namespace {

// Keeps empty pieces, so "C4+" yields a bad empty pitch instead of passing silently.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string_view::npos;
         end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The rest after the last separator is added even when empty, so text without a separator
    // comes back as one piece.
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        std::size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j])))
            ++j;
        // Trailing whitespace leaves an empty token here, which is dropped.
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

std::optional<float> beatsOf(std::string_view text) {
    // std::from_chars for float needs a leading digit in practice; accept ".5" too.
    std::string s(text);
    if (!s.empty() && s.front() == '.') s.insert(s.begin(), '0');
    float value = 0.0f;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Text left over after the number, as in "1x", is an error, and a length must be above zero.
    if (error != std::errc() || end != s.data() + s.size() || value <= 0.0f) return std::nullopt;
    return value;
}

} // namespace

std::optional<int> NoteParser::midiOf(std::string_view pitch) {
    // Indexed from A, while octaves start at C, which is why A and B hold the highest values.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') return std::nullopt;
    int semitone = kSemitone[pitch[0] - 'A'];
    std::size_t i = 1;
    if (pitch[i] == '#' || pitch[i] == 'b') {
        semitone += pitch[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = 0;
    // Reads a signed octave that must use up the rest of the name, so "C#" fails for want of
    // digits and "C4x" for the extra letter.
    const auto [end, error] = std::from_chars(pitch.data() + i, pitch.data() + pitch.size(), octave);
    if (error != std::errc() || end != pitch.data() + pitch.size()) return std::nullopt;
    // Bb3 gives (3 + 1) * 12 + 11 - 1 = 58.
    return (octave + 1) * 12 + semitone;
}

float NoteParser::frequency(int midi) {
    // Twelve semitones double the frequency: 81 is 12 above 69 and gives 880 Hz.
    return 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
}

// On failure, notes of a chord read before the bad pitch stay in the list, so callers must drop
// it.
bool NoteParser::parseToken(std::string_view token, float& beat, std::vector<Note>& notes) {
    if (token == "|") return true;
    const std::size_t colon = token.find(':');
    float beats = 1.0f;
    if (colon != std::string_view::npos) {
        const auto parsed = beatsOf(token.substr(colon + 1));
        if (!parsed) return false;
        beats = *parsed;
    }
    // Without a colon the count is npos, which takes the whole token.
    const std::string_view pitches = token.substr(0, colon);
    if (pitches != "-") {
        for (std::string_view pitch : split(pitches, '+')) {
            const auto midi = midiOf(pitch);
            if (!midi) return false;
            notes.push_back(Note{beat, beats, *midi});
        }
    }
    // Advanced once per token, after the loop, so chord notes share a start and a rest still takes
    // time.
    beat += beats;
    return true;
}

std::optional<std::vector<Note>> NoteParser::parse(std::string_view text) {
    std::vector<Note> notes;
    float beat = 0.0f;
    for (std::string_view token : tokens(text)) {
        if (!parseToken(token, beat, notes)) return std::nullopt;
    }
    return notes;
}

// Malformed text gives 0, the same as an empty part; parse() tells the two apart.
float NoteParser::lengthOf(std::string_view text) {
    std::vector<Note> scratch;
    float beat = 0.0f;
    for (std::string_view token : tokens(text)) {
        if (!parseToken(token, beat, scratch)) return 0.0f;
    }
    return beat;
}

} // namespace sfxgen
