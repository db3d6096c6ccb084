// Writes every sound of the manifest into the given folder, as WAV or Ogg Vorbis by its file name.
#include <cstdio>
#include <string>

#include "Manifest.h"
#include "SoundBank.h"
#include "SoundWriter.h"

// Loads the manifest, then checks, renders and writes its entries one at a time, in order. The
// first failure ends the run with 1, and files already written stay in place; wrong arguments give
// 2 and full success 0.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sfxgen <manifest.json> <output-dir>\n");
        return 2;
    }
    const auto entries = sfxgen::Manifest::load(argv[1]);
    if (!entries) {
        std::fprintf(stderr, "sfxgen: cannot read manifest %s\n", argv[1]);
        return 1;
    }
    for (const auto& entry : *entries) {
        // Checked before rendering, so an unusable file name costs no synthesis.
        if (!sfxgen::SoundWriter::formatOf(entry.file)) {
            std::fprintf(stderr, "sfxgen: \"%s\": file %s is neither .wav nor .ogg\n", entry.id.c_str(),
                         entry.file.c_str());
            return 1;
        }
        const auto wave = sfxgen::SoundBank::render(entry.id);
        if (!wave) {
            std::fprintf(stderr, "sfxgen: no recipe for sound id \"%s\"\n", entry.id.c_str());
            return 1;
        }
        // The manifest's file name is appended as it stands, so any subfolder in it becomes part
        // of the path.
        const std::string path = std::string(argv[2]) + "/" + entry.file;
        if (!sfxgen::SoundWriter::write(path, *wave)) {
            std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("sfxgen: wrote %zu sounds to %s\n", entries->size(), argv[2]);
    return 0;
}
