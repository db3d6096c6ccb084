#pragma once
// What field loaders need while a template is being created: object paths inside the
// same template and assets by id.
#include <string_view>

namespace engine {

class GameObject;
class Template;

enum class AssetKind { Sprite, Sound, Controller, Template };

class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Path of names from the template's root ("" or "." is the root itself, for a
    // scene the first name is a root object's name).
    virtual GameObject* resolvePath(std::string_view path) = 0;
    virtual const Template* resolveTemplate(std::string_view id) = 0;
    virtual bool assetExists(AssetKind kind, std::string_view id) = 0;
};

} // namespace engine
