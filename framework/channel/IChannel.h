#pragma once
// A publisher channel: SDK start-up, exit flow, privacy policy, customer-service contact.
#include "engine/scene/Ref.h"

#include <functional>

namespace PkTools {

class IChannel {
public:
    virtual ~IChannel() = default;
    // `callback` runs on the main thread once the SDK reports a successful start.
    virtual void Init(std::function<void()> callback) = 0;
    virtual bool IsInitCompleted() = 0;
    // The per-frame back-key check.
    virtual void Exit() = 0;
    virtual void PrivacyPolicy() = 0;
    // Asks for the contact information; shows `button` with its dialog on success, hides it on failure.
    virtual void CsContactInformationAPI(engine::ObjectRef button) = 0;
};

} // namespace PkTools
