// Task texts and the tips queue of the hub: the server writes task texts with
// placeholder tags, which become the highlighted words and the task's targets;
// short announcements wait while a battle or a dig runs and are then shown one
// every 0.8 s, the picture ones through a tips view on the running scene.

#include <vector>

#include "Models/model/ActorTaskVO.h"
#include "Models/model/ArticleInfoVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/TaskVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/TaskText.h"
#include "game/util/ViewManager.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/SessionNodes.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "session/ZQTipsView.h"

namespace {

constexpr const char* kLevelUpNotice = "NFN_LEADINGACTOR_LEVEL_UP";
// A queued tip is compared whole with the three words below when the queue is drained: "LEVEL_UP"
// becomes a picture, while "LEVEL_UP now" would be an ordinary green line.
constexpr const char* kLevelUpTip = "LEVEL_UP";
constexpr const char* kCompletedTip = "COMPLETED";
constexpr const char* kAcceptTip = "ACCEPT";
// Any other kind makes targetsText read the dictionaries as definitions, with an array of
// requirements under each key.
constexpr int kProgressKind = 1;
constexpr int kFirstTipsType = 1;
constexpr int kLastTipsType = 5;
const engine::Rgb kTipGreen{0, 255, 0};

// The player's progress on one target of an accepted task.
bool progressEntry(engine::Object* value, std::string& entry) {
    if (auto* monster = dynamic_cast<ActorTaskMonsterVO*>(value)) {
        entry = task_text::targetEntry(monster->getMonsterName(), monster->getFinishedAmount(), monster->getRequiredAmount());
        return true;
    }
    if (auto* article = dynamic_cast<ActorTaskArticleVO*>(value)) {
        entry = task_text::targetEntry(article->getArticleName(), article->getFinishedAmount(), article->getRequiredAmount());
        return true;
    }
    // Objects of other classes leave the entry untouched, and targetsText skips them without
    // writing a comma.
    return false;
}

// Joins the targets of one dictionary only: the articles are read when the monsters are null or
// empty. Progress targets a, b and c give "a, b, c"; definitions with a and b under one key and c
// under the next give ", a, b, c". The result is empty when neither dictionary holds anything.
std::string targetsText(engine::Dictionary* monsters, engine::Dictionary* articles, int kind) {
    engine::Dictionary* source = monsters && monsters->count() > 0 ? monsters
                                 : articles && articles->count() > 0 ? articles
                                                                     : nullptr;
    std::string targets;
    if (!source) return targets;
    bool first = true;
    for (const auto& item : *source) {
        std::string entry;
        if (kind == kProgressKind) {
            if (!progressEntry(item.object, entry)) continue;
            if (!first) targets += ", ";
            targets += entry;
            // Cleared only after an entry has been written, so a skipped first item cannot leave a
            // leading comma.
            first = false;
            continue;
        }
        // A definition's requirements: every key's list begins with a comma.
        engine::Array* requirements = dynamic_cast<engine::Array*>(item.object);
        if (!requirements || requirements->count() == 0) continue;
        targets += ", ";
        bool firstOfKey = true;
        for (engine::Object* element : *requirements) {
            if (!task_text::requirementEntry(element, false, entry)) continue;
            if (!firstOfKey) targets += ", ";
            targets += entry;
            firstOfKey = false;
        }
    }
    return targets;
}

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

bool digging() {
    GameLayer* layer = session_nodes::mapLayer();
    // Without a map layer the answer is no, and tips are not held back.
    return layer && layer->getIsTreasuer();
}

void showGreenLine(const std::string& text) {
    // Without a controller the line is lost, not retried: the queue drops a tip whether or not it
    // appeared.
    if (ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController()) {
        messages->showMultiScreenMsg(text, kTipGreen);
    }
}

}  // namespace

// ---- task texts

std::string ZQPublicCtrl::doFormatTaskTarget(const std::string& text, engine::Dictionary* monsters,
                                             engine::Dictionary* articles, int kind) {
    return task_text::formatTags(text, targetsText(monsters, articles, kind));
}

std::string ZQPublicCtrl::doFormatTag_HL(const std::string& text) { return task_text::formatHighlights(text); }

std::string ZQPublicCtrl::doFormatTag_Monsters(const std::string& text, const std::string& targets) {
    return task_text::formatMonsters(text, targets);
}

std::string ZQPublicCtrl::doFormatTag_Articles(const std::string& text, const std::string& targets) {
    return task_text::formatArticles(text, targets);
}

// ---- the tips queue

void ZQPublicCtrl::doAddTipsInfoToArray(const std::string& text) {
    // Holding a text back only stores it; nothing here starts the timer, so it waits for the next
    // scheduleShowTips or for a run already pending. A text that need not wait is shown at once,
    // even ahead of tips still queued.
    if (ZQAI::getAI()->getIsBattleView_Open() || digging()) {
        tipsInfo_->addObject(engine::String::create(text));
        return;
    }
    showGreenLine(text);
}

void ZQPublicCtrl::scheduleShowTips() {
    // While the battle view is open this does nothing, and the tips stay queued for a later call.
    if (!ZQAI::getAI()->getIsBattleView_Open()) doShowTipsInfoByArray();
}

void ZQPublicCtrl::doShowTipsInfoByArray(float) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // scheduleShowTips calls this directly, possibly while a timed run is pending. Dropping that
    // run first keeps at most one armed; otherwise the queue would empty faster than one tip per
    // interval.
    scheduler->unscheduleSelector(SCHEDULE_FN(ZQPublicCtrl::doShowTipsInfoByArray), this);
    // Returning before the timer is armed again ends the chain: three queued tips appear at 0, 0.8
    // and 1.6 s, and the run at 2.4 s finds nothing.
    if (tipsInfo_->count() == 0) return;
    const engine::String* first = dynamic_cast<const engine::String*>(tipsInfo_->objectAtIndex(0));
    const std::string tip = first ? first->str() : std::string();
    if (tip == kLevelUpTip) {
        doShowTipsViewByType(ZQTipsView::kLevelUp);
    } else if (tip == kCompletedTip) {
        doShowTipsViewByType(ZQTipsView::kTaskCompleted);
    } else if (tip == kAcceptTip) {
        doShowTipsViewByType(ZQTipsView::kAcceptTask);
    } else {
        engine::log("\n\n显示提示---------------->%s", tip.c_str());
        showGreenLine(tip);
    }
    // Removed even when no scene or controller could show it, so one tip cannot block those behind
    // it.
    tipsInfo_->removeObjectAtIndex(0);
    // One run per arming: the queue goes idle one period after its last tip.
    scheduler->scheduleSelector(SCHEDULE_FN(ZQPublicCtrl::doShowTipsInfoByArray), this, 0, 0, kTipsInterval, false);
}

void ZQPublicCtrl::doShowTipsViewByType(int kind) {
    if (kind < kFirstTipsType || kind > kLastTipsType) {
        engine::warn("ZQPublicCtrl: no picture tip of kind %d", kind);
        return;
    }
    engine::Scene* running = runningScene();
    if (!running) return;
    // Each kind has its own tag, so a new view replaces only one of its own kind and different
    // kinds can stand together: with base 7079, kind 3 uses tag 7082.
    const int tag = kTipsViewBaseTag + kind;
    if (engine::Node* shown = running->getChildByTag(tag)) shown->removeFromParent();
    ZQTipsView* view = ZQTipsView::createLS(kind);
    if (!view) return;
    running->addChild(view, kTipsViewZOrder, tag);
    shownTips_.push_back(kind);
    view->doPlayTips();
}

void ZQPublicCtrl::doAddTipsNotification() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Observed once, however often the game is entered.
    centre->removeObserver(this, kLevelUpNotice);
    centre->addObserver(this, OBSERVER_FN(ZQPublicCtrl::doNotificationCall), kLevelUpNotice);
}

void ZQPublicCtrl::doNotificationCall(engine::Object*) {
    // Queued even when no battle or dig runs, so it cannot overtake older tips: the call below
    // shows the front of the queue, which may be an earlier one.
    tipsInfo_->addObject(engine::String::create(kLevelUpTip));
    scheduleShowTips();
}
