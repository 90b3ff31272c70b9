package com.orva.zelk.test;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.stream.Stream;

/**
 * What the Java tests share: checks, each failure printed and counted while the
 * test goes on, and the removal of their temporary folders.
 */
final class TestSupport {
    private static int failures = 0;

    private TestSupport() {}

    static void check(boolean condition, String what) {
        if (!condition) {
            ++failures;
            System.err.println("FAILED: " + what);
        }
    }

    static void checkEquals(Object expected, Object actual, String what) {
        check(expected == null ? actual == null : expected.equals(actual),
              what + ": expected <" + expected + "> but was <" + actual + ">");
    }

    static int failures() {
        return failures;
    }

    /** Ends the VM with 1 when any check failed, else prints that all passed. */
    static void finish(String test) {
        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println(test + ": all checks passed");
    }

    static void deleteTree(Path root) throws IOException {
        if (!Files.exists(root)) return;
        try (Stream<Path> paths = Files.walk(root)) {
            for (Path p : (Iterable<Path>) paths.sorted(Comparator.reverseOrder())::iterator) Files.delete(p);
        }
    }
}
