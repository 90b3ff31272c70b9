#include "scenes/login/CheckUpdataView.h"

#include <atomic>
#include <thread>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Settings.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/login/ZQAssetsManager.h"

namespace {

constexpr const char* kAllResources = "AllResources";
constexpr float kStartDelay = 0.1f;
constexpr float kPollInterval = 0.1f;
constexpr float kNextPackageDelay = 0.3f;
constexpr float kSpinnerInterval = 0.06f;
constexpr float kSpinnerStep = 36;
constexpr float kLabelSize = 12;
constexpr float kCountLabelDrop = 45;

// The names of package `name`.
std::string packageFileName(const std::string& name) { return DOWNLOAD_RES_NAME(name, ".zip"); }

std::atomic<int> workers{0};

}  // namespace

CheckUpdataView* CheckUpdataView::createWithMsg(engine::Array* list, const std::string&, const std::string&,
                                                bool showCount, float) {
    CheckUpdataView* view = new CheckUpdataView();
    return engine::autoreleased(view, view->initWithMsg(list, showCount));
}

bool CheckUpdataView::initWithMsg(engine::Array* list, bool showCount) {
    if (!initWithColor(engine::Rgba(0, 0, 0, 0))) return false;
    setTouchableLayer();
    setDownloadList(list);
    total_ = list ? static_cast<int>(list->count()) : 0;

    const engine::Rect visible = VisibleRect::getVisibleRect();
    const engine::Point centre = VisibleRect::center();
    mask_ = engine::NineSlice::createWithSpriteFrameName("maska.png");
    if (mask_) {
        mask_->setPreferredSize(visible.size);
        mask_->setPosition(centre);
        addChild(mask_);
    }
    spinner_ = engine::Sprite::createWithSpriteFrameName("hud_loading2.png");
    if (spinner_) {
        spinner_->setPosition(centre);
        spinner_->setVisible(false);
        addChild(spinner_);
    }
    const engine::Rgb white(255, 255, 255);
    statusLabel_ = GameUtil::createStrokeLabel("", kLabelSize, white, "Arial");
    statusLabel_->setHorizontalAlignment(engine::kAlignCenter);
    statusLabel_->setPosition(centre);
    addChild(statusLabel_);
    countLabel_ = GameUtil::createStrokeLabel("", kLabelSize, white, "Arial");
    countLabel_->setHorizontalAlignment(engine::kAlignCenter);
    countLabel_->setPosition(centre - engine::Point(0, kCountLabelDrop));
    countLabel_->setVisible(showCount);
    addChild(countLabel_);
    schedule(SCHEDULE_FN(CheckUpdataView::turnSpinner), kSpinnerInterval);
    return true;
}

CheckUpdataView::~CheckUpdataView() {
    // A worker still at it stops at its next step; it keeps what it shares.
    if (state_) state_->cancel();
    engine::safeRelease(downloadList_);
}

void CheckUpdataView::setDownloadList(engine::Array* list) {
    // The overlay works through its own copy: the caller's list stays as it was, and
    // the same list handed to a second overlay downloads the same packages.
    engine::assignRetained(downloadList_, list ? engine::Array::createWithArray(list) : nullptr);
}

void CheckUpdataView::onEnterTransitionDidFinish() {
    CEPrompt::onEnterTransitionDidFinish();
    if (started_) return;
    started_ = true;
    scheduleOnce(SCHEDULE_FN(CheckUpdataView::onScheduleCall), kStartDelay);
}

bool CheckUpdataView::ccTouchBegan(engine::Touch*, engine::Event*) {
    if (retry_) {
        retry_ = false;
        onScheduleCall(0);
    }
    return true;
}

std::string CheckUpdataView::currentName() const {
    if (!downloadList_ || downloadList_->count() == 0) return std::string();
    const engine::String* name = dynamic_cast<const engine::String*>(downloadList_->objectAtIndex(0));
    return name ? name->str() : std::string();
}

void CheckUpdataView::onScheduleCall(float) {
    if (!downloadList_ || downloadList_->count() == 0) {
        doEndDownload();
        return;
    }
    startPackage();
}

void CheckUpdataView::getAssetsManager() {
    const std::string name = currentName();
    GameData* data = GameData::getInstance();
    if (!manager_) {
        manager_ = std::make_shared<ZQAssetsManager>();
        manager_->setStoragePath(data->getDocumentPath());
    }
    const std::string fileName = packageFileName(name);
    manager_->setRecordedVersion(engine::Settings::getInstance()->getStringForKey(fileName));
    manager_->setAnnouncedVersion(data->getResourceVersion(name));
    manager_->setFileName(fileName);
    manager_->setLoadFileName(name);
    manager_->setPackageUrl(data->getResourceServerUrl() + fileName);
    manager_->setVersionFileUrl(data->getResourceServerUrl() + name + ".html");
}

void CheckUpdataView::startPackage() {
    schedule(SCHEDULE_FN(CheckUpdataView::doUpdataString), kPollInterval);
    getAssetsManager();
    // Each attempt reports afresh: nothing of an earlier one can pass for its own.
    state_ = std::make_shared<PackageUpdateState>();
    manager_->setDelegate(state_);
    workers.fetch_add(1);
    std::thread(&CheckUpdataView::thread_funcation, manager_, state_).detach();
}

int CheckUpdataView::runningWorkers() { return workers.load(); }

void CheckUpdataView::thread_funcation(std::shared_ptr<ZQAssetsManager> manager,
                                       std::shared_ptr<PackageUpdateState> state) {
    const std::string& announced = manager->getAnnouncedVersion();
    const std::string& recorded = manager->getRecordedVersion();
    if (announced != recorded || announced.empty()) {
        engine::log("update package %s: installed version \"%s\", announced version \"%s\"",
                    manager->getLoadFileName().c_str(), recorded.c_str(), announced.c_str());
        manager->update();
        state->setProgress(PackageUpdateState::kFinished);
    } else {
        engine::log("package %s is current: installed version \"%s\", announced version \"%s\"",
                    manager->getLoadFileName().c_str(), recorded.c_str(), announced.c_str());
        state->setProgress(PackageUpdateState::kAlreadyCurrent);
    }
    // Last: what the worker holds goes with it.
    manager.reset();
    state.reset();
    workers.fetch_sub(1);
}

void CheckUpdataView::doUpdataString(float) {
    const int left = downloadList_ ? static_cast<int>(downloadList_->count()) : 0;
    countLabel_->setString(LOC_FORMAT("U_CHECKUPDATAVIEW_001", total_ - left + 1, total_));

    const int progress = state_->getProgress();
    if (progress >= 1 && progress <= 100) {
        if (spinner_ && !spinner_->isVisible()) spinner_->setVisible(true);
        statusLabel_->setString(engine::formatString("%d%%", progress));
        if (progress == 100) state_->markCompleteShown();
        return;
    }
    if (manager_->getUnzipMarker() == ZQAssetsManager::kUnzipping) return;

    const bool allResources = currentName() == kAllResources;
    if (progress == PackageUpdateState::kFinished) {
        state_->setProgress(PackageUpdateState::kNothing);
        unschedule(SCHEDULE_FN(CheckUpdataView::doUpdataString));
        if (state_->getResult() != PackageUpdateState::kSucceeded) {
            retry_ = true;
            countLabel_->setString(LOC_TEXT("U_CHECKUPDATAVIEW_002"));
            return;
        }
        if (allResources) {
            storeAllVersions();
            GameData::getInstance()->setUpdataResc(888);
            removeFromParentAndCleanup(true);
            return;
        }
        engine::Settings* settings = engine::Settings::getInstance();
        settings->setStringForKey(manager_->getFileName(), manager_->getAnnouncedVersion());
        settings->flush();
        scheduleOnce(SCHEDULE_FN(CheckUpdataView::doStopAction), kNextPackageDelay);
    } else if (progress == PackageUpdateState::kAlreadyCurrent) {
        state_->setProgress(PackageUpdateState::kNothing);
        unschedule(SCHEDULE_FN(CheckUpdataView::doUpdataString));
        if (allResources) {
            removeFromParentAndCleanup(true);
            return;
        }
        scheduleOnce(SCHEDULE_FN(CheckUpdataView::doStopAction), kNextPackageDelay);
    }
}

void CheckUpdataView::storeAllVersions() {
    GameData* data = GameData::getInstance();
    engine::Settings* settings = engine::Settings::getInstance();
    for (const std::string& name : data->getAllResourcesName()) {
        // Names looked up without being announced have no version: they are not
        // installed by this package.
        const std::string version = data->getResourceVersion(name);
        if (!version.empty()) settings->setStringForKey(packageFileName(name), version);
    }
    settings->flush();
}

void CheckUpdataView::doStopAction(float) {
    if (downloadList_ && downloadList_->count() > 0) downloadList_->removeObjectAtIndex(0);
    if (downloadList_ && downloadList_->count() > 0) {
        startPackage();
        return;
    }
    doEndDownload();
}

void CheckUpdataView::doEndDownload() {
    GameData::getInstance()->setUpdataResc(888);
    unschedule(SCHEDULE_FN(CheckUpdataView::doUpdataString));
    engine::NotificationCenter::getInstance()->postNotification("RemoveFromParent");
    removeFromParentAndCleanup(true);
}

void CheckUpdataView::turnSpinner(float) {
    if (spinner_) spinner_->setRotation(spinner_->getRotation() + kSpinnerStep);
}
