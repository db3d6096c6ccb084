package eggclimb.sdk;

import java.lang.ref.PhantomReference;
import java.lang.ref.ReferenceQueue;

/** Remembers the C++ handle of a listener until the listener has been collected. */
final class NativeHandle extends PhantomReference<NativeListener> {
    final long handle;

    NativeHandle(NativeListener listener, long handle, ReferenceQueue<NativeListener> queue) {
        super(listener, queue);
        this.handle = handle;
    }
}
