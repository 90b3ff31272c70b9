#pragma once
// The notice board: the online events the server announces, by their "index",
// each shown as its picture. Every opening asks for the list and looks for the
// pictures in the download folder; the missing ones are fetched on a worker
// thread while the loading message covers the screen, and an event whose picture
// cannot be had leaves this opening's list. Touching an event opens its page for
// the game's channel in the web view.
//
// Pictures: only a plain picture file name (letters, digits, "_", "-" and dots,
// ending in ".png", ".jpg" or ".jpeg", no "..") taken from the address's last part
// is stored, in the folder "events" of the download folder (private to the user);
// "_hd" goes before the extension on HD devices, in the name and the address
// alike. A download counts only whole, with status 200, within the size cap and
// time limit, and with a picture's header; it goes to a temporary file renamed
// into place, so a failed one leaves no file. One download per file at a time.
//
// The worker gets plain names and addresses and hands the failed events' ids back
// to the GL thread; the controller is kept until their downloadFinish has run, and
// a board that left meanwhile is not updated.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scroll/TableView.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/OnlineEventView.h"

class AperiodicityEventVO;

class OnlineEventController : public ScreenController<OnlineEventController, OnlineEventView>,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    // The folder of the download folder that holds the pictures.
    static constexpr const char* kPictureFolder = "events";

    using ScreenController::ScreenController;
    ~OnlineEventController() override;

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The events shown, sorted by "index".
    virtual engine::Array* getAperiodicityEventVOs() const { return events_.get(); }
    virtual void setAperiodicityEventVOs(engine::Array* events) { events_.set(events); }
    // The events whose picture is not stored yet.
    virtual engine::Array* getReadyDownloadVOs() const { return readyDownload_.get(); }
    virtual void setReadyDownloadVOs(engine::Array* events) { readyDownload_.set(events); }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

    void getAperiodicityEvents();
    void getAperiodicityEventsResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    // Finds the missing pictures: reloads the table when none is, else starts the
    // worker under the loading message.
    void refreshView();
    // Drops the events whose download failed, reloads the table while shown and
    // ends the loading message.
    void downloadFinish(float dt);

    // A copy of `events` in ascending "index".
    static engine::Array* sortAperiodicityEvents(engine::Array* events);
    // Where the picture of `image` is stored; "" when its name is no plain picture
    // file name.
    static std::string _convertToLocalPathByDevice(const std::string& image);
    // The address the picture of `image` is fetched from.
    static std::string _convertResURLByDevice(const std::string& image);
    // The page of an event's "info" for `channel`: the first non-empty address of a
    // member naming the channel among its comma-separated codes (members in byte
    // order), else the "default" member's; "" when neither or when it is no JSON.
    static std::string pageForChannel(const std::string& info, const std::string& channel);
    // Fetches `url` into `localPath` as the header says (any thread); true when the
    // picture is stored.
    static bool downLoad(const std::string& localPath, const std::string& url);

    // ---- settings of the picture downloads: the largest picture (512 KiB) and
    // the time limit of one transfer (30 s); a value that is not positive is refused.
    static void setPictureMaxBytes(uint64_t bytes);
    static uint64_t getPictureMaxBytes();
    static void setPictureTimeout(float seconds);
    static float getPictureTimeout();

private:
    struct PictureJob {
        int eventId = 0;
        std::string localPath;  // "" when the name was refused
        std::string url;
    };
    // The worker's body: fetches each job in turn; the ids of the events that failed.
    static std::vector<int> thread_funcation(const std::vector<PictureJob>& jobs);
    void threadStart();
    void downloaded(unsigned generation, std::vector<int> failed);
    void detachTable();
    AperiodicityEventVO* eventAt(unsigned idx) const;

    KeptRecord<engine::Array> events_;
    KeptRecord<engine::Array> readyDownload_;
    // The download that covers the board now; the failed ids of the downloads
    // handed back and not yet finished.
    unsigned generation_ = 0;
    std::map<unsigned, std::vector<int>> finished_;
    KeptRequests requests_;
};
