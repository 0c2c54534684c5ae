package org.mirelle.tarvolin;

public final class JniMessageHelper {
    static String shownTip;

    public static native void setPackageName(String name);
    public static native void exitApp();
    public static native void onVideoFinished();

    public static void showTipDialog(String title, String text) {
        shownTip = title + ": " + text;
    }
}
