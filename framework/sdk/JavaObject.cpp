/*
 * Shares ownership of a back end's handle; a null handle makes an empty object.
 */
#include "framework/sdk/JavaObject.h"

#include <utility>

namespace PkTools {

JavaObject::JavaObject(std::shared_ptr<JavaHandle> handle) : handle(std::move(handle)) {}

} // namespace PkTools
