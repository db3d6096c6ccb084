/*
 * Runs the layers of one animator. The constructor settles on a usable controller, builds the
 * parameter set from it, then one runtime layer per controller layer. An update first makes sure
 * the layers are started, then steps them in controller order with the shared parameters, and
 * passes them the caller's listener for their output.
 */
#include "engine/animation/AnimatorRuntime.h"

#include "engine/animation/AssetErrors.h"
#include "engine/animation/ControllerValidator.h"
#include "engine/log/Log.h"

namespace engine::animation {

// controller_ is declared before parameters_, so it is initialised first and parameters_ reads the
// checked controller, not the moved-from argument.
AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const AnimatorController> controller)
    : controller_(usable(std::move(controller))), parameters_(controller_->parameters, controller_->name) {
    layers_.reserve(controller_->layers.size());
    for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
        layers_.emplace_back(controller_->layers[i], i, parameters_);
    }
}

std::shared_ptr<const AnimatorController>
AnimatorRuntime::usable(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) {
        log::error("animator: no controller given, playing nothing");
        return std::make_shared<const AnimatorController>();
    }
    AssetErrors errors(fmt::format("controller '{0}'", controller->name));
    ControllerValidator(errors).validate(*controller);
    if (errors.empty()) return controller;
    log::error("animator: controller '{0}' is broken, playing nothing", controller->name);
    // The replacement keeps the name, so later log lines still tell which controller was meant.
    AnimatorController empty;
    empty.name = controller->name;
    return std::make_shared<const AnimatorController>(std::move(empty));
}

void AnimatorRuntime::start(AnimatorListener& listener) {
    if (started_) return;
    // Set before the layers run, so a listener that calls start again returns at once.
    started_ = true;
    for (auto& layer : layers_)
        layer.start(listener);
}

void AnimatorRuntime::update(float deltaSeconds, AnimatorListener& listener) {
    if (updating_) {
        log::error("animator '{0}': update called from one of its own callbacks, ignored", controller_->name);
        return;
    }
    updating_ = true;
    start(listener);
    // A first update with delta 0 has still entered the default states above; NaN fails this test
    // as well.
    if (deltaSeconds > 0.0F) {
        for (auto& layer : layers_)
            layer.update(deltaSeconds, parameters_, listener);
    }
    updating_ = false;
}

AnimatorStateInfo AnimatorRuntime::currentState(std::size_t layer) const {
    if (layer < layers_.size()) return layers_[layer].info();
    AnimatorStateInfo missing;
    missing.layer = layer;
    return missing;
}

} // namespace engine::animation
