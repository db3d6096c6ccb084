package com.pellam.sdk;

/** The double's ads listener. It has one callback more than the bridge knows, as an SDK may. */
public interface IAdsListener {
    void onAdsLoaded();

    void onAdsComplete();

    void onAdsFailed(String reason);
}
