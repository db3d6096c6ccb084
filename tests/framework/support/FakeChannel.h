/*
 * Counts or stores the calls it receives and never completes start-up by itself: Init keeps the
 * callback until succeed() runs it.
 */
#pragma once
// A channel whose SDK start-up the test finishes by hand.
#include "framework/channel/IChannel.h"

#include <functional>
#include <vector>

namespace pktest {

class FakeChannel : public PkTools::IChannel {
public:
    void Init(std::function<void()> callback) override {
        ++inits;
        started = std::move(callback);
    }
    bool IsInitCompleted() override { return inited; }
    void Exit() override { ++exitChecks; }
    void PrivacyPolicy() override { ++privacyPolicies; }
    void CsContactInformationAPI(engine::ObjectRef button) override { csQueries.push_back(button); }

    // The SDK reports success.
    void succeed() {
        // Set before the callback runs, so code inside it that asks IsInitCompleted() already gets
        // true. Without an earlier Init only the flag changes.
        inited = true;
        if (started) started();
    }

    int inits = 0;
    int exitChecks = 0;
    int privacyPolicies = 0;
    bool inited = false;
    std::function<void()> started;
    std::vector<engine::ObjectRef> csQueries;
};

} // namespace pktest
