package eggclimb.sdkdouble;

/** What the SDK double answers; the C++ tests set it through JNI before each case. */
public final class Script {
    public static volatile boolean initSucceeds = true;
    public static volatile String failureMessage = "";
    public static volatile String userId = "";
    public static volatile String userName = "";
    public static volatile String userToken = "";
    public static volatile boolean adsEnabled = true;
    public static volatile boolean exitSupported = true;
    public static volatile boolean csSucceeds = true;
    public static volatile String csText = "";
    public static volatile String rewardFailure = null;
    public static volatile boolean holdRewards = false;
    public static volatile boolean callBackInline = false;
    public static volatile String throwOn = "";

    private Script() {}

    public static void reset() {
        initSucceeds = true;
        failureMessage = "init refused";
        userId = "u-1";
        userName = "Hen";
        userToken = "secret-token";
        adsEnabled = true;
        exitSupported = true;
        csSucceeds = true;
        csText = "support@example.invalid";
        rewardFailure = null;
        holdRewards = false;
        callBackInline = false;
        throwOn = "";
    }

    /** Throws when the test asked this method to fail. */
    public static void failIfAsked(String method) {
        if (method.equals(throwOn)) {
            throw new IllegalStateException("double told to fail in " + method);
        }
    }
}
