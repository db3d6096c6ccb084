/*
 * Mixes notes and drum hits into one buffer whose length is the song's beats turned into seconds.
 * addPart parses a note string and hands the notes to renderNote, while addDrums steps through a
 * pattern and calls DrumKit directly. Both add to the same mix_, so finish belongs after the last
 * of them: it scales the whole mix at once, which keeps the balance between parts.
 */
#include "Song.h"

#include <cmath>

#include "NoteParser.h"
#include "Tone.h"

namespace sfxgen {

Song::Song(int sampleRate, float bpm, int beats)
    : bpm_(bpm), beats_(beats), mix_(Wave::ofSeconds(sampleRate, static_cast<float>(beats) * 60.0f / bpm)) {}

void Song::renderNote(const Instrument& instrument, float beat, float beats, int midi) {
    const float hz = NoteParser::frequency(midi);
    float gain = 1.0f;
    // The count includes echoes itself: pass 0 is the note, so echoes = 2 renders three tones, at
    // gains 1, echoGain and echoGain squared.
    for (int echo = 0; echo <= instrument.echoes; ++echo) {
        Tone{.waveform = instrument.waveform,
             .startHz = hz,
             .endHz = hz,
             .held = beats * instrument.legato * secondsPerBeat(),
             .envelope = instrument.envelope,
             .volume = instrument.volume * gain,
             .duty = instrument.duty,
             .vibratoHz = instrument.vibratoHz,
             .vibratoCents = instrument.vibratoCents,
             .detuneCents = instrument.detuneCents}
            .renderInto(
                mix_, (beat + static_cast<float>(echo) * instrument.echoDelayBeats) * secondsPerBeat(), true);
        gain *= instrument.echoGain;
    }
}

bool Song::addPart(const Instrument& instrument, std::string_view notes) {
    const auto parsed = NoteParser::parse(notes);
    const float length = NoteParser::lengthOf(notes);
    if (!parsed || length <= 0.0f) return false;
    // Rounded up so the last repeat covers the end: 16 beats of a 6-beat part give ceil(2.67) = 3
    // passes, and the third, from beat 12, leaves out notes starting at beat 16 or later.
    const int repeats = static_cast<int>(std::ceil(beats() / length));
    for (int r = 0; r < repeats; ++r) {
        const float offset = static_cast<float>(r) * length;
        for (const Note& note : *parsed) {
            if (offset + note.beat < beats())
                renderNote(instrument, offset + note.beat, note.beats, note.midi);
        }
    }
    return true;
}

void Song::addDrums(Drum drum, std::string_view steps, int stepsPerBeat, float volume) {
    if (steps.empty()) return;
    const int total = beats_ * stepsPerBeat;
    for (int step = 0; step < total; ++step) {
        const char c = steps[static_cast<std::size_t>(step) % steps.size()];
        if (c != 'x' && c != 'o') continue;
        const float at = static_cast<float>(step) / static_cast<float>(stepsPerBeat) * secondsPerBeat();
        // The seed grows with each hit across calls, so the order of the addDrums calls decides
        // which seed a hit gets.
        DrumKit::hit(drum, mix_, at, c == 'x' ? volume : volume * 0.5f, ++seed_);
    }
}

Wave Song::finish(float peak) {
    mix_.normalize(peak);
    return mix_;
}

} // namespace sfxgen
