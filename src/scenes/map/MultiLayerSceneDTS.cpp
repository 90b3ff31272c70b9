// The timed event map's HUD on the game scene: the players on the map, the battles
// left and the time left of the event's phase, and the exit to the home map.

#include <cstdint>

#include "Models/JsonValue.h"
#include "Models/model/EventJoinResult.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MapInfoVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQPublicCtrl.h"

using engine::Point;

namespace {

constexpr const char* kTimedEventMap = "DTS";
constexpr const char* kEventCode = "BR";
constexpr const char* kFont = "Arial";
constexpr float kHudLabelSize = 10;
constexpr float kExitTitleSize = 12;
constexpr int kHudZ = 3;
// The interval only sets how often the label is refreshed. The remaining time is worked out from
// the clock at each tick, so a late tick makes no lasting error.
constexpr float kCountdownSeconds = 1.0f;
constexpr int kLeaveButton = 1;
const engine::Rgb kGreen(0, 201, 87);
const engine::Rgb kOrange(255, 127, 0);

// Indexes dtsCaptions_ and dtsValues_ alike and also sets the line's height in createDTSView, so a
// new row needs larger arrays and longer loops too.
enum Row { kPlayers = 0, kBattles = 1, kTime = 2 };

// The device clock in seconds, with its fraction.
double nowSeconds() { return engine::Clock::getInstance().nowMilliseconds() / 1000.0; }

// Minutes and seconds, the minutes not wrapped into hours.
std::string minutesAndSeconds(int64_t seconds) {
    // 3725 seconds give "62:05". The width of two pads small numbers with a zero but cuts nothing
    // off, so 100 minutes take three digits.
    return engine::formatString("%02lld:%02lld", static_cast<long long>(seconds / 60),
                                static_cast<long long>(seconds % 60));
}

// A missing frame gives an empty sprite and a warning, so the HUD is still built and the caller
// can place the title without a null check.
engine::Sprite* spriteOfFrame(const char* name) {
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        return engine::Sprite::createWithSpriteFrameName(name);
    }
    engine::warn("MultiLayerScene: no frame \"%s\" for the event map's HUD", name);
    return engine::Sprite::create();
}

}  // namespace

// Without a map record the answer is no, so callers need no check of their own.
bool MultiLayerScene::onTimedEventMap() {
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    return map && map->getSerialCode() == kTimedEventMap;
}

// Has to run before the methods that write the counts and the time, since they use the label
// arrays without a null check. The HUD is laid out from the top right corner of the visible area
// and stays hidden until doSetDTSView shows it.
void MultiLayerScene::createDTSView() {
    const float w = visibleSize_.width, h = visibleSize_.height;
    dtsTitle_ = spriteOfFrame("zq_dataosa_title.png");
    dtsTitle_->setAnchorPoint(Point(0, 0.5f));
    dtsTitle_->setPosition(Point(w - 170, h - 25));
    addChild(dtsTitle_, kHudZ);

    dtsExit_ = ce::CEButton::create(spriteOfFrame("button_001_normal.png"), this,
                                    MENU_FN(MultiLayerScene::doExitDTS), ce::kCEButtonTypeScale);
    if (dtsExit_) {
        dtsExit_->setTitleForState(LOC_TEXT("BTN_117"), ce::kCEItemStateAll);
        // A small button of the HUD: its title in the HUD's size, not one grown to
        // the button's height.
        dtsExit_->setTitleSizeForState(kExitTitleSize, ce::kCEItemStateAll);
        dtsExit_->setAnchorPoint(Point(0, 0.5f));
        dtsExit_->setPosition(Point(w - 70, h - 25));
        addChild(dtsExit_, kHudZ);
    }

    const char* captions[3] = {"M_MULTILAYERSCENE_001", "M_MULTILAYERSCENE_002", "M_MULTILAYERSCENE_003"};
    for (int row = 0; row < 3; ++row) {
        const engine::Rgb& colour = row == kTime ? kOrange : kGreen;
        // The rows stand 15 points apart: players at h - 50, battles at h - 65, time at h - 80.
        const float y = h - 50 - 15 * row;
        dtsCaptions_[row] = GameUtil::createStrokeLabel(LOC_TEXT(captions[row]), kHudLabelSize, colour, kFont);
        dtsValues_[row] = GameUtil::createStrokeLabel("", kHudLabelSize, colour, kFont);
        dtsCaptions_[row]->setPosition(Point(w - 130, y));
        dtsValues_[row]->setPosition(Point(w - 60, y));
        for (ce::CELabelTTFStroke* label : {dtsCaptions_[row], dtsValues_[row]}) {
            label->setAnchorPoint(Point(0, 0.5f));
            addChild(label, kHudZ);
        }
    }
    setDTSViewVisible(false);
}

// Each part is tested by itself, so a button that could not be created does not keep the rest from
// being switched.
void MultiLayerScene::setDTSViewVisible(bool visible) {
    if (dtsTitle_) dtsTitle_->setVisible(visible);
    if (dtsExit_) dtsExit_->setVisible(visible);
    for (int row = 0; row < 3; ++row) {
        if (dtsCaptions_[row]) dtsCaptions_[row]->setVisible(visible);
        if (dtsValues_[row]) dtsValues_[row]->setVisible(visible);
    }
}

// Fills in what the session already knows and shows the HUD at once. The time row follows later,
// when the reply to the "data" command has started the countdown.
void MultiLayerScene::doSetDTSView() {
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    MapInfoVO* map = hub->getMapInfo();
    // A limit of 20 with 5 battles fought shows 15. Without a map record the count is 0, which
    // selects the caption for no battles left.
    doSetDTSMonsterCount(map ? map->getFightLimit() - map->getFightCount() : 0);
    doSetDTSPlayerCount(nullptr);
    setDTSViewVisible(true);
    GameService* service = GameService::getInstance();
    // The listener is registered before the command goes out, so that the reply finds a receiver.
    service->addCurrentListener(this, SERVICE_FN(MultiLayerScene::getDTSDataResult),
                                SERVICE_FN(MultiLayerScene::getDTSDataHander));
    service->eventCommand("data", kEventCode, false);
}

// The argument is not used: the number is read afresh from the hub's list, and a null list shows
// as 0.
void MultiLayerScene::doSetDTSPlayerCount(engine::Object*) {
    engine::Array* players = ZQPublicCtrl::getInstance()->getMapRoleList();
    dtsValues_[kPlayers]->setString(std::to_string(players ? players->count() : 0));
}

void MultiLayerScene::doSetDTSMonsterCount(int count) {
    dtsFightCount_ = count;
    // A negative count, such as a limit of 5 with 6 battles fought, is treated like 0: the caption
    // changes and the number is blanked.
    if (count < 1) {
        dtsCaptions_[kBattles]->setString(LOC_TEXT("M_MULTILAYERSCENE_007"));
        dtsValues_[kBattles]->setString("");
    } else {
        dtsCaptions_[kBattles]->setString(LOC_TEXT("M_MULTILAYERSCENE_006"));
        dtsValues_[kBattles]->setString(std::to_string(count));
    }
}

// A failed status or a reply without readable times leaves both the deadlines and a countdown
// already running as they were.
void MultiLayerScene::getDTSDataResult(engine::Object* reply) {
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) return;
    JsonValue* json = dynamic_cast<JsonValue*>(envelope->getResultData());
    BREventResult* times = json ? BREventResult::createWithJsonValue(json->value) : nullptr;
    if (!times) return;
    const double now = nowSeconds();
    // The reply gives remaining milliseconds, and they are kept as points in time on the device
    // clock. At clock 1000.6 with 90000 ms left the phase ends at 1090.6, stored as 1090.
    dtsPhaseEnds_[0] = static_cast<int64_t>(now + static_cast<double>(times->getTimeRemains() / 1000));
    dtsPhaseEnds_[1] = static_cast<int64_t>(now + static_cast<double>(times->getEventRemains() / 1000));
    // A later reply replaces the running countdown, so that the interval starts anew with the new
    // deadlines.
    unschedule(SCHEDULE_FN(MultiLayerScene::doCheckDTS));
    schedule(SCHEDULE_FN(MultiLayerScene::doCheckDTS), kCountdownSeconds);
}

// Works out both remainders from the stored deadlines rather than counting down. With a deadline
// of 1090 and the clock at 1031.4, 58.6 seconds are left and the label reads "00:58".
void MultiLayerScene::doCheckDTS(float) {
    const double now = nowSeconds();
    const int64_t firstPhaseLeft = static_cast<int64_t>(static_cast<double>(dtsPhaseEnds_[0]) - now);
    const int64_t eventLeft = static_cast<int64_t>(static_cast<double>(dtsPhaseEnds_[1]) - now);
    // While a whole second of the first phase is left only the time row changes. Everything after
    // this block belongs to the second phase.
    if (firstPhaseLeft >= 1) {
        dtsCaptions_[kTime]->setString(LOC_TEXT("M_MULTILAYERSCENE_008"));
        dtsValues_[kTime]->setString(minutesAndSeconds(firstPhaseLeft));
        return;
    }
    // The battles are over: monster groups that wait for no place go.
    if (gameLayer_ && gameLayer_->getMapMonsterArray()) gameLayer_->getMapMonsterArray()->removeAllObjects();
    // Written again at each tick of the second phase, so a battle count set in between lasts only
    // until the next tick.
    dtsCaptions_[kBattles]->setString(LOC_TEXT("M_MULTILAYERSCENE_009"));
    dtsValues_[kBattles]->setString("");
    // The text is fixed here because the remainder turns negative once the deadline has passed.
    // The caption keeps what it last showed.
    if (eventLeft < 1) {
        dtsValues_[kTime]->setString("00:00");
    } else {
        dtsCaptions_[kTime]->setString(LOC_TEXT("M_MULTILAYERSCENE_010"));
        dtsValues_[kTime]->setString(minutesAndSeconds(eventLeft));
    }
}

// Only asks the question; the change of map is left to doExit, which gets the answer as a button
// index.
void MultiLayerScene::doExitDTS(engine::Object*) {
    // A stale tap after the map changed asks nothing.
    if (!onTimedEventMap()) return;
    ce::showAlert(LOC_TEXT("M_MULTILAYERSCENE_011"), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(MultiLayerScene::doExit));
}

void MultiLayerScene::doExit(ce::CEAlertPrompt*, int buttonIndex) {
    // Any other button leaves the player on the event map.
    if (buttonIndex != kLeaveButton) return;
    const std::string home = LeadingActorUtil::getMyMainCityMapId2();
    if (home.empty()) {
        engine::warn("MultiLayerScene: no home map to leave the event map for");
        return;
    }
    ZQPublicCtrl::getInstance()->doChangeMapByMapID(home, -1, -1, false);
}
