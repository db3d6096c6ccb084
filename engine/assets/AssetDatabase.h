#pragma once
// Finds assets by id under the assets folder: templates and scenes (JSON), animation
// controllers (JSON), configuration assets (JSON), sprites (SVG/PNG) and sounds.
// Ids are paths relative to the folder without extension: "templates/Egg", "chicken/default_idle".
#include "engine/assets/Template.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path root = {});
    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // Template or scene by id; null (with an error line) when missing or broken.
    const Template* findTemplate(std::string_view id);
    bool hasSprite(std::string_view id) const;
    bool hasSound(std::string_view id) const;
    bool hasController(std::string_view id) const;
    // Full path of a sprite file, or empty.
    std::filesystem::path spritePath(std::string_view id) const;
    std::filesystem::path controllerPath(std::string_view id) const;
    // Reads a JSON asset (configuration, controller) by id; none with an error line.
    std::optional<nlohmann::json> readJson(std::string_view id) const;
    // Every template and scene id, for validation.
    std::vector<std::string> templateIds() const;
    void addSound(std::string id) { sounds_.insert(std::move(id)); }
    const std::set<std::string, std::less<>>& sounds() const { return sounds_; }

private:
    void scan();
    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::set<std::string, std::less<>> failed_;
    std::set<std::string, std::less<>> sprites_;
    std::map<std::string, std::string, std::less<>> spriteFiles_;
    std::set<std::string, std::less<>> sounds_;
};

} // namespace engine
