#pragma once

#include "framework/sdk/JavaHandle.h"

#include <memory>

namespace PkTools {

// A shared reference to a Java object of one back end; empty stands for Java null.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaHandle> handle);

    explicit operator bool() const { return handle != nullptr; }
    bool operator==(const JavaObject& other) const { return handle == other.handle; }

    // The back end's own handle, or null when the object is empty or belongs to another back end.
    template <class T> T* as() const { return dynamic_cast<T*>(handle.get()); }

private:
    std::shared_ptr<JavaHandle> handle;
};

} // namespace PkTools
