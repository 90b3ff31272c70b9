// The commands of clans, mentors, friends, mail, flowers, chat, look-ups,
// rewards, mini-games, maps and the session; declarations inside GameService.

// Clans: founding, lists, joining, invitations and applications, ranks, leaving.
void createClanWithClanName(const std::string& clanName, const std::string& desc);
void getClansWithPageNum(int pageNum, int totalCount);
void getClanMembersWithPageNum(int clanId, int pageNum, int totalCount);
void applyJoiningClan(int clanId);
void inviteJoiningClan(int inviteeId);
// No screen reads the invitations: the reply reaches the fault handler.
void myClanInvitationWithPageNum(int pageNum, int totalCount);
void pendingClanApplicationWithPageNum(int pageNum, int totalCount);
void acceptClanInvitation(int waitingListId);
void declineClanInvitation(int waitingListId);
void approveClanApplication(int waitingListId, int applicantId);
void declineClanApplication(int waitingListId);
void quitFromClan();
// Gives a member a rank, or hands the clan lead over.
void appointClanRole(int appointeeId, int roleId);
void expelClanMember(int memberId);

// Masters and apprentices.
void myMaster();
void myApprentices();
void applyApprentice(int masterId);
void acceptApprenticeApplication(int applicantId);
void graduate(int apprenticeId);
void expelApprentice(int apprenticeId);
void desertMaster(int masterId);
void receiveActorApprenticeshipAward();

// Buddies, follows and fans, enemies, mail, admiring, flowers and chat.
// No screen reads the buddies or the enemies: the reply reaches the fault handler.
void getMyBuddiesWithPageNum(int pageNum, int totalCount);
void getMyFollows();
void getMyFansesWithPageNum(int pageNum, int totalCount);
void follow(int targetId);
void unfollow(int targetId);
void getMyEnemiesWithPageNum(int pageNum, int totalCount);
void getEnemyDetailById(int enemyId);
void getMyEmailListWithPageNum(int pageNum, int totalCount);
// A missing mail is the caller's error: it is logged and sent as null.
void sendEmail(EmailVO* email);
void readEmailById(int inboxId);
void deleteEmailInboxByIds(const std::vector<int>& inboxIds);
void pickEmailAttachments(int inboxId);
void admire(int targetId);
void presentFlowers(int optionId, int targetId);
// A missing line is the caller's error: it is logged and sent as null.
void sendChatMessage(ChatMessageVO* message);

// Forging, merging, treasure maps, splitting, tidying and renaming.
void formulaInfo(int actorArticleId);
void makeArticle(int actorArticleId, bool insurance);
void articleMerge(int articleId);
void openTreasureMap(int actorPropertyId);
void digTreasuer(int x, int y, bool gold);
void splitActorArticle(int actorPropertyId, int amount);
void tidyupPack(int actorPackId);
void changeActorName(const char* name, int actorPropertyId);

// Look-ups of single records.
void actorMercenaryInfo(int actorMercenaryId, int actorId, int fightId, int fightType);
void monsterInfo(int monsterId);
void articleInfo(int articleId);
void mercenaryInfo(int mercenaryId);
void actorEquipmentInfo(int actorEquipmentId, int actorId);

// Mercenary promotion, sacrifice, evolution and showing on the map.
void mercenaryPromotionBoard(int actorMercenaryId);
void promoteMercenary(int actorMercenaryId, bool gold);
void sacrificeMercenaries(const std::vector<int>& victimIds, int actorMercenaryId);
// A missing request is the caller's error: it is logged and sent as null.
void evolveHighGradeMercenary(MercenaryEvolutionVO* evolution);
void mercenaryEvolutionConfig(const std::string& code);
void mercenaryEvolutionConfigs();
// `show`: true lets the mercenary follow the leading actor on the map.
void showMercenary(int actorMercenaryId, bool show);

// The roulette and the dice game.
void playRouletteWithGold(bool gold);
void actorDiceGameDashboard();
void startDiceGame(int diceGameId);
void endDiceGame(int diceGameId);
void playDiceGame(int diceGameId, int round, int choice);

// Soul beads, task status and meditation.
void pickDailySoulBeadAward(int taskId);
void getTaskStatus(int taskId);
void meditationPlace();
void startMeditation();
void checkoutMeditation();
void grabberMeditationPosition(int targetId);

// Rewards, sign-in, events, achievements, titles, gift codes and top-up promotions.
void actorRewards();
void pickReward(const char* code, const std::vector<int>& rewards);
void signinRewardDashboard();
void aperiodicityEvents();
// `targetId` 0 asks for the player's own achievements.
void achievements(int targetId);
void myTitles();
void showTitle(int actorTitleId);
void eventNotice();
void aperiodicityEventNotice();
void pickCheckCodeAward(const std::string& checkCode);
void topupOptionPromotion();

// Credit events and the online-time reward.
void creditEvents();
void creditEventContributors(int eventId);
void creditEventRankingHistory(int eventId, int pageNum, int totalCount);
void pickOnlineReward();

// Map entry and transmission.
void transmission();
void transmissionRoute(const std::string& targetMapId);
void actorPosition();
void enterMap(const std::string& baseMapId);
void refreshPrivateMap(const std::string& baseMapId);

// The offline group.
void getOfflineGroupActorList();
// `gold`: true pays the refresh with gold.
void refreshGroupActorList(bool gold);
void addActorIntoOfflineGroup(int actorId);

// The session: online check, gold balance, logout and a debug upload.
void checkOnline();
void syncGold();
void signout();
void saveDebugInfo(const std::string& data);

// The replies of the lists that no screen reads give no envelope, whatever they
// hold: the caller hears a fault.
JsonObject* unreadListResultConvertor(const char* text);
JsonObject* myClanInvitationResultConvertor(const char* text) { return unreadListResultConvertor(text); }
JsonObject* getMyBuddiesResultConvertor(const char* text) { return unreadListResultConvertor(text); }
JsonObject* getMyEnemiesResultConvertor(const char* text) { return unreadListResultConvertor(text); }
