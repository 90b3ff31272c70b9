#pragma once
// The host's screen gallery: once the game stands on its map, it takes entries
// (host_script/GalleryEntries.h) one after another: it opens each page the way the
// game opens it and reaches each further screen the way a player does, with taps
// through the GL view from a page, lets the result settle, saves the frame as
// NAME.png in its folder and notes which screens of the screen cache's table stand
// on it. A page is named after the screen it leads with (each tab of a tab bar is
// a page); a reached screen after itself.
//
// Beside the pictures it keeps a contact sheet, index.html: in its header how many
// of the table's screens the pictures show ("105 of 105 screens"), how many of the
// pages asked for opened, and each screen they do not show with why; every
// picture with its entry's name and the screens on it; a line for each entry that
// did not open, did not get through or logged an error, and why (the step that
// did not come, the game's message, what it logged at error level; the gallery
// goes on with the next entry); and every picture on which a label shows a text
// key itself (the key naming of the localization, a text the texts file lacks).
// The sheet is written again after every entry, so a run cut short still leaves
// one; a state file beside it lets a gallery on another device go on with it.
// GL thread only.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host_script/SceneTaps.h"

class ScreenGallery {
public:
    // The game time a page is given between its opening and its picture, and the
    // time the map is given before the first page, by default.
    static constexpr double kDefaultSettleSeconds = 1.5;
    static constexpr double kMapSettleSeconds = 3;

    // Every page, every reached screen, and the entries only a young role outside
    // a clan sees, each in the order the gallery takes them.
    static std::vector<std::string> pageNames();
    static std::vector<std::string> reachedNames();
    static std::vector<std::string> youngNames();
    // Every entry, in the order "all" takes them.
    static std::vector<std::string> entryNames();
    // The screens of the screen cache's table, in its order.
    static std::vector<std::string> tableScreens();
    // The texts that labels shown under `root` show which are text keys themselves,
    // each once, in the order met.
    static std::vector<std::string> shownKeys(engine::Node* root);
    // Asks the game to open the page `name` as the gallery does, with the main
    // screen standing: "" when it was asked, else why it could not be (no such
    // page, no context in the world, a page reached with taps after its opening).
    static std::string openPage(const std::string& name);
    // Closes what the pages opened: the screen stack, the dialogs, alerts and
    // menus on the running scene, the chat.
    static void closePages();

    // `report` gets a line for each entry; `folder` must exist. With `resume` the
    // gallery goes on from the one the folder holds (its state file, written with
    // every sheet): the pictures, reasons and screens of that run count on.
    ScreenGallery(std::string folder, double settleSeconds, std::function<void(const std::string&)> report,
                  bool resume = false);
    // The file beside the sheet that a resumed gallery reads.
    static constexpr const char* kStateFile = "gallery.state";

    // Adds the entries named ("all": every one); false with the unknown name in
    // `unknown` when one is no entry.
    bool select(const std::vector<std::string>& names, std::string* unknown);
    bool empty() const { return queue_.empty(); }
    // The map stood and the first entry was taken.
    bool started() const { return phase_ != Phase::kWaitingForMap; }
    // Every selected entry has had its turn.
    bool done() const { return !queue_.empty() && next_ >= queue_.size() && phase_ == Phase::kIdle; }

    // After each frame, with the game time since the start.
    void afterFrame(double elapsed);
    // Pictures saved, entries that did not get through or logged an error, the
    // table's screens pictured, and pictures showing a text key.
    int savedCount() const { return static_cast<int>(shots_.size()); }
    int failedCount() const { return static_cast<int>(failures_.size()); }
    int shownScreenCount() const { return static_cast<int>(shown_.size()); }
    int keyedCount() const;

private:
    enum class Phase { kWaitingForMap, kIdle, kNext, kReturning, kStepping, kReaching, kSettling };
    struct Shot {
        std::string entry;
        std::string file;
        std::vector<std::string> screens;
        std::vector<std::string> keys;  // text keys shown
        // The calls that stood in for taps where no button of the game leads on.
        std::vector<std::string> calls;
    };
    struct Failure {
        std::string entry;
        std::string why;
    };

    // Closes what the last entry opened and waits for the map to stand again.
    void openNext(double elapsed);
    void beginEntry(double elapsed);
    // The main screen stands on the map, no fade under way.
    static bool mapStands();
    // The loading message of a request stands on the running scene, or a request
    // of the game server is not answered yet.
    static bool waitingForReply();
    // One frame of the current entry's steps; the next phase once they are made.
    void step(double elapsed);
    // A finger down at `centre` (up on the next frame), and a line saying so.
    void press(const engine::Point& centre, const std::string& what);
    // Drags the scroll view so as to bring `target` (a point in design space) into
    // its view.
    void startDrag(engine::ScrollView* scroll, const engine::Point& target);
    void continueDrag();
    // The current entry did not get through: why, with what the game said.
    void fail(const std::string& why);
    void finishEntry(double elapsed);
    // The sheet, and the state a resumed gallery reads.
    void writeSheet() const;
    void writeState() const;
    void readState();
    // The texts of the messages the game showed since the entry began.
    std::string saidSince() const;
    // The lines logged from `first` on at `level` or above, as the log writes them.
    static std::vector<std::string> logSince(size_t first, int level);

    std::string folder_;
    double settleSeconds_;
    std::function<void(const std::string&)> report_;
    std::vector<size_t> queue_;  // indexes of the entry table
    size_t next_ = 0;
    Phase phase_ = Phase::kWaitingForMap;
    double phaseSince_ = -1;
    // The current entry's steps: which, which attempt, since when, the finger.
    size_t step_ = 0;
    int attempt_ = 0;
    bool tapped_ = false;
    bool goingBack_ = false;
    double stepSince_ = 0;
    bool fingerDown_ = false;
    engine::Point fingerAt_;
    // A drag that scrolls a node into view: frames made, from where, by how much.
    int dragFrame_ = -1;
    engine::Point dragFrom_;
    engine::Point dragBy_;
    scene_taps::Steadiness steadiness_;
    std::vector<std::string> calls_;  // the current entry's calls
    size_t logMark_ = 0;
    std::set<std::string> kept_;  // the table screens standing when the map came
    std::set<std::string> standing_;  // table screens open before the entry
    std::vector<std::string> messagesBefore_;  // message texts standing before it
    std::vector<Shot> shots_;
    std::vector<Failure> failures_;
    std::set<std::string> shown_;
    std::set<std::string> asked_;  // every entry taken, in this run or the resumed one
};
