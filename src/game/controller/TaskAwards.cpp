/*
 * Turns a task's award records into tile grids, gathers the player's choice for a hand-in, sends
 * it and applies the reply. doFormatOptAwards() sets the flag that handInChoices() reads, so the
 * optional awards must be laid out before the choices are asked for. sendHandIn() puts up a
 * loading message that readHandIn() or showHandInFault() takes down. The gain that readHandIn()
 * yields is then the input of takeAward() and raiseRealm(), which both accept null.
 */
#include "game/controller/TaskAwards.h"

#include <algorithm>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/event/NotificationCenter.h"
#include "game/controller/MainUIController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/TaskText.h"
#include "game/util/ViewManager.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr int kTileRowGaps[] = {2, 4};  // the fixed-award grid's
constexpr int kCurrencyTarget = 3;
constexpr int kMercenaryButtonTarget = 9;
constexpr int kEquipmentArticle = 1;
constexpr int kPropertyArticle = 2;
constexpr int kLastEquipmentTipLevel = 20;
constexpr int kUsablePropertyType = 16;
constexpr const char* kRealmAttribute = "8";
constexpr const char* kRealmUpgraded = "NFN_REALM_UPGRADED";
constexpr float kMessageSeconds = 1.5f;
constexpr float kHandInFaultSeconds = 0.5f;

TaskAwardVO* awardOf(GridTileItem* item) { return item ? dynamic_cast<TaskAwardVO*>(item->getData()) : nullptr; }

// A one-row grid of the records; none for none.
GridTile* oneRow(GridTileDelegate* delegate, engine::Array* records, int hgap, int vgap) {
    if (!records || records->count() == 0) return nullptr;
    GridTile* grid = GridTile::create(delegate, 1, static_cast<int>(records->count()), hgap, vgap);
    if (grid) grid->setGridData(records);
    return grid;
}

// Gives 0 for a record that is no award or has no article, which puts it ahead of positive ids in
// the sort.
int articleIdOf(engine::Object* record) {
    auto* award = dynamic_cast<TaskAwardVO*>(record);
    ArticleBasicVO* article = award ? award->getArticle() : nullptr;
    return article ? article->getId() : 0;
}

// An actor or level that is missing counts as level 0, which is within the limit for equipment
// tips.
int leadingActorLevel(LeadingActorVO* actor) {
    return actor && actor->getLevel() ? actor->getLevel()->getLevel() : 0;
}

void offerInUseTip(ActorArticleVO* item) {
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) main->addUseableTips(item);
}

void showMercenaryButton() {
    MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
    MainUIView* view = main ? main->getView() : nullptr;
    if (view && view->getMercenaryBtn()) view->getMercenaryBtn()->setVisible(true);
}

}  // namespace

engine::SpriteFrame* TaskAwards::gridTileItemContnet(GridTile*, GridTileItem* item) {
    TaskAwardVO* award = awardOf(item);
    return award ? addition::task::getContentSF(award) : nullptr;
}

engine::SpriteFrame* TaskAwards::gridTileItemBorder(GridTile*, GridTileItem* item) {
    TaskAwardVO* award = awardOf(item);
    return award ? addition::task::getBorderSF(award) : nullptr;
}

std::string TaskAwards::gridTileItemLabel(GridTile*, GridTileItem* item) {
    TaskAwardVO* award = awardOf(item);
    return award ? addition::task::getLabel(award) : std::string();
}

std::string TaskAwards::doFormatFixedAward(engine::Array* awards, task_text::AwardTexts texts) {
    engine::Array* tiles = engine::Array::create();
    // Fills the tile array while it builds the text, so it has to run before the grid is made from
    // that array.
    const std::string text = task_text::fixedAwardText(awards, tiles, texts);
    // With no tiles oneRow() gives null, which replaces the grid of the task shown before.
    setAwardArticle(oneRow(this, tiles, kTileRowGaps[0], kTileRowGaps[1]));
    return text;
}

// The caller's own array is reordered. Article ids 30, none, 12, none become none, none, 12, 30,
// and the two without an article keep their order because the sort is stable.
GridTile* TaskAwards::doFormatOptAwards(engine::Array* awards, int hgap, int vgap) {
    // Written on every call, also for no awards, so the flag of an earlier task cannot make a
    // hand-in demand a choice.
    hasOptAwards_ = awards && awards->count() > 0;
    if (!hasOptAwards_) return nullptr;
    // Awards without an article (mercenaries, currencies) sort first, in their order.
    std::stable_sort(awards->begin(), awards->end(),
                     [](engine::Object* a, engine::Object* b) { return articleIdOf(a) < articleIdOf(b); });
    return oneRow(this, awards, hgap, vgap);
}

engine::Array* TaskAwards::fixedAndProfessionAwards(TaskVO* task) {
    // Collecting into a new array leaves the task's own two arrays as they are. No task gives an
    // empty array, not null.
    engine::Array* awards = engine::Array::create();
    if (!task) return awards;
    if (engine::Array* fixed = task->getFixedAwards()) awards->addObjectsFromArray(fixed);
    if (engine::Array* profession = task->getProfAwards()) awards->addObjectsFromArray(profession);
    return awards;
}

TaskAwardVO* TaskAwards::chooseTile(GridTile* grid, GridTileItem* item) {
    TaskAwardVO* award = awardOf(item);
    // Grids are told apart by pointer: whatever is not the kept fixed-award grid counts as
    // optional. The fixed grid on show must therefore be the one held by setAwardArticle().
    if (grid != getAwardArticle()) setSelectGridTileItem(award);
    return award;
}

// An empty vector has two meanings, told apart by the result: true means the task has no optional
// awards, false that the choice is still to be made. With award 57 touched, the vector is {57} and
// the result true.
bool TaskAwards::handInChoices(std::vector<int>& choices) const {
    choices.clear();
    if (!hasOptAwards_) return true;
    TaskAwardVO* chosen = getSelectGridTileItem();
    if (!chosen) return false;
    choices.push_back(chosen->getId());
    return true;
}

void TaskAwards::sendHandIn(engine::Object* listener, const std::vector<int>& choices, ServiceFn result,
                            ServiceFn fault) {
    TaskVO* task = getTask();
    // Returns before the loading message goes up, since without a request no reply would come to
    // remove it.
    if (!task) return;
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    // The callbacks are registered before awardTask() starts the request.
    service->addCurrentListener(listener, result, fault);
    service->awardTask(task->getId(), choices);
}

bool TaskAwards::readHandIn(engine::Object* reply, ActorAcquisitionVO*& gain) {
    ce::removeMsg();
    // Reset first, so a refusal or an accepted reply without a gain record leaves null and not the
    // caller's old pointer.
    gain = nullptr;
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        gain = dynamic_cast<ActorAcquisitionVO*>(envelope->getResultData());
        return true;
    }
    // A reply that is not a GameServiceVO has no status to read; -1 matches neither special
    // refusal and ends in the general alert.
    const int status = envelope ? envelope->getStatus() : -1;
    if (status == kStatusNotEnoughSkillRoom) {
        ce::showInfoMsg(LOC_TEXT("VC_STUDY_SKILL_002"), kMessageSeconds);
    } else if (status == kStatusNotEnoughMercenaryRoom) {
        ce::showInfoMsg(LOC_TEXT("VC_MERCENARYDETAIL_004"), kMessageSeconds);
    } else {
        GameUtil::getInstance()->alertViewForOperateFail(status);
    }
    return false;
}

void TaskAwards::showHandInFault() {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kHandInFaultSeconds);
}

TaskAwards::UseTip TaskAwards::takeAward(ActorAcquisitionVO* gain) {
    // Applied before the walk below, because its lookups search what the player owns and should
    // find what was just gained.
    LeadingActorUtil::updateByActorAcquisition(gain);
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) main->doGetTaskList();
    engine::Array* acquisitions = gain ? gain->getAcquisitions() : nullptr;
    GameUtil::showScreenAwardEffectWithAcquisitions(acquisitions);
    // A null gain, or one without acquisitions, ends here, after the task panel reload has been
    // asked for.
    if (!acquisitions) return UseTip::kNone;
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    for (engine::Object* element : *acquisitions) {
        auto* acquisition = dynamic_cast<AcquisitionVO*>(element);
        if (!acquisition) break;
        ArticleBasicVO* article = acquisition->getArticle();
        // A gain without an article is never offered as a tip. Target type 3 with id 9 shows the
        // mercenary button, and the walk goes on, so a later article can still be offered.
        if (!article) {
            if (acquisition->getTargetType() == kCurrencyTarget &&
                acquisition->getTargetId() == kMercenaryButtonTarget) {
                showMercenaryButton();
            }
            continue;
        }
        // Level 20 still gets the tip, level 21 does not. Beyond the limit equipment is passed
        // over, and a later property may be offered in its place.
        if (article->getArticleType() == kEquipmentArticle && leadingActorLevel(actor) <= kLastEquipmentTipLevel) {
            // The acquisition names only the article, while the tip takes the owned record, so
            // that is looked up by the article's id.
            if (ActorEquipmentVO* owned = LeadingActorUtil::getActorEquipmentByEquipmentId(article->getId())) {
                offerInUseTip(owned);
                // The first match ends the walk: an equipment followed by a type 16 property
                // offers the equipment alone.
                return UseTip::kEquipment;
            }
        } else if (article->getArticleType() == kPropertyArticle) {
            ActorPropertyVO* owned = LeadingActorUtil::getActorPropertyByPropertyId(article->getId());
            auto* definition = owned ? dynamic_cast<PropertyVO*>(owned->getArticle()) : nullptr;
            if (definition && definition->getType() == kUsablePropertyType) {
                offerInUseTip(owned);
                return UseTip::kProperty;
            }
        }
    }
    return UseTip::kNone;
}

bool TaskAwards::raiseRealm(ActorAcquisitionVO* gain) {
    engine::Dictionary* attributes = gain ? gain->getAttributes() : nullptr;
    auto* realm = attributes ? dynamic_cast<Realm*>(attributes->objectForKey(kRealmAttribute)) : nullptr;
    if (!realm) return false;
    // Stored before the notification is posted, so an observer that reads the leading actor
    // already finds the new realm. The notification goes out even when there is no leading actor.
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) actor->setRealm(realm);
    engine::NotificationCenter::getInstance()->postNotification(kRealmUpgraded, realm);
    return true;
}
