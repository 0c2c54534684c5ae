package org.mirelle.tarvolin;

import java.io.IOException;

/** The entries through which an app drives the game, all on the thread of its GL context. Pixels count from the top. */
public final class GameRenderer {
    /** Before the first {@link #init}. */
    public native void setDirectories(String assets, String writable) throws IOException;
    /** For every new surface: the first starts the game. */
    public native void init(int width, int height);
    /** False once the game has ended. */
    public native boolean drawFrame();
    public native void pause();
    public native void resume();

    public native void beginTouch(float x, float y);
    public native void moveTouch(float x, float y);
    public native void endTouch(float x, float y);
    public native void cancelTouch();
    public native void pressBackKey();

    public native boolean wantsKeyboard();
    public native void type(String text);
    public native void pressBackspace();
    public native void pressReturn();
}
