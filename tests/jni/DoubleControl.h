#pragma once

#include <jni.h>

#include <string>
#include <vector>

// Drives the Java test double of the SDK from C++: its script, its call record and its threads.
// Main thread only. A Java exception here fails the running test.
class DoubleControl {
public:
    explicit DoubleControl(JNIEnv* env);
    ~DoubleControl();
    DoubleControl(const DoubleControl&) = delete;
    DoubleControl& operator=(const DoubleControl&) = delete;

    bool ready() const { return script && record && callbacks && rewards && activityClass && javaSystem; }

    void reset();
    void setFlag(const char* field, bool value);
    // An empty value with `null` set stores Java null.
    void setText(const char* field, const std::string& value, bool null = false);

    std::vector<std::string> drainCalls();
    // Waits for the double's callback threads started so far.
    void awaitCallbacks();
    void startRewardReports(int threads);
    void awaitRewardReports();
    // Asks the JVM for a full collection.
    void collectGarbage();
    // A new local reference to the double's activity.
    jobject newActivity();

private:
    jclass globalClass(const char* name);
    void callStatic(jclass owner, const char* name, const char* signature, ...);
    void checkNoException(const char* where);

    JNIEnv* env;
    jclass script = nullptr;
    jclass record = nullptr;
    jclass callbacks = nullptr;
    jclass rewards = nullptr;
    jclass activityClass = nullptr;
    jclass javaSystem = nullptr;
};
