#pragma once
// Editor-field types that name assets by id ("eggs/egg", "templates/Egg").
#include <string>

namespace engine {

class Template;

struct SpriteRef {
    std::string id;
    bool empty() const { return id.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

struct SoundRef {
    std::string id;
    bool empty() const { return id.empty(); }
};

struct ControllerRef {
    std::string id;
    bool empty() const { return id.empty(); }
};

// A reference to an object template; `get()` is null when the id named nothing.
class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::string id, const Template* t) : id_(std::move(id)), template_(t) {}
    const Template* get() const { return template_; }
    const std::string& id() const { return id_; }
    explicit operator bool() const { return template_ != nullptr; }

private:
    std::string id_;
    const Template* template_ = nullptr;
};

} // namespace engine
