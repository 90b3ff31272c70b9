/*
 * Draws one selectable row in two complete looks and supplies the texts that describe a record in
 * it. The cell builds a separate node with its own check box and labels for each state, so every
 * text is written to both looks, while colours are set per state. The functions at the end work
 * without a cell: they find the record's kind by dynamic casts and return plain strings for the
 * caller to set.
 */
#include "game/view/control/SelectTableViewCell.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/MonsterVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/Sprite.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {
constexpr float kMiddle = 15;
constexpr float kTextSize = 11;
constexpr const char* kFont = "Arial";
constexpr int kCountedPropertyType = 5;
const engine::Rgb kSelectedColour{0, 255, 0};
}  // namespace

bool SelectTableViewCell::init() {
    // The colours go in before makeLook, which reads them when it creates the labels.
    selected_.nameColour = selected_.infoColour = kSelectedColour;
    normal_.nameColour = normal_.infoColour = engine::colors::white;
    engine::Node* normal = makeLook(normal_, "checkbox_001_normal.png");
    engine::Node* selected = makeLook(selected_, "checkbox_001_selected.png");
    if (!initWithNode(normal, selected)) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    return true;
}

// Builds the node of one state and stores its labels in `look`. A missing check box picture is
// only logged, so the row still shows its texts.
engine::Node* SelectTableViewCell::makeLook(Look& look, const char* checkBoxFrame) {
    engine::Node* node = engine::Node::create();
    if (engine::Sprite* box = engine::Sprite::createWithSpriteFrameName(checkBoxFrame)) {
        EngineUtil::addChildToParent(box, node, Point(0, kMiddle), Point(0, 0.5f));
    } else {
        engine::warn("SelectTableViewCell: no frame \"%s\"", checkBoxFrame);
    }
    look.name = GameUtil::createStrokeLabel("", kTextSize, look.nameColour, kFont);
    EngineUtil::addChildToParent(look.name, node, Point(25, kMiddle), Point(0, 0.5f));
    look.info = GameUtil::createStrokeLabel("", kTextSize, look.infoColour, kFont);
    // Anchored by its right edge at x 174, so a longer info text grows to the left, towards the
    // name.
    EngineUtil::addChildToParent(look.info, node, Point(174, kMiddle), Point(1, 0.5f));
    return node;
}

ce::CELabelTTFStroke* SelectTableViewCell::getNameLabel(State state) const { return look(state).name; }

ce::CELabelTTFStroke* SelectTableViewCell::getInfoLabel(State state) const { return look(state).info; }

// Writes both looks, so the text stays the same when the row changes state. The labels exist only
// after init.
void SelectTableViewCell::setNameStr(const std::string& text) {
    for (Look* each : {&selected_, &normal_}) each->name->setString(text);
}

void SelectTableViewCell::setInfoStr(const std::string& text) {
    for (Look* each : {&selected_, &normal_}) each->info->setString(text);
}

// `states` is a bit mask: 3 passes both tests, 1 recolours the selected look alone, and 0 changes
// nothing. The inner assignment records the colour in the look as it is applied.
void SelectTableViewCell::setNameColor(const engine::Rgb& colour, unsigned states) {
    if (states & kSelectedState) selected_.name->setColor(selected_.nameColour = colour);
    if (states & kNormalState) normal_.name->setColor(normal_.nameColour = colour);
}

void SelectTableViewCell::setInfoColor(const engine::Rgb& colour, unsigned states) {
    if (states & kSelectedState) selected_.info->setColor(selected_.infoColour = colour);
    if (states & kNormalState) normal_.info->setColor(normal_.infoColour = colour);
}

namespace st {
namespace inner {

std::string _label1(engine::Object* record) {
    if (auto* owned = dynamic_cast<ActorArticleVO*>(record)) {
        const ArticleVO* definition = owned->getArticle();
        return definition ? definition->getName() : std::string();
    }
    // A mercenary takes its name from its monster record; without one the text is empty.
    if (auto* mercenary = dynamic_cast<ActorMercenaryVO*>(record)) {
        MonsterVO* monster = mercenary->getMonster();
        return monster ? addition::role::getStarName(monster) : std::string();
    }
    return std::string();
}

std::string _label2(engine::Object* record) {
    // Tested ahead of the article case, so that a counted property shows its count and not the
    // tradable text. A property of another type, or without a definition, goes on to the tests
    // below.
    if (auto* property = dynamic_cast<ActorPropertyVO*>(record)) {
        const PropertyVO* definition = property->getProperty();
        if (definition && definition->getType() == kCountedPropertyType) {
            return LOC_FORMAT("VC_SELECT_006", property->getCount());
        }
    }
    if (auto* owned = dynamic_cast<ActorArticleVO*>(record)) {
        const ArticleVO* definition = owned->getArticle();
        // The condition covers the whole `&&`, so an article without a definition gets the same
        // text as one that is not tradable.
        return LOC_TEXT(definition && definition->getTradable() ? "VC_SELECT_002" : "VC_SELECT_003");
    }
    if (auto* mercenary = dynamic_cast<ActorMercenaryVO*>(record)) {
        const MonsterVO* monster = mercenary->getMonster();
        // Level 12 gives "12" followed directly by the localized level word; a mercenary without a
        // monster shows 0.
        return engine::formatString("%d%s", monster ? monster->getLevel() : 0, LOC_TEXT("S_LEVEL").c_str());
    }
    return std::string();
}

}  // namespace inner

std::string label1(engine::Object* record) { return inner::_label1(record); }

std::string label2(engine::Object* record) { return inner::_label2(record); }

}  // namespace st
