#pragma once
// The label a configuration field shows to the person editing it. The configuration files
// carry these in their "labels" member (and group headings in "headings"); the loader
// ignores both.
#include <string>

namespace PkTools {

class CustomLabelAttribute {
public:
    explicit CustomLabelAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};

} // namespace PkTools
