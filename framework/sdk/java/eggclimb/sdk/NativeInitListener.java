package eggclimb.sdk;

/** Our side of the SDK's IInitListener. */
final class NativeInitListener extends NativeListener {
    NativeInitListener(long handle) {
        super(handle);
    }

    @Override
    boolean dispatch(String name, Object[] args) {
        switch (name) {
        case "onInitialized":
            nativeOnInitialized(handle, argument(args, 0));
            return true;
        case "onInitializeFailed":
            nativeOnInitializeFailed(handle, text(args, 0));
            return true;
        default:
            return false;
        }
    }

    private native void nativeOnInitialized(long handle, Object userInfo);

    private native void nativeOnInitializeFailed(long handle, String message);
}
