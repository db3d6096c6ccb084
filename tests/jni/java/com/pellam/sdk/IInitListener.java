package com.pellam.sdk;

/** The double's initialisation listener; its user type is the double's own, as the real SDK's is its own. */
public interface IInitListener {
    void onInitialized(PellamUser userInfo);

    void onInitializeFailed(String message);
}
