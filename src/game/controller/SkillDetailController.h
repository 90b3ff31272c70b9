#pragma once
// The skill detail page: describes one skill and carries the two actions on the
// player's own skill slots, learning or raising a level ("learnSkill") and putting
// a slot into or out of the fight set ("onFightSkill"). Where it was opened from is
// its status: 0 a tile of the on-fight panel (the page on the right), 1 a row of the
// standby list (on the left), 2 only a description, without buttons.
//
// Refusals that the client can judge (the default skill, full slots, the top level,
// the player's level and money) are shown without a request. After a success the
// slot lists of the skills screen are updated in place and both pages repainted;
// a put-on or take-off, and a learning that changed the fight set, close the page.
// GL thread only.

#include <string>

#include "game/controller/ScreenController.h"
#include "game/view/SkillDetailView.h"

namespace engine {
class Object;
}
class ActorSkillVO;
class CEEvent;

class SkillDetailController : public ScreenController<SkillDetailController, SkillDetailView> {
public:
    enum DetailStatus { kFromFightSet = 0, kFromStandby = 1, kDescriptionOnly = 2 };

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    virtual int getDetailStatus() const { return detailStatus_; }
    // A new status repaints the page.
    virtual void setDetailStatus(int status);
    virtual engine::Object* getSkillData() const { return skillData_.get(); }
    // Keeps an ActorSkillVO, SkillVO or Skill (anything else counts as none); new
    // data repaints the page.
    virtual void setSkillData(engine::Object* data);

    void refreshView();
    void onLeftButtonTouched(engine::Object* sender);
    void onRightButtonTouched(engine::Object* sender);
    void onFightSkill(int actorSkillId, bool onFight);
    void learnSkill(const std::string& code, int level);
    void getOnFightSkillResult(engine::Object* reply);
    void getLearnSkillResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* fault);

private:
    void _palyOnFightSkillChangeEffect();
    void _palyLearnSkillChangeEffect(ActorSkillVO* old);

    int detailStatus_ = kFromFightSet;
    KeptRecord<engine::Object> skillData_;
};
