// The map layer's hooks for auto-play, the guide and the story: walks that report
// their end to auto-play, the finders of exits, monster groups, articles and hot
// cells, the guide's cell rectangle, and the story's scripted cut scene.

#include <vector>

#include "Models/model/MapInfoVO.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/event/NotificationCenter.h"
#include "engine/sprite/Sprite.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MapLinkSprite.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/StaggeredGrid.h"
#include "session/ZQAI.h"

using engine::Point;

namespace {

// auto-play's fight walk waits this long before it sets off.
constexpr float kFightMoveDelay = 0.1f;
// The guide's rectangle around a cell's point.
constexpr float kMaskCellSide = 30.0f;
// The story's cut scene: its cells and its seconds.
constexpr int kStoryWayColumn = 16, kStoryWayRow = 16;
constexpr int kStoryEndColumn = 20, kStoryEndRow = 36;
constexpr float kStoryScrollSeconds = 1.5f;
constexpr float kStoryNpcSeconds = 1.0f;
constexpr float kStoryBackSeconds = 2.0f;
constexpr const char* kStoryCall = "NANJIXIANWEN_CALL";

int cellColumn(const Point& cell) { return StaggeredGrid::integerPart(cell.x); }
int cellRow(const Point& cell) { return StaggeredGrid::integerPart(cell.y); }

}  // namespace

// ---- walks

void GameLayer::ai_doMoveToPoint(MapLinkVO* link) {
    if (link) onTouchMapLink(link);
}

void GameLayer::ai_doFightMove(const Point& cell) {
    aiTargetCell_ = cell;
    // A newer target replaces the one still waiting.
    unschedule(SCHEDULE_FN(GameLayer::ai_doFightMoveStep));
    scheduleOnce(SCHEDULE_FN(GameLayer::ai_doFightMoveStep), kFightMoveDelay);
}

void GameLayer::ai_doFightMoveStep(float) {
    unschedule(SCHEDULE_FN(GameLayer::ai_doFightMoveStep));
    walkForAutoPlay(aiTargetCell_, false);
}

void GameLayer::ai_doPositionByPoint(const Point& cell) { walkForAutoPlay(cell, true); }

void GameLayer::walkForAutoPlay(const Point& cell, bool keepLinkCell) {
    const int target = cellNumber(cellColumn(cell), cellRow(cell));
    currentCellNumber_ = cellNumber(cellColumn(startCell_), cellRow(startCell_));
    if (currentCellNumber_ == target) {
        ZQAI::getAI()->aiCallBack_RoleMoveEnd();
        return;
    }
    if (keepLinkCell) linkCellNumber_ = target;
    // Without a path doFindPathToPoint reports the end at once.
    doFindPathToPoint(0, 0, cell, 0);
}

// ---- finders

Point GameLayer::ai_doGetHotPointByRandom() {
    // Drawn among the cells other than the actor's, so that a map whose only hot
    // cell is the actor's answers none instead of drawing for ever.
    std::vector<Point> others;
    for (const Point& cell : hotCells_) {
        if (cellColumn(cell) != cellColumn(startCell_) || cellRow(cell) != cellRow(startCell_)) {
            others.push_back(cell);
        }
    }
    size_t index = 0;
    if (!engine::Random::pickIndex(others.size(), index)) return Point(-1, -1);
    return others[index];
}

engine::Array* GameLayer::ai_doGetMapArticles(int articleId) {
    pickState_ = 0;
    engine::Array* found = engine::Array::create();
    for (engine::Object* node : *bulidList_.get()) {
        MapNpcSprite* sprite = dynamic_cast<MapNpcSprite*>(node);
        if (!sprite || sprite->getItemType() != FDPixelSprite::kArticle || sprite->getMapItemID() != articleId) {
            continue;
        }
        if (MapArticleVO* article = dynamic_cast<MapArticleVO*>(sprite->getMapNpcData())) found->addObject(article);
    }
    return found;
}

MapLinkVO* GameLayer::ai_doFindLinkByBli_MapID(const std::string& baseMapId) {
    // The exits in the order they were made; the dictionary holds the one that
    // stands on each cell.
    for (engine::Object* node : *bulidList_.get()) {
        MapLinkSprite* exit = dynamic_cast<MapLinkSprite*>(node);
        MapLinkVO* link = exit ? exit->getMapLinkData() : nullptr;
        if (!link || exitAt(link->getSourceX(), link->getSourceY()) != exit) {
            continue;
        }
        MapInfoVO* target = link->getTargetMapInfo();
        if (target && target->getBaseMapId() == baseMapId) return link;
    }
    return nullptr;
}

bool GameLayer::ai_doFindLinkSprite(int column, int row) {
    MapLinkSprite* exit = exitAt(column, row);
    return exit && exit->isVisible();
}

MapMonsterVO* GameLayer::ai_doFindMonsterById(int groupId) {
    MapNpcSprite* sprite = dynamic_cast<MapNpcSprite*>(getChildByTag(-groupId));
    return sprite ? dynamic_cast<MapMonsterVO*>(sprite->getMapNpcData()) : nullptr;
}

MapMonsterVO* GameLayer::ai_doFindMonster() {
    for (engine::Object* node : *bulidList_.get()) {
        MapNpcSprite* sprite = dynamic_cast<MapNpcSprite*>(node);
        if (sprite && sprite->getItemType() == FDPixelSprite::kMonster && sprite->isVisible()) {
            return dynamic_cast<MapMonsterVO*>(sprite->getMapNpcData());
        }
    }
    return nullptr;
}

MapLinkVO* GameLayer::ai_doFindMapLink() {
    for (engine::Object* node : *bulidList_.get()) {
        MapLinkSprite* exit = dynamic_cast<MapLinkSprite*>(node);
        if (exit && exit->getMapLinkData()) return exit->getMapLinkData();
    }
    return nullptr;
}

// ---- the guide's rectangle

engine::Rect GameLayer::mask_doGetPositionByPoint(const Point& cell) {
    const Point pixel = getPixelPoint(cellColumn(cell), cellRow(cell));
    clickMarker_->setPosition(pixel);
    clickMarker_->setVisible(true);
    const Point world = convertToWorldSpace(pixel);
    return engine::Rect(world.x - kMaskCellSide * 0.5f, world.y - kMaskCellSide * 0.5f, kMaskCellSide, kMaskCellSide);
}

// ---- the story's cut scene

Point GameLayer::ZQCG_doGetMapPositionByPoint(const Point& cell) {
    const Point pixel = getPixelPoint(cellColumn(cell), cellRow(cell));
    const float px = static_cast<float>(StaggeredGrid::integerPart(pixel.x));
    const float py = static_cast<float>(StaggeredGrid::integerPart(pixel.y));
    Point wanted(visibleSize_.width * 0.5f - px, visibleSize_.height * 0.5f - py);
    const Point current = getPosition();
    auto bounded = [](float value, float now, int minimum) {
        if (value > 0) return now;
        if (value < minimum) return static_cast<float>(minimum);
        return value;
    };
    return Point(static_cast<float>(StaggeredGrid::integerPart(bounded(wanted.x, current.x, minX_))),
                 static_cast<float>(StaggeredGrid::integerPart(bounded(wanted.y, current.y, minY_))));
}

void GameLayer::ZQCG_doMoveMapToPoint(const Point& cell) {
    runAction(engine::Sequence::create(engine::MoveTo::create(kStoryScrollSeconds, ZQCG_doGetMapPositionByPoint(cell)),
                                       engine::CallFunc::create(this, CALL_FN(GameLayer::ZQCG_doMoveNpcOn))));
}

namespace {

// Above a cell by half the figure's height, lowered by 8 points.
Point aboveCell(GameLayer* layer, engine::Node* figure, int column, int row) {
    return layer->getPixelPoint(column, row) + Point(0, figure->getContentSize().height * 0.5f - 8.0f);
}

}  // namespace

void GameLayer::ZQCG_doMoveNpcOn() {
    MapNpcSprite* npc = getZQCG_NPC();
    // The story dialog waits for the call with its touches swallowed: without the
    // NPC the scene ends here, and still calls.
    if (!npc) {
        ZQCG_doPostCall();
        return;
    }
    npc->runAction(engine::Sequence::create(
        engine::MoveTo::create(kStoryNpcSeconds, aboveCell(this, npc, kStoryWayColumn, kStoryWayRow)),
        engine::CallFunc::create(this, CALL_FN(GameLayer::ZQCG_doMoveBack))));
}

void GameLayer::ZQCG_doMoveBack() {
    if (MapNpcSprite* npc = getZQCG_NPC()) {
        npc->runAction(engine::MoveTo::create(kStoryBackSeconds, aboveCell(this, npc, kStoryEndColumn, kStoryEndRow)));
    }
    runAction(engine::Sequence::create(engine::MoveTo::create(kStoryBackSeconds, ZQCG_doGetMapPositionByPoint(startCell_)),
                                       engine::CallFunc::create(this, CALL_FN(GameLayer::ZQCG_doPostCall))));
}

void GameLayer::ZQCG_doPostCall() { engine::NotificationCenter::getInstance()->postNotification(kStoryCall); }
