// The commands of the player, maps, dialogs, battles, tasks, events, packs,
// articles, equipment, shops, market, mercenaries, skills, rankings, arena and
// country; declarations inside GameService.

// Player, maps, NPC dialogs and battles.
void getLeadingActor();
void getActorInfoById(int actorId);
void getFBMapTransmissionPoints();
void buyFitness(int optionId);
void buyFbzby(const std::string& mapCode);
void getMapInfoByMapId(const std::string& mapId, bool fresh);
void mapPositionMoveToMapId(const std::string& toMapId, int toX, int toY, bool taskCheck);
void pickArticlesFromMap(const std::string& mapId, int mapArticleId);
void getNpc(int npcId);
void npcDialogs(int npcId);
void readDialogByDialogId(int dialogId, int npcId);
void startPVCBattle(int mapMonsterId, const char* mapId, bool force);
void startPVPBattle(int type, int actorId, bool force);
void skipFightPlayback(bool gold);
void removeActorFightStatus(int fightId);

// Tasks, daily activities, timed events and VIP levels.
void myTasks();
void acceptableTasks();
void getNPCTasksByNPCId(int npcId);
void acceptTaskById(int taskId);
void acceptRepeatTask();
void abandonTask(int taskId);
void awardTask(int taskId, const std::vector<int>& choices);
void getDailyActivityDashboard();
void getActorEventDashboardByType(int type);
// `moreFields`: "name=value" pairs joined by "&" for the end of the body; without
// them the body ends with a bare "&", as the server has always received it.
void eventCommand(const char* command, const char* eventCode, bool gold, const char* moreFields = nullptr);
void getVIPInfoByLevel(int level);

// Packs, articles and equipment growth.
void mountEquipment(int actorEquipmentId, int position);
void mountMercenary(int actorMercenaryId, int actorEquipmentId, int position);
void unmountMercenaryEquipments(int actorMercenaryId);
void bankArticle(int articleId, int fromPackId, int toPackId);
void bankArticles(int fromPackId, const std::vector<int>& articleIds);
void upgradePack(int actorPackId);
void remoteOpenStorage();
void inject(const std::vector<int>& injectionIds, int injecteeId);
void consumeProperty(int actorPropertyId, int targetId);
void refill();
void openMysteryChest(int actorPropertyId);
void sellArticleToShop(const std::vector<int>& actorArticleIds);
void sellEquipment(const std::vector<int>& actorEquipmentIds);
void sellProperty(int actorPropertyId, int quantity);
void abandonEquipment(int actorEquipmentId);
void abandonProperty(int actorPropertyId, int amount);
void extractEquipment(int actorEquipmentId);
// Result: an engine array of the `PackArticleChangesVO` and the count as decimal text.
void disassembleEquipment(int actorEquipmentId);
void upgradeEquipment(int actorEquipmentId);
void oneClickUpgradeEquipment(int actorEquipmentId);
void enhanceEquipment(int actorEquipmentId);
void oneClickEnhanceEquipment(int actorEquipmentId);
void enchantEquipment(int actorEquipmentId, int spiritId, const std::vector<int>& locks);
// The reply's "resultData" is [pack changes object, integer]; any other shape
// gives the envelope without a result.
JsonObject* disassembleEquipmentResultConvertor(const char* text);

// NPC shops, the mall and the player market.
void equipmentShopAtNpc(int npcId, int itemType, int subType, int pageNum, int totalCount);
void propertyShopAtNpc(int npcId, int itemType, int pageNum, int totalCount);
void buyEquipmentFromShop(int itemId, int quantity);
void buyPropertyFromShop(int itemId, int quantity);
void itemsInMallWithItemType(int itemType);
void buyEquipmentFromMall(int itemId, int quantity);
void buyPropertyFromMall(int itemId, int quantity);
// A missing condition is the caller's error: it is logged and sent as null, so
// the caller still hears the server's refusal.
void tradeItemsBySearchCondition(SearchTradeCondVO* condition, int pageNum, int totalCount);
void buyTradeItemById(int itemId);
void myTradeItems(int pageNum, int totalCount);
void withdrawTradeItemById(int itemId);
void reclaimExpiredTradeItemsById(int itemId);
void sellEquipmentToMarket(int actorEquipmentId, int currency, long long price);
void sellPropertyToMarket(int actorPropertyId, int currency, long long price);

// Mercenaries, skills and cultivation.
void innMercenaryList();
void refreshInnMercenary(int drawId, int type);
void mercenaryList();
void refreshMercenaryList(bool treatDrink);
void hireMercenaryFromInn(int mercenaryId);
void releaseMercenary(int actorMercenaryId);
// `status` 2 puts the mercenary into stock, 1 takes it back into the party.
void changeMercenaryStatus(int actorMercenaryId, int status);
void stockedMercenaries();
void transformMercenary(int actorMercenaryId);
void myLearnableSkills();
void learnSkill(const std::string& code, int level);
void skillAccelerateCost(int actorSkillId);
void accelerateSkillStudy(int actorSkillId, int gold);
void masterSkill(int actorSkillId);
void onFightSkill(int actorSkillId, bool selected);
void skillList();
void upgradeCultivation(const std::string& type, int actorMercenaryId);
void finishCultivationCD();

// Rankings, arena, fight groups, country and contribution.
void rankListWithPageNum(int pageNum, int totalCount);
void arenaRankingListWithPageNum(int pageNum, int totalCount);
void getArenaDashboard();
void getArenaAdversaries();
void receiveArenaAward(int awardId);
void fightGroupDashboard();
void inviteFightGroup(int inviteeId);
void acceptInvitation(int inviterId);
void changeMemberOrder(const std::vector<int>& memberIds);
void transferLeadership(int index);
void kickoutMember(int actorId);
void quitFightGroup();
void dismiss();
void naturalize(int countryId);
void contributeRank(long contribution);
