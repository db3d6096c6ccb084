/*
 * Reads the SDK's user object through its Java getters and copies the answers into plain strings.
 * A null object or a getter that fails leaves empty strings, so reading always yields a UserInfo
 * and an empty id is the only sign of trouble the caller sees.
 */
#include "framework/sdk/UserInfo.h"

#include "engine/log/Log.h"
#include "framework/sdk/IJavaInterop.h"

#include <utility>

namespace PkTools {

UserInfo::UserInfo(std::string userId, std::string userName, std::string userToken)
    : userId(std::move(userId)), userName(std::move(userName)), userToken(std::move(userToken)) {
    // logText reads the members; the parameters of the same names are already moved from.
    engine::log::info(logText());
}

UserInfo UserInfo::FromJavaObject(IJavaInterop& java, const JavaObject& javaObject) {
    if (!javaObject) engine::log::error("[PkSDK] the SDK sent no user object");
    std::string id = readText(java, javaObject, "getUserId");
    std::string name = readText(java, javaObject, "getUserName");
    std::string token = readText(java, javaObject, "getUserToken");
    return UserInfo(std::move(id), std::move(name), std::move(token));
}

std::string UserInfo::logText() const {
    return "userid=" + userId + " userName=" + userName;
}

std::string UserInfo::readText(IJavaInterop& java, const JavaObject& javaObject, std::string_view getter) {
    if (!javaObject) return {};
    std::optional<JavaValue> result = java.call(javaObject, getter, {});
    if (!result) return {};
    if (const auto* text = std::get_if<std::string>(&*result)) return *text;
    // A Java null counts as a valid answer and reads as empty without a log line; a value of
    // another type is logged first.
    if (!std::holds_alternative<std::monostate>(*result))
        engine::log::error("[PkSDK] {0} of the user object returned no text", getter);
    return {};
}

} // namespace PkTools
