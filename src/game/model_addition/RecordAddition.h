#pragma once
// How tiles and lists show the smaller record kinds: status effects, battle victims,
// events and their notices, achievements and skills (a picture, a border, a corner
// label), and the remaining time of a credit event. Stateless free functions on the
// GL thread; no record (none) gives no frame and the empty text. Picture names come
// from the servers and stay inside their folders: a refused name shows what a
// missing picture shows.

#include <cstdint>
#include <string>

class ActorAchievementVO;
class EffectState;
class EventNoticeVO;
class EventVO;
class Skill;
class SkillVO;
class Victim;
namespace engine {
class SpriteFrame;
}

namespace addition {

namespace effectState {
engine::SpriteFrame* getContentSF(EffectState* state);
engine::SpriteFrame* getBorderSF(EffectState* state);  // the default border
}  // namespace effectState

// What an evolution sacrifices (victim type 1 a monster, 2 and 3 items; 3 shows
// its grade as "★<grade>").
namespace victim {
std::string getLabel(Victim* victim);
engine::SpriteFrame* getContentSF(Victim* victim);
engine::SpriteFrame* getBorderSF(Victim* victim);
}  // namespace victim

namespace event {
// "icons.bundle/<image>" as named (no extension added); the default item picture
// when there is none.
engine::SpriteFrame* getContentSF(EventVO* event);
engine::SpriteFrame* getBorderSF(EventVO* event);  // the default border
// "eventIcons.bundle/<icon>"; the default item picture when there is none.
engine::SpriteFrame* getIcon(EventNoticeVO* notice);
// The remaining time of a credit event from its milliseconds: "hh:mm:ss" below a
// day, else the days, the text of "S_DAY" and that clock. A time past its end
// (below 0) shows as 00:00:00.
std::string getCreditEventRemainTime(int64_t milliseconds);
}  // namespace event

namespace achievement {
engine::SpriteFrame* getContentSF(ActorAchievementVO* achievement);
// Grade 5's border once achieved (status 1), grade 1's before.
engine::SpriteFrame* getBorderSF(ActorAchievementVO* achievement);
}  // namespace achievement

// Skill definitions as figures carry them and skill levels alike.
namespace skill {
// "icons.bundle/<icon>"; the default item picture when there is none.
engine::SpriteFrame* getContentSF(Skill* skill);
engine::SpriteFrame* getContentSF(SkillVO* skill);
engine::SpriteFrame* getBorderSF(Skill* skill);  // the default border
engine::SpriteFrame* getBorderSF(SkillVO* skill);
std::string getLabel(Skill* skill);  // always empty
std::string getLabel(SkillVO* skill);
}  // namespace skill

}  // namespace addition
