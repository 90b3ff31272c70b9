/*
 * Shows the server's events as a table of pictures and fetches the pictures that are not on disk
 * yet. Data runs one way: reply, sorted list, check against the disk, jobs copied into plain
 * strings, worker, failed ids back on the GL thread, and then the table, which looks at the files
 * once more for its rows. The generation counter ties a worker's result to the threadStart call
 * behind it, so a result overtaken by a newer start is dropped. The worker touches no member; what
 * threads share are the two atomic limits and FilesInFlight.
 */
#include "game/controller/OnlineEventController.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/model/AperiodicityEventVO.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/view/OnlineEventViewCell.h"
#include "platform/EngineUtil.h"
#include "platform/PlatformUtil.h"
#include "platform/ScreenResolutionStrategy.h"
#include "platform/WebDownload.h"
#include "services/GameService.h"

namespace {

constexpr float kFinishDelay = 0.1f;
const char* const kDefaultChannel = "default";

// Atomic because a setter may run while a worker reads them. downLoad loads them at its start, so
// a new value counts from the next picture on, not for a transfer under way.
std::atomic<uint64_t> pictureMaxBytes{512 * 1024};
std::atomic<long> pictureTimeoutMs{30000};

// A picture file name taken from a server: letters, digits, "_", "-" and dots, no
// leading dot and no "..", ending in ".png", ".jpg" or ".jpeg".
bool isPlainPicture(const std::string& name) {
    // No "/" passes the character test, so an accepted name can't lead out of the picture folder.
    // The empty test has to come first, since name[0] is read right after it.
    if (name.empty() || name[0] == '.' || name.find("..") != std::string::npos) return false;
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
    const size_t dot = name.rfind('.');
    if (!plain || dot == std::string::npos) return false;
    std::string extension = name.substr(dot + 1);
    // Lowered in a copy for the comparison alone: "a.PNG" is accepted and keeps its spelling on
    // disk. The cast matters because tolower is undefined for negative char values.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == "png" || extension == "jpg" || extension == "jpeg";
}

// `text` with its last "." made "_hd." on an HD device.
std::string forDevice(const std::string& text) {
    // Only the last dot counts: "a.b.png" becomes "a.b_hd.png" on an HD device. A text without a
    // dot comes back unchanged.
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos || !ScreenResolutionStrategy::isHDDevice()) return text;
    return text.substr(0, dot) + "_hd" + text.substr(dot);
}

// Whether the file starts as a PNG or a JPEG picture does.
bool hasPictureHeader(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char head[8] = {};
    const size_t read = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG needs all eight bytes, a JPEG just its first three, so the number of bytes read is
    // tested before each comparison.
    const bool png = read == sizeof head && std::memcmp(head, kPng, sizeof kPng) == 0;
    const bool jpeg = read >= 3 && head[0] == 0xff && head[1] == 0xd8 && head[2] == 0xff;
    return png || jpeg;
}

// The files being downloaded now, by any worker: a second download of one waits
// for the first.
class FilesInFlight {
public:
    static FilesInFlight& instance() {
        static FilesInFlight files;
        return files;
    }
    void acquire(const std::string& path) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate is tested again under the lock at each wake-up. When several threads wait
        // for one path, the first to get the lock inserts it and the others go on waiting.
        released_.wait(lock, [&] { return paths_.count(path) == 0; });
        paths_.insert(path);
    }
    void release(const std::string& path) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            paths_.erase(path);
        }
        // All are woken because the waiters may want different paths: a single wake-up could reach
        // a thread whose path is still taken, and the right one would sleep on.
        released_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::set<std::string> paths_;
};

}  // namespace

OnlineEventController::~OnlineEventController() { detachTable(); }

// May run twice, from unload and again from the destructor; the second run only sets null again.
// Without it the table would keep pointers to a deleted controller.
void OnlineEventController::detachTable() {
    OnlineEventView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool OnlineEventController::init() {
    if (!ScreenController::init()) return false;
    OnlineEventView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    return true;
}

void OnlineEventController::unload() {
    // Let go before the base class unloads, so nothing in that step can make the table ask this
    // controller for rows.
    detachTable();
    ScreenController::unload();
}

void OnlineEventController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getAperiodicityEvents();
}

void OnlineEventController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // The lists go before the reload, so the table counts 0 rows. generation_ stays as it is: a
    // worker still out remains the current one, and its downloadFinish still takes the loading
    // message down.
    setAperiodicityEventVOs(nullptr);
    setReadyDownloadVOs(nullptr);
    OnlineEventView* view = getView();
    if (view && view->getTableView()) view->getTableView()->reloadData();
}

// ---- the list

void OnlineEventController::getAperiodicityEvents() {
    ce::showLoadingMsg("");
    // The handlers are registered before the request goes out, so an answer finds them in place.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getAperiodicityEventsResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->aperiodicityEvents();
}

void OnlineEventController::getAperiodicityEventsResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    if (!envelope) return;
    // A board that left asks for no pictures.
    OnlineEventView* view = getView();
    if (!view || !view->isRunning()) return;
    auto* events = dynamic_cast<engine::Array*>(envelope->getResultData());
    setAperiodicityEventVOs(sortAperiodicityEvents(events));
    refreshView();
}

void OnlineEventController::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

engine::Array* OnlineEventController::sortAperiodicityEvents(engine::Array* events) {
    std::vector<AperiodicityEventVO*> sorted;
    for (AperiodicityEventVO* event : engine::each<AperiodicityEventVO>(events)) sorted.push_back(event);
    // Stable, so events with the same index keep the server's order: indexes 2, 1, 2 come out as
    // the 1 followed by both 2s as they were sent.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](AperiodicityEventVO* a, AperiodicityEventVO* b) { return a->getindex() < b->getindex(); });
    engine::Array* result = engine::Array::create();
    for (AperiodicityEventVO* event : sorted) result->addObject(event);
    return result;
}

// Null for an index past the end and for an entry of another type. The table may ask with an index
// from before the list shrank, so callers test the result.
AperiodicityEventVO* OnlineEventController::eventAt(unsigned idx) const {
    engine::Array* events = getAperiodicityEventVOs();
    return events && idx < events->count() ? dynamic_cast<AperiodicityEventVO*>(events->objectAtIndex(idx)) : nullptr;
}

// ---- picture paths

std::string OnlineEventController::_convertToLocalPathByDevice(const std::string& image) {
    const size_t slash = image.rfind('/');
    // The "_hd" is added before the check, so the name tested is the one written to disk.
    // "pic/spring.png" is stored as "events/spring_hd.png" on an HD device and as
    // "events/spring.png" elsewhere; "spring.png?v=2" is refused for its "?".
    const std::string name = forDevice(slash == std::string::npos ? image : image.substr(slash + 1));
    if (!isPlainPicture(name)) {
        engine::warn("OnlineEventController: refused the picture name \"%s\"", name.c_str());
        return std::string();
    }
    const std::string path = GameData::getInstance()->getDocumentPath() + "/" + kPictureFolder + "/" + name;
    engine::log("_convertToLocalPathByDevice = %s", path.c_str());
    return path;
}

std::string OnlineEventController::_convertResURLByDevice(const std::string& image) {
    const std::string url = forDevice(image);
    engine::log("_convertResURLByDevice = %s", url.c_str());
    return url;
}

// ---- the downloads

void OnlineEventController::refreshView() {
    engine::Array* missing = engine::Array::create();
    for (AperiodicityEventVO* event : engine::each<AperiodicityEventVO>(getAperiodicityEventVOs())) {
        const std::string local = _convertToLocalPathByDevice(event->getImage());
        // An event with a refused picture name counts as missing too. It can't be fetched, but
        // passing through the worker puts its id among the failed ones, and downloadFinish then
        // drops it from the list.
        if (local.empty() || !engine::fileExists(local)) missing->addObject(event);
    }
    setReadyDownloadVOs(missing);
    if (missing->count() == 0) {
        OnlineEventView* view = getView();
        if (view && view->getParent() && view->getTableView()) view->getTableView()->reloadData();
        return;
    }
    // The loading message may follow the start: downloadFinish, which removes it, is scheduled on
    // the GL thread only after the worker has handed its result back.
    threadStart();
    ce::showLoading();
}

void OnlineEventController::threadStart() {
    std::vector<PictureJob> jobs;
    for (AperiodicityEventVO* event : engine::each<AperiodicityEventVO>(getReadyDownloadVOs())) {
        // Everything the worker needs is copied here, so no event object is used off the GL
        // thread.
        jobs.push_back({event->getId(), _convertToLocalPathByDevice(event->getImage()),
                        _convertResURLByDevice(event->getImage())});
    }
    // The first start gets 1. If a second start gets 2 while worker 1 is still out, downloadFinish
    // no longer finds worker 1's result under the current number and ignores it.
    const unsigned generation = ++generation_;
    // Called before the thread exists, so it is done by the time the worker reaches its first
    // transfer.
    prepareWebDownloads();
    // Kept until the worker's result has been handed back on the GL thread.
    retain();
    std::thread([this, generation, jobs]() {
        std::vector<int> failed = thread_funcation(jobs);
        engine::Director::getInstance()->runOnGlThread(
            [this, generation, failed]() mutable { downloaded(generation, std::move(failed)); });
    }).detach();
}

std::vector<int> OnlineEventController::thread_funcation(const std::vector<PictureJob>& jobs) {
    std::vector<int> failed;
    for (const PictureJob& job : jobs) {
        bool stored = false;
        if (!job.localPath.empty()) {
            // Nothing may leave the block between acquire and release: a path that stayed in the
            // set would block later downloads of that file for good.
            FilesInFlight::instance().acquire(job.localPath);
            // Another download of the same file may have stored it meanwhile.
            stored = engine::fileExists(job.localPath) || downLoad(job.localPath, job.url);
            FilesInFlight::instance().release(job.localPath);
        }
        if (!stored) failed.push_back(job.eventId);
    }
    return failed;
}

bool OnlineEventController::downLoad(const std::string& localPath, const std::string& url) {
    // The path must contain a "/", as the non-empty results of _convertToLocalPathByDevice do.
    const size_t slash = localPath.rfind('/');
    const std::string folder = localPath.substr(0, slash);
    if (!engine::createDirectories(folder, 0700)) {
        engine::log("can not create file %s", localPath.c_str());
        return false;
    }
    // The temporary file lies in the target's own folder, so the rename stays within one file
    // system and replaces the target in one step. Its leading dot keeps it apart from the
    // pictures, whose names can't start with one. mkstemp overwrites the X's in this string with
    // the name it really used.
    std::string temporary = folder + "/." + localPath.substr(slash + 1) + ".XXXXXX";
    const int fd = ::mkstemp(&temporary[0]);
    std::FILE* file = fd < 0 ? nullptr : ::fdopen(fd, "wb");
    if (!file) {
        if (fd >= 0) ::close(fd);
        engine::log("can not create file %s", localPath.c_str());
        return false;
    }
    WebDownloadLimits limits;
    limits.maxBytes = pictureMaxBytes.load();
    limits.totalTimeoutMs = pictureTimeoutMs.load();
    // Whole seconds, at least 1: 30000 ms gives 30, while 500 ms would give 0 and is raised to 1.
    limits.stallSeconds = std::max(1L, pictureTimeoutMs.load() / 1000);
    const WebDownloadResult result = downloadToFile(url, file, limits);
    // Closing writes out what is still buffered, so a full disk may show only here. It must come
    // before the header check, which reads the file again by its name.
    const bool closed = std::fclose(file) == 0;
    const bool picture = result.ok() && closed && hasPictureHeader(temporary);
    // The rename is tried only for a good picture. So if `picture` is true inside this branch, it
    // was the rename that failed, and the log below chooses its reason by that.
    if (!picture || std::rename(temporary.c_str(), localPath.c_str()) != 0) {
        engine::log("error when download package");
        engine::log("%s: %s", url.c_str(),
                    !result.ok() ? result.reason.c_str() : picture ? "the file could not be put in place"
                                                                   : "the body is no picture");
        ::unlink(temporary.c_str());
        return false;
    }
    engine::log("succeed downloading  %s (成功下载存入%s)", url.c_str(), localPath.c_str());
    return true;
}

void OnlineEventController::downloaded(unsigned generation, std::vector<int> failed) {
    finished_[generation] = std::move(failed);
    EngineUtil::delayCall(kFinishDelay, this, SCHEDULE_FN(OnlineEventController::downloadFinish));
    // Gives back the retain of threadStart. It stays last, since no member may be touched once the
    // controller could be gone.
    release();
}

void OnlineEventController::downloadFinish(float) {
    // Two results handed back within the delay are settled by one call: the first clears the map,
    // and the second finds nothing and returns. If only an overtaken result is there, the loading
    // message stays up for the newer worker.
    auto current = finished_.find(generation_);
    const bool covering = current != finished_.end();
    std::vector<int> failed;
    // Copied out first, because clear() below invalidates `current`.
    if (covering) failed = current->second;
    // Downloads that an opening after them replaced change nothing.
    finished_.clear();
    if (!covering) return;
    if (engine::Array* events = getAperiodicityEventVOs()) {
        engine::Array* kept = engine::Array::create();
        for (AperiodicityEventVO* event : engine::each<AperiodicityEventVO>(events)) {
            if (std::find(failed.begin(), failed.end(), event->getId()) == failed.end()) kept->addObject(event);
        }
        setAperiodicityEventVOs(kept);
    }
    setReadyDownloadVOs(nullptr);
    OnlineEventView* view = getView();
    if (view && view->getParent() && view->getTableView()) view->getTableView()->reloadData();
    // Outside the test of the view, as the loading message must also go when the board has left.
    ce::removeLoading();
    engine::log("downloadFinish.......(仅需要一次回调)");
}

// ---- the table

unsigned OnlineEventController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* events = getAperiodicityEventVOs();
    return events ? events->count() : 0;
}

engine::Size OnlineEventController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(OnlineEventView::kRowWidth, OnlineEventView::kRowHeight);
}

engine::TableViewCell* OnlineEventController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<OnlineEventViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = OnlineEventViewCell::create();
    AperiodicityEventVO* event = eventAt(idx);
    if (!cell) return cell;
    engine::Sprite* sprite = cell->getEventSprite();
    // A reused cell still holds the picture of its former event. It is hidden first and shown
    // again only once this row's own texture is loaded.
    sprite->setVisible(false);
    const std::string local = event ? _convertToLocalPathByDevice(event->getImage()) : std::string();
    engine::Texture* texture =
        !local.empty() && engine::fileExists(local) ? engine::TextureCache::getInstance()->addImage(local) : nullptr;
    if (texture) {
        sprite->setDisplayFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(engine::Point(), texture->getContentSize())));
        sprite->setVisible(true);
    }
    return cell;
}

void OnlineEventController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    AperiodicityEventVO* event = cell ? eventAt(cell->getIdx()) : nullptr;
    if (!event) return;
    const std::string page = pageForChannel(event->getInfo(), GameData::getInstance()->getChannelSource());
    if (!page.empty()) PlatformUtil::openWebView(page, 0);
}

std::string OnlineEventController::pageForChannel(const std::string& info, const std::string& channel) {
    Json::Value pages;
    if (!json::parse(info, pages) || !pages.isObject()) return std::string();
    // Looking up a missing name yields a null value, which is no string, so a missing member and
    // one of another type both give an empty text.
    const auto text = [&pages](const std::string& name) {
        const Json::Value& value = pages[name];
        return value.isString() ? value.asString() : std::string();
    };
    for (const std::string& name : pages.getMemberNames()) {
        size_t start = 0;
        while (start <= name.size()) {
            // For the last code find gives npos, which min turns into the end of the name. With
            // "a1,b2" and channel "b2" the codes tried are positions 0 to 2 and 3 to 5; the second
            // matches. Codes are compared whole and with their blanks.
            const size_t comma = std::min(name.find(',', start), name.size());
            if (name.compare(start, comma - start, channel) == 0 && comma - start == channel.size()) {
                const std::string page = text(name);
                if (!page.empty()) return page;
                // The channel is named here but without an address, so the search goes on with the
                // next member.
                break;
            }
            start = comma + 1;
        }
    }
    return text(kDefaultChannel);
}

// ---- settings

void OnlineEventController::setPictureMaxBytes(uint64_t bytes) {
    if (bytes == 0) {
        engine::warn("OnlineEventController: refused a picture cap of 0 bytes");
        return;
    }
    pictureMaxBytes.store(bytes);
}

uint64_t OnlineEventController::getPictureMaxBytes() { return pictureMaxBytes.load(); }

void OnlineEventController::setPictureTimeout(float seconds) {
    // Written as a negation so that NaN is refused as well; `seconds <= 0` would let it through.
    if (!(seconds > 0)) {
        engine::warn("OnlineEventController: refused a picture time limit of %g s", seconds);
        return;
    }
    pictureTimeoutMs.store(static_cast<long>(seconds * 1000));
}

float OnlineEventController::getPictureTimeout() { return pictureTimeoutMs.load() / 1000.0f; }
