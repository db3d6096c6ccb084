/*
 * Offers two ways to the same values: by name, with type checks and logging, or by an index
 * obtained once from indexOf, with neither. No method adds or removes entries after construction,
 * so such an index holds until the whole set is assigned anew.
 */
#pragma once
#include "engine/animation/AnimatorParameter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {

// Current trigger and bool values of one animator. Unknown names and wrong types are logged once per name.
class ParameterSet {
public:
    ParameterSet() = default;
    ParameterSet(const std::vector<AnimatorParameter>& parameters, std::string owner);

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    std::optional<std::size_t> indexOf(std::string_view name) const;
    // The index is not range-checked; it must come from indexOf on this set.
    bool valueAt(std::size_t index) const { return entries_[index].value; }
    // Does not look at the type, so it would set a Bool to false as well.
    void clearAt(std::size_t index) { entries_[index].value = false; }

private:
    struct Entry {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        bool value = false;
    };

    std::optional<std::size_t> find(std::string_view name, ParameterType expected) const;
    void reportOnce(std::string_view name, std::string_view problem) const;

    std::string owner_;
    std::vector<Entry> entries_;
    // Mutable because the const getters also log through find.
    mutable std::vector<std::string> reported_;
};

} // namespace engine::animation
