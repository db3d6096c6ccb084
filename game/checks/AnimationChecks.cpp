// Animation controllers and clips, and how the animators of templates and scenes use them.
#include "engine/animation/Animator.h"
#include "engine/animation/ClipLoader.h"
#include "engine/animation/ControllerLoader.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/checks/AssetChecks.h"

#include <algorithm>

namespace game::checks {

namespace {

namespace anim = engine::animation;
namespace fs = std::filesystem;

// The whole name is tested because extension() gives ".json" for both kinds: "Run.clip.json" is a
// clip, "Run.json" a controller.
bool isClipFile(const fs::path& p) {
    return p.filename().string().ends_with(".clip.json");
}

// Gives a place such as "layer 'Base' > state 'Run'" for the report.
std::string stateLabel(const anim::AnimatorLayer& layer, const anim::AnimatorState& state) {
    return "layer '" + layer.name + "' > state '" + state.name + "'";
}

void checkBehaviours(CheckContext& ctx, const std::string& file, const std::string& where,
                     const anim::AnimatorState& state) {
    // Registration is tested by creating the behaviour from its name; the created object is
    // dropped at once.
    for (const std::string& name : state.behaviours)
        if (!ctx.engine.types().createStateBehaviour(name))
            ctx.report.error(file, where, "behaviours", "no state behaviour \"" + name + "\" is registered");
}

void checkSpriteKeys(CheckContext& ctx, const std::string& file, const std::string& where,
                     const anim::AnimationClip& clip) {
    for (const anim::AnimationCurve& curve : clip.curves) {
        // Only sprite curves hold asset ids, so curves of other properties have nothing to look
        // up.
        if (curve.binding.property != anim::AnimatedProperty::Sprite) continue;
        for (const anim::Keyframe& key : curve.keys) {
            const auto* id = std::get_if<std::string>(&key.value);
            // An empty id counts as no sprite and is passed over, as is a key whose value is not a
            // string.
            if (id && !id->empty() && !ctx.engine.assets().hasSprite(*id))
                ctx.report.error(file,
                                 where + " > clip '" + clip.name + "' > curve '" + curve.binding.path + "'",
                                 "keys", "no sprite \"" + *id + "\" under art/");
        }
    }
}

// Reports what the loader found, then checks what the loader cannot know: whether the behaviours
// and sprites named in each state exist in this game.
void checkController(CheckContext& ctx, const fs::path& path) {
    engine::log::LogCapture quiet;
    const auto loaded = anim::ControllerLoader::loadFile(path);
    for (const std::string& line : loaded.errors)
        ctx.report.add(Severity::Error, ctx.relativeText(line));
    // Loader errors are already in the report by now; a controller that did not load has no
    // dependable layers to walk.
    if (!loaded.ok()) return;
    const std::string file = ctx.relative(path);
    for (const anim::AnimatorLayer& layer : loaded.value.layers)
        for (const anim::AnimatorState& state : layer.states) {
            checkBehaviours(ctx, file, stateLabel(layer, state), state);
            checkSpriteKeys(ctx, file, stateLabel(layer, state), state.clip);
        }
}

// A clip file is only checked for loading. Its paths and events need an object to resolve against,
// which checkClipUse has for the clips inside controllers.
void checkClipFile(CheckContext& ctx, const fs::path& path) {
    engine::log::LogCapture quiet;
    for (const std::string& line : anim::ClipLoader::loadFile(path).errors)
        ctx.report.add(Severity::Error, ctx.relativeText(line));
}

bool hasMethod(const engine::GameObject& object, const std::string& method) {
    // One component with the method is enough. A component without type info cannot be asked and
    // counts as not having it.
    return std::any_of(object.components().begin(), object.components().end(),
                       [&](const auto& c) { return c->typeInfo() && c->typeInfo()->findMethod(method); });
}

// Resolves the clip's curve and event paths from the object that carries the animator, so the same
// clip can pass on one object and fail on another.
void checkClipUse(CheckContext& ctx, const std::string& file, const std::string& where,
                  engine::GameObject& object, const std::string& state, const anim::AnimationClip& clip) {
    const std::string label = where + ": Animator";
    const std::string in = "state '" + state + "' > clip '" + clip.name + "': ";
    for (const anim::AnimationCurve& curve : clip.curves)
        if (!object.transform().find(curve.binding.path))
            ctx.report.error(file, label, "controller",
                             in + "curve path \"" + curve.binding.path + "\" names no object under \"" +
                                 object.name() + "\"");
    for (const anim::AnimationEvent& event : clip.events) {
        engine::Transform* target = object.transform().find(event.call.targetPath);
        // A missing target is reported by itself, since there is no object whose methods could be
        // searched.
        if (!target)
            ctx.report.error(file, label, "controller",
                             in + "event " + event.call.method + ": no object \"" + event.call.targetPath +
                                 "\" under \"" + object.name() + "\"");
        else if (!hasMethod(target->gameObject(), event.call.method))
            ctx.report.error(file, label, "controller",
                             in + "event: no component of \"" + target->gameObject().name() +
                                 "\" has a method \"" + event.call.method + "\"");
    }
}

} // namespace

// Sends each JSON file under animations/, subfolders included, to the clip or the controller
// check. A project without that folder passes with no report.
void checkAnimations(CheckContext& ctx) {
    const fs::path dir = ctx.root() / "animations";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    // The error_code forms keep a folder that cannot be read from throwing while walking; the walk
    // stops at the first such error and the files found so far are still checked.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified, so sorting keeps the report's order the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        isClipFile(f) ? checkClipFile(ctx, f) : checkController(ctx, f);
}

// Loads the controller named by the object's animator and checks the clip of each state against
// that object. An object without an animator, or with no controller set, has nothing to check.
// Sprite keys are left to checkController, which sees them once per controller file and not once
// per use.
void checkAnimatorUse(CheckContext& ctx, const std::string& file, const std::string& where,
                      engine::GameObject& object) {
    const auto* animator = object.getComponent<engine::Animator>();
    if (!animator || animator->controller.empty()) return;
    engine::log::LogCapture quiet;
    const auto loaded =
        anim::ControllerLoader::loadFile(ctx.engine.assets().controllerPath(animator->controller.id));
    if (!loaded.ok()) return; // the controller's own problems are reported with its file
    for (const anim::AnimatorLayer& layer : loaded.value.layers)
        for (const anim::AnimatorState& state : layer.states)
            checkClipUse(ctx, file, where, object, state.name, state.clip);
}

} // namespace game::checks
