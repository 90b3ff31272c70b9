#pragma once
// The launch as the Java side drives it: a director without a GL view, so that the
// renderer's init acts, over the platform fixtures as packaged resources. The exit
// that the background handler asks for without network is recorded, not carried
// out, unless a test takes the hook away.

#include <string>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "platform/NativeEntry.h"
#include "support/EngineFixture.h"

namespace platform_launch {

class LaunchFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Director::getInstance()->setOpenGLView(nullptr);
        engine::Application::setExitHook([this](int status) {
            ++exitRequests_;
            exitStatus_ = status;
        });
    }

    void TearDown() override {
        native_entry::releaseApplication();
        engine::Application::setExitHook(nullptr);
        EngineFixture::TearDown();
    }

    bool startsScene() const override { return false; }
    std::string resourceRoot() const override { return std::string(TEST_FIXTURE_DIR) + "/platform"; }

    // The first surface, and the frame in which the first scene starts.
    void launch(int width = 960, int height = 640) {
        rendererInit(width, height);
        step();
    }

    std::string packaged(const std::string& folder) const { return resourceRoot() + "/" + folder; }

    int exitRequests_ = 0;
    int exitStatus_ = -1;
};

}  // namespace platform_launch
