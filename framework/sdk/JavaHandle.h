#pragma once

namespace PkTools {

// What a back end keeps behind a JavaObject: a JVM global reference or an in-process object.
class JavaHandle {
public:
    JavaHandle() = default;
    JavaHandle(const JavaHandle&) = delete;
    JavaHandle& operator=(const JavaHandle&) = delete;
    virtual ~JavaHandle() = default;
};

} // namespace PkTools
