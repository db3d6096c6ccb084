package eggclimb.sdkdouble;

import java.util.ArrayList;
import java.util.List;

/** Runs the double's callbacks on threads of its own, as the SDK does, or inline when asked. */
public final class Callbacks {
    private static final List<Thread> running = new ArrayList<>();

    private Callbacks() {}

    public static void run(Runnable callback) {
        if (Script.callBackInline) {
            callback.run();
            return;
        }
        Thread thread = new Thread(callback, "sdk-double-callback");
        synchronized (running) {
            running.add(thread);
        }
        thread.start();
    }

    /** Waits for every callback thread started so far. */
    public static void awaitAll() throws InterruptedException {
        List<Thread> started;
        synchronized (running) {
            started = new ArrayList<>(running);
            running.clear();
        }
        for (Thread thread : started) {
            thread.join();
        }
    }
}
