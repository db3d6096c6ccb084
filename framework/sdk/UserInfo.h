#pragma once

#include "framework/sdk/JavaObject.h"

#include <string>
#include <string_view>

namespace PkTools {

class IJavaInterop;

// The user record the SDK hands back after initialisation. The token is secret: it never reaches the log.
class UserInfo {
public:
    UserInfo() = default;
    // Logs the id and the name.
    UserInfo(std::string userId, std::string userName, std::string userToken);

    // Reads "getUserId", "getUserName" and "getUserToken" of the SDK's user object, in this order;
    // a value that cannot be read becomes empty.
    static UserInfo FromJavaObject(IJavaInterop& java, const JavaObject& javaObject);

    // The line the constructor logs.
    std::string logText() const;

    std::string userId;
    std::string userName;
    std::string userToken;

private:
    static std::string readText(IJavaInterop& java, const JavaObject& javaObject, std::string_view getter);
};

} // namespace PkTools
