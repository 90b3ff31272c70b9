#pragma once
// A row of the notice board: the event's picture at its own size, from the row's
// bottom-left corner.

#include "engine/scroll/TableView.h"

namespace engine {
class Sprite;
}

class OnlineEventViewCell : public engine::TableViewCell {
public:
    ENGINE_CREATE_FUNC(OnlineEventViewCell)
    bool init() override;

    virtual engine::Sprite* getEventSprite() const { return eventSprite_; }

private:
    engine::Sprite* eventSprite_ = nullptr;  // a child
};
