// The treasure dig of the map layer. The bar and the reply run side by side and
// meet in doCompletedDigTreasuer: whichever of the two comes last ends the dig,
// and it ends once because the completion clears both halves.

#include <algorithm>

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;

namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr const char* kDigSound = "digging";
// A paid dig needs this much gold; it is also what the local balance loses when
// the prompt named no price.
constexpr long long kDigPrice = 2;
// Token first, then gold.
constexpr int kGoldOrToken = 3;
// The index the alert hands to onDigTreasuerAlert for paying; any other index counts as declining.
constexpr int kPayButton = 1;
// What the guide's tutorial hears.
constexpr int kStepOn = 0;
// Told when the prompt is declined and when doDigTreasuerErrorInfo closes a failed dig.
constexpr int kStepEnd = -1;
constexpr int kStepFound = 9;
// "tips" of a hunt result.
constexpr int kFound = 0;
constexpr int kRight = 10;
constexpr int kDown = 20;
constexpr int kLeft = 30;
constexpr int kUp = 40;
// Failure statuses with their own message.
constexpr int kStatusDigTooMuch = 8028;
constexpr int kStatusDigOther = 8057;
constexpr int kStatusNoTreasureMap = 8020;
constexpr int kStatusNoGold = 8043;
const engine::Rgb kHintGreen{0, 255, 0};

void refreshCount() {
    if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->doSetTreasuerCount();
}

// One way to show the arrow: picture, mirroring, the anchor that is put on the leading role's
// position, and the text key of the hint.
struct ArrowPose {
    const char* frame;
    float scaleX, scaleY;
    Point anchor;
    const char* hint;
};

// The arrow and the hint for a direction; none for any other "tips".
const ArrowPose* arrowPose(int tips) {
    static const ArrowPose kRightPose{"xb_direction_right.png", 1, 1, Point(0, 0.5f), "M_GAMELAYER_023"};
    static const ArrowPose kDownPose{"xb_direction_down.png", 1, 1, Point(0.5f, 1), "M_GAMELAYER_024"};
    // Left reuses the right-hand picture with scaleX -1. Scaling works about the anchor, so with
    // the same anchor as kRightPose the arrow swings to the other side of the leading role.
    // kUpPose does the same to the down picture with scaleY -1.
    static const ArrowPose kLeftPose{"xb_direction_right.png", -1, 1, Point(0, 0.5f), "M_GAMELAYER_025"};
    static const ArrowPose kUpPose{"xb_direction_down.png", 1, -1, Point(0.5f, 1), "M_GAMELAYER_026"};
    switch (tips) {
        case kRight: return &kRightPose;
        case kDown: return &kDownPose;
        case kLeft: return &kLeftPose;
        case kUp: return &kUpPose;
        default: return nullptr;
    }
}

}  // namespace

// Null when there is no leading actor or he holds no map record, so callers test it before reading
// counts.
ActorTreasureMapVO* GameLayer::treasureMap() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    return actor ? actor->getActorTreasuerMap() : nullptr;
}

// Free digs minus digs used, held at 0: with 3 free and 1 used it gives 2, with 3 free and 5 used
// it gives 0 and not -2. The map must not be null.
int GameLayer::freeDigsLeft(const ActorTreasureMapVO* map) {
    return std::max(0, map->getFreeTimes() - map->getCount());
}

// ---- starting

void GameLayer::doStartDigTreasuer() {
    // isTreasuer_ stays set from here, through the prompt, the bar and the request, until the dig
    // ends or is forgotten; a second start in that time does nothing.
    if (isTreasuer_) return;
    ZQAI::getAI()->maskCall_TreasureStep(kStepOn);
    ActorTreasureMapVO* map = treasureMap();
    if (!map) return;
    isTreasuer_ = true;
    // Both halves start open. A flag left over from an earlier dig would let
    // doCompletedDigTreasuer end this one too early.
    digReplyArrived_ = digProgressDone_ = false;
    pickTicks_ = 0;
    // A free dig starts the bar and the request at once. Without one the player is asked first,
    // and onDigTreasuerAlert starts the same two halves if he agrees.
    if (freeDigsLeft(map) >= 1) {
        schedule(SCHEDULE_FN(GameLayer::onUpdataDigTreasuerProgress), kPickTickSeconds);
        doDigTreasuer(false);
        ZQUtils::doPlayEffectMusicLoop(kDigSound);
        return;
    }
    // digGoldFigure_ is the price the last hunt result named. Below 1 no price is known, and the
    // question is asked without a figure.
    const std::string question =
        digGoldFigure_ >= 1 ? LOC_FORMAT("M_GAMELAYER_015", digGoldFigure_) : LOC_TEXT("M_GAMELAYER_014");
    ce::showAlert(question, LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this, ALERT_FN(GameLayer::onDigTreasuerAlert));
}

void GameLayer::onDigTreasuerAlert(ce::CEAlertPrompt*, int index) {
    if (index != kPayButton) {
        ZQAI::getAI()->maskCall_TreasureStep(kStepEnd);
        isTreasuer_ = false;
        return;
    }
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (!actor || actor->getGold() < kDigPrice) {
        // No timer or request runs yet at this point, so clearing the flag is enough to let the
        // next dig start.
        isTreasuer_ = false;
        ce::showInfoMsg(LOC_TEXT("M_GAMELAYER_017"), kMessageSeconds);
        return;
    }
    schedule(SCHEDULE_FN(GameLayer::onUpdataDigTreasuerProgress), kPickTickSeconds);
    doDigTreasuer(true);
}

// Sends the cell in startCell_ as the place to dig, with gold telling the server whether this is a
// paid dig. The two handlers registered here supply the reply half.
void GameLayer::doDigTreasuer(bool gold) {
    refreshCount();
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(GameLayer::onDigTreasuerResult),
                                SERVICE_FN(GameLayer::onDigTreasuerFault));
    service->digTreasuer(static_cast<int>(startCell_.x), static_cast<int>(startCell_.y), gold);
}

// ---- the bar

void GameLayer::onUpdataDigTreasuerProgress(float) {
    // pickTicks_ is also the counter of article gathering, which is why doStartDigTreasuer sets it
    // back to 0 before the bar runs.
    ++pickTicks_;
    if (pickTicks_ < kPickTicks) {
        showPickBar(pickTicks_, "M_GAMELAYER_018");
        return;
    }
    ZQUtils::doStopEffectMusicLoop();
    // Stopping the timer before the meeting point makes the bar report its end once; a further
    // tick would set digProgressDone_ again after the completion has cleared it.
    unschedule(SCHEDULE_FN(GameLayer::onUpdataDigTreasuerProgress));
    digProgressDone_ = true;
    doCompletedDigTreasuer();
}

// ---- the reply

void GameLayer::onDigTreasuerResult(engine::Object* reply) {
    // Drops the result of an earlier dig, so that after a refusal doCompletedDigTreasuer finds
    // null and takes the error path.
    setTreasuerResult(nullptr);
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        // The record held before this reply says whether the dig was paid for.
        ActorTreasureMapVO* map = treasureMap();
        // This must run before doCompletedDigTreasuer, which overwrites the counts and
        // digGoldFigure_ with the new result. With 3 free and 3 used nothing is left, so the dig
        // was paid: a price of 5 takes 5, and a price of 0 takes kDigPrice, 2.
        if (map && freeDigsLeft(map) < 1) {
            // The server keeps the account; the local balance follows what the prompt
            // showed, token first and never below 0.
            const long long paid = digGoldFigure_ >= 1 ? digGoldFigure_ : kDigPrice;
            LeadingActorUtil::consumeCurrency(paid, kGoldOrToken);
            engine::log("GameLayer: paid dig, price %lld, %lld taken locally", static_cast<long long>(digGoldFigure_),
                        paid);
        }
        setTreasuerResult(envelope->getResultData());
    } else {
        // A refused dig does not wait for the bar: with this half marked done, the call at the end
        // completes at once and the error path stops the timer.
        digProgressDone_ = true;
        const int status = envelope ? envelope->getStatus() : -1;
        const char* key = nullptr;
        switch (status) {
            case kStatusDigTooMuch: key = "M_GAMELAYER_019"; break;
            case kStatusDigOther: key = "M_GAMELAYER_020"; break;
            case kStatusNoTreasureMap:
                if (ActorTreasureMapVO* map = treasureMap()) map->setCount(0);
                key = "M_GAMELAYER_021";
                break;
            case kStatusNoGold: key = "M_GAMELAYER_022"; break;
            default: break;
        }
        if (key) {
            ce::showInfoMsg(LOC_TEXT(key), kMessageSeconds);
        } else {
            // Statuses without a text of their own come here, as does -1 for a reply that is no
            // GameServiceVO.
            GameUtil::getInstance()->alertViewForOperateFail(status);
        }
    }
    digReplyArrived_ = true;
    doCompletedDigTreasuer();
}

// Unlike a refusal, a failed request leaves digProgressDone_ alone, so the bar runs to its end
// before the error path closes the dig.
void GameLayer::onDigTreasuerFault(engine::Object*) {
    setTreasuerResult(nullptr);
    digReplyArrived_ = true;
    doCompletedDigTreasuer();
}

// ---- the end

void GameLayer::doCompletedDigTreasuer() {
    if (!digReplyArrived_ || !digProgressDone_) return;
    // Cleared before anything else, so each way out below leaves the layer ready for a new dig.
    isTreasuer_ = digReplyArrived_ = digProgressDone_ = false;
    closePickBar();
    engine::Object* held = getTreasuerResult();
    if (!held) {
        doDigTreasuerErrorInfo();
        return;
    }
    auto* result = dynamic_cast<TreasureHuntResultVO*>(held);
    // The server accepted the dig but sent something other than a hunt result: the dig closes as
    // failed, and the player gets a message, since no failure status has shown one.
    if (!result) {
        doDigTreasuerErrorInfo();
        ce::showInfoMsg(LOC_TEXT("M_GAMELAYER_016"), kMessageSeconds);
        return;
    }
    // Kept for the next dig: its prompt names this price, and the local balance then loses it.
    digGoldFigure_ = result->getGold();
    if (ActorTreasureMapVO* map = treasureMap()) {
        map->setFreeTimes(result->getFreeTimes());
        map->setCount(result->getCount());
    }
    // The arrow is placed on the leading role's own position below, so he is lifted one step above
    // it to stay visible.
    if (leadingRole_->getZOrder() < directionArrow_->getZOrder()) {
        reorderChild(leadingRole_, directionArrow_->getZOrder() + 1);
    }

    const int tips = result->getTips();
    // The treasure is found: the dig display closes, the chest's content, if there is one, is
    // booked and shown, and the arrow disappears because there is no further direction to point
    // in.
    if (tips == kFound) {
        if (MultiLayerScene* scene = MultiLayerScene::instance()) scene->doShowDigTreasuer(false);
        if (ActorAcquisitionVO* chest = result->getChest()) {
            LeadingActorUtil::updateByActorAcquisition(chest);
            GameUtil::showScreenAwardEffectWithAcquisitions(chest->getAcquisitions());
        }
        ZQAI::getAI()->maskCall_TreasureStep(kStepFound);
        ZQPublicCtrl::getInstance()->doShowTipsInfoByArray();
        directionArrow_->setVisible(false);
        return;
    }
    const ArrowPose* pose = arrowPose(tips);
    // Unknown "tips" leave the arrow and hint as they were; the new price and counts are already
    // stored by then.
    if (!pose) return;
    // If the picture cannot be found, the arrow keeps its former one but still takes the new
    // scale, anchor and place.
    if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByString(pose->frame, "")) {
        directionArrow_->setDisplayFrame(frame);
    }
    directionArrow_->setScaleX(pose->scaleX);
    directionArrow_->setScaleY(pose->scaleY);
    directionArrow_->setAnchorPoint(pose->anchor);
    directionArrow_->setPosition(leadingRole_->getPosition());
    directionArrow_->setVisible(true);
    const std::string hint = LOC_TEXT(pose->hint);
    if (ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController()) {
        messages->showMultiScreenMsg(hint, kHintGreen);
    }
    GameUtil::sendSystemMessage(hint);
    refreshCount();
    ZQAI::getAI()->maskCall_TreasureStep(kStepOn);
}

// Closes a dig that brought no usable result. After a refusal the bar's timer is still running,
// and without the unschedule its next tick would draw the bar again.
void GameLayer::doDigTreasuerErrorInfo() {
    ZQUtils::doStopEffectMusicLoop();
    unschedule(SCHEDULE_FN(GameLayer::onUpdataDigTreasuerProgress));
    closePickBar();
    ZQAI::getAI()->maskCall_TreasureStep(kStepEnd);
}

// Abandons a running dig without a result. Listener and alert target are removed as well as the
// timer, so that neither a late reply nor an answer to the prompt acts on a dig that is over.
void GameLayer::doForgetDigTreasuer() {
    if (!isTreasuer_) return;
    isTreasuer_ = digReplyArrived_ = digProgressDone_ = false;
    pickTicks_ = 0;
    setTreasuerResult(nullptr);
    GameService::getInstance()->removeListener(this);
    ce::forgetOverlayTarget(this);
    unschedule(SCHEDULE_FN(GameLayer::onUpdataDigTreasuerProgress));
    ZQUtils::doStopEffectMusicLoop();
    closePickBar();
}
