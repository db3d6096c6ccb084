package eggclimb.sdk;

import java.lang.ref.ReferenceQueue;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.HashSet;
import java.util.Set;

/**
 * Base of our SDK listeners. Each one implements an SDK listener interface through a proxy, because the
 * SDK's package is a build setting and its callback parameter types are its own; the calls go on to a
 * C++ listener behind {@code handle}. The C++ side is released once the SDK has let go of the listener.
 */
abstract class NativeListener implements InvocationHandler {
    private static final ReferenceQueue<NativeListener> collected = new ReferenceQueue<>();
    private static final Set<NativeHandle> live = new HashSet<>();

    final long handle;

    NativeListener(long handle) {
        this.handle = handle;
        synchronized (live) {
            live.add(new NativeHandle(this, handle, collected));
        }
    }

    /** Called from C++ on the main thread: an object of {@code sdkInterface} that calls {@code listener}. */
    static Object implement(Class<?> sdkInterface, NativeListener listener) {
        releaseCollected();
        return Proxy.newProxyInstance(sdkInterface.getClassLoader(), new Class<?>[] {sdkInterface}, listener);
    }

    @Override
    public final Object invoke(Object proxy, Method method, Object[] args) {
        Object[] given = args == null ? new Object[0] : args;
        if (method.getDeclaringClass() == Object.class) {
            return objectMethod(proxy, method.getName(), given);
        }
        // The natives are instance methods, so this listener stays reachable while C++ runs.
        if (!dispatch(method.getName(), given)) {
            nativeUnknown(handle, method.getName());
        }
        return defaultValue(method.getReturnType());
    }

    /** Forwards one SDK callback; false for a callback this listener does not know. */
    abstract boolean dispatch(String name, Object[] args);

    static Object argument(Object[] args, int index) {
        return index < args.length ? args[index] : null;
    }

    static String text(Object[] args, int index) {
        Object value = argument(args, index);
        return value == null ? null : value.toString();
    }

    private static Object objectMethod(Object proxy, String name, Object[] args) {
        switch (name) {
        case "equals":
            return proxy == argument(args, 0);
        case "hashCode":
            return System.identityHashCode(proxy);
        default:
            return "eggclimb listener " + Integer.toHexString(System.identityHashCode(proxy));
        }
    }

    private static Object defaultValue(Class<?> type) {
        if (!type.isPrimitive() || type == void.class) {
            return null;
        }
        if (type == boolean.class) {
            return Boolean.FALSE;
        }
        if (type == char.class) {
            return Character.valueOf((char) 0);
        }
        if (type == long.class) {
            return Long.valueOf(0);
        }
        if (type == float.class) {
            return Float.valueOf(0);
        }
        if (type == double.class) {
            return Double.valueOf(0);
        }
        if (type == byte.class) {
            return Byte.valueOf((byte) 0);
        }
        if (type == short.class) {
            return Short.valueOf((short) 0);
        }
        return Integer.valueOf(0);
    }

    private static void releaseCollected() {
        for (Object ref = collected.poll(); ref != null; ref = collected.poll()) {
            NativeHandle gone = (NativeHandle) ref;
            synchronized (live) {
                live.remove(gone);
            }
            nativeRelease(gone.handle);
        }
    }

    private native void nativeUnknown(long handle, String method);

    private static native void nativeRelease(long handle);
}
