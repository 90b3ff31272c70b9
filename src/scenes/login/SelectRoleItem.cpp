/*
 * Builds and drives the two pieces of the role list: a slot with buttons and texts, and a figure
 * animated on its stand. Each piece is made by its ZQCreate, which runs ZQInit. A slot is then
 * filled by setDisplayInfo, which writes into labels that ZQInit made, and a tap on it goes
 * through pButtonCallBack to the delegate with the slot's index. A tile runs by itself: the end of
 * its entrance schedules updateFrame, onExit stops it, and the portrait and frame counter it holds
 * pick the next frame name.
 */
#include "scenes/login/SelectRoleItem.h"

#include <cstdlib>

#include "Models/model/MSPlayerVO.h"
#include "Models/model/MSServerVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Dictionary.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/Texture.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/login/RolePages.h"
#include "utils/ZQUtils.h"

using engine::Point;
using namespace role_pages;

namespace {

constexpr int kPortraits = 6;
const engine::Rgb kWhite(255, 255, 255);
const engine::Rgb kLevelTint(200, 250, 250);
const engine::Rgb kServerTint(255, 190, 110);

// Portrait 3 and frame 5 give "zqcs_role3_5.png"; frames count from 0.
std::string figureFrame(int portrait, int frame) {
    return engine::formatString("zqcs_role%d_%d.png", portrait, frame);
}

ce::CELabelTTFStroke* slotLabel(float size, const engine::Rgb& colour) {
    return GameUtil::createStrokeLabel("", size, colour, kFont);
}

// A role without properties yields profession 0 instead of a null dereference.
int professionOf(MSPlayerVO* role) {
    engine::Dictionary* property = role->getProperty();
    return property ? property->valueForKey("profession")->intValue() : 0;
}

}  // namespace

// The whole text has to be a number: "3" gives 3, while "3a" leaves *end at 'a' and gives 1. An
// empty text leaves end at its start and also gives 1. Numbers out of range, such as "7", fall
// back to 1 too, and so does one too long for a long, since strtol then returns its limit.
int portraitOfImage(const std::string& image) {
    char* end = nullptr;
    const long portrait = std::strtol(image.c_str(), &end, 10);
    const bool number = end != image.c_str() && *end == '\0';
    return number && portrait >= 1 && portrait <= kPortraits ? static_cast<int>(portrait) : 1;
}

// ---- SelectRoleItem

SelectRoleItem* SelectRoleItem::ZQCreate(const engine::Size& size, int portrait) {
    SelectRoleItem* item = new SelectRoleItem();
    return engine::autoreleased(item, item->ZQInit(size, portrait));
}

bool SelectRoleItem::ZQInit(const engine::Size& size, int portrait) {
    if (!Node::init()) return false;
    portrait_ = portrait;
    setContentSize(size);
    backgroundButton_ = choiceButton("role_bg_2.png", "", this, MENU_FN(SelectRoleItem::pButtonCallBack),
                                     "role_bg_3.png", "role_bg_3.png");
    place(this, backgroundButton_, Point(85, 25));
    headerButton_ = choiceButton("role_header_bg.png", "", this, MENU_FN(SelectRoleItem::pButtonCallBack), "");
    place(this, headerButton_, Point(30, 25));
    // An empty slot still gets a sprite, built from "Hrole1.png" and then hidden by the visibility
    // line below. A portrait of -1 is therefore hidden, while 0 shows portrait 1.
    portraitSprite_ = frameSprite(engine::formatString("Hrole%d.png", portrait < 1 ? 1 : portrait));
    place(this, portraitSprite_, Point(30, 25));
    if (portraitSprite_) portraitSprite_->setVisible(portrait >= 0);

    // The labels start empty; setDisplayInfo supplies their texts. They share the left edge x = 56
    // and are anchored at their left middle, so longer texts grow to the right.
    nameLabel_ = slotLabel(14, kWhite);
    levelLabel_ = slotLabel(10, kLevelTint);
    serverLabel_ = slotLabel(10, kServerTint);
    place(this, nameLabel_, Point(56, 36), Point(0, 0.5f));
    place(this, levelLabel_, Point(56, 22), Point(0, 0.5f));
    place(this, serverLabel_, Point(56, 9), Point(0, 0.5f));
    return true;
}

void SelectRoleItem::setItemSelect(bool select) {
    // The parameter reads the other way round from the name: true puts the button in its normal
    // state, false in its selected state.
    if (backgroundButton_) backgroundButton_->setDisplayState(select ? ce::kCEItemStateNormal : ce::kCEItemStateSelected);
}

void SelectRoleItem::setDisplayInfo(bool notSelected, MSPlayerVO* role) {
    setItemSelect(notSelected);
    // The level label doubles as the empty slot's text, so it stays visible in both cases while
    // the name and server labels are hidden without a role.
    levelLabel_->setVisible(true);
    nameLabel_->setVisible(role != nullptr);
    serverLabel_->setVisible(role != nullptr);
    if (!role) {
        levelLabel_->setString(LOC_TEXT("SELECTROLEITEM_BIN_001"));
        return;
    }
    nameLabel_->setString(role->getName());
    // A level 12 role reads "12", the level text, two spaces and the profession's name.
    levelLabel_->setString(engine::formatString("%d%s  %s", role->getLevel(), LOC_TEXT("S_LEVEL").c_str(),
                                                GameUtil::getProfessionNameById(professionOf(role)).c_str()));
    // A role may have no server; the angle brackets then stay empty.
    MSServerVO* server = role->getServer();
    serverLabel_->setString(engine::formatString("%s <%s>", LOC_TEXT("L_HELLOVIEWSCENE_004").c_str(),
                                                 server ? server->getName().c_str() : ""));
}

// Both buttons of the slot end here, so background and header act alike. An index never set goes
// out as -1, which the delegate has to expect.
void SelectRoleItem::pButtonCallBack(engine::Object*) {
    if (delegate_) delegate_->delegate_doSetSelectItem(selectIndex_);
}

// ---- SelectRoleTile

SelectRoleTile* SelectRoleTile::ZQCreate(const engine::Size& size, int portrait) {
    SelectRoleTile* tile = new SelectRoleTile();
    return engine::autoreleased(tile, tile->ZQInit(size, portrait));
}

bool SelectRoleTile::ZQInit(const engine::Size& size, int portrait) {
    if (!Node::init()) return false;
    setContentSize(size);
    // Unlike SelectRoleItem, the tile stores the corrected portrait: -1 and 0 both become 1.
    portrait_ = portrait < 1 ? 1 : portrait;
    frameCounter_ = 0;
    engine::Sprite* stand = frameSprite("bgt.png");
    place(this, stand, Point(size.width / 2, 0), Point(0.5f, 0));
    if (stand && stand->getTexture()) stand->getTexture()->setAntiAliasTexParameters();
    // An empty slot ends here with its stand alone. figure_ stays null, which updateFrame checks
    // before it changes a frame.
    if (portrait < 0) return true;
    const float standHeight = stand ? stand->getContentSize().height : 0;
    figure_ = frameSprite(figureFrame(portrait_, 0));
    // The figure's bottom edge sits ten points below the stand's middle: a stand 60 high puts it
    // at y = 20.
    place(this, figure_, Point(size.width / 2, standHeight / 2 - 10), Point(0.5f, 0));
    if (figure_ && figure_->getTexture()) figure_->getTexture()->setAntiAliasTexParameters();
    return true;
}

// The number is taken unchecked, so the caller keeps it within 1 to 6. The counter runs on, so the
// new portrait enters the cycle at the frame that is due.
void SelectRoleTile::setDisplayFrameByIndex(int portrait) { portrait_ = portrait; }

void SelectRoleTile::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    schedule(SCHEDULE_FN(SelectRoleTile::updateFrame), kFrameSeconds);
}

void SelectRoleTile::updateFrame(float) {
    if (figure_) {
        // When a frame is not found the figure keeps its last picture and the counter still moves
        // on, so one absent frame doesn't stop the cycle.
        if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByName(figureFrame(portrait_, frameCounter_))) {
            figure_->setDisplayFrame(frame);
        }
    }
    // Counts 0 to 7 and then back to 0, so one round takes 0.8 s.
    frameCounter_ = frameCounter_ >= kStandbyFrames - 1 ? 0 : frameCounter_ + 1;
}

void SelectRoleTile::onExit() {
    unschedule(SCHEDULE_FN(SelectRoleTile::updateFrame));
    Node::onExit();
}
