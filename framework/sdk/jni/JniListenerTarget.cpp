/*
 * Stores one C++ listener beside a weak link to the back end, with the constructor's overload
 * choosing which of the three listener pointers is set.
 */
#include "framework/sdk/jni/JniListenerTarget.h"

#include "framework/sdk/IAdsListener.h"
#include "framework/sdk/ICSPhoneUiListener.h"
#include "framework/sdk/IInitListener.h"

#include <utility>

namespace PkTools {

// The other two pointers stay null, which turns callbacks of their kinds into no-ops. The weak
// owner lets the back end go while Java still holds this target.
JniListenerTarget::JniListenerTarget(std::weak_ptr<JniJavaInterop> owner,
                                     std::shared_ptr<IInitListener> listener)
    : owner(std::move(owner)), init(std::move(listener)) {}

JniListenerTarget::JniListenerTarget(std::weak_ptr<JniJavaInterop> owner,
                                     std::shared_ptr<IAdsListener> listener)
    : owner(std::move(owner)), ads(std::move(listener)) {}

JniListenerTarget::JniListenerTarget(std::weak_ptr<JniJavaInterop> owner,
                                     std::shared_ptr<ICSPhoneUiListener> listener)
    : owner(std::move(owner)), csPhoneUi(std::move(listener)) {}

} // namespace PkTools
