#pragma once
// One place of the dragon arena page: the holder's portrait, name, info and defence
// lines, and the seize and challenge buttons (both at (0, -56) from the node's
// origin, one shown at a time). Empty at first, with only the challenge button.

#include <string>

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

class DragonArenaInfo : public engine::Node {
public:
    ENGINE_CREATE_FUNC(DragonArenaInfo)
    bool init() override;

    virtual ce::CEButton* getSeizeBtn() const { return seizeBtn_; }
    virtual ce::CEButton* getChallengeBtn() const { return challengeBtn_; }
    virtual bool getIsMe() const { return isMe_; }
    virtual void setIsMe(bool isMe) { isMe_ = isMe; }

    void doClearInfo();
    // The place held by `name` (the player's own when `isMe`), with its portrait.
    void setRoleName(engine::SpriteFrame* frame, const std::string& name, bool isMe);
    void setRoleInfo(const std::string& text);
    void setRoleDefnInfo(const std::string& text);

    ce::CELabelTTFStroke* getNameLabel() const { return nameLabel_; }
    ce::CELabelTTFStroke* getInfoLabel() const { return infoLabel_; }
    ce::CELabelTTFStroke* getDefenceLabel() const { return defenceLabel_; }
    engine::Sprite* getPortrait() const { return portrait_; }

private:
    ce::CEButton* seizeBtn_ = nullptr;  // children
    ce::CEButton* challengeBtn_ = nullptr;
    bool isMe_ = false;
    ce::CELabelTTFStroke* nameLabel_ = nullptr;
    ce::CELabelTTFStroke* infoLabel_ = nullptr;
    ce::CELabelTTFStroke* defenceLabel_ = nullptr;
    engine::Sprite* portrait_ = nullptr;
};
