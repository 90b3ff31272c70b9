#pragma once
// The named convertors of the game commands. Each is one of GameService's result
// kinds with a fixed record class, named after the command (or the record) whose
// reply it reads:
//
//     X(name, kind, Record)   JsonObject* name(const char* text) { return kind<Record>(text); }
//
// GameService declares them; GameServiceConvertors.cpp defines them. Kinds:
// objectDataConvertor (record), arrayDataConvertor (array), mapDataConvertor (map)
// and paginationResultConvertor (page).

#define GAME_SERVICE_NAMED_CONVERTORS(X) \
    X(BattleReportResultConvertor, objectDataConvertor, BattleReportVO) \
    X(acceptClanInvitationResultConvertor, objectDataConvertor, ClanMemberVO) \
    X(acceptRepeatTaskResultConvertor, objectDataConvertor, ActorTaskVO) \
    X(acceptTaskResultConvertor, arrayDataConvertor, ActorTaskVO) \
    X(acceptableTasksResultConvertor, arrayDataConvertor, NPCTasksVO) \
    X(achievementsResultConvertor, arrayDataConvertor, AchievementCategoryVO) \
    X(actorAcquisitionResultConvertor, objectDataConvertor, ActorAcquisitionVO) \
    X(actorApprenticesResultConvertor, objectDataConvertor, ActorApprenticesVO) \
    X(actorApprenticeshipResultConvertor, objectDataConvertor, ActorApprenticeship) \
    X(actorAwardDetailResultConvertor, objectDataConvertor, ActorAwardDetailVO) \
    X(actorDiceGameDashboardResultConvertor, objectDataConvertor, ActorDiceGameDashboard) \
    X(actorEquipmentVOResultConvertor, objectDataConvertor, ActorEquipmentVO) \
    X(actorEventDashboardResultConvertor, objectDataConvertor, ActorEventDashboard) \
    X(actorInnMercenaryRecordResultConvertor, objectDataConvertor, ActorInnMercenaryDrawDashboard) \
    X(actorMeditationRecordResultConvertor, objectDataConvertor, ActorMeditationRecordVO) \
    X(actorMercenaryChangesResultConvertor, objectDataConvertor, ActorMercenaryChangesVO) \
    X(actorMercenaryVOResultConvertor, objectDataConvertor, ActorMercenaryVO) \
    X(actorPackResultConvertor, objectDataConvertor, ActorPackVO) \
    X(actorPacksResultConvertor, arrayDataConvertor, ActorPackVO) \
    X(actorPositionResultConvertor, objectDataConvertor, ActorPosition) \
    X(actorRewardsResultConvertor, mapDataConvertor, ActorRewardVO) \
    X(actorSkillResultVOResultConvertor, objectDataConvertor, ActorSkillResultVO) \
    X(aperiodicityEventsResultConvertor, arrayDataConvertor, AperiodicityEventVO) \
    X(arenaRankListResultConvertor, objectDataConvertor, ArenaRankingBoard) \
    X(clanMemberVOResultConvertor, objectDataConvertor, ClanMemberVO) \
    X(clanVOResultConvertor, objectDataConvertor, ClanVO) \
    X(contributeRankResultConvertor, objectDataConvertor, ContributationVO) \
    X(dailyActivityDashboardResultConvertor, objectDataConvertor, DailyActivityDashboard) \
    X(diceGameResultResultConvertor, objectDataConvertor, DiceGameResult) \
    X(digTreasuerResultConvertor, objectDataConvertor, TreasureHuntResultVO) \
    X(enchantEquipmentResultConvertor, objectDataConvertor, EquipmentEnchantResultVO) \
    X(enhanceEquipmentResultConvertor, objectDataConvertor, EquipmentEnhancementResultVO) \
    X(equipmentCompoundResultConvertor, objectDataConvertor, CompoundResultVO) \
    X(eventNoticeResultConvertor, objectDataConvertor, EventNoticeVO) \
    X(evolveMercenaryResultConvertor, objectDataConvertor, EvolveMercenaryResult) \
    X(fbMapTransmissionPointsResultConvertor, arrayDataConvertor, MapTransmissionPointVO) \
    X(fightGroupDashboardResultConvertor, objectDataConvertor, FightGroupDashboardVO) \
    X(fightGroupMessagesResultConvertor, arrayDataConvertor, FightGroupMessage) \
    X(fightGroupResultConvertor, objectDataConvertor, FightGroupVO) \
    X(figureAdditionResultConvertor, objectDataConvertor, FigureAddition) \
    X(formulaInfoResultConvertor, objectDataConvertor, FormulaVO) \
    X(getActorInfoResultConvertor, objectDataConvertor, ActorInfoVO) \
    X(getArenaAdversariesResultConvertor, objectDataConvertor, ArenaChallengeResult) \
    X(getArenaDashboardResultConvertor, objectDataConvertor, ArenaDashboardVO) \
    X(getClanMembersResultConvertor, paginationResultConvertor, ClanMemberVO) \
    X(getClansResultConvertor, paginationResultConvertor, ClanVO) \
    X(getEnemyDetailResultConvertor, objectDataConvertor, EnemyDetailVO) \
    X(getMyEmailResultConvertor, paginationResultConvertor, EmailInboxLineVO) \
    X(getMyFansesResultConvertor, paginationResultConvertor, BuddyVO) \
    X(getMyFollowsResultConvertor, arrayDataConvertor, BuddyVO) \
    X(getNPCTasksResultConvertor, objectDataConvertor, NPCTasksVO) \
    X(graberMeditationPositionResultResultConvertor, objectDataConvertor, GraberMeditationPositionResult) \
    X(itemsInMallResultConvertor, arrayDataConvertor, MallItemVO) \
    X(leadingActorVOResultConvertor, objectDataConvertor, LeadingActorVO) \
    X(mapDialogsResultConvertor, arrayDataConvertor, DialogLineVO) \
    X(mapInfoResultConvertor, objectDataConvertor, MapInfoVO) \
    X(mapPositionResultConvertor, arrayDataConvertor, MapPositionVO) \
    X(meditationPlaceResultConvertor, arrayDataConvertor, ActorMeditationRecordVO) \
    X(mercenaryEvolutionConfigResultConvertor, objectDataConvertor, MercenaryEvolutionConfig) \
    X(mercenaryEvolutionConfigsResultConvertor, arrayDataConvertor, MercenaryEvolutionConfig) \
    X(mercenaryListResultConvertor, objectDataConvertor, MercenaryListVO) \
    X(mercenaryPromotionBoardResultConvertor, objectDataConvertor, MonsterAttributeVO) \
    X(mercenaryResultConvertor, objectDataConvertor, MercenaryVO) \
    X(mercenaryResultResultConvertor, objectDataConvertor, MercenaryResult) \
    X(monsterResultConvertor, objectDataConvertor, MonsterVO) \
    X(myLearnableSkillResultConvertor, arrayDataConvertor, SkillVO) \
    X(myTasksResultConvertor, arrayDataConvertor, ActorTaskVO) \
    X(myTitlesResultConvertor, arrayDataConvertor, ActorTitle) \
    X(myTradeItemsResultConvertor, paginationResultConvertor, TradeItemVO) \
    X(naturalizeResultConvertor, objectDataConvertor, Country) \
    X(npcResultConvertor, objectDataConvertor, NPCVO) \
    X(npcShopItemsShopResultConvertor, paginationResultConvertor, ShopItemVO) \
    X(offlineGroupActorListResultConvertor, objectDataConvertor, OfflineGroupRefreshBean) \
    X(openTreasureMapResultConvertor, objectDataConvertor, ActorTreasureMapVO) \
    X(packArticleChangesResultConvertor, objectDataConvertor, PackArticleChangesVO) \
    X(packResultConvertor, objectDataConvertor, Pack) \
    X(pendingClanApplicationResultConvertor, paginationResultConvertor, ClanWaitingListVO) \
    X(pickDailySoulBeadAwardResultConvertor, objectDataConvertor, DailySoulBeadAwardResult) \
    X(playRouletteResultConvertor, objectDataConvertor, ActorRouletteResultVO) \
    X(rankListResultConvertor, objectDataConvertor, ActorRankingBoard) \
    X(readDialogResultConvertor, objectDataConvertor, ReadDialogVO) \
    X(readEmailResultConvertor, objectDataConvertor, EmailInboxVO) \
    X(receiveActorApprenticeshipAwardResultConvertor, objectDataConvertor, ActorApprenticeshipAward) \
    X(refreshInnMercenaryResultConvertor, objectDataConvertor, InnMercenaryDrawResult) \
    X(returnVIPResultConvertor, objectDataConvertor, VIP) \
    X(signinRewardDashboardResultConvertor, objectDataConvertor, ActorSignInRewardDashboard) \
    X(skillListResultConvertor, arrayDataConvertor, ActorSkillVO) \
    X(stockedMercenariesResultConvertor, arrayDataConvertor, ActorMercenaryVO) \
    X(topupOptionPromotionResultConvertor, arrayDataConvertor, TopupOptionPromotionVO) \
    X(tradeItemVOResultConvertor, objectDataConvertor, TradeItemVO) \
    X(tradeItemsResultConvertor, paginationResultConvertor, TradeItemVO) \
    X(transmissionRouteResultConvertor, arrayDataConvertor, MapLinkVO) \
    X(upgradeCultivationResultConvertor, objectDataConvertor, ActorCultivationVO) \
    X(upgradeEquipmentResultConvertor, objectDataConvertor, EquipmentUpgradeResultVO)
