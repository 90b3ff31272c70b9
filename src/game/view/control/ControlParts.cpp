#include "game/view/control/ControlParts.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"

namespace control_parts {

ce::CELabelTTFStroke* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Rgb& colour,
                               const engine::Point& position, const engine::Point& anchor) {
    ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(text, size, colour, kFont);
    EngineUtil::addChildToParent(label, parent, position, anchor);
    return label;
}

RTLabel* addRichLabel(engine::Node* parent, const engine::Point& position, const engine::Point& anchor) {
    RTLabel* label = RTLabel::create("");
    if (label) EngineUtil::addChildToParent(label, parent, position, anchor);
    return label;
}

GridTileItem* addTile(engine::Node* parent, const engine::Point& position, const engine::Point& anchor) {
    GridTileItem* tile = GridTileItem::create();
    EngineUtil::addChildToParent(tile, parent, position, anchor);
    return tile;
}

}  // namespace control_parts
