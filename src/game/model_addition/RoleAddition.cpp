/*
 * Turns records of characters, monsters, followed players, NPCs and battle fighters into sprite
 * frames and short texts. Functions taking a FigureVO ask figureKind first and then read through
 * playerImage or monsterOf, so a mercenary and a plain monster share one path once the mercenary's
 * monster body is fetched. The lookups themselves belong to GameUtil and EngineUtil; decided here
 * is which name or grade to pass and what stands in when nothing comes back.
 */
#include "game/model_addition/RoleAddition.h"

#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorVO.h"
#include "Models/model/BuddyVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/Profession.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "scenes/battle/RoleVO.h"

using engine::SpriteFrame;

namespace addition {
namespace role {
namespace {

// Battle role types that stand for players.
bool isPlayerRole(int roleType) { return roleType == 1 || roleType == 3; }

bool isPlayer(FigureKind kind) { return kind == FigureKind::kLeadingActor || kind == FigureKind::kOtherPlayer; }

// The picture name of a player; empty for every other figure.
std::string playerImage(FigureVO* figure) {
    // The static_casts check nothing at run time; each is valid only because figureKind has just
    // named the kind.
    switch (figureKind(figure)) {
        case FigureKind::kLeadingActor: return static_cast<LeadingActorVO*>(figure)->getOriginalImage();
        case FigureKind::kOtherPlayer: return static_cast<ActorInfoVO*>(figure)->getImage();
        default: return std::string();
    }
}

// The monster body of a mercenary, or the monster itself; none for players.
MonsterVO* monsterOf(FigureVO* figure) {
    // Null can come from another kind or from getMonster itself, so callers test the result even
    // when they know the kind.
    switch (figureKind(figure)) {
        case FigureKind::kMercenary: return static_cast<ActorMercenaryVO*>(figure)->getMonster();
        case FigureKind::kMonster: return static_cast<MonsterVO*>(figure);
        default: return nullptr;
    }
}

SpriteFrame* orDefaultArticle(SpriteFrame* frame) { return frame ? frame : GameUtil::getDefaultArticleImage(); }

}  // namespace

SpriteFrame* getBigHeader(FigureVO* figure) {
    if (!isPlayer(figureKind(figure))) return nullptr;
    const std::string image = playerImage(figure);
    // An empty name ends here instead of asking for a file called just ".png".
    return image.empty() ? nullptr : EngineUtil::getSpriteFrameInFolder("avator.bundle", image, ".png");
}

SpriteFrame* getFigure(FigureVO* figure) {
    std::string name;
    if (isPlayer(figureKind(figure))) {
        name = playerImage(figure);
    } else if (const MonsterVO* monster = monsterOf(figure)) {
        name = monster->getResource();
    }
    // The name stays empty for a player without a picture name, a mercenary without a monster and
    // other kinds; these skip the lookup and, like a failed lookup, end at the default below.
    SpriteFrame* frame = name.empty() ? nullptr : EngineUtil::getSpriteFrameInFolder("figures.bundle", name, ".png");
    return frame ? frame : GameUtil::getDefaultFigureImage();
}

SpriteFrame* getImage(FigureVO* figure) {
    SpriteFrame* frame = nullptr;
    if (isPlayer(figureKind(figure))) {
        frame = GameUtil::getActorSF(playerImage(figure));
    } else if (const MonsterVO* monster = monsterOf(figure)) {
        // The head uses the monster's image, while getFigure takes its resource: two separate
        // names on the same record.
        frame = GameUtil::getMonsterSF(monster->getImage());
    }
    return orDefaultArticle(frame);
}

SpriteFrame* getBorderImage(FigureVO* figure) {
    if (isPlayer(figureKind(figure))) return GameUtil::getActorBorderSF();
    MonsterVO* monster = monsterOf(figure);
    return monster ? GameUtil::getMonsterBorderSF(monster) : nullptr;
}

std::string getLabel(FigureVO* figure) {
    // The kind is tested before monsterOf, because that would also return a plain monster and so
    // give it a label. A mercenary whose monster is level 12 shows "12".
    if (figureKind(figure) != FigureKind::kMercenary) return std::string();
    const MonsterVO* monster = monsterOf(figure);
    return monster ? std::to_string(monster->getLevel()) : std::string();
}

std::string getName(FigureVO* figure) {
    switch (figureKind(figure)) {
        case FigureKind::kLeadingActor: return static_cast<LeadingActorVO*>(figure)->getName();
        case FigureKind::kOtherPlayer: return static_cast<ActorInfoVO*>(figure)->getName();
        default: {
            MonsterVO* monster = monsterOf(figure);
            return monster ? getStarName(monster) : std::string();
        }
    }
}

std::string getStarName(MonsterVO* monster) {
    return monster ? monster->getName() + GameUtil::getStars(monster->getGrade()) : std::string();
}

std::string getLevelAndProDes(FigureVO* figure) {
    int level = 0;
    std::string profession;
    switch (figureKind(figure)) {
        case FigureKind::kLeadingActor: {
            auto* actor = static_cast<LeadingActorVO*>(figure);
            // A missing level or profession object does not drop the line: it then reads level 0
            // or ends in an empty profession.
            level = actor->getLevel() ? actor->getLevel()->getLevel() : 0;
            profession = actor->getProfession() ? actor->getProfession()->getName() : std::string();
            break;
        }
        case FigureKind::kOtherPlayer: {
            auto* player = static_cast<ActorInfoVO*>(figure);
            level = player->getLevel() ? player->getLevel()->getLevel() : 0;
            profession = GameUtil::getProfessionNameById(player->getProfession());
            break;
        }
        case FigureKind::kMercenary:
        case FigureKind::kMonster: {
            const MonsterVO* monster = monsterOf(figure);
            // Without a monster the line is left out entirely, unlike a player without a level,
            // who shows 0.
            if (!monster) return std::string();
            level = monster->getLevel();
            profession = GameUtil::getFiveElementNameByCode(monster->getFeCode());
            break;
        }
        case FigureKind::kNone:
            return std::string();
    }
    // Level 30 gives "30", the S_LEVEL text directly after it, one space and the name; the space
    // stays even when the name is empty.
    return std::to_string(level) + LOC_TEXT("S_LEVEL") + " " + profession;
}

SpriteFrame* getImage(MercenaryBasicVO* mercenary) {
    // The default covers only a record whose picture is missing; a null record gives no frame at
    // all.
    return mercenary ? orDefaultArticle(GameUtil::getMonsterSF(mercenary->getImage())) : nullptr;
}

SpriteFrame* getBorderImage(MercenaryBasicVO* mercenary) {
    return mercenary ? GameUtil::getBorderSFByGrade(mercenary->getGrade()) : nullptr;
}

std::string getName(MercenaryBasicVO* mercenary) {
    return mercenary ? mercenary->getName() + GameUtil::getStars(mercenary->getGrade()) : std::string();
}

std::string getLabel(MercenaryBasicVO*) { return std::string(); }

// No default is put in here: a null from getActorSF reaches the caller, as in the overloads for
// followed players, NPCs and fighters below.
SpriteFrame* getImage(ActorVO* player) { return player ? GameUtil::getActorSF(player->getImage()) : nullptr; }

SpriteFrame* getImage(BuddyVO* buddy) { return buddy ? GameUtil::getActorSF(buddy->getBuddyImage()) : nullptr; }

SpriteFrame* getBorderImage(ActorVO*) { return GameUtil::getActorBorderSF(); }

SpriteFrame* getBorderImage(BuddyVO*) { return GameUtil::getActorBorderSF(); }

SpriteFrame* getImage(NPCVO* npc) { return npc ? GameUtil::getNPCSF(npc->getImage()) : nullptr; }

SpriteFrame* getImage(RoleVO* fighter) {
    if (!fighter) return nullptr;
    return isPlayerRole(fighter->getRoleType()) ? GameUtil::getActorSF(fighter->getImage())
                                                : GameUtil::getMonsterSF(fighter->getImage());
}

SpriteFrame* getBorderImage(RoleVO* fighter) {
    if (!fighter) return nullptr;
    // Uses the same test as the picture, so the two agree: role type 2 gets a monster picture and
    // the border of its grade, while the grade of types 1 and 3 is ignored.
    return isPlayerRole(fighter->getRoleType()) ? GameUtil::getActorBorderSF()
                                                : GameUtil::getBorderSFByGrade(fighter->getGrade());
}

}  // namespace role
}  // namespace addition
