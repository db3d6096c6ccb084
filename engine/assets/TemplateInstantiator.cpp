/*
 * Turns the JSON of a template or scene into live objects in two passes that share one Build
 * record. The first pass walks the nodes recursively, creates objects and components and sets the
 * node-level fields, but only queues the components' field values. The second, applyFields, loads
 * that queue once the whole tree exists, so a reference can point at an object built later.
 * Renames and the activity refresh follow, and the instantiate calls run the created hooks last. A
 * broken part is reported and skipped while the rest still builds.
 */
#include "engine/assets/TemplateInstantiator.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/FieldLimits.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/World.h"

#include <memory>

namespace engine {

namespace {

// Resolves the references in the fields of one template or scene. Each nested instance gets a
// context of its own, so a path written inside a template is looked up from that instance's root
// and not from the object that includes it.
class InstanceContext : public LoadContext {
public:
    InstanceContext(AssetDatabase& db, bool scene) : db_(db), scene_(scene) {}
    std::vector<GameObject*> roots;

    GameObject* resolvePath(std::string_view path) override {
        if (roots.empty()) return nullptr;
        // A template's path starts below its single root, so it goes whole to the root's find and
        // does not include the root's own name.
        if (!scene_) {
            Transform* t = roots.front()->transform().find(path);
            return t ? &t->gameObject() : nullptr;
        }
        // In a scene the first segment picks the root: "Hud/Score/Text" splits into the head "Hud"
        // and the rest "Score/Text". Without a slash the whole path is the head and the rest is
        // empty.
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Roots may share a name, so a match that lacks the rest of the path does not end the
        // search; the next root of that name gets its turn.
        for (GameObject* r : roots)
            if (r->name() == head) {
                Transform* t = r->transform().find(rest);
                if (t) return &t->gameObject();
            }
        return nullptr;
    }
    const Template* resolveTemplate(std::string_view id) override { return db_.findTemplate(id); }
    bool assetExists(AssetKind kind, std::string_view id) override {
        switch (kind) {
        case AssetKind::Sprite:
            return db_.hasSprite(id);
        case AssetKind::Sound:
            return db_.hasSound(id);
        case AssetKind::Controller:
            return db_.hasController(id);
        case AssetKind::Template:
            return db_.findTemplate(id) != nullptr;
        }
        // Reached for a value that has no case above, which then counts as a missing asset.
        return false;
    }

private:
    AssetDatabase& db_;
    bool scene_;
};

// The node's own fields. Each read returns false when the field is absent or broken; a broken
// one is described in `problem` ("field \"name\" (text): expected a text") and the caller keeps
// its fallback.
const nlohmann::json* member(const nlohmann::json& node, const char* key) {
    // find also gives end() for a value that is not an object, so that reads as an absent field.
    // The pointer returned goes into `node` and is good only as long as it.
    const auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

std::string fieldProblem(const char* key, const char* type, const std::string& err) {
    return std::string("field \"") + key + "\" (" + type + "): " + err;
}

bool readText(const nlohmann::json& node, const char* key, std::string& out, std::string& problem) {
    const nlohmann::json* j = member(node, key);
    if (!j) return false;
    if (!j->is_string()) {
        problem = fieldProblem(key, "text", "expected a text");
        return false;
    }
    out = j->get<std::string>();
    return true;
}

bool readFlag(const nlohmann::json& node, const char* key, bool& out, std::string& problem) {
    const nlohmann::json* j = member(node, key);
    if (!j) return false;
    if (!j->is_boolean()) {
        problem = fieldProblem(key, "bool", "expected true or false");
        return false;
    }
    out = j->get<bool>();
    return true;
}

bool readInteger(const nlohmann::json& node, const char* key, int& out, std::string& problem) {
    const nlohmann::json* j = member(node, key);
    if (!j) return false;
    std::string err;
    if (!readInt(*j, out, err)) {
        problem = fieldProblem(key, "int", err);
        return false;
    }
    return true;
}

// Two or three numbers; the missing third keeps `out.z`. `bounded` also applies the extent limit.
bool readVec3(const nlohmann::json& node, const char* key, Vec3& out, bool bounded, std::string& problem) {
    const nlohmann::json* j = member(node, key);
    if (!j) return false;
    // Works on a copy seeded from `out`: reading [3, 4] over a z of 5 gives (3, 4, 5), and a
    // failed read leaves `out` as it was.
    float v[3] = {out.x, out.y, out.z};
    std::string err;
    if (!j->is_array()) {
        err = "expected an array of 2 or 3 numbers";
    } else if (readVec(*j, v, 3, err) && bounded) {
        limits::checkExtent(Vec3{v[0], v[1], v[2]}, err);
    }
    // An empty `err` is what counts as success, so a check added above must write a text to it to
    // reject the value.
    if (!err.empty()) {
        problem = fieldProblem(key, "vector3", err);
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

// A node's name for paths in log lines: its "name" when that is a text, else `fallback`.
std::string nodeName(const nlohmann::json& node, const std::string& fallback) {
    if (!node.is_object()) return fallback;
    const nlohmann::json* j = member(node, "name");
    return j && j->is_string() ? j->get<std::string>() : fallback;
}

} // namespace

// The state of one build() call, handed by reference through the recursion. The queued fields hold
// raw pointers to contexts and JSON, so what is stored here must live until applyFields is done.
struct TemplateInstantiator::Build {
    // Stands in front of each reported line. During the walk it names the template whose nodes are
    // being read.
    std::string file;
    // Loaded in queue order, so a later entry for the same field wins; overrides rest on this.
    std::vector<PendingFields> fields;
    // Held by pointer so that a context keeps its address when the vector grows.
    std::vector<std::unique_ptr<InstanceContext>> contexts;
    // Set by validate; when null, problems are only logged.
    std::vector<std::string>* errors = nullptr;
    // Counts template instances open inside one another, not levels of the object tree.
    int depth = 0;
    // Child overrides without their "name", kept while the fields that point into them load.
    std::vector<std::unique_ptr<nlohmann::json>> overrideEntries;
    // Renamed children take their new names once every path has been resolved.
    std::vector<std::pair<GameObject*, std::string>> renames;
};

void TemplateInstantiator::report(Build& b, const std::string& message) {
    const std::string line = b.file + ": " + message;
    if (b.errors) b.errors->push_back(line);
    log::error("{0}", line);
}

// Builds one node and, through configure, its whole subtree. Returns null when the node is not an
// object or its template cannot be built; the problem has been reported by then and callers carry
// on without it. A root has a null `parent`.
GameObject* TemplateInstantiator::buildNode(const nlohmann::json& node, Transform* parent, Build& b,
                                            LoadContext& ctx, const std::string& path) {
    if (!node.is_object()) {
        report(b, path + ": an object node must be a JSON object");
        return nullptr;
    }
    World& world = engine_.world();
    GameObject* object = nullptr;
    if (node.contains("template")) {
        // The instance comes back already configured from the template's own root node. The
        // configure call below runs on the same object again with this entry, which puts the
        // entry's values on top.
        object = buildInstance(node, parent, b, path);
        if (!object) return nullptr;
    } else {
        object = &world.createObject("GameObject");
        // The node's position is read later as a local one, so there is no world position to keep
        // here.
        if (parent) object->transform().setParent(parent, false);
    }
    configure(node, *object, b, ctx, path);
    return object;
}

// What an entry says about its object, for a new object and for a template instance alike.
void TemplateInstantiator::configure(const nlohmann::json& node, GameObject& target, Build& b,
                                     LoadContext& ctx, const std::string& path) {
    GameObject* object = &target;
    readNodeFields(node, *object, b, path);

    // Components come before "set", because "set" looks its targets up on the object and may name
    // one that this entry adds.
    if (node.contains("components")) buildComponents(node["components"], *object, b, ctx, path);
    if (node.contains("set")) applyOverrides(node["set"], *object, b, ctx, path);
    if (node.contains("children")) {
        const auto& children = node["children"];
        if (!children.is_array()) {
            report(b, path + ": \"children\" must be an array");
        } else {
            // A child that fails is reported further down and its siblings still follow. A child
            // without a name shows up in messages by its index, as in "Root/[2]".
            for (std::size_t i = 0; i < children.size(); ++i)
                buildNode(children[i], &object->transform(), b, ctx,
                          path + "/" + nodeName(children[i], "[" + std::to_string(i) + "]"));
        }
    }
    // Runs after the children, so its paths can also reach those that this entry has just added.
    if (node.contains("overrides")) applyChildOverrides(node["overrides"], *object, b, ctx, path);
}

// A template instance: the template's objects, whose own references stay inside the template;
// the entry's overrides are applied afterwards by configure().
GameObject* TemplateInstantiator::buildInstance(const nlohmann::json& node, Transform* parent, Build& b,
                                                const std::string& path) {
    GameObject* object = nullptr;
    const auto& id = node["template"];
    const Template* nested = id.is_string() ? engine_.assets().findTemplate(id.get<std::string>()) : nullptr;
    // The instance takes the place of one node, so its template must have exactly one root.
    if (!nested || nested->roots().size() != 1) {
        report(b, path + ": template " + id.dump() + " not found or has no single root");
        return nullptr;
    }
    // Sibling instances do not add up, since the count drops again on the way out. Sixteen nested
    // levels pass and the seventeenth is refused; without the limit a template that includes
    // itself would recurse until the stack ran out.
    if (++b.depth > 16) {
        report(b, path + ": templates nested too deeply (a template includes itself?)");
        --b.depth;
        return nullptr;
    }
    auto nestedCtx = std::make_unique<InstanceContext>(engine_.assets(), false);
    InstanceContext& nc = *nestedCtx;
    // Stored before the nodes are built, because the fields queued below point at this context.
    // `nc` stays valid, as the move hands over the pointer and leaves the context in place.
    b.contexts.push_back(std::move(nestedCtx));
    const std::string saved = b.file;
    // Messages from inside the nested template carry its id; the including file's id is put back
    // afterwards.
    b.file = nested->id();
    object = buildNode(nested->roots()[0], parent, b, nc, nodeName(nested->roots()[0], "?"));
    b.file = saved;
    --b.depth;
    if (!object) return nullptr;
    // Runs after the inner levels, so when A's root is itself an instance of B, the object first
    // gets B's id and then ends up with A's.
    object->templateId_ = nested->id();
    // The context knows its root only from here on, which is early enough: paths are resolved in
    // applyFields.
    nc.roots.push_back(object);
    return object;
}

// "overrides" maps a path below the instance's root to what an entry may say about that object.
void TemplateInstantiator::applyChildOverrides(const nlohmann::json& overrides, GameObject& root, Build& b,
                                               LoadContext& ctx, const std::string& path) {
    if (!overrides.is_object()) {
        report(b, path + ": \"overrides\" must map child paths to overrides");
        return;
    }
    for (const auto& [childPath, entry] : overrides.items()) {
        // An empty path is turned down like an unknown one; the instance itself is configured by
        // the entry that holds "overrides".
        Transform* child = childPath.empty() ? nullptr : root.transform().find(childPath);
        if (!child) {
            report(b, path + ": \"overrides\" names " + childPath + ", which is not below this object");
            continue;
        }
        if (!entry.is_object()) {
            report(b, path + "/" + childPath + ": an override must be a JSON object");
            continue;
        }
        // Paths, the template's and this file's, name a child by its template name.
        auto kept = std::make_unique<nlohmann::json>(entry);
        // Setting the new name now would break later lookups: with "Arm" renamed, an override for
        // "Arm/Hand" would no longer find its child. A name that is not a text stays in the copy,
        // so readNodeFields reports it.
        if (kept->contains("name") && (*kept)["name"].is_string()) {
            b.renames.emplace_back(&child->gameObject(), (*kept)["name"].get<std::string>());
            kept->erase("name");
        }
        configure(*kept, child->gameObject(), b, ctx, path + "/" + childPath);
        // Moving the unique_ptr leaves the JSON at its address, so the pointers that configure
        // queued stay good.
        b.overrideEntries.push_back(std::move(kept));
    }
}

void TemplateInstantiator::readNodeFields(const nlohmann::json& node, GameObject& object, Build& b,
                                          const std::string& path) {
    std::string problem;
    // Clears the text after each field, so that one broken field is reported once and not again
    // with the next.
    const auto check = [&] {
        if (!problem.empty()) report(b, path + ": " + problem);
        problem.clear();
    };
    std::string text;
    if (readText(node, "name", text, problem)) object.setName(text);
    check();
    if (readText(node, "tag", text, problem)) object.setTag(text);
    check();
    int layer = 0;
    if (readInteger(node, "layer", layer, problem)) object.layer = layer;
    check();
    bool flag = false;
    // Written straight to the member; build() works out the activity of the whole tree later with
    // refreshActive.
    if (readFlag(node, "active", flag, problem)) object.activeSelf_ = flag;
    check();
    // Only true has an effect; false is the same as leaving the field out.
    if (readFlag(node, "dontDestroyOnLoad", flag, problem) && flag) object.setDontDestroyOnLoad(true);
    check();
    Transform& t = object.transform();
    // Starts from the current value, so a position of two numbers keeps the z the object has. For
    // an instance that is the z its template gave it. Rotation and scale work the same way.
    Vec3 v = t.localPosition();
    if (readVec3(node, "position", v, false, problem)) t.setLocalPosition(v);
    check();
    v = t.localEulerAngles();
    if (readVec3(node, "rotation", v, false, problem)) t.setLocalEulerAngles(v);
    check();
    v = t.localScale();
    if (readVec3(node, "scale", v, true, problem)) t.setLocalScale(v);
    check();
}

void TemplateInstantiator::buildComponents(const nlohmann::json& list, GameObject& object, Build& b,
                                           LoadContext& ctx, const std::string& path) {
    if (!list.is_array()) {
        report(b, path + ": \"components\" must be an array");
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& c = list[i];
        const std::string where = path + ": component " + std::to_string(i);
        if (!c.is_object()) {
            report(b, where + ": must be an object");
            continue;
        }
        std::string typeName;
        std::string problem;
        if (!readText(c, "type", typeName, problem)) {
            // An empty problem means that "type" is absent and not that it has the wrong kind.
            report(b, where + ": " + (problem.empty() ? "needs a \"type\"" : problem));
            continue;
        }
        const TypeInfo* type = engine_.types().find(typeName);
        // A type registered without a create function cannot be built from JSON and is reported
        // like an unknown one.
        if (!type || !type->create) {
            report(b, path + ": unknown component type \"" + typeName + "\"");
            continue;
        }
        Component* component = engine_.world().addComponentOfType(object, *type);
        bool enabled = true;
        if (readFlag(c, "enabled", enabled, problem)) component->enabled_ = enabled;
        if (!problem.empty()) report(b, path + ": " + typeName + ": " + problem);
        // `c` belongs to the template's JSON or to an override copy in the Build. It is queued by
        // address, so it must not move or go away before applyFields.
        b.fields.push_back({component, type, &c, path + ": " + typeName, &ctx});
    }
}

// Queues values for components the object already has; it does not add any.
void TemplateInstantiator::applyOverrides(const nlohmann::json& set, GameObject& object, Build& b,
                                          LoadContext& ctx, const std::string& path) {
    if (!set.is_object()) {
        report(b, path + ": \"set\" must map component types to fields");
        return;
    }
    for (const auto& [typeName, fields] : set.items()) {
        const TypeInfo* type = engine_.types().find(typeName);
        Component* target = nullptr;
        // Types are compared by identity, and the loop does not stop at a match: with several
        // components of one type, the last one is the target.
        if (type)
            for (const auto& c : object.components())
                if (c->typeInfo() == type) target = c.get();
        if (!target) {
            report(b, path + ": \"set\" names " + typeName + ", which the object does not have");
            continue;
        }
        if (!fields.is_object()) {
            report(b, path + ": \"set\" of " + typeName + " must map field names to values");
            continue;
        }
        // Queued after the component's own fields, so it is loaded after them: with a volume of 1
        // in the template and 0.5 here, 1 is set first and 0.5 replaces it.
        b.fields.push_back({target, type, &fields, path + ": " + typeName, &ctx});
    }
}

void TemplateInstantiator::applyFields(Build& b) {
    for (const PendingFields& p : b.fields) {
        for (const auto& [key, value] : p.node->items()) {
            // buildComponents has already used these two keys, so they are not looked up as
            // fields.
            if (key == "type" || key == "enabled") continue;
            const FieldBinding* field = p.type->findField(key);
            if (!field) {
                report(b, p.where + ": unknown field \"" + key + "\"");
                continue;
            }
            std::string err;
            // A failed load costs only this field; the loop goes on with the next.
            if (!field->load(*p.component, value, *p.context, err))
                report(b, p.where + ": field \"" + key + "\" (" + field->typeName + "): " + err);
        }
    }
}

std::vector<GameObject*> TemplateInstantiator::build(const Template& t, Build& b) {
    b.file = t.id();
    const bool scene = t.roots().size() != 1;
    // Decides how paths start. No root or several already mean a scene, but a scene with one root
    // looks like a template, so the id settles it: rfind from position 0 matches only at the
    // start, as in "scenes/menu".
    auto ctx = std::make_unique<InstanceContext>(engine_.assets(), scene || t.id().rfind("scenes/", 0) == 0);
    InstanceContext& c = *ctx;
    b.contexts.push_back(std::move(ctx));
    engine_.world().setBuilding(true);
    for (std::size_t i = 0; i < t.roots().size(); ++i)
        if (GameObject* o =
                buildNode(t.roots()[i], nullptr, b, c, nodeName(t.roots()[i], "[" + std::to_string(i) + "]")))
            c.roots.push_back(o);
    // Needs the roots collected above, since resolvePath finds nothing without them.
    applyFields(b);
    // Applied in queue order: when a template renames a child and the entry that includes the
    // template renames it again, the outer name comes last and stays.
    for (const auto& [object, name] : b.renames)
        object->setName(name);
    for (GameObject* r : c.roots)
        engine_.world().refreshActive(*r);
    engine_.world().setBuilding(false);
    return c.roots;
}

GameObject* TemplateInstantiator::instantiate(const Template& t, const InstantiateParams& params) {
    if (t.roots().size() != 1) {
        log::error("{0}: a template to instantiate needs exactly one root object", t.id());
        return nullptr;
    }
    Build b;
    auto roots = build(t, b);
    // Empty when the single root node could not be built, which has been reported by then.
    if (roots.empty()) return nullptr;
    GameObject* root = roots.front();
    root->templateId_ = t.id();
    // World position and rotation are set while the root has no parent; setParent with true then
    // keeps them. The hooks come last and see the final placement.
    if (params.position) root->transform().setPosition(*params.position);
    if (params.rotation) root->transform().setEulerAngles(*params.rotation);
    if (params.parent) root->transform().setParent(params.parent, true);
    engine_.world().runCreated(*root);
    return root;
}

std::vector<GameObject*> TemplateInstantiator::instantiateScene(const Template& scene) {
    Build b;
    auto roots = build(scene, b);
    // The hooks start only when all the roots are built and loaded, so a hook on the first root
    // can already use the last one.
    for (GameObject* r : roots)
        engine_.world().runCreated(*r);
    return roots;
}

std::vector<std::string> TemplateInstantiator::validate(const Template& t) {
    return validate(t, {});
}

std::vector<std::string>
TemplateInstantiator::validate(const Template& t,
                               const std::function<void(const std::vector<GameObject*>&)>& inspect) {
    std::vector<std::string> errors;
    Build b;
    // From here on report collects each problem as well as logging it.
    b.errors = &errors;
    auto roots = build(t, b);
    // The roots are destroyed just below, so `inspect` must not keep the pointers.
    if (inspect) inspect(roots);
    // Nothing was created (no hooks ran), so destroying runs no hook either.
    for (GameObject* r : roots)
        engine_.world().destroyImmediate(*r);
    return errors;
}

} // namespace engine
