#pragma once
// What the engine knows about a component class: its name, execution order, a
// factory, its editor fields (loaded from assets by name) and its public methods
// callable by name (buttons, animation events, delayed calls).
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class LoadContext;

struct MethodBinding {
    std::string name;
    bool takesInt = false;
    std::function<void(Component&, int)> call;
};

struct FieldBinding {
    std::string name;
    std::string typeName; // for error messages and check-assets
    // Reads the JSON value into the component; returns false with a message on bad data.
    std::function<bool(Component&, const nlohmann::json&, LoadContext&, std::string&)> load;
};

class TypeInfo {
public:
    std::string name;
    int executionOrder = 0;
    std::uint32_t hooks = 0;
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component&)> isInstance;
    std::vector<FieldBinding> fields;
    std::vector<MethodBinding> methods;

    const FieldBinding* findField(std::string_view n) const;
    const MethodBinding* findMethod(std::string_view n) const;
};

} // namespace engine
