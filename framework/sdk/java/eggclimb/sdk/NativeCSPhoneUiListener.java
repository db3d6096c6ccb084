package eggclimb.sdk;

/** Our side of the SDK's ICSPhoneUiListener. */
final class NativeCSPhoneUiListener extends NativeListener {
    NativeCSPhoneUiListener(long handle) {
        super(handle);
    }

    @Override
    boolean dispatch(String name, Object[] args) {
        switch (name) {
        case "onSucceed":
            nativeOnSucceed(handle, text(args, 0));
            return true;
        case "onFailed":
            nativeOnFailed(handle);
            return true;
        default:
            return false;
        }
    }

    private native void nativeOnSucceed(long handle, String paramString);

    private native void nativeOnFailed(long handle);
}
