package eggclimb.sdkdouble;

/** Stands for the Android activity that init takes first. */
public final class FakeActivity {}
