/*
 * Resolves asset ids to files below one root folder. Sprites and sounds are indexed by scan
 * whenever the root is set, and later queries read only those indexes. JSON assets are looked up
 * on disk on demand, with templates built once by findTemplate and then served from a cache owned
 * by this class. Failed template ids are remembered as well.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/log/Log.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

AssetDatabase::AssetDatabase(fs::path root) {
    setRoot(std::move(root));
}

void AssetDatabase::setRoot(fs::path root) {
    root_ = std::move(root);
    // Destroys the cached templates, so pointers handed out by findTemplate are invalid from here
    // on.
    templates_.clear();
    failed_.clear();
    scan();
}

void AssetDatabase::scan() {
    sprites_.clear();
    spriteFiles_.clear();
    std::error_code ec;
    const fs::path art = root_ / "art";
    if (root_.empty() || !fs::is_directory(art, ec)) return;
    // The error_code overloads end the walk on a failure to open or advance instead of throwing.
    for (auto it = fs::recursive_directory_iterator(art, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const auto ext = it->path().extension().string();
        // The comparison is case-sensitive, so a file ending in ".PNG" is skipped.
        if (ext != ".svg" && ext != ".png") continue;
        // The id is relative to art, not to the root: art/eggs/egg.svg becomes "eggs/egg".
        // generic_string keeps the slashes forward on every platform.
        std::string id = fs::relative(it->path(), art).replace_extension().generic_string();
        sprites_.insert(id);
        spriteFiles_[id] = it->path().string();
    }
    // Sounds are listed by the manifest; the files are generated into the build tree.
    std::ifstream manifest(root_ / "sounds" / "manifest.json");
    if (manifest) {
        try {
            auto j = nlohmann::json::parse(manifest);
            // Two layouts are accepted: ids as the keys of a "sounds" object, or as the keys of
            // the top-level object itself.
            if (j.contains("sounds") && j["sounds"].is_object())
                for (auto& [id, _] : j["sounds"].items())
                    sounds_.insert(id);
            else if (j.is_object())
                for (auto& [id, _] : j.items())
                    sounds_.insert(id);
        } catch (const std::exception& e) {
            log::error("sounds/manifest.json: {0}", e.what());
        }
    }
}

std::optional<nlohmann::json> AssetDatabase::readJson(std::string_view id) const {
    const fs::path path = root_ / (std::string(id) + ".json");
    std::ifstream in(path);
    // A file that cannot be opened gives nullopt without a log line; findTemplate adds its own.
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        log::error("{0}: not valid JSON: {1}", path.string(), e.what());
        return std::nullopt;
    }
}

const Template* AssetDatabase::findTemplate(std::string_view id) {
    if (auto it = templates_.find(id); it != templates_.end()) return it->second.get();
    // A failed id is not tried again until setRoot, which avoids repeated disk reads and log lines
    // but also means a file added later is not noticed.
    if (failed_.count(id)) return nullptr;
    auto json = readJson(id);
    if (!json) {
        log::error("Template \"{0}\" not found under {1}", id, root_.string());
        failed_.insert(std::string(id));
        return nullptr;
    }
    nlohmann::json roots;
    // An object under "root" wins over "objects" and is wrapped in an array of one, so Template
    // receives an array in both cases.
    if (json->contains("root") && (*json)["root"].is_object())
        roots = nlohmann::json::array({(*json)["root"]});
    else if (json->contains("objects") && (*json)["objects"].is_array())
        roots = (*json)["objects"];
    else {
        log::error("{0}.json: a template needs \"root\" (object) or \"objects\" (array)", id);
        failed_.insert(std::string(id));
        return nullptr;
    }
    auto t = std::make_unique<Template>(std::string(id), std::move(roots));
    // Taken before the unique_ptr is moved into the map; the Template itself stays at the same
    // address.
    const Template* ptr = t.get();
    templates_.emplace(std::string(id), std::move(t));
    return ptr;
}

bool AssetDatabase::hasSprite(std::string_view id) const {
    return sprites_.count(id) > 0;
}
bool AssetDatabase::hasSound(std::string_view id) const {
    return sounds_.count(id) > 0;
}

// Asks the disk on each call, unlike hasSprite and hasSound, and does not check that the content
// is a controller.
bool AssetDatabase::hasController(std::string_view id) const {
    std::error_code ec;
    return fs::is_regular_file(controllerPath(id), ec);
}

fs::path AssetDatabase::spritePath(std::string_view id) const {
    auto it = spriteFiles_.find(id);
    return it == spriteFiles_.end() ? fs::path{} : fs::path(it->second);
}

// Only composes the path, without checking that it exists. The id is relative to the root, so it
// includes any subfolder.
fs::path AssetDatabase::controllerPath(std::string_view id) const {
    return root_ / (std::string(id) + ".json");
}

std::vector<std::string> AssetDatabase::templateIds() const {
    std::vector<std::string> ids;
    std::error_code ec;
    for (const char* dir : {"templates", "scenes"}) {
        const fs::path base = root_ / dir;
        if (!fs::is_directory(base, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(base, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            if (it->path().filename() == "build.json") continue;
            // Relative to root_ rather than base, so the folder stays in the id:
            // templates/Egg.json gives "templates/Egg", which findTemplate accepts.
            ids.push_back(fs::relative(it->path(), root_).replace_extension().generic_string());
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace engine
