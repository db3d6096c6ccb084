/*
 * Keeps a list of calls, each a target object, a method name and an optional integer, and runs
 * them on demand. readCallList() fills the list from JSON and resolves target paths at that point,
 * but the method name is looked up only in invokeOne(), at each call. A vanished target or an
 * unknown method is logged and not counted by invoke(), and the calls after it still run.
 */
#include "engine/reflect/CallList.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/GameObject.h"

namespace engine {

void CallList::add(ObjectRef target, std::string method, std::optional<int> arg, std::string targetPath) {
    // The name is taken now because the object may be gone by the time an error line needs it.
    if (targetPath.empty() && target) targetPath = target->name();
    calls_.push_back({target, std::move(method), arg, std::move(targetPath)});
}

int CallList::invoke() const {
    // A called method may change this list (a click that clears the handlers): run a copy.
    const std::vector<Call> calls = calls_;
    int reached = 0;
    for (const Call& c : calls)
        if (invokeOne(c)) ++reached;
    return reached;
}

bool CallList::invokeOne(const Call& call) {
    GameObject* object = call.target.get();
    if (!object) {
        log::error("Call of \"{0}\": the target \"{1}\" no longer exists", call.method, call.targetPath);
        return false;
    }
    for (const auto& c : object->components()) {
        // The list can still hold destroyed components, and one without type information has no
        // methods to look up by name.
        if (c->isDestroyed() || !c->typeInfo()) continue;
        const MethodBinding* m = c->typeInfo()->findMethod(call.method);
        if (!m) continue;
        // An int method bound without an argument gets 0, as the editor would store.
        m->call(*c, call.arg.value_or(0));
        // Leaving right after the call also keeps the loop from walking a component list that the
        // method may have changed.
        return true;
    }
    log::error("Call of \"{0}\": no component of \"{1}\" has that method", call.method, call.targetPath);
    return false;
}

namespace {

// Adds the call only after all parts have passed, so a broken entry leaves `out` as it was.
bool readEntry(const nlohmann::json& e, CallList& out, LoadContext& ctx, std::string& err) {
    if (!e.is_object()) {
        err = "expected {\"target\", \"method\"}";
        return false;
    }
    if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty()) {
        err = "needs a \"method\" name";
        return false;
    }
    std::optional<int> arg;
    // "argument" is the spelling of animation events; both are accepted.
    const char* argKey = e.contains("arg") ? "arg" : e.contains("argument") ? "argument" : nullptr;
    // With both keys present, "arg" wins. The integer codec takes 2.0 as 2, while 2.5 rejects the
    // whole entry.
    if (argKey) {
        int v = 0;
        if (!FieldCodec<int>::read(e[argKey], v, ctx, err)) return false;
        arg = v;
    }
    if (!e.contains("target")) {
        err = "needs a \"target\" object path";
        return false;
    }
    GameObject* target = readObjectPath(e["target"], ctx, err);
    if (!target) return false;
    // A target written as {"ref": "..."} is not a string, so log lines show the object's name for
    // it.
    out.add(ObjectRef(target), e["method"].get<std::string>(), arg,
            e["target"].is_string() ? e["target"].get<std::string>() : target->name());
    return true;
}

} // namespace

bool readCallList(const nlohmann::json& j, CallList& out, LoadContext& ctx, std::string& err) {
    out.clear();
    if (j.is_null()) return true;
    if (!j.is_array()) {
        err = "expected an array of calls";
        return false;
    }
    std::string problems;
    // Goes on after a broken entry: with only the second of three broken, two calls are added,
    // `err` starts with "call 1: " and the result is false.
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string e;
        if (readEntry(j[i], out, ctx, e)) continue;
        if (!problems.empty()) problems += "; ";
        problems += "call " + std::to_string(i) + ": " + e;
    }
    if (problems.empty()) return true;
    err = problems;
    return false;
}

} // namespace engine
