// The natives that the Java side calls are added here as the platform layer grows.
// Until then the library exports one symbol that names its build.
extern "C" __attribute__((visibility("default"))) const char* zelkLibraryVersion() {
    return "zelk-client 0.1";
}
