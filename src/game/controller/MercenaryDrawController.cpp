/*
 * Paints the single-draw page from the result its base class holds: picture and border, name, five
 * element, attributes and skills, then the draw's name through showDrawRecord. The base calls
 * refreshView on entry and whenever a different result is set, so the painting has to tolerate a
 * missing result and a view that is not running.
 */
#include "game/controller/MercenaryDrawController.h"

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RIControl.h"
#include "platform/GameLocalize.h"

bool MercenaryDrawController::init() {
    return MercenaryDrawResultPage::init() && wireButtons(&MercenaryInnController::onDrawButtonTouched);
}

void MercenaryDrawController::refreshView() {
    MercenaryDrawView* view = getView();
    InnMercenaryDrawResult* result = getMercenaryDrawResult();
    ActorMercenaryVO* mercenary = result ? result->getMercenary() : nullptr;
    if (!view || !view->isRunning() || !mercenary) return;
    view->getGtItem()->setContentImage(addition::role::getImage(mercenary));
    view->getGtItem()->setBorderImage(addition::role::getBorderImage(mercenary));
    view->getNameLabel()->setString(addition::role::getName(mercenary));
    // The monster may be absent. The element line is still written, with an empty code and attack
    // type 0, so that it does not keep the text and colour of the mercenary shown before.
    MonsterVO* monster = mercenary->getMonster();
    view->getProLabel()->setString(LOC_TEXT("VC_MERCENARYDRAW_001") +
                                   GameUtil::getFiveElementNameByCode(monster ? monster->getFeCode() : ""));
    view->getProLabel()->setColor(GameUtil::getProfessionColor(monster ? monster->getAttackType() : 0));
    if (RIControl* attributes = view->getRIControl()) attributes->refreshByFigure(mercenary);
    if (OnFightSkillsControl* skills = view->getOnFightSkillsControl()) skills->setControlWithData(mercenary);
    showDrawRecord(result->getRecord());
}
