#include "host_script/ScreenGallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <utility>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "common/ce/CEEvent.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEPrompt/CEMessagePrompt.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scroll/ScrollView.h"
#include "engine/text/TtfLabel.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/TMView.h"
#include "generator/SourceScan.h"
#include "host_script/GalleryEntries.h"
#include "services/GameService.h"

namespace {

using gallery::Entry;

const std::vector<Entry>& entries() { return gallery::entries(); }

struct Standing {
    std::string name;
    const engine::Node* view;
};

// The table screens standing on the stage, in the table's order.
std::vector<Standing> standingScreens() {
    std::vector<Standing> standing;
    for (const std::string& name : gallery::tableScreens()) {
        if (const engine::Node* view = gallery::openScreen(name)) standing.push_back({name, view});
    }
    return standing;
}

size_t descendants(const engine::Node* node) {
    size_t count = 0;
    for (const engine::Node* child : engine::each<engine::Node>(node->getChildren())) count += 1 + descendants(child);
    return count;
}

// Whether a screen's view holds no more than the bare panels of the shared frames
// do (their background and close button): a screen that shows nothing of its own.
bool isEmptyPanel(const engine::Node* view) {
    static const size_t bare = [] {
        size_t most = 0;
        for (const engine::Node* panel : {static_cast<engine::Node*>(DialogView::create()),
                                          static_cast<engine::Node*>(DialogViewL::create()),
                                          static_cast<engine::Node*>(DialogViewM::create())}) {
            if (panel) most = std::max(most, descendants(panel));
        }
        return most;
    }();
    return descendants(view) <= bare;
}

// The screens that stand with the map itself.
const std::set<std::string> kMapScreens = {"MainUI", "ScreenMsg"};

// Closes what an entry opened: the screen stack's pages, the dialogs (a dice
// table, a battle report), alerts and menus on the running scene, and the chat;
// the screens named in `keep` (the main screen) stay.
void closeEverything(const std::set<std::string>& kept) {
    std::set<const engine::Node*> keep;
    for (const std::string& name : kept) keep.insert(gallery::openScreen(name));
    TMView::getInstance()->dismiss();
    if (ChatController* chat = ViewManager::getInstance()->cachedChatController()) {
        if (isOpen(chat)) chat->hideView();
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    std::vector<DialogView*> dialogs;
    for (DialogView* view : engine::each<DialogView>(scene->getChildren())) {
        if (!keep.count(view)) dialogs.push_back(view);
    }
    for (DialogView* view : dialogs) {
        // As its close button does, so that its screen lets go of what it holds;
        // whatever still stands then goes at once.
        view->retain();
        view->dispatchEvent(CEEvent::create(CEEvent::EVENT_CLOSE));
        if (view->getParent()) closeDialog(view, false);
        view->release();
    }
    ce::removeAlert();
    std::vector<engine::Node*> menus;
    for (engine::Node* child : engine::each<engine::Node>(scene->getChildren())) {
        if (dynamic_cast<ce::CEOptionPrompt*>(child) || dynamic_cast<ce::CEAlertPrompt*>(child)) menus.push_back(child);
    }
    for (engine::Node* menu : menus) menu->removeFromParent();
}

void collectTexts(const engine::Node* node, std::vector<std::string>& texts) {
    if (const auto* stroked = dynamic_cast<const ce::CELabelTTFStroke*>(node)) {
        if (!stroked->getString().empty()) texts.push_back(stroked->getString());
        return;  // its outline repeats the text
    }
    if (const auto* label = dynamic_cast<const engine::TtfLabel*>(node)) {
        if (!label->getString().empty()) texts.push_back(label->getString());
    }
    for (const engine::Node* child : engine::each<engine::Node>(node->getChildren())) collectTexts(child, texts);
}

// Each message or alert as one text, its lines joined.
void collectMessages(const engine::Node* node, std::vector<std::string>& texts) {
    if (dynamic_cast<const ce::CEMessagePrompt*>(node) || dynamic_cast<const ce::CEAlertPrompt*>(node)) {
        std::vector<std::string> lines;
        collectTexts(node, lines);
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "" : " / ") + line;
        if (!text.empty()) texts.push_back(text);
        return;
    }
    for (const engine::Node* child : engine::each<engine::Node>(node->getChildren())) collectMessages(child, texts);
}

// The texts of the messages and alerts standing on the running scene (a
// refusal's "the market opens from ...", "not enough gold" and the like).
std::vector<std::string> messageTexts() {
    std::vector<std::string> texts;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) collectMessages(scene, texts);
    return texts;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
    return out;
}

std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", value);
    return text;
}

// The game time of a line, as the host's own lines give it.
std::string gameTime(double elapsed) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", elapsed);
    return text;
}

}  // namespace

namespace {

// The names of the entries for which `wanted` holds, in the gallery's order.
template <class Wanted>
std::vector<std::string> namesOf(Wanted wanted) {
    std::vector<std::string> names;
    for (const Entry& entry : entries()) {
        if (wanted(entry)) names.push_back(entry.name);
    }
    return names;
}

}  // namespace

std::vector<std::string> ScreenGallery::pageNames() {
    return namesOf([](const Entry& entry) { return entry.screen.empty(); });
}

std::vector<std::string> ScreenGallery::reachedNames() {
    return namesOf([](const Entry& entry) { return !entry.screen.empty() && !entry.young; });
}

std::vector<std::string> ScreenGallery::entryNames() {
    return namesOf([](const Entry&) { return true; });
}

std::vector<std::string> ScreenGallery::youngNames() {
    return namesOf([](const Entry& entry) { return entry.young; });
}

std::vector<std::string> ScreenGallery::tableScreens() { return gallery::tableScreens(); }

std::vector<std::string> ScreenGallery::shownKeys(engine::Node* root) {
    std::vector<std::string> keys;
    if (!root) return keys;
    root->walk([&](engine::Node* node) {
        // The game's outlined labels draw their text into a picture of their own.
        const auto* plain = dynamic_cast<const engine::TtfLabel*>(node);
        const auto* stroked = dynamic_cast<const ce::CELabelTTFStroke*>(node);
        if ((!plain && !stroked) || !scene_taps::isShown(node)) return;
        const std::string& text = plain ? plain->getString() : stroked->getString();
        if (!standin_resources::isKeyName(text)) return;
        if (std::find(keys.begin(), keys.end(), text) == keys.end()) keys.push_back(text);
    });
    return keys;
}

std::string ScreenGallery::openPage(const std::string& name) {
    for (const Entry& entry : entries()) {
        if (entry.name != name || !entry.screen.empty()) continue;
        // Its taps want frames of the gallery's own.
        if (!entry.steps.empty()) return "the page is reached with taps after its opening";
        return entry.open();
    }
    return "no such page";
}

void ScreenGallery::closePages() { closeEverything(kMapScreens); }

ScreenGallery::ScreenGallery(std::string folder, double settleSeconds, std::function<void(const std::string&)> report,
                             bool resume)
    : folder_(std::move(folder)), settleSeconds_(settleSeconds), report_(std::move(report)) {
    if (resume) readState();
}

bool ScreenGallery::select(const std::vector<std::string>& names, std::string* unknown) {
    const size_t count = entries().size();
    for (const std::string& name : names) {
        if (name == "all") {
            for (size_t i = 0; i < count; ++i) queue_.push_back(i);
            continue;
        }
        size_t i = 0;
        while (i < count && name != entries()[i].name) ++i;
        if (i == count) {
            if (unknown) *unknown = name;
            return false;
        }
        queue_.push_back(i);
    }
    return true;
}

int ScreenGallery::keyedCount() const {
    return static_cast<int>(std::count_if(shots_.begin(), shots_.end(), [](const Shot& shot) { return !shot.keys.empty(); }));
}

void ScreenGallery::afterFrame(double elapsed) {
    // A tap's finger goes up on the frame after it went down, whatever comes next.
    if (fingerDown_) {
        fingerDown_ = false;
        scene_taps::touchUp(fingerAt_);
        return;
    }
    if (dragFrame_ >= 0) {
        continueDrag();
        return;
    }
    switch (phase_) {
        case Phase::kWaitingForMap:
            // The map has come once the main screen stands; it is given time to
            // load its pictures and the session's first replies.
            if (!mapStands()) return;
            if (phaseSince_ < 0) phaseSince_ = elapsed;
            if (elapsed - phaseSince_ < kMapSettleSeconds) return;
            phase_ = Phase::kIdle;
            for (const Standing& screen : standingScreens()) kept_.insert(screen.name);
            if (queue_.empty()) return;
            openNext(elapsed);
            return;
        case Phase::kIdle:
            return;
        case Phase::kNext:
            openNext(elapsed);
            return;
        case Phase::kReturning:
            // Each entry starts on the map: a closed battle report's way home, a
            // map change, may still be under way.
            if (mapStands()) {
                beginEntry(elapsed);
            } else if (elapsed - phaseSince_ > gallery::kStepSeconds) {
                fail("the map with the main screen did not stand within " + seconds(gallery::kStepSeconds) +
                     " (the entry before left it)");
            }
            return;
        case Phase::kStepping:
            step(elapsed);
            return;
        case Phase::kReaching: {
            const Entry& entry = entries()[queue_[next_]];
            if (gallery::openScreen(entry.screen)) {
                phase_ = Phase::kSettling;
                phaseSince_ = elapsed;
            } else if (elapsed - phaseSince_ > entry.patience) {
                fail(entry.screen + " did not open within " + seconds(entry.patience) + " of the last step");
            }
            return;
        }
        case Phase::kSettling:
            if (elapsed - phaseSince_ < settleSeconds_) return;
            finishEntry(elapsed);
            if (next_ < queue_.size()) openNext(elapsed);
            return;
    }
}

void ScreenGallery::openNext(double elapsed) {
    closeEverything(kept_);
    logMark_ = engine::LogSink::lines().size();
    messagesBefore_ = messageTexts();
    report_("gallery: opening " + entries()[queue_[next_]].name + " at " + gameTime(elapsed));
    asked_.insert(entries()[queue_[next_]].name);
    phase_ = Phase::kReturning;
    phaseSince_ = elapsed;
}

bool ScreenGallery::waitingForReply() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene && (scene->getChildByTag(ce::kLoadingTag) || scene->getChildByTag(ce::kOwnLoadingTag))) return true;
    // A screen that asked the game server is not through with its opening: a tap
    // now would race its reply.
    return GameService::getInstance()->getParkedCount() > 0;
}

bool ScreenGallery::mapStands() {
    return isOpen(ViewManager::getInstance()->cachedMainUIController()) &&
           !engine::Director::getInstance()->isInTransition();
}

void ScreenGallery::beginEntry(double elapsed) {
    standing_.clear();
    for (const Standing& screen : standingScreens()) standing_.insert(screen.name);
    const Entry& entry = entries()[queue_[next_]];
    const gallery::Opening refused = entry.open();
    if (!refused.empty()) {
        fail(refused);
        return;
    }
    step_ = 0;
    attempt_ = 0;
    tapped_ = false;
    goingBack_ = false;
    calls_.clear();
    stepSince_ = elapsed;
    steadiness_.reset();
    phaseSince_ = elapsed;
    phase_ = !entry.steps.empty() ? Phase::kStepping : entry.screen.empty() ? Phase::kSettling : Phase::kReaching;
}

void ScreenGallery::step(double elapsed) {
    if (engine::Director::getInstance()->isInTransition()) {
        // What waits for a node starts its wait again once the fade is over.
        steadiness_.reset();
        return;
    }
    const Entry& entry = entries()[queue_[next_]];
    const gallery::Step& step = entry.steps[step_];
    const auto advance = [&] {
        ++step_;
        attempt_ = 0;
        tapped_ = false;
        goingBack_ = false;
        stepSince_ = elapsed;
        steadiness_.reset();
        if (step_ < entry.steps.size()) return;
        phase_ = entry.screen.empty() ? Phase::kSettling : Phase::kReaching;
        phaseSince_ = elapsed;
    };
    const std::string limit = seconds(gallery::kStepSeconds);
    if (step.act) {
        report_(std::string("gallery: ") + (step.bypass ? "call: " : "open: ") + step.what);
        if (step.bypass) calls_.push_back(step.what);
        const gallery::Opening refused = step.act();
        if (refused.empty()) {
            advance();
        } else {
            fail(step.what + ": " + refused);
        }
        return;
    }
    if (!step.node) {
        if (step.until()) {
            advance();
        } else if (elapsed - stepSince_ > gallery::kStepSeconds) {
            fail(step.what + " did not come within " + limit);
        }
        return;
    }
    // What a tap is for may hold already: no tap then.
    if (!tapped_ && !goingBack_ && attempt_ == 0 && step.until && step.until()) {
        advance();
        return;
    }
    if (tapped_) {
        if (step.until()) {
            advance();
        } else if (elapsed - stepSince_ > gallery::kAttemptSeconds) {
            ++attempt_;
            tapped_ = false;
            goingBack_ = static_cast<bool>(step.back);
            stepSince_ = elapsed;
            steadiness_.reset();
        }
        return;
    }
    if (goingBack_) {
        // What the last attempt opened is closed first, as a player closes it.
        engine::Node* back = step.back();
        const bool shown = back && scene_taps::isShown(back);
        const engine::Point centre = shown ? scene_taps::centreOf(back) : engine::Point();
        if (!shown || steadiness_.update(&centre, elapsed)) {
            if (shown) press(centre, "the way back");
            goingBack_ = false;
            steadiness_.reset();
        }
        return;
    }
    if (elapsed - stepSince_ > gallery::kStepSeconds) {
        fail(step.what + " did not stand on the screen within " + limit);
        return;
    }
    engine::Node* node = step.node(attempt_);
    if (!node && attempt_ > 0 && !step.seek) {
        fail(step.what + " was not found: the " + std::to_string(attempt_) + " tapped did not do it");
        return;
    }
    if (waitingForReply()) {
        // A player waits for the loading message to go, which takes every touch.
        steadiness_.reset();
        return;
    }
    const bool shown = node && scene_taps::isShown(node);
    const engine::Point centre = shown ? scene_taps::centreOf(node) : engine::Point();
    // As a player scrolls a list or a page to what lies beyond its edge, once the
    // list stands still on the screen: to the node, or on through the list when
    // it has not made the row yet.
    gallery::Step::Seek seek;
    if (!shown && node) {
        seek.list = scene_taps::clippingScrollView(node);
        seek.towards = scene_taps::centreOf(node);
    } else if (!node && step.seek) {
        seek = step.seek();
    }
    if (seek.list) {
        const engine::Point middle = scene_taps::centreOf(seek.list);
        if (scene_taps::isShown(seek.list) && steadiness_.update(&middle, elapsed)) startDrag(seek.list, seek.towards);
        return;
    }
    if (!steadiness_.update(shown ? &centre : nullptr, elapsed)) return;
    press(centre, step.what);
    if (step.until) {
        tapped_ = true;
        stepSince_ = elapsed;
    } else {
        advance();
    }
}

void ScreenGallery::press(const engine::Point& centre, const std::string& what) {
    char at[64];
    std::snprintf(at, sizeof at, " at (%.2f, %.2f)", centre.x, centre.y);
    report_("gallery: tap on " + what + at);
    scene_taps::touchDown(centre);
    fingerDown_ = true;
    fingerAt_ = centre;
}

namespace {

// The frames a drag takes, and how much of its view's size a drag moves at most,
// so that the finger stays inside the view.
constexpr int kDragFrames = 12;
constexpr float kDragShare = 0.4f;
// Where along its edge, as a share of the view's size, the finger goes down.
constexpr float kEdgeShare = 0.04f;

float clamped(float value, float most) { return std::max(-most, std::min(most, value)); }

}  // namespace

void ScreenGallery::startDrag(engine::ScrollView* scroll, const engine::Point& target) {
    const engine::Rect view = scene_taps::rectOf(scroll);
    // The content follows the finger: what lies below the view comes up with a
    // drag upwards. The finger goes down by the view's edge, where a row holds no
    // button that would take the touch from the list.
    const engine::Point middle(view.getMidX(), view.getMidY());
    dragBy_ = engine::Point(clamped(middle.x - target.x, view.size.width * kDragShare),
                            clamped(middle.y - target.y, view.size.height * kDragShare));
    // Along the list's own way.
    const bool vertical = scroll->getDirection() == engine::ScrollView::kDirectionVertical ||
                          (scroll->getDirection() == engine::ScrollView::kDirectionBoth &&
                           std::abs(dragBy_.y) >= std::abs(dragBy_.x));
    if (vertical) dragBy_.x = 0; else dragBy_.y = 0;
    dragFrom_ = vertical ? engine::Point(view.getMinX() + view.size.width * kEdgeShare, middle.y - dragBy_.y / 2)
                         : engine::Point(middle.x - dragBy_.x / 2, view.getMinY() + view.size.height * kEdgeShare);
    dragFrame_ = 0;
    char line[128];
    std::snprintf(line, sizeof line, "gallery: drag from (%.2f, %.2f) by (%.2f, %.2f) towards (%.2f, %.2f)",
                  dragFrom_.x, dragFrom_.y, dragBy_.x, dragBy_.y, target.x, target.y);
    report_(line);
    scene_taps::touchDown(dragFrom_);
    steadiness_.reset();
}

void ScreenGallery::continueDrag() {
    ++dragFrame_;
    const float share = static_cast<float>(dragFrame_) / kDragFrames;
    const engine::Point at(dragFrom_.x + dragBy_.x * share, dragFrom_.y + dragBy_.y * share);
    if (dragFrame_ < kDragFrames) {
        scene_taps::touchMove(at);
        return;
    }
    scene_taps::touchUp(at);
    dragFrame_ = -1;
}

std::string ScreenGallery::saidSince() const {
    std::string said;
    for (const std::string& text : messageTexts()) {
        if (std::find(messagesBefore_.begin(), messagesBefore_.end(), text) == messagesBefore_.end()) {
            said += "; the game said \"" + text + "\"";
        }
    }
    return said;
}

void ScreenGallery::fail(const std::string& why) {
    const Entry& entry = entries()[queue_[next_]];
    std::string reason = why + saidSince();
    for (const std::string& line : logSince(logMark_, engine::kLogError)) reason += "; " + line;
    failures_.push_back({entry.name, reason});
    report_("gallery: " + entry.name + (entry.screen.empty() ? " not opened: " : " not reached: ") + reason);
    ++next_;
    writeSheet();
    // The next entry on the next frame.
    phase_ = next_ < queue_.size() ? Phase::kNext : Phase::kIdle;
}

void ScreenGallery::finishEntry(double elapsed) {
    const Entry& entry = entries()[queue_[next_]];
    ++next_;
    phase_ = Phase::kIdle;

    std::vector<std::string> onPicture;
    std::vector<std::string> captions;  // with a note on an empty panel
    for (const Standing& screen : standingScreens()) {
        if (!entry.bare && standing_.count(screen.name)) continue;
        onPicture.push_back(screen.name);
        captions.push_back(isEmptyPanel(screen.view) ? screen.name + " (an empty panel: it shows nothing of its own)"
                                                     : screen.name);
    }
    const bool opened = entry.bare || !onPicture.empty();
    // What the game said instead of opening: its message on the screen and its
    // warnings.
    const std::vector<std::string> errors = logSince(logMark_, opened ? engine::kLogError : engine::kLogWarn);
    if (!opened || !errors.empty()) {
        std::string why = opened ? "logged an error" : "nothing opened";
        if (!opened) why += saidSince();
        for (const std::string& line : errors) why += "; " + line;
        failures_.push_back({entry.name, why});
        report_("gallery: " + entry.name + (opened ? " logged: " : " not opened: ") + why);
    }
    if (!opened) {
        writeSheet();
        return;
    }
    const std::string file = entry.name + ".png";
    std::string error;
    if (!engine::Renderer::getInstance()->saveFrame(folder_ + "/" + file, &error)) {
        failures_.push_back({entry.name, "cannot save the picture: " + error});
        report_("gallery: " + entry.name + " not saved: " + error);
        writeSheet();
        return;
    }
    const std::vector<std::string> keys = shownKeys(engine::Director::getInstance()->getRunningScene());
    shots_.push_back({entry.name, file, captions, keys, calls_});
    shown_.insert(onPicture.begin(), onPicture.end());
    report_("gallery: " + file + " shows " + joined(captions) + " at " + gameTime(elapsed));
    if (!keys.empty()) report_("gallery: " + file + " shows text keys: " + joined(keys));
    writeSheet();
}

std::vector<std::string> ScreenGallery::logSince(size_t first, int level) {
    std::vector<std::string> said;
    const std::vector<engine::LogLine>& lines = engine::LogSink::lines();
    for (size_t i = first; i < lines.size(); ++i) {
        if (lines[i].level >= level) said.push_back(lines[i].formatted());
    }
    return said;
}

void ScreenGallery::writeSheet() const {
    writeState();
    const std::vector<std::string> table = tableScreens();
    const bool everyEntry = std::all_of(entries().begin(), entries().end(),
                                        [&](const Entry& entry) { return asked_.count(entry.name) > 0; });
    // The screens not pictured, with why: for a whole run every one, else those
    // whose entries were asked for.
    std::vector<std::pair<std::string, std::string>> unreached;
    for (const std::string& name : table) {
        if (shown_.count(name)) continue;
        std::string why;
        for (const Failure& failure : failures_) {
            if (failure.entry == name) why = failure.why;
        }
        if (asked_.count(name) && why.empty()) why = "its picture does not show it";
        if (why.empty() && everyEntry && next_ >= queue_.size()) why = "no entry of the gallery reaches it";
        if (!why.empty()) unreached.push_back({name, why});
    }

    std::ofstream sheet(folder_ + "/index.html", std::ios::trunc);
    sheet << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screen gallery</title>\n"
             "<style>body{font-family:sans-serif;background:#222;color:#ddd}"
             "figure{display:inline-block;margin:8px;vertical-align:top;width:480px}"
             "img{width:480px;border:1px solid #555}figcaption{font-size:13px}"
             ".keys{color:#f88}li{font-size:13px;margin:2px 0}</style></head><body>\n<h1>Screen gallery</h1>\n";
    size_t pagesAsked = 0;
    size_t pagesOpened = 0;
    for (const Entry& entry : entries()) {
        if (!entry.screen.empty() || !asked_.count(entry.name)) continue;
        ++pagesAsked;
        if (std::any_of(shots_.begin(), shots_.end(), [&](const Shot& shot) { return shot.entry == entry.name; })) {
            ++pagesOpened;
        }
    }
    sheet << "<p class=\"count\">" << shown_.size() << " of " << table.size() << " screens, " << pagesOpened << " of "
          << pagesAsked << " pages opened</p>\n";
    if (!unreached.empty()) {
        sheet << "<ul class=\"unreached\">\n";
        for (const auto& [name, why] : unreached) {
            sheet << "<li><b>" << escaped(name) << "</b> not reached: " << escaped(why) << "</li>\n";
        }
        sheet << "</ul>\n";
    }
    for (const Shot& shot : shots_) {
        sheet << "<figure><a href=\"" << escaped(shot.file) << "\"><img src=\"" << escaped(shot.file) << "\" alt=\""
              << escaped(shot.entry) << "\"></a><figcaption><b>" << escaped(shot.entry) << "</b>";
        if (!shot.screens.empty()) sheet << ": " << escaped(joined(shot.screens));
        if (!shot.calls.empty()) sheet << "<br><i>reached by a call: " << escaped(joined(shot.calls)) << "</i>";
        if (!shot.keys.empty()) sheet << "<br><span class=\"keys\">text keys shown: " << escaped(joined(shot.keys)) << "</span>";
        sheet << "</figcaption></figure>\n";
    }
    if (!failures_.empty()) {
        sheet << "<h2>Not opened, not reached, or logged an error</h2>\n<ul>\n";
        for (const Failure& failure : failures_) {
            sheet << "<li><b>" << escaped(failure.entry) << "</b>: " << escaped(failure.why) << "</li>\n";
        }
        sheet << "</ul>\n";
    }
    if (keyedCount() > 0) {
        sheet << "<h2>Pictures showing a text key</h2>\n<ul>\n";
        for (const Shot& shot : shots_) {
            if (shot.keys.empty()) continue;
            sheet << "<li><b>" << escaped(shot.file) << "</b>: " << escaped(joined(shot.keys)) << "</li>\n";
        }
        sheet << "</ul>\n";
    }
    sheet << "</body></html>\n";
}

// The state file: a line for each thing kept, its fields apart by tabs, the items
// of a list by the unit separator.
namespace {

constexpr char kField = '\t';
constexpr char kItem = '\x1f';

// A field holds no separator and no line break.
std::string cleaned(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c == kField || c == kItem || c == '\n' || c == '\r') c = ' ';
    }
    return out;
}

std::string items(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& item : list) out += (out.empty() ? "" : std::string(1, kItem)) + cleaned(item);
    return out;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1) {
        parts.push_back(text.substr(from, at - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::vector<std::string> listOf(const std::string& text) {
    return text.empty() ? std::vector<std::string>() : split(text, kItem);
}

}  // namespace

void ScreenGallery::writeState() const {
    std::ofstream state(folder_ + "/" + kStateFile, std::ios::trunc);
    for (const std::string& name : asked_) state << "asked" << kField << cleaned(name) << '\n';
    for (const Shot& shot : shots_) {
        state << "shot" << kField << cleaned(shot.entry) << kField << cleaned(shot.file) << kField << items(shot.screens)
              << kField << items(shot.keys) << kField << items(shot.calls) << '\n';
    }
    for (const Failure& failure : failures_) {
        state << "failure" << kField << cleaned(failure.entry) << kField << cleaned(failure.why) << '\n';
    }
    for (const std::string& screen : shown_) state << "shown" << kField << cleaned(screen) << '\n';
}

void ScreenGallery::readState() {
    std::ifstream state(folder_ + "/" + kStateFile);
    if (!state) {
        report_("gallery: no earlier gallery in " + folder_ + " to go on from: it starts afresh");
        return;
    }
    for (std::string line; std::getline(state, line);) {
        const std::vector<std::string> fields = split(line, kField);
        const std::string& kind = fields[0];
        if (kind == "asked" && fields.size() == 2) {
            asked_.insert(fields[1]);
        } else if (kind == "shot" && fields.size() == 6) {
            shots_.push_back({fields[1], fields[2], listOf(fields[3]), listOf(fields[4]), listOf(fields[5])});
        } else if (kind == "failure" && fields.size() == 3) {
            failures_.push_back({fields[1], fields[2]});
        } else if (kind == "shown" && fields.size() == 2) {
            shown_.insert(fields[1]);
        } else {
            report_("gallery: a line of " + std::string(kStateFile) + " it does not read: " + line);
        }
    }
}
