package eggclimb.sdkdouble;

import com.pellam.sdk.IAdsListener;
import java.util.ArrayList;
import java.util.List;

/**
 * Rewarded videos held back by the double, completed later from several threads at once: listener k goes
 * to thread k % threads, and each thread reports its listeners in the order they were requested.
 */
public final class RewardReports {
    private static final List<IAdsListener> held = new ArrayList<>();
    private static final List<Thread> reporters = new ArrayList<>();

    private RewardReports() {}

    public static void hold(IAdsListener listener) {
        synchronized (held) {
            held.add(listener);
        }
    }

    /** Starts the reporting threads and returns at once. */
    public static void start(int threads) {
        final List<IAdsListener> all;
        synchronized (held) {
            all = new ArrayList<>(held);
            held.clear();
        }
        for (int t = 0; t < threads; t++) {
            final int first = t;
            Thread reporter = new Thread(() -> {
                for (int k = first; k < all.size(); k += threads) {
                    all.get(k).onAdsComplete();
                }
            }, "sdk-double-reporter-" + t);
            reporters.add(reporter);
            reporter.start();
        }
    }

    public static void await() throws InterruptedException {
        for (Thread reporter : reporters) {
            reporter.join();
        }
        reporters.clear();
    }
}
