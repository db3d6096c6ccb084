package eggclimb.sdk;

/** Our side of the SDK's IAdsListener. */
final class NativeAdsListener extends NativeListener {
    NativeAdsListener(long handle) {
        super(handle);
    }

    @Override
    boolean dispatch(String name, Object[] args) {
        switch (name) {
        case "onAdsLoaded":
            nativeOnAdsLoaded(handle);
            return true;
        case "onAdsComplete":
            nativeOnAdsComplete(handle);
            return true;
        default:
            return false;
        }
    }

    private native void nativeOnAdsLoaded(long handle);

    private native void nativeOnAdsComplete(long handle);
}
