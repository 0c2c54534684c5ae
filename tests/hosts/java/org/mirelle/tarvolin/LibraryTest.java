package org.mirelle.tarvolin;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import org.mirelle.tarvolin.uc.Tarvolin;

/** Takes the library through the life of an app. Its arguments are the assets' folder and a writable one. */
public final class LibraryTest {
    private static final int WIDTH = 640;
    private static final int HEIGHT = 360;
    private static final GameRenderer renderer = new GameRenderer();

    /** Destroys the GL context, if there is one, and makes another. */
    private static native void replaceSurface(int width, int height);
    /** The share of the surface that is not black. */
    private static native float litShare();
    private static native void askToQuit();

    public static void main(String[] folders) throws Exception {
        System.loadLibrary("tarvolin");
        System.loadLibrary("test-surface");
        Files.deleteIfExists(Path.of(folders[1], "config.json"));
        JniMessageHelper.setPackageName("org.mirelle.tarvolin");
        renderer.setDirectories(folders[0], folders[1]);

        replaceSurface(WIDTH, HEIGHT);
        renderer.init(WIDTH, HEIGHT);
        drawFrames();
        expect(Tarvolin.playedVideos.equals(List.of("1.mp4")), "the intro is played");
        expect(litShare() == 0, "the login screen waits for the intro");

        Thread player = new Thread(JniMessageHelper::onVideoFinished);
        player.start();
        player.join();
        // The publisher's logo comes first, on black.
        for (int round = 0; round < 300 && litShare() < 0.9; round++) drawFrames();
        expect(litShare() > 0.9, "the login screen is drawn");

        renderer.pause();
        replaceSurface(WIDTH, HEIGHT);
        renderer.init(WIDTH, HEIGHT);
        renderer.resume();
        renderer.beginTouch(5, 5);
        renderer.moveTouch(6, 6);
        renderer.endTouch(6, 6);
        drawFrames();
        expect(litShare() > 0.9, "it is drawn again in the new context");
        expect(Tarvolin.playedVideos.size() == 1, "the game is not started twice");

        askToQuit();
        expect("退出: 确定退出?".equals(JniMessageHelper.shownTip), "the tip dialog is shown");
        JniMessageHelper.exitApp();
        expect(!renderer.drawFrame(), "the game ends");
    }

    private static void drawFrames() throws InterruptedException {
        for (int frame = 0; frame < 10; frame++) {
            expect(renderer.drawFrame(), "the game runs");
            Thread.sleep(17);
        }
    }

    private static void expect(boolean holds, String what) {
        if (!holds) throw new AssertionError("Expected that " + what);
    }
}
