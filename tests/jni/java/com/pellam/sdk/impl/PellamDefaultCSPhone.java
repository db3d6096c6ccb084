package com.pellam.sdk.impl;

import eggclimb.sdkdouble.CallRecord;

/** Test double of the customer-service contact. */
public final class PellamDefaultCSPhone {
    private static final PellamDefaultCSPhone instance = new PellamDefaultCSPhone();

    private PellamDefaultCSPhone() {}

    public static PellamDefaultCSPhone getInstance() {
        return instance;
    }

    public void CSContactInformationDialog(String title, String message) {
        CallRecord.record("PellamDefaultCSPhone", "CSContactInformationDialog", title, message);
    }
}
