package com.pellam.sdk;

import eggclimb.sdkdouble.Script;

/** The user object the double hands to onInitialized. */
public final class PellamUser {
    private final String id;
    private final String name;
    private final String token;

    PellamUser(String id, String name, String token) {
        this.id = id;
        this.name = name;
        this.token = token;
    }

    public String getUserId() {
        Script.failIfAsked("getUserId");
        return id;
    }

    public String getUserName() {
        Script.failIfAsked("getUserName");
        return name;
    }

    public String getUserToken() {
        Script.failIfAsked("getUserToken");
        return token;
    }
}
