// Feeds arbitrary texts to the template and scene loader as one asset file. Validation and a real
// load with the engine's own components must never crash (no JSON exception, no physics assertion,
// no undefined conversion), and validation must leave no object behind.
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/scene/World.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Memory-backed when the system has it: the store's writes are flushed to disk.
fs::path scratchBase() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

fs::path assetsRoot() {
    static const fs::path root = scratchBase() / ("eggclimb-template-fuzz-" + std::to_string(::getpid()));
    return root;
}

void writeFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Millions of rejected inputs would only fill the screen.
    spdlog::set_level(spdlog::level::off);
    assetsRoot(); // made before the handler, so it is still there when the handler runs
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(assetsRoot(), ec);
    });
    const fs::path root = assetsRoot();
    fs::create_directories(root / "templates");
    fs::create_directories(root / "scenes");
    // A fixed template the input can nest, override and point into.
    writeFile(root / "templates" / "Child.json", R"({"root": {"name": "Child", "children": [{"name": "tip"}],
        "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 2]}]}})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path root = assetsRoot();
    // The first byte picks template or scene: ids under scenes/ resolve paths from any root.
    const bool scene = size > 0 && (data[0] & 1);
    const std::string id = scene ? "scenes/F" : "templates/F";
    writeFile(root / (id + ".json"), std::string_view(reinterpret_cast<const char*>(data), size));

    engine::EngineConfig config;
    config.assetsRoot = root;
    engine::Engine e(config);
    engine::registerEngineComponents(e.types());
    engine::installEngineSystems(e);
    const engine::Template* t = e.assets().findTemplate(id);
    if (!t) return 0;
    engine::TemplateInstantiator instantiator(e);
    instantiator.validate(*t);
    if (e.world().objectCount() != 0) std::abort();
    if (t->roots().size() == 1)
        e.instantiate(*t);
    else
        instantiator.instantiateScene(*t);
    e.frame(0.02f);
    e.frame(0.02f);
    e.shutdown();
    return 0;
}
