#pragma once
// An object hierarchy as data (a template or a scene), parsed once from JSON.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class Template {
public:
    Template(std::string id, nlohmann::json roots) : id_(std::move(id)), roots_(std::move(roots)) {}
    const std::string& id() const { return id_; }
    // An array of object nodes; a template has one, a scene any number.
    const nlohmann::json& roots() const { return roots_; }

private:
    std::string id_;
    nlohmann::json roots_;
};

} // namespace engine
