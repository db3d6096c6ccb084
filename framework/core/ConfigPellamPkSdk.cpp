/*
 * Reads the single exit-handling switch from JSON and supplies its label and heading. A JSON value
 * that is no object gives null, while a bad member costs a log line and keeps the default.
 */
#include "framework/core/ConfigPellamPkSdk.h"

#include "framework/core/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace PkTools {

std::unique_ptr<ConfigPellamPkSdk> ConfigPellamPkSdk::FromJson(const nlohmann::json& json,
                                                               std::string_view path) {
    JsonMembers m(json, "config/" + std::string(path));
    if (!m.isObject()) {
        m.logProblems();
        return nullptr;
    }
    auto c = std::make_unique<ConfigPellamPkSdk>();
    // An absent handleExit leaves true, the same answer ChannelPellam::HandlesExit gives without a
    // config.
    m.read("handleExit", c->handleExit);
    m.logProblems();
    return c;
}

const std::map<std::string, CustomLabelAttribute>& ConfigPellamPkSdk::Labels() {
    static const std::map<std::string, CustomLabelAttribute> labels{
        {"handleExit", CustomLabelAttribute("在当前脚本启用退出接口")},
    };
    return labels;
}

const std::map<std::string, std::string>& ConfigPellamPkSdk::Headings() {
    static const std::map<std::string, std::string> headings{{"handleExit", "退出接口设置"}};
    return headings;
}

} // namespace PkTools
