package eggclimb.sdkdouble;

import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.List;

/** Every call the bridge made on the double, as "Class.method(arg, arg)" lines. */
public final class CallRecord {
    private static final List<String> calls = new ArrayList<>();

    private CallRecord() {}

    public static void record(String owner, String method, Object... args) {
        StringBuilder line = new StringBuilder(owner).append('.').append(method).append('(');
        for (int i = 0; i < args.length; i++) {
            line.append(i == 0 ? "" : ", ").append(describe(args[i]));
        }
        synchronized (calls) {
            calls.add(line.append(')').toString());
        }
        Script.failIfAsked(method);
    }

    /** The calls so far, oldest first; the record starts again empty. */
    public static String[] drain() {
        synchronized (calls) {
            String[] all = calls.toArray(new String[0]);
            calls.clear();
            return all;
        }
    }

    private static String describe(Object arg) {
        if (arg == null) {
            return "null";
        }
        if (arg instanceof String || arg instanceof Integer || arg instanceof Boolean) {
            return arg.toString();
        }
        if (Proxy.isProxyClass(arg.getClass())) {
            return arg.getClass().getInterfaces()[0].getSimpleName();
        }
        return arg.getClass().getSimpleName();
    }
}
