/*
 * Chooses pictures, borders and labels for effects, victims, events, achievements and skills,
 * mostly by passing a record's image name or grade to GameUtil. Event and skill pictures go
 * through folderPicture instead, so a missing file shows the default item picture, while a missing
 * record gives no picture at all. Nothing is stored between calls.
 */
#include "game/model_addition/RecordAddition.h"

#include "Models/model/AchievementVO.h"
#include "Models/model/ActorEventDashboard.h"
#include "Models/model/EffectState.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillVO.h"
#include "Models/model/VictimVO.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"

using engine::SpriteFrame;

namespace addition {
namespace {

// Victim types.
const int kMonsterVictim = 1;
const int kArticleVictim = 2;
// Shares the item picture with type 2 but shows its grade as a star label instead of a border
// colour.
const int kGradedArticleVictim = 3;
// An achievement's status once achieved, and the grades of its two borders.
const int kAchieved = 1;
const int kAchievedGrade = 5;
const int kOpenGrade = 1;

// A picture named as it stands under a folder; the default item picture when there
// is none (or the name is refused).
SpriteFrame* folderPicture(const char* folder, const std::string& name) {
    // The fallback hides a missing picture, so callers get no sign that the name was not found.
    SpriteFrame* frame = EngineUtil::getSpriteFrameInFolder(folder, name, "");
    return frame ? frame : GameUtil::getDefaultArticleImage();
}

}  // namespace

namespace effectState {

SpriteFrame* getContentSF(EffectState* state) {
    return state ? GameUtil::getEffectStateSF(state->getImage()) : nullptr;
}

// The record is not looked at, so even none gets the default border, unlike victims and
// achievements.
SpriteFrame* getBorderSF(EffectState*) { return GameUtil::getDefaultBorderSP(); }

}  // namespace effectState

namespace victim {

std::string getLabel(Victim* victim) {
    if (!victim || victim->getVictimType() != kGradedArticleVictim) return std::string();
    // The bytes are the star in UTF-8, so a singularity of 3 reads as the star followed by 3.
    return "\xE2\x98\x85" + std::to_string(victim->getVictimSingularity());  // ★
}

SpriteFrame* getContentSF(Victim* victim) {
    if (!victim) return nullptr;
    switch (victim->getVictimType()) {
        case kArticleVictim:
        case kGradedArticleVictim: return GameUtil::getArticleSF(victim->getVictimImage());
        case kMonsterVictim: return GameUtil::getMonsterSF(victim->getVictimImage());
        default: return nullptr;
    }
}

SpriteFrame* getBorderSF(Victim* victim) {
    if (!victim) return nullptr;
    const bool graded = victim->getVictimType() == kGradedArticleVictim;
    // Grade 0 for a type 3 victim, since its label already tells the singularity.
    return GameUtil::getBorderSFByGrade(graded ? 0 : victim->getVictimSingularity());
}

}  // namespace victim

namespace event {

SpriteFrame* getContentSF(EventVO* event) { return event ? folderPicture("icons.bundle", event->getImage()) : nullptr; }

SpriteFrame* getBorderSF(EventVO*) { return GameUtil::getDefaultBorderSP(); }

SpriteFrame* getIcon(EventNoticeVO* notice) {
    return notice ? folderPicture("eventIcons.bundle", notice->getIcon()) : nullptr;
}

std::string getCreditEventRemainTime(int64_t milliseconds) {
    // The game timer may take a count-down past its end: it shows as over.
    if (milliseconds < 0) milliseconds = 0;
    // Whole days are split off and the clock gets only the rest: 90061000 ms is 1 day and 3661
    // seconds. Fractions of a second are dropped, so the last 999 ms already show as zero.
    const int64_t days = milliseconds / 86400000;
    const std::string clock = MyUtilities::toTimeString(milliseconds / 1000 % 86400, ":");
    if (days < 1) return clock;
    return std::to_string(days) + LOC_TEXT("S_DAY") + clock;
}

}  // namespace event

namespace achievement {

SpriteFrame* getContentSF(ActorAchievementVO* achievement) {
    // An achievement without its definition has no picture but still gets a border, which depends
    // on the status alone.
    const AchievementVO* definition = achievement ? achievement->getAchievement() : nullptr;
    return definition ? GameUtil::getIconSF(definition->getImage()) : nullptr;
}

SpriteFrame* getBorderSF(ActorAchievementVO* achievement) {
    if (!achievement) return nullptr;
    return GameUtil::getBorderSFByGrade(achievement->getStatus() == kAchieved ? kAchievedGrade : kOpenGrade);
}

}  // namespace achievement

namespace skill {

SpriteFrame* getContentSF(Skill* skill) { return skill ? folderPicture("icons.bundle", skill->getIcon()) : nullptr; }

SpriteFrame* getContentSF(SkillVO* skill) { return skill ? folderPicture("icons.bundle", skill->getIcon()) : nullptr; }

SpriteFrame* getBorderSF(Skill*) { return GameUtil::getDefaultBorderSP(); }

SpriteFrame* getBorderSF(SkillVO*) { return GameUtil::getDefaultBorderSP(); }

std::string getLabel(Skill*) { return std::string(); }

std::string getLabel(SkillVO*) { return std::string(); }

}  // namespace skill
}  // namespace addition
