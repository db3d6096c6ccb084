#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {

// Collects and logs the problems of one asset, each line naming the file and where in it
// ("chicken.json: layer 'Base' > state 'Hatch': field 'speed' must be a number >= 0").
class AssetErrors {
public:
    // Adds a context label for as long as it lives.
    class Scope {
    public:
        Scope(AssetErrors& errors, std::string label);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AssetErrors& errors_;
    };

    explicit AssetErrors(std::string source);

    [[nodiscard]] Scope scope(std::string label) { return Scope(*this, std::move(label)); }
    void field(std::string_view field, std::string_view problem);
    void general(std::string_view problem);

    bool empty() const { return messages_.empty(); }
    const std::vector<std::string>& messages() const { return messages_; }
    const std::string& source() const { return source_; }

private:
    void add(std::string message);
    std::string where() const;

    std::string source_;
    std::vector<std::string> context_;
    std::vector<std::string> messages_;
};

} // namespace engine::animation
