/*
 * Builds the offer panel, finds which pop-up a finished touch belongs to, and uses that pop-up's
 * item. A touch is claimed on visibility alone; its position counts only when it ends, when the
 * siblings are searched from the top one down. Touches and the button both lead to onTouched,
 * which reads the item from the user object, acts by its article type and then removes the pop-up.
 * The removal happens even when there was nothing to use.
 */
#include "game/view/control/UseableArticleTips.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEParticle/CEParticleSystemQuad.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/StringFormat.h"
#include "engine/event/Touch.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/MainUIController.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/ArticleUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "session/ZQAI.h"

using engine::Point;

namespace {
const engine::Size kSize{74, 82};
const char* const kBackgroundFrame = "bg_rect_008.png";
const char* const kStarEffect = "particleplist/star_effect.plist";
// The inventory's pack, where the auto-play step opens an offered property.
const int kPropertyPack = 3;
}  // namespace

bool UseableArticleTips::init() {
    if (!CELayer::init()) return false;
    setContentSize(kSize);
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame)) {
        EngineUtil::addChildToParent(background, this, Point(0, 0));
    }
    item_ = control_parts::addTile(this, Point(37, 52), control_parts::kCentre);
    item_->setTouchEnabled(false);
    button_ = ce::createShortBtnWithString(LOC_TEXT("BTN_071"));
    if (button_) {
        button_->setTarget(this, MENU_FN(UseableArticleTips::onButtonTouched));
        EngineUtil::addChildToParent(button_, this, Point(37, 21), control_parts::kCentre);
    }
    if (ce::CEParticleSystemQuad* stars = ce::CEParticleSystemQuad::create(kStarEffect)) {
        // The variance reaches to both sides of the centre, 37 points across and 41 up and down,
        // so the stars arise over the whole 74 x 82 panel.
        stars->setPosVar(Point(kSize.width / 2, kSize.height / 2));
        stars->setPositionType(engine::ParticleSystem::kPositionTypeGrouped);
        EngineUtil::addChildToParentCenter(stars, this);
    }
    setTouchMode(kTouchesOneByOne);
    // Must follow the making of the button: the override hands the priority on to it, and skips it
    // while button_ is still null.
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void UseableArticleTips::setTouchPriority(int priority) {
    CELayer::setTouchPriority(priority);
    if (button_) button_->setTouchPriority(priority);
}

bool UseableArticleTips::isShown() const {
    // A node's own flag says nothing about its ancestors, so the walk goes up to the root; one
    // hidden ancestor is enough to let touches pass.
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool UseableArticleTips::ccTouchBegan(engine::Touch*, engine::Event*) { return isShown(); }

bool UseableArticleTips::holds(const engine::Touch* touch) const {
    // The touch is converted into the pop-up's own space, so the rectangle starts at (0, 0)
    // wherever the panel stands: a local x of 80 lies outside the width of 74.
    return isShown() && engine::Rect(Point(), getContentSize()).containsPoint(convertTouchToNodeSpace(touch));
}

UseableArticleTips* UseableArticleTips::tipUnder(const engine::Touch* touch) {
    engine::Node* parent = getParent();
    if (!parent) return holds(touch) ? this : nullptr;
    // Children are kept in drawing order: the last one is drawn on top.
    engine::Array* siblings = parent->getChildren();
    for (auto it = siblings->rbegin(); it != siblings->rend(); ++it) {
        // Siblings of other classes give null here and are passed over, so one drawn above a
        // pop-up does not hide it from the search.
        auto* tip = dynamic_cast<UseableArticleTips*>(*it);
        if (tip && tip->holds(touch)) return tip;
    }
    return nullptr;
}

void UseableArticleTips::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // The pop-up used may be another than the one that received the touch: if two overlap and the
    // lower one claimed it, the upper one's item is still used.
    if (UseableArticleTips* touched = tipUnder(touch)) touched->onTouched();
}

void UseableArticleTips::onButtonTouched(engine::Object*) { onTouched(); }

void UseableArticleTips::onTouched() {
    // The main screen lets this pop-up go below.
    retain();
    // A missing user object, or one of another class, gives null; both branches are then skipped
    // and the pop-up just goes away.
    auto* item = dynamic_cast<ActorArticleVO*>(getUserObject());
    const ArticleVO* definition = item ? item->getArticle() : nullptr;
    if (definition && definition->getArticleType() == ArticleUtil::kEquipmentType) {
        if (auto* equipment = dynamic_cast<ActorEquipmentVO*>(item)) {
            ViewManager* screens = ViewManager::getInstance();
            if (RoleInfoController* roleInfo = screens->getRoleInfoController()) {
                // Set before the mounting starts, so that the flag is already on while the
                // equipment is being put on.
                roleInfo->setShowEquipmentMountedTips(true);
            }
            GameUtil::checkAndMountEquipment(equipment, LeadingActorUtil::getLeadingActor());
        }
    } else if (definition && definition->getArticleType() == ArticleUtil::kPropertyType) {
        // An article with id 1205 gives the step "pack:3,1205".
        ZQAI::getAI()->ai_doStartByCode(engine::formatString("pack:%d,%d", kPropertyPack, definition->getId()));
    }
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) {
        main->removeUseableTips(this);
    } else {
        removeFromParentAndCleanup(true);
    }
    ZQAI::getAI()->maskCall_GameMapLoad();
    // Balances the retain at the top and must stay last: it may destroy this object, so no member
    // may be touched after it.
    release();
}
