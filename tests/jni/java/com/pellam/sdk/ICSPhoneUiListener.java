package com.pellam.sdk;

/** The double's customer-service listener. */
public interface ICSPhoneUiListener {
    void onSucceed(String paramString);

    void onFailed();
}
