/*
 * Loads the energy numbers and makes sure that the recovery interval handed on is positive. Type
 * and range problems are logged by the reader, and the interval is then checked separately because
 * its rule goes beyond its type.
 */
#include "framework/core/ConfigPlayerEnergy.h"

#include "engine/log/Log.h"
#include "framework/core/JsonMembers.h"

#include <nlohmann/json.hpp>

namespace PkTools {

std::unique_ptr<ConfigPlayerEnergy> ConfigPlayerEnergy::FromJson(const nlohmann::json& json,
                                                                 std::string_view path) {
    JsonMembers m(json, "config/" + std::string(path));
    if (!m.isObject()) {
        m.logProblems();
        return nullptr;
    }
    auto c = std::make_unique<ConfigPlayerEnergy>();
    m.read("maxEnergy", c->maxEnergy);
    m.read("initEnergy", c->initEnergy);
    m.read("recoveryInterval", c->recoveryInterval);
    m.read("offlineSupport", c->offlineSupport);
    m.logProblems();
    // An absent or wrongly typed recoveryInterval lands here as well, since the class default is
    // 0. So a file without it logs this error and runs with 600 seconds, while 1 is accepted as it
    // stands.
    if (c->recoveryInterval <= 0) {
        // Zero would refill every frame and divide by zero offline.
        engine::log::error("config/{0}: recoveryInterval {1} is not positive, {2} seconds used instead", path,
                           c->recoveryInterval, kFallbackRecoveryInterval);
        c->recoveryInterval = kFallbackRecoveryInterval;
    }
    return c;
}

const std::map<std::string, CustomLabelAttribute>& ConfigPlayerEnergy::Labels() {
    static const std::map<std::string, CustomLabelAttribute> labels{
        {"maxEnergy", CustomLabelAttribute("体力上限")},
        {"initEnergy", CustomLabelAttribute("初始体力")},
        {"recoveryInterval", CustomLabelAttribute("每隔n秒恢复1体力")},
        {"offlineSupport", CustomLabelAttribute("体力恢复计算离线时间")},
    };
    return labels;
}

// The map is empty because these fields are not split into groups; it still has to exist so that
// the class offers the same functions as the other configs.
const std::map<std::string, std::string>& ConfigPlayerEnergy::Headings() {
    static const std::map<std::string, std::string> headings;
    return headings;
}

} // namespace PkTools
