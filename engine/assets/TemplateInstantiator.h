#pragma once
// Creates objects from templates and scenes. Objects are built first, then every
// editor field is set (so references by path can point anywhere in the template),
// then the created hooks run, root first.
#include "engine/core/Vec.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Template;
class Transform;
class Component;
class TypeInfo;
class LoadContext;

struct InstantiateParams {
    std::optional<Vec3> position; // world position; the template's own when absent
    std::optional<Vec3> rotation; // world Euler angles
    Transform* parent = nullptr;  // keeps the world position
};

class TemplateInstantiator {
public:
    explicit TemplateInstantiator(Engine& engine) : engine_(engine) {}

    // Single-root template: returns its root (null when the template is broken).
    GameObject* instantiate(const Template& t, const InstantiateParams& params = {});
    // Scene: creates every root object.
    std::vector<GameObject*> instantiateScene(const Template& scene);
    // Builds without running any hook and destroys the result; returns the problems found.
    std::vector<std::string> validate(const Template& t);
    // As validate, handing the built roots (no hook run) to `inspect` before they are destroyed.
    std::vector<std::string> validate(const Template& t,
                                      const std::function<void(const std::vector<GameObject*>&)>& inspect);

private:
    struct PendingFields {
        Component* component;
        const TypeInfo* type;
        const nlohmann::json* node;
        std::string where;
        LoadContext* context;
    };
    struct Build;
    std::vector<GameObject*> build(const Template& t, Build& b);
    GameObject* buildNode(const nlohmann::json& node, Transform* parent, Build& b, LoadContext& ctx,
                          const std::string& path);
    GameObject* buildInstance(const nlohmann::json& node, Transform* parent, Build& b,
                              const std::string& path);
    void configure(const nlohmann::json& node, GameObject& object, Build& b, LoadContext& ctx,
                   const std::string& path);
    void applyChildOverrides(const nlohmann::json& overrides, GameObject& root, Build& b, LoadContext& ctx,
                             const std::string& path);
    void readNodeFields(const nlohmann::json& node, GameObject& object, Build& b, const std::string& path);
    void buildComponents(const nlohmann::json& list, GameObject& object, Build& b, LoadContext& ctx,
                         const std::string& path);
    void applyOverrides(const nlohmann::json& set, GameObject& object, Build& b, LoadContext& ctx,
                        const std::string& path);
    void applyFields(Build& b);
    void report(Build& b, const std::string& message);

    Engine& engine_;
};

} // namespace engine
