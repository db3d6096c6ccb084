/*
 * Turns animator callbacks into text lines that a test can compare as a list. State and event
 * callbacks append to one shared list in call order, while property writes go to a map and a
 * counter and so never appear between the lines. take() hands over the lines gathered so far and
 * starts an empty list, leaving the other records as they are.
 */
#pragma once
#include "engine/animation/AnimatorListener.h"

#include <spdlog/fmt/fmt.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::animation::testing {

// Writes every callback as one line ("enter Hatch", "exit 1:Open", "event Sound(2)@Panel") and keeps the
// last value per property.
class RecordingListener : public AnimatorListener {
public:
    void onStateEnter(const AnimatorStateInfo& state) override {
        lines.push_back("enter " + stateLabel(state));
        lastEntered = state;
        // Replaced on every enter, whatever the layer, so only the last entered state's behaviours
        // are kept.
        enteredBehaviours.assign(state.behaviours.begin(), state.behaviours.end());
    }
    void onStateExit(const AnimatorStateInfo& state) override {
        lines.push_back("exit " + stateLabel(state));
        exitTimes.push_back(state.normalizedTime);
    }
    void onEvent(const MethodCall& call) override {
        std::string line = "event " + call.method;
        // Tests for presence and not for the value, so an argument of 0 is still written as "(0)".
        if (call.argument) line += fmt::format("({0})", *call.argument);
        if (!call.targetPath.empty()) line += "@" + call.targetPath;
        lines.push_back(line);
    }
    void onProperty(const PropertyBinding& binding, const PropertyValue& value) override {
        properties[{binding.path, std::string(animatedPropertyName(binding.property))}] = value;
        ++propertyCalls;
    }

    // Throws std::out_of_range for a property that was never written, so a missing callback can't
    // pass as a default value.
    const PropertyValue& property(const std::string& path, const std::string& name) const {
        return properties.at({path, name});
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::vector<float> exitTimes;
    AnimatorStateInfo lastEntered;
    std::vector<std::string> enteredBehaviours;
    std::map<std::pair<std::string, std::string>, PropertyValue> properties;
    int propertyCalls = 0;

private:
    static std::string stateLabel(const AnimatorStateInfo& state) {
        const std::string name(state.name);
        return state.layer == 0 ? name : fmt::format("{0}:{1}", state.layer, name);
    }
};

} // namespace engine::animation::testing
