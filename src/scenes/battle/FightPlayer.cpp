#include "scenes/battle/FightPlayer.h"

#include "database/BDSfx.h"
#include "engine/base/Create.h"
#include "engine/base/StringFormat.h"
#include "scenes/battle/RoleVO.h"
#include "utils/ZQUtils.h"

namespace {

// The standby animation's row of the figure's sheet.
constexpr int kStandbyAction = 1;
constexpr const char* kDefaultFigure = "defaultRole.png";
// How a figure that lies dead shows until it has its death animation.
constexpr uint8_t kDeadOpacity = 110;

}  // namespace

FightPlayer* FightPlayer::create() {
    FightPlayer* fighter = new FightPlayer();
    return engine::autoreleased(fighter, fighter->init());
}

FightPlayer::~FightPlayer() {
    engine::safeRelease(battleRole_);
    engine::safeRelease(pendingSfx_);
}

void FightPlayer::setBattleRole(RoleVO* role) { engine::assignRetained(battleRole_, role); }

void FightPlayer::doCreatFightPlayer(const std::string& sheet, const std::string& facing, int figureKind,
                                     engine::Node*, int side) {
    sheet_ = sheet;
    facing_ = facing;
    figureKind_ = figureKind;
    side_ = side;
    if (figure_) figure_->removeFromParent();
    engine::SpriteFrame* frame =
        ZQUtils::getDisplayFrameByName(engine::formatString("%s_%s_%d_%d.png", sheet.c_str(), facing.c_str(),
                                                            kStandbyAction, 0));
    srcExists_ = frame != nullptr;
    if (!frame) frame = ZQUtils::getDisplayFrameByName(kDefaultFigure);
    figure_ = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
    const engine::Size size = figure_->getContentSize();
    setContentSize(size);
    figure_->setAnchorPoint(engine::Point(0.5f, 0));
    figure_->setPosition(size.width / 2, 0);
    addChild(figure_, 1);
}

void FightPlayer::doSetPlayerPosition(int x, int y) {
    mapx_ = prvMapx_ = x;
    mapy_ = prvMapy_ = y;
}

void FightPlayer::doPlayStandbyAction() {
    dead_ = false;
    if (figure_) figure_->setOpacity(255);
}

void FightPlayer::doPlayDeathAction() {
    dead_ = true;
    if (figure_) figure_->setOpacity(kDeadOpacity);
}

void FightPlayer::doSetSFX(BDSfx* sfx, const std::string& direction, int mirror) {
    engine::assignRetained(pendingSfx_, sfx);
    sfxDirect_ = direction;
    sfxMirror_ = mirror;
}

void FightPlayer::describe(engine::DumpFields& fields) const {
    Sprite::describe(fields);
    fields.addPoint("cell", engine::Point(static_cast<float>(mapx_), static_cast<float>(mapy_)));
    fields.addInt("side", side_);
    if (dead_) fields.addFlag("dead");
}
