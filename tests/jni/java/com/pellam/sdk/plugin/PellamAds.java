package com.pellam.sdk.plugin;

import com.pellam.sdk.IAdsListener;
import eggclimb.sdkdouble.CallRecord;
import eggclimb.sdkdouble.Callbacks;
import eggclimb.sdkdouble.RewardReports;
import eggclimb.sdkdouble.Script;
import java.util.HashSet;
import java.util.Set;

/** Test double of the ads plug-in. */
public final class PellamAds {
    private static final PellamAds instance = new PellamAds();
    // Kept in a hash set, as an SDK may: the listener's hashCode and equals get called.
    private final Set<IAdsListener> listeners = new HashSet<>();

    private PellamAds() {}

    public static PellamAds getInstance() {
        return instance;
    }

    public void bannerAd() {
        CallRecord.record("PellamAds", "bannerAd");
    }

    public void interstitialAd() {
        CallRecord.record("PellamAds", "interstitialAd");
    }

    public void rewardedVideoAd(IAdsListener listener) {
        CallRecord.record("PellamAds", "rewardedVideoAd", listener);
        synchronized (listeners) {
            listeners.add(listener);
        }
        if (Script.holdRewards) {
            RewardReports.hold(listener);
            return;
        }
        Callbacks.run(() -> {
            listener.onAdsLoaded();
            if (Script.rewardFailure != null) {
                listener.onAdsFailed(Script.rewardFailure);
            } else {
                listener.onAdsComplete();
            }
        });
    }

    public void nonCoveredInterstitialAds() {
        CallRecord.record("PellamAds", "nonCoveredInterstitialAds");
    }

    public void touchByMistakeInterstitialAds() {
        CallRecord.record("PellamAds", "touchByMistakeInterstitialAds");
    }

    public void destroyAds(int adType) {
        CallRecord.record("PellamAds", "destroyAds", adType);
    }
}
