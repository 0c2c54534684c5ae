package org.mirelle.tarvolin.uc;

/** In the place of the app's activity. */
public final class Tarvolin {
    public static final java.util.List<String> playedVideos = new java.util.ArrayList<>();

    public static void playVideo(String file) {
        playedVideos.add(file);
    }
}
