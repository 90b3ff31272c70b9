#pragma once
// What the Java side calls, as plain functions: the library's load hook, the
// renderer's init on each new GL surface, and the natives of the bridge class and
// the store classes. The JNI wrappers of the shared library forward to these; the
// host calls them directly.

#include <jni.h>

#include <optional>
#include <string>

// On the first surface only: sizes the GL view to the frame (pixels), makes the
// application object and runs it, which launches the game. A later surface (the
// director already has its GL view) changes nothing. GL thread.
extern "C" void rendererInit(int width, int height);

namespace native_entry {

// The load hook: hands the VM to the engine's JNI bridge; the JNI version wanted, 1.4.
jint onLoad(JavaVM* vm);

// A text the Java side passed; none when it passed null.
using JavaText = std::optional<std::string>;

// The natives of the bridge class and of the store classes. They may come on any
// thread: each logs where it should and hands its work, with copies of its texts,
// to the game loop (at the next frame), where the store bridge takes it on. Before
// the first surface there is no game loop, and the call is dropped with a log line.
void sdkInitFinished();
void loginCancel();
// With the store's result code; the store bridge tells success from failure.
void paymentFinished(int resultCode);
// A store login's texts, in the order the store bridge takes them.
void loginResult(JavaText first, JavaText second, JavaText third, JavaText fourth, JavaText fifth);
void paymentResultBy91(std::string payCode, std::string orderId, std::string uid);

// Destroys the application object that rendererInit made (its shutdown clean-up
// runs), while the engine still stands. The host calls it before it shuts the
// engine down, and so do tests; on a device the process just ends.
void releaseApplication();

}  // namespace native_entry
