#pragma once
// One mercenary card of the inn's row and of the multi-draw result: the front (the
// mercenary's tile, name and stars) over the back. A static card shows its face
// as soon as it is filled; a flip card turns over about its vertical axis after
// its delay: the back turns away in half a second, the sound plays, then the
// front (mirrored, so that it reads right once turned) turns in. The creator sets
// the kind right after create, before the card is shown.

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

class GridTileItem;
namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Sprite;
}

enum EMeryCardType : int {
    kMeryCardStatic = 0,
    kMeryCardFlip = 1,
};

class MercenaryCard : public engine::Node {
public:
    // Each half of a flip.
    static constexpr float kHalfTurnSeconds = 0.5f;

    ENGINE_CREATE_FUNC(MercenaryCard)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual ce::CELabelTTFStroke* getMercenaryName() const { return mercenaryName_; }
    virtual ce::CELabelTTFStroke* getMercenaryLevel() const { return mercenaryLevel_; }
    virtual GridTileItem* getMercenaryGTI() const { return mercenaryGTI_; }
    virtual EMeryCardType getCardType() const { return cardType_; }
    virtual void setCardType(EMeryCardType type) { cardType_ = type; }

    // Shows the face: a static card at once, a flip card by a flip after `delay`
    // seconds.
    void playCardAnimate(float delay);
    // The two steps at the middle of a flip.
    void playFlipMusic();
    void callFunc();

    engine::Sprite* getFrontSprite() const { return front_; }
    engine::Sprite* getBackSprite() const { return back_; }

private:
    // Face down again, every action of the card stopped.
    void _reset();
    void _showCardFront(bool front);

    ce::CELabelTTFStroke* mercenaryName_ = nullptr;   // children of the front
    ce::CELabelTTFStroke* mercenaryLevel_ = nullptr;
    GridTileItem* mercenaryGTI_ = nullptr;
    EMeryCardType cardType_ = kMeryCardStatic;
    engine::Sprite* front_ = nullptr;  // children
    engine::Sprite* back_ = nullptr;
};
