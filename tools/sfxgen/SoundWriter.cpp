/*
 * Picks an encoder by the file name's ending and passes the wave on to it; a name with neither
 * ending is refused before any encoding starts. The match is case-sensitive, so "a.WAV" is
 * refused.
 */
#include "SoundWriter.h"

#include "VorbisWriter.h"
#include "WavWriter.h"

namespace sfxgen {
namespace {

bool endsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction would wrap round for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::optional<SoundWriter::Format> SoundWriter::formatOf(const std::string& file) {
    if (endsWith(file, ".wav")) return Format::Wav;
    if (endsWith(file, ".ogg")) return Format::Vorbis;
    return std::nullopt;
}

bool SoundWriter::write(const std::string& path, const Wave& wave) {
    const auto format = formatOf(path);
    if (!format) return false;
    return *format == Format::Wav ? WavWriter::write(path, wave) : VorbisWriter::write(path, wave);
}

} // namespace sfxgen
