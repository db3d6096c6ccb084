#pragma once

#include <string>

namespace sfxgen {

// One sound of the manifest: its id, its file in the sounds folder, whether it loops, its volume.
struct ManifestEntry {
    std::string id;
    std::string file;
    bool loop = false;
    float volume = 1.0f;
};

} // namespace sfxgen
