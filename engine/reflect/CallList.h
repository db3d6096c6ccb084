#pragma once
// By-name method calls bound in assets (button clicks, pointer controls):
//   [{"target": "Canvas/Menu", "method": "play", "arg": 2}]
// Targets are resolved when the asset loads; a call runs the method on the first
// component of the target whose registered type has it.
#include "engine/reflect/FieldCodec.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class CallList {
public:
    struct Call {
        ObjectRef target;
        std::string method;
        std::optional<int> arg;
        std::string targetPath; // as written in the asset, for log lines
    };

    void add(ObjectRef target, std::string method, std::optional<int> arg = std::nullopt,
             std::string targetPath = {});
    void clear() { calls_.clear(); }
    bool empty() const { return calls_.empty(); }
    std::size_t size() const { return calls_.size(); }
    const std::vector<Call>& calls() const { return calls_; }

    // Runs every call in order; returns how many found their method.
    int invoke() const;

private:
    static bool invokeOne(const Call& call);
    std::vector<Call> calls_;
};

// Reads a call list; broken entries are left out and reported through `err`.
bool readCallList(const nlohmann::json& j, CallList& out, LoadContext& ctx, std::string& err);

template <> struct FieldCodec<CallList> {
    static const char* typeName() { return "call list"; }
    static bool read(const nlohmann::json& j, CallList& out, LoadContext& ctx, std::string& err) {
        return readCallList(j, out, ctx, err);
    }
};

} // namespace engine
