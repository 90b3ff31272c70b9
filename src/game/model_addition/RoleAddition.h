#pragma once
// How tiles, panels and lists show figures and the people around the player: head
// pictures, full figures, borders, names with stars, the corner label and the
// level-and-profession line. Figures are told apart as in FigureAddition.h (leading
// actor and other player, both "players"; mercenary; monster); a player's picture
// name is the leading actor's original image or the other player's image, a
// mercenary shows the monster body of its definition.
//
// Picture names come from the servers and stay inside their folders: a name that
// would leave one is refused (logged) and shows what a missing picture shows.
// Stateless; GL thread only.

#include <string>

class ActorVO;
class BuddyVO;
class FigureVO;
class MercenaryBasicVO;
class MonsterVO;
class NPCVO;
class RoleVO;
namespace engine {
class SpriteFrame;
}

namespace addition {
namespace role {

// Players only: "avator.bundle/<picture name>.png"; none for another kind, an empty
// name or a missing picture.
engine::SpriteFrame* getBigHeader(FigureVO* figure);
// "figures.bundle/<name>.png", the name being a player's picture name or the
// monster's resource; the default figure picture when that gives none.
engine::SpriteFrame* getFigure(FigureVO* figure);
// The head picture: a player's actor picture, a mercenary's or monster's monster
// picture; the default item picture when that gives none.
engine::SpriteFrame* getImage(FigureVO* figure);
// The actor border for players, the monster's grade border for mercenaries and
// monsters; none for another kind.
engine::SpriteFrame* getBorderImage(FigureVO* figure);
// A mercenary's monster level; empty for every other figure.
std::string getLabel(FigureVO* figure);
// A player's name; a mercenary's or monster's star name; empty otherwise.
std::string getName(FigureVO* figure);
// The monster's name followed by the star mark once per grade.
std::string getStarName(MonsterVO* monster);
// "<level><S_LEVEL> <profession>": the player's profession name, or the five-element
// name of a mercenary's or monster's element; empty for another kind.
std::string getLevelAndProDes(FigureVO* figure);

// Short forms of mercenaries (rewards, lists).
engine::SpriteFrame* getImage(MercenaryBasicVO* mercenary);  // the default item picture when missing
engine::SpriteFrame* getBorderImage(MercenaryBasicVO* mercenary);
std::string getName(MercenaryBasicVO* mercenary);
std::string getLabel(MercenaryBasicVO* mercenary);  // always empty

// Other players seen on the map or followed, NPCs, and battle participants.
engine::SpriteFrame* getImage(ActorVO* player);
engine::SpriteFrame* getImage(BuddyVO* buddy);
engine::SpriteFrame* getBorderImage(ActorVO* player);
engine::SpriteFrame* getBorderImage(BuddyVO* buddy);
engine::SpriteFrame* getImage(NPCVO* npc);
// Role types 1 and 3 are players (actor picture and border); any other is a monster
// (monster picture, border of its grade).
engine::SpriteFrame* getImage(RoleVO* fighter);
engine::SpriteFrame* getBorderImage(RoleVO* fighter);

}  // namespace role
}  // namespace addition
