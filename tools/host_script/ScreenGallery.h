#pragma once
// The host's screen gallery: once the game stands on its map, it opens pages of
// the game one after another the way the game opens them (the main screen's
// buttons and menu, the screen cache's open calls, a tab of a tab bar chosen as a
// tap chooses it, a dialog), lets each settle, saves the frame as NAME.png in its
// folder and notes which screens of the screen cache's table stand on the page.
// A page is named after the screen it leads with; each tab of a tab bar is a page.
// Pages that need a context take it from what the world gave the session (a shop
// opens for an NPC of the map offering it).
//
// Beside the pictures it keeps a contact sheet, index.html: every picture with
// its page's name and the screens on it, a line for each page that did not open
// and why (what it logged at error level is quoted; the gallery goes on with the
// next page), and, when every page was asked for, each table screen that no page
// showed. The sheet is written again after every page, so a run cut short still
// leaves one. GL thread only.

#include <functional>
#include <set>
#include <string>
#include <vector>

class ScreenGallery {
public:
    // The game time a page is given between its opening and its picture, and the
    // time the map is given before the first page, by default.
    static constexpr double kDefaultSettleSeconds = 1.5;
    static constexpr double kMapSettleSeconds = 3;

    // Every page the gallery knows, in the order it opens them.
    static std::vector<std::string> pageNames();
    // The screens of the screen cache's table, in its order.
    static std::vector<std::string> tableScreens();
    // Asks the game to open the page `name` as the gallery does, with the main
    // screen standing: "" when it was asked, else why it could not be (no such
    // page, no context in the world).
    static std::string openPage(const std::string& name);
    // Closes what the pages opened: the screen stack and the dialogs on the
    // running scene.
    static void closePages();

    // `report` gets a line for each page; `folder` must exist.
    ScreenGallery(std::string folder, double settleSeconds, std::function<void(const std::string&)> report);

    // Adds the pages named ("all": every page); false with the unknown name in
    // `unknown` when one is not a page.
    bool select(const std::vector<std::string>& names, std::string* unknown);
    bool empty() const { return queue_.empty(); }
    // Every selected page has had its turn.
    bool done() const { return !queue_.empty() && next_ >= queue_.size() && phase_ == Phase::kIdle; }

    // After each frame, with the game time since the start.
    void afterFrame(double elapsed);
    // Pictures saved and pages that did not open.
    int savedCount() const { return saved_; }
    int failedCount() const { return static_cast<int>(failures_.size()); }

private:
    enum class Phase { kWaitingForMap, kIdle, kNext, kSettling };
    struct Shot {
        std::string page;
        std::string file;
        std::vector<std::string> screens;
    };
    struct Failure {
        std::string page;
        std::string why;
    };

    void openNext(double elapsed);
    void finishPage();
    void writeSheet() const;
    // The lines logged from `first` on at `level` or above, as the log writes them.
    static std::vector<std::string> logSince(size_t first, int level);

    std::string folder_;
    double settleSeconds_;
    std::function<void(const std::string&)> report_;
    std::vector<size_t> queue_;  // indexes of the page table
    bool everyPage_ = false;
    size_t next_ = 0;
    Phase phase_ = Phase::kWaitingForMap;
    double phaseSince_ = -1;
    size_t logMark_ = 0;
    std::set<std::string> standing_;  // table screens open before the page
    std::vector<std::string> messages_;  // the texts of the messages the opening showed
    std::vector<Shot> shots_;
    std::vector<Failure> failures_;
    std::set<std::string> shown_;
    int saved_ = 0;
};
