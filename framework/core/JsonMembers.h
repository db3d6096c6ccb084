#pragma once
// Reads the members of one JSON object by name into typed values. An absent member
// leaves the value as it was; a member of the wrong type leaves it too and is noted as a
// problem; a number out of the value's range is clamped and noted. The caller decides
// what a problem costs (a log line, keeping a copy of the text).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace PkTools {

class JsonMembers {
public:
    // `where` names the object in problem texts ("savePlayerEnergy").
    JsonMembers(const nlohmann::json& object, std::string where);

    bool isObject() const { return object_.is_object(); }
    void read(std::string_view key, bool& out);
    void read(std::string_view key, std::int32_t& out);
    void read(std::string_view key, std::int64_t& out);
    void read(std::string_view key, float& out);
    void read(std::string_view key, std::string& out);
    // The member when present (nullptr when absent), for nested objects and arrays.
    const nlohmann::json* member(std::string_view key) const;

    void addProblem(std::string text);
    const std::vector<std::string>& problems() const { return problems_; }
    // Copies this reader's problems to the end of `into`.
    void appendProblemsTo(std::vector<std::string>& into) const;
    // One error line per problem.
    void logProblems() const;

private:
    void wrongType(std::string_view key, const char* expected);
    void clamped(std::string_view key);

    const nlohmann::json& object_;
    std::string where_;
    std::vector<std::string> problems_;
};

} // namespace PkTools
