package org.zelk.engine;

/**
 * The engine's GL renderer as the Java side has it: each time its surface is
 * created it hands the surface size to the library.
 */
public final class EngineRenderer {
    private EngineRenderer() {}

    public static native void nativeInit(int width, int height);
}
