package com.pellam.sdk;

import eggclimb.sdkdouble.CallRecord;
import eggclimb.sdkdouble.Callbacks;
import eggclimb.sdkdouble.FakeActivity;
import eggclimb.sdkdouble.Script;

/** Test double of the SDK facade: records every call and calls back from threads of its own. */
public final class PellamSDK {
    private static final PellamSDK instance = new PellamSDK();

    private PellamSDK() {}

    public static PellamSDK getInstance() {
        return instance;
    }

    public void init(FakeActivity activity, IInitListener listener) {
        CallRecord.record("PellamSDK", "init", activity, listener);
        Callbacks.run(() -> {
            if (Script.initSucceeds) {
                listener.onInitialized(new PellamUser(Script.userId, Script.userName, Script.userToken));
            } else {
                listener.onInitializeFailed(Script.failureMessage);
            }
        });
    }

    public boolean isAdsEnabled() {
        CallRecord.record("PellamSDK", "isAdsEnabled");
        return Script.adsEnabled;
    }

    public boolean isSupport(String feature) {
        CallRecord.record("PellamSDK", "isSupport", feature);
        return Script.exitSupported && "exit".equals(feature);
    }

    public void exit() {
        CallRecord.record("PellamSDK", "exit");
    }

    public void CSContactInformationAPI(ICSPhoneUiListener listener) {
        CallRecord.record("PellamSDK", "CSContactInformationAPI", listener);
        Callbacks.run(() -> {
            if (Script.csSucceeds) {
                listener.onSucceed(Script.csText);
            } else {
                listener.onFailed();
            }
        });
    }

    public void PrivacyPolicy() {
        CallRecord.record("PellamSDK", "PrivacyPolicy");
    }

    public void UserAgreement() {
        CallRecord.record("PellamSDK", "UserAgreement");
    }

    public void login() {
        CallRecord.record("PellamSDK", "login");
    }
}
