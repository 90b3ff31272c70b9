#pragma once
// The modal overlay that brings a list of resource packages up to date, one after
// another: for each name it compares the installed version (stored under the
// package file name) with the one "versions.html" announces, downloads and unpacks
// a package that differs on a worker thread (ZQAssetsManager), shows the
// percentage, the package's number and any failure, waits for a tap to retry a
// failed package, and stores the announced version once the package is in place.
// When the list is done it sets the session's update marker to 888, posts
// "RemoveFromParent" and removes itself. The special name "AllResources" stores
// the version of every package that "versions.html" announces and removes itself
// without the notification.
//
// It swallows every touch while it stands. The worker never touches the overlay:
// they share one PackageUpdateState per attempt, and the overlay polls it every
// 0.1 s on the GL thread. An overlay that goes while a worker runs asks the worker
// to stop; the attempt then leaves the earlier files and version.

#include <memory>
#include <string>

#include "ces/CEPrompt/CEPrompt.h"
#include "engine/base/Create.h"

namespace engine {
class Array;
class NineSlice;
class Sprite;
}  // namespace engine
namespace ce {
class CELabelTTFStroke;
}
class PackageUpdateState;
class ZQAssetsManager;

class CheckUpdataView : public ce::CEPrompt {
public:
    // The package list (texts) and whether to show the "n of total" line; the two
    // frame names and the delay are accepted and not used.
    static CheckUpdataView* createWithMsg(engine::Array* list, const std::string& frameName,
                                          const std::string& loadingFrameName, bool showCount, float delay);
    virtual bool initWithMsg(engine::Array* list, bool showCount);
    ~CheckUpdataView() override;

    // The names still to do; the first is the current package. The overlay keeps
    // a copy of the list it is given (retained).
    virtual engine::Array* getDownloadList() const { return downloadList_; }
    virtual void setDownloadList(engine::Array* list);

    // The first time, the update starts 0.1 s later.
    void onEnterTransitionDidFinish() override;
    // Swallows the touch; after a failure it retries the current package.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Starts the current package, or ends at once with an empty list.
    void onScheduleCall(float dt);
    // The poll of the current attempt.
    void doUpdataString(float dt);
    // The next package, or the end.
    void doStopAction(float dt);
    void doEndDownload();

    engine::Sprite* getSpinner() const { return spinner_; }
    ce::CELabelTTFStroke* getStatusLabel() const { return statusLabel_; }
    ce::CELabelTTFStroke* getCountLabel() const { return countLabel_; }

    // The worker's run for one attempt: compares the versions and updates the
    // package when they differ or none is announced.
    static void thread_funcation(std::shared_ptr<ZQAssetsManager> manager, std::shared_ptr<PackageUpdateState> state);
    // Workers started and not yet ended, of every overlay (those of overlays that
    // went included): whoever ends the process waits for 0.
    static int runningWorkers();

private:
    CheckUpdataView() = default;

    // The current package's name; empty when none is left.
    std::string currentName() const;
    // Prepares the manager for the current package.
    void getAssetsManager();
    // Polls again and starts a worker on the current package.
    void startPackage();
    void turnSpinner(float dt);
    // Stores the announced version of every package "versions.html" lists.
    void storeAllVersions();

    engine::Array* downloadList_ = nullptr;  // retained
    int total_ = 0;
    std::shared_ptr<ZQAssetsManager> manager_;
    std::shared_ptr<PackageUpdateState> state_;  // of the current attempt
    bool retry_ = false;
    bool started_ = false;

    engine::NineSlice* mask_ = nullptr;
    engine::Sprite* spinner_ = nullptr;
    ce::CELabelTTFStroke* statusLabel_ = nullptr;
    ce::CELabelTTFStroke* countLabel_ = nullptr;
};
