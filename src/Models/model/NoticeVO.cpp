/*
 * Builds the notice record and works out what a notice changes. The receiver can take the list of
 * present changes and then ask about details, such as which parts a recovery fills or which task
 * was completed. All of it is computed from the fields on each call, and nothing is stored.
 */
#include "Models/model/NoticeVO.h"

#include "Models/JsonRecordDefine.h"
#include "Models/model/AchievementVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorPosition.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"
#include "engine/base/Values.h"

JSON_RECORD_DEFINE(NoticeVO, NOTICE_VO_FIELDS)

namespace {

// A missing list and an empty one both count as no change.
bool filled(const engine::Array* list) { return list && list->count() > 0; }
bool filled(const engine::Dictionary* map) { return map && map->count() > 0; }

}  // namespace

std::vector<NoticeVO::Change> NoticeVO::changes() const {
    // The rows must keep the order of the enum, because the result is filled from top to bottom
    // and the receiver applies it in that order. Fields without a row, such as `tasks` or `realm`,
    // never show up in the result.
    const std::pair<Change, bool> candidates[] = {
        {Change::Actor, getActor() != nullptr},
        {Change::CompletedTaskIds, filled(getCompletedTaskIds())},
        {Change::MapInfo, getMapInfo() != nullptr},
        {Change::TransmitTo, getTransmitTo() != nullptr},
        {Change::ShowMercenary, getShowMercenary() >= 1},
        {Change::FightGroup, getFightGroup() != nullptr},
        {Change::InvitationMessage, getInvitationMessage() != nullptr},
        {Change::Email, getEmail() >= 1},
        {Change::Recover, getRecover() > 0},
        {Change::ApprenticeStatus, getApprenticeStatus() != kUnchanged},
        {Change::Fitness, getFitness() >= 1},
        {Change::UpdateExp, getUpdateExp() > 0},
        {Change::ActorMoney, getActorMoney() != kUnchanged},
        {Change::Additions, filled(getAdditions())},
        {Change::ArticleChanges, getArticleChanges() != nullptr},
        {Change::Packs, filled(getPacks())},
        {Change::TaskArticles, filled(getTaskArticles())},
        {Change::TaskMonsters, filled(getTaskMonsters())},
        {Change::SkipFightPlayback, getSkipFightPlayback()},
        {Change::Rank, getRank() != nullptr},
        {Change::ClanMemberShip, getClanMemberShip() != nullptr},
        {Change::Achievement, getAchievement() != nullptr},
        {Change::Suggestions, filled(getSuggestions())},
    };
    std::vector<Change> present;
    for (const auto& [change, isPresent] : candidates) {
        if (isPresent) present.push_back(change);
    }
    return present;
}

bool NoticeVO::restores(Recovery part) const {
    // The flags are primes, so a product names its parts without ambiguity: 6 restores the actor's
    // HP (2) and MP (3) but neither mercenary part. The test above 0 is needed because 0 is
    // divisible by every flag.
    return getRecover() > 0 && getRecover() % static_cast<int>(part) == 0;
}

std::string NoticeVO::completedTaskId() const {
    engine::Array* ids = getCompletedTaskIds();
    // A first element that is not a string is treated like an empty list.
    auto* first = ids && ids->count() > 0 ? dynamic_cast<engine::String*>(ids->objectAtIndex(0)) : nullptr;
    if (!first) return std::string();
    // "12;3" gives "12"; without a ";" find returns npos and the whole text is kept.
    return first->str().substr(0, first->str().find(';'));
}
