/*
 * Gathers the error lines of one asset. Scopes push and pop labels on a shared stack, and a
 * reported problem gets the source and the labels open at that moment as its prefix, is logged at
 * once and is kept for the caller.
 */
#include "engine/animation/AssetErrors.h"

#include "engine/log/Log.h"

namespace engine::animation {

AssetErrors::Scope::Scope(AssetErrors& errors, std::string label) : errors_(errors) {
    errors_.context_.push_back(std::move(label));
}

AssetErrors::Scope::~Scope() {
    // Removes the last label, whichever it is, so scopes must end in the reverse order of their
    // creation.
    errors_.context_.pop_back();
}

AssetErrors::AssetErrors(std::string source) : source_(std::move(source)) {}

void AssetErrors::field(std::string_view field, std::string_view problem) {
    add(fmt::format("{0}field '{1}' {2}", where(), field, problem));
}

void AssetErrors::general(std::string_view problem) {
    add(fmt::format("{0}{1}", where(), problem));
}

void AssetErrors::add(std::string message) {
    log::error("{0}", message);
    messages_.push_back(std::move(message));
}

std::string AssetErrors::where() const {
    std::string text = source_ + ": ";
    for (std::size_t i = 0; i < context_.size(); ++i) {
        text += context_[i];
        // Source "a.json" with labels "x" and "y" gives "a.json: x > y: "; with no label open it
        // is "a.json: ".
        text += i + 1 < context_.size() ? " > " : ": ";
    }
    return text;
}

} // namespace engine::animation
