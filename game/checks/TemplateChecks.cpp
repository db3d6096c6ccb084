// Templates and scenes, built as the game builds them but without running any hook, and
// the build list.
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/channel/ChannelSdkMgr.h"
#include "game/checks/AssetChecks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace game::checks {

namespace {

// Joins names into the path used in reports: "Player" and "Body" give "Player/Body", and with an
// empty parent the name stands alone.
std::string childPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// The loader's own error lines say why a file cannot be read.
const engine::Template* readTemplate(CheckContext& ctx, const std::string& id) {
    // Opened before findTemplate so that it collects the lines logged during the lookup; the error
    // lines among them are joined with "; " into one report entry.
    engine::log::LogCapture capture;
    const engine::Template* t = ctx.engine.assets().findTemplate(id);
    if (!t) {
        std::string why;
        for (const auto& line : capture.lines())
            if (line.level == engine::log::Level::Error) why += (why.empty() ? "" : "; ") + line.text;
        ctx.report.error(id + ".json", "", "",
                         "cannot be read" + (why.empty() ? "" : " (" + ctx.relativeText(why) + ")"));
    }
    return t;
}

void checkButtonCalls(CheckContext& ctx, const std::string& file, const std::string& where,
                      const engine::Button& button) {
    for (const auto& call : button.onClick().calls()) {
        engine::GameObject* target = call.target.get();
        if (!target) continue; // an unresolved path is the loader's error already
        // The call is matched by name only, so a method on whichever component of the target
        // satisfies it; a component without type information is passed over.
        const bool found =
            std::any_of(target->components().begin(), target->components().end(), [&](const auto& c) {
                return c->typeInfo() && c->typeInfo()->findMethod(call.method);
            });
        if (!found)
            ctx.report.error(file, where + ": Button", "onClick",
                             "no component of \"" + call.targetPath + "\" has a method \"" + call.method +
                                 "\"");
    }
}

// Needs ctx.buildList filled, so checkBuildList has to run before the templates are walked; with
// an empty list each non-empty scene name would be reported.
void checkSceneName(CheckContext& ctx, const std::string& file, const std::string& where,
                    const PkTools::ChannelSdkMgr& mgr) {
    const std::string& name = mgr.cpFirstSceneName;
    if (name.empty()) return;
    // Matches the full id or its last part: for "scenes/Main" both "scenes/Main" and "Main" pass.
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole id.
    const bool listed = std::any_of(ctx.buildList.begin(), ctx.buildList.end(), [&](const std::string& id) {
        return id == name || id.substr(id.rfind('/') + 1) == name;
    });
    if (!listed)
        ctx.report.error(file, where + ": ChannelSdkMgr", "cpFirstSceneName",
                         "scene \"" + name + "\" is not in scenes/build.json");
}

// Visits an object, then its children depth first, with where as the path from the root. The names
// and tags gathered here are what checkNames compares with the code's lists, so it has to run
// after the walk.
void walk(CheckContext& ctx, const std::string& file, const std::string& where, engine::GameObject& object) {
    ctx.namesSeen.insert(object.name());
    if (object.tag() != "Untagged") ctx.tagsSeen.emplace(object.tag(), std::make_pair(file, where));
    checkAnimatorUse(ctx, file, where, object);
    for (const auto& c : object.components()) {
        if (const auto* button = dynamic_cast<const engine::Button*>(c.get()))
            checkButtonCalls(ctx, file, where, *button);
        if (const auto* mgr = dynamic_cast<const PkTools::ChannelSdkMgr*>(c.get()))
            checkSceneName(ctx, file, where, *mgr);
    }
    for (engine::Transform* child : object.transform().children())
        walk(ctx, file, childPath(where, child->gameObject().name()), child->gameObject());
}

} // namespace

// Each template is read, then handed to validate with inspect as the callback that walks its
// roots; one that cannot be read is reported and skipped, and the rest still get checked.
void checkTemplatesAndScenes(CheckContext& ctx) {
    engine::TemplateInstantiator instantiator(ctx.engine);
    for (const std::string& id : ctx.engine.assets().templateIds()) {
        const engine::Template* t = readTemplate(ctx, id);
        if (!t) continue;
        engine::log::LogCapture quiet; // every problem goes to the report, not the log as well
        const auto inspect = [&](const std::vector<engine::GameObject*>& roots) {
            for (engine::GameObject* root : roots)
                walk(ctx, id, root->name(), *root);
        };
        for (const std::string& line : instantiator.validate(*t, inspect))
            ctx.report.add(Severity::Error, line);
    }
}

// Fills ctx.buildList as well as checking the file; the early returns leave the list as it was.
void checkBuildList(CheckContext& ctx) {
    const std::string file = "scenes/build.json";
    std::ifstream in(ctx.root() / file);
    if (!in) return ctx.report.error(file, "", "", "missing: the game has no scene to start");
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (list.is_discarded()) return ctx.report.error(file, "", "", "not valid JSON");
    if (!list.is_array()) return ctx.report.error(file, "", "", "must be an array of scene ids");
    if (list.empty()) return ctx.report.error(file, "", "", "is empty: the game has no scene to start");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = fmt::format("[{0}]", i);
        if (!list[i].is_string()) {
            ctx.report.error(file, at, "", "must be a scene id (text)");
            continue;
        }
        const std::string id = list[i].get<std::string>();
        // Added even when the file turns out to be absent, so a missing scene is reported once
        // here and not again by checkSceneName.
        ctx.buildList.push_back(id);
        // With an error code is_regular_file does not throw; a failed query counts as no file.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(ctx.root() / (id + ".json"), ec))
            ctx.report.error(file, at, "", "names \"" + id + "\", which does not exist");
    }
}

} // namespace game::checks
