package com.pellam.sdk.plugin;

/** Test double of the notification plug-in, which the bridge fetches and never calls. */
public final class PellamNotification {
    private static final PellamNotification instance = new PellamNotification();

    private PellamNotification() {}

    public static PellamNotification getInstance() {
        return instance;
    }
}
