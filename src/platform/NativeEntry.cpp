/*
 * Turns calls from Java into work for the game loop. Each bridge native packs its arguments by
 * value into a closure, and handToGameLoop posts it, so TPSDK is reached only when the loop runs
 * that closure. The renderer's init is the exception: it works at once on the calling thread and
 * makes the one application object, which releaseApplication later deletes.
 */
#include "platform/NativeEntry.h"

#include <functional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Jni.h"
#include "engine/scene/Director.h"
#include "engine/scene/GameLoopQueue.h"
#include "engine/scene/GlView.h"
#include "platform/ApplicationShell.h"
#include "platform/TPSDK.h"

namespace {

constexpr const char* kBridgeTag = "JNIMSG";

// Owned here: null until rendererInit makes the object, and null again after releaseApplication.
ApplicationShell* application = nullptr;

// On a Java thread: the GL thread may be making or destroying the director right
// now, so the work goes through the game loop's queue, which outlives directors,
// and no director is looked at here.
void handToGameLoop(const char* what, std::function<void()> work) {
    if (!engine::GameLoopQueue::get().post(std::move(work))) {
        engine::warn("%s: no game loop before the first surface; ignored", what);
    }
}

// The pointer looks into the text it was given, so it is good only while that text lives; null
// stays distinct from an empty text.
const char* chars(const native_entry::JavaText& text) { return text ? text->c_str() : nullptr; }

}  // namespace

extern "C" void rendererInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView()) return;
    // The frame size has to be set before run(), because the launch works out the design
    // resolution from it.
    engine::GlView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    application = new ApplicationShell();
    engine::Application::getInstance()->run();
}

namespace native_entry {

jint onLoad(JavaVM* vm) {
    engine::Jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

void sdkInitFinished() {
    engine::androidLog(engine::kLogInfo, kBridgeTag, "nativeInitSDKFinished");
    handToGameLoop("nativeInitSDKFinished", [] { TPSDK::getInstance()->initTPSDKFinished(); });
}

void loginCancel() {
    handToGameLoop("loginCancel", [] { TPSDK::getInstance()->loginCancel(); });
}

void paymentFinished(int resultCode) {
    engine::androidLog(engine::kLogInfo, kBridgeTag, "nativePaymentFinished");
    handToGameLoop("nativePaymentFinished",
                   [resultCode] { TPSDK::getInstance()->paymentResultHandler(resultCode); });
}

void loginResult(JavaText first, JavaText second, JavaText third, JavaText fourth, JavaText fifth) {
    // The closure owns the five texts, so the pointers that chars() takes from them hold for the
    // whole handler call.
    handToGameLoop("loginResult", [first = std::move(first), second = std::move(second), third = std::move(third),
                                   fourth = std::move(fourth), fifth = std::move(fifth)] {
        TPSDK::getInstance()->loginResultHandler(chars(first), chars(second), chars(third), chars(fourth),
                                                 chars(fifth));
    });
}

void paymentResultBy91(std::string payCode, std::string orderId, std::string uid) {
    handToGameLoop("paymentResultBy91",
                   [payCode = std::move(payCode), orderId = std::move(orderId), uid = std::move(uid)] {
                       TPSDK::getInstance()->paymentResultBy91(payCode, orderId, uid);
                   });
}

void releaseApplication() {
    // Deleting null does nothing, so a call before the first surface, or a second call, is
    // harmless.
    delete application;
    application = nullptr;
}

}  // namespace native_entry
