#pragma once
// The game flow and the decisions every screen shares: the reply-status check with
// its one side effect (8001 ends the login), the common failure, network and gold
// messages, the role-name width rule and the display lookups. Reference-counted, so
// that it can be the target of the engine's callbacks; made on first use and alive
// for the whole process (LastingSingleton). GL thread only.

#include <string>
#include <utility>

#include "common/Singleton.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class ActorAchievementVO;
class ActorEquipmentVO;
class ActorMercenaryVO;
class ActorPropertyVO;
class ArticleVO;
class CalendarDate;
class DialogView;
class EquipmentVO;
class FigureVO;
class GameServiceVO;
class MonsterVO;
class Skill;
namespace ce {
class CEAlertPrompt;
class CELabelTTFStroke;
class CEStarLevel;
}  // namespace ce
namespace engine {
class Array;
class Sprite;
class SpriteFrame;
class TtfLabel;
}  // namespace engine

class GameUtil : public engine::Object, public LastingSingleton<GameUtil> {
public:
    // ---- game flow (GameUtilFlow.cpp)
    // Once, from the launch handler: the sound settings into the session state, and
    // the observers of "NFN_GAME_ENTERED" (enterGame) and "NFN_MAP_SCENE_ENTERED"
    // (enterMap).
    void initGame();
    // The two sound settings from the settings store ("BackgroundMusic",
    // "SoundEffect"; on when never stored) into the session state.
    void configInit();

    // Each entry into the game after a role was chosen: the one-second timer, the
    // observers of a realm upgrade and a level rise, the game's own push topics and
    // the local notifications handed to the host. A second entry adds no second
    // timer or observer.
    void enterGame(engine::Object* object);
    // The first map of a login: the fitness, the main screen's suggestion button and
    // event check, and for a novice the online-event page 0.6 s later. Later maps of
    // the same login do nothing here.
    void enterMap(engine::Object* object);
    // A Realm record: the realm-upgrade dialog with the "levelup" effect; anything
    // else is ignored.
    void realmUpgradedNotification(engine::Object* object);
    void leadingActorLevelUpNotification(engine::Object* object);
    // One shot: the online-event page when the initial data announces an event.
    void delayOpenNoticeView(float dt);

    // The one-second game timer: one per process, whatever the number of entries.
    void startTimer();
    void stopTimer();
    // One tick: every count-down loses exactly 1000 ms, whatever `dt` says, and the
    // screens that show count-downs tick. Nothing without a leading actor. Only
    // screens already made are ticked; a tick builds none.
    void timerHandler(float dt);

    // Asks the master server for the client's version and offers an update when
    // the answer calls for one; the game goes on meanwhile.
    void checkGameUpdate();
    void getVersionInfoResult(engine::Object* reply);
    void getVersionInfoFault(engine::Object* fault);
    // The required update's one button: opens the download and ends the game.
    void update1ConfirmHandler(ce::CEAlertPrompt* alert, int index);
    // The optional update: its second button opens the download.
    void update2ConfirmHandler(ce::CEAlertPrompt* alert, int index);
    // Compares two "major.minor.patch" texts: 1 when `b` is newer, -1 when `a` is,
    // 0 when equal (missing or unreadable parts count 0).
    static int versionCompare(const std::string& a, const std::string& b);

    // Leaves the game for role selection: closes the dialogs, clears the per-login
    // session data, drops every push topic and fades in 1.0 s to role selection.
    void switchToSelectRoleView();
    // The same way out to the first scene, keeping `flag` as the account-change mark.
    void switchToHelloView(bool flag);
    // Closes the modal screen stack and every single dialog on the running scene.
    void removeAllDialogView();
    // Destroys the service singletons and the long-poll client.
    void gameRelease();

    // ---- status checks and common messages
    // True for status 0. Status 8001 while a game session token is held also
    // returns the player to role selection, at the next frame step: the handler that
    // met the status goes on with the screens that leaving the game purges. Shows
    // nothing; none counts as a failure.
    bool checkStatus(GameServiceVO* envelope);
    // One shot after an 8001: leaves for role selection unless the session already
    // ended meanwhile.
    void endLostSession(float dt);
    // Failure message for 1.0 s: "U_GAME_001" for 8001, else the status, a line
    // break and "U_GAME_OPERATE_FAIL".
    void alertViewForOperateFail(int status);
    // Logs the fault text ("unknown" for none), removes the loading message and
    // shows "U_GAME_001" for 1.5 s.
    void alertViewForNetworkError(const char* fault);
    // Offers the top-up screen when the player lacks gold.
    void alertViewForGoldNotEnough();
    void onAlertViewButtonItemTouched(ce::CEAlertPrompt* alert, int index);

    // Width of a UTF-8 text: a character starting with a byte of 0xC0 to 0xFD counts
    // 2, any other 1.
    static int string_len(const std::string& text);
    // A role name must be 3 to 12 wide; otherwise the reason is shown and false is
    // returned.
    bool nameIsLegitimacy(const std::string& name);
    // Appends the text and a line feed to "log.txt" in the writable folder.
    void log(const std::string& text);

    // ---- display lookups (GameUtilLookups.cpp): names, colours, pictures and
    // labels of the codes the screens show. Unknown codes give the fallbacks noted.
    static std::string _getProfessionNameById(int id);           // "" when unknown
    static std::string getProfessionNameById(int id);            // "U_GAME_NO_CHOOSE"
    static std::string getEquipmentProfessionNameById(int id);   // "U_GAME_GENERAL"
    static std::string getCountryNameById(int id);               // ""
    static std::string getRealmNameById(int id);                 // "U_GAME_NONE"
    static std::string getPackNameByPackType(int type);          // ""
    static std::string getFiveElementCode(int professionId);     // "", not localized
    static std::string getFiveElementNameByCode(const std::string& code);  // "U_GAME_NONE"
    static std::string getTargetNameByTargetId(int id);          // ""
    static std::string getTargetIconByTargetId(int id);          // ""
    static std::string getStars(int count);
    static std::string getCurrencyImageName(int type);           // "", not localized
    static std::string currencyImageName1ToCurrencyImageName2(const std::string& name);

    static engine::Rgb getGradeColor(int grade);
    static engine::Rgb getProfessionColor(int id);
    static engine::Rgb getChatChannelColor(const std::string& channel);

    // Frames despite the names: the screens put them into tiles and sprites as frames.
    static engine::SpriteFrame* getBlankSP();
    static engine::SpriteFrame* getDefaultBorderSP();
    static engine::SpriteFrame* getBorderSFByGrade(int grade);
    static engine::SpriteFrame* getDefaultArticleImage();
    static engine::SpriteFrame* getDefaultFigureImage();
    static engine::SpriteFrame* getIconSF(const std::string& name);
    static engine::SpriteFrame* getArticleSF(const std::string& name);
    static engine::SpriteFrame* getMonsterSF(const std::string& name);
    static engine::SpriteFrame* getNPCSF(const std::string& name);
    static engine::SpriteFrame* getEffectStateSF(const std::string& name);
    static engine::SpriteFrame* getArticleBorderSF(ArticleVO* article);
    static engine::SpriteFrame* getEquipmentEnhancementStarSF(int count);
    static engine::SpriteFrame* getMonsterBorderSF(MonsterVO* monster);
    static engine::SpriteFrame* getActorSF(const std::string& image);
    static engine::SpriteFrame* getActorBorderSF();
    static engine::SpriteFrame* getCurrencySF(int type);
    static engine::Sprite* getCurrencySP(int type);
    static engine::SpriteFrame* getSignInSF(int kind, int id);

    static ce::CELabelTTFStroke* createStrokeLabel(const std::string& text, float size, const engine::Rgb& colour,
                                                   const std::string& font);
    static ce::CELabelTTFStroke* createBoldStrokeLabel(const std::string& text, float size,
                                                       const engine::Rgb& colour, const std::string& font);
    static engine::TtfLabel* createLabelTTF(const std::string& text, float size, const std::string& font);
    static engine::TtfLabel* createBoldLabelTTF(const std::string& text, float size, const std::string& font);

    // ---- the player's own figures and what they wear (GameUtilFigure.cpp), from the
    // session's records; none, false or -1 without a leading actor
    // The fight-group states before a battle.
    enum FightGroupState { kGroupLeader = 6001, kNoGroup = 6002, kGroupMember = 6003 };

    // The leading actor itself (a LeadingActorVO of its id).
    static bool isMyself(FigureVO* figure);
    static bool isMyMercenary(int mercenaryId);
    // Who wears the owned piece of that id: the leading actor, else the first
    // mercenary of its list that does (the walk ends at an entry that is no
    // mercenary); none when nobody does.
    static FigureVO* getActorEquipmentMaster(int actorEquipmentId);
    // The slot a piece goes to: its position for 1 to 6; for a talisman (10) the
    // first free one of 11 to 14, or with `firstTaken` the first taken one, and 11
    // when there is none; -1 for any other position or no piece.
    static int getMountPositionByEquipment(EquipmentVO* equipment, bool firstTaken, FigureVO* figure);
    // A new autoreleased array of what the figure wears at a position: the piece at
    // slot 1 to 6, the talismans of slots 11 to 14 in that order for 10, nothing else.
    static engine::Array* getMountedEquipmnetsByPosition(int position, FigureVO* figure);
    // The evolve kind of a mercenary (0 to 3) by its monster grade and up-neidan.
    static int getMercenaryEvolveType(ActorMercenaryVO* mercenary);
    // The leading actor among its skills, an owned mercenary among its monster's,
    // a skill of that code at the level or higher; false for any other figure.
    static bool checkRoleHasSkill(FigureVO* figure, const std::string& code, int level);
    // The first skill of the monster with that code (the walk ends at an entry that
    // is no skill); none when there is none.
    static Skill* getMonsterSkillByCode(MonsterVO* monster, const std::string& code);
    // Asks the character screen to put the piece on the figure (a mercenary, or else
    // the player's own character) when the three mount checks allow it; otherwise
    // shows the first refusal as a failure message for 1.0 s. Nothing without a
    // piece or a figure.
    static void checkAndMountEquipment(ActorEquipmentVO* equipment, FigureVO* figure);
    // Shows an enhanced piece's stars ("icon_star_%03d.png" of its enhancement
    // record's grade) on a star row; a missing record is asserted and leaves the row.
    static void setStarLevelWithAE(ce::CEStarLevel* stars, ActorEquipmentVO* equipment);
    // The novice gift bag (a property whose definition's effect is "newbiegift") in
    // the bag of type 3, the first in the bag's order; none when there is none.
    static ActorPropertyVO* getCurrentGiftBag();
    // A FightGroupState: no group, led by the player, or by another member.
    static int isStartBattle();
    static bool isFightGroup();
    // Whether a mercenary's equipment blocks an operation that consumes or
    // transforms it: (true, the text of "VC_EVOLVE_025") when a piece it wears is
    // enhanced, enchanted or of a level above 1; else (false, "").
    static std::pair<bool, std::string> checkActorMercenaryEquipment(ActorMercenaryVO* mercenary);
    // Another mercenary (0: none) follows the leading actor: a running map swaps
    // its follower figure from the one before (GameLayer::doFollowPlayer), then the
    // actor's "showMercenary" becomes `mercenaryId`. Without a running map only the
    // id changes; the map builds the follower from it when it loads.
    static void changeFollowingMercenary(int mercenaryId);

    // ---- shared displays and screen shortcuts (GameUtilDisplays.cpp)
    // The reward effect after gains: each acquisition (up to the first entry that is
    // none) as a reward line, then shown as below.
    static void showScreenAwardEffectWithAcquisitions(engine::Array* acquisitions);
    // Reward lines (up to the first entry that is none) to the screen messages: an
    // article or a mercenary as a tile (the amount as its caption from 2 on, tagged
    // with the target type); an amount of target type 1, 3, 4, 5, 6, 10, 12, 15, 16
    // or 1000 as a rich-text line of its icon, or its name, and "+amount"; other
    // lines are left out.
    static void showScreenAwardEffectWithSimpleAwards(engine::Array* awards);
    // The tooltip of one attribute of a figure at a point: 1 experience and 2
    // fitness of the leading actor, 3 hit points, 4 magic points, 5 attack ("U_GAME_007"
    // with minimum, maximum and mean), 6 defense ("U_GAME_008" with the value and the
    // damage relief), 7 itd ("U_GAME_009" with percent and absolute). Nothing for
    // another kind, or kind 1 or 2 of another figure.
    static void showFigureDataTooltip(FigureVO* figure, int kind, const engine::Point& point);
    // The three-line detail message of an item definition: its name in its colour,
    // its type name, and an equipment's profession ("U_GAME_010" in the
    // profession's colour) or a property's description. Nothing for another kind.
    static void showSimpleArticleInfo(ArticleVO* article);
    // Queues the toast of an achievement reached; touching it opens the achievement
    // screen at its category (onAchievementAchievedItemTouched).
    static void showAchievementAchievedView(ActorAchievementVO* achievement);
    void onAchievementAchievedItemTouched(engine::Object* sender);
    // Opens the check-in screen beside its rules for a player past the novice steps,
    // unless a check-in of today's date is stored.
    static void showCheckInView();
    // The time stored under "lastCheckInDate-<id>" (time 0 when none), and now stored
    // there.
    static CalendarDate* getLastCheckInDateByActorId(int actorId);
    static void saveCheckInDateByActorId(int actorId);
    // The compose-mail dialog addressed to the receiver; to the game master, titled
    // "VC_MAILLIST_004", the receiver fixed.
    static void showWriteMailView(const std::string& receiver);
    static void mailToGM();
    static void showChatViewForPrivate(int actorId, const std::string& name);
    static void sendSystemMessage(const std::string& text);
    // Changes the initial data's unread-mail count, which never goes below 0; the
    // main screen's mail button animates while some mail is unread.
    static void addUnreadEmailNum(int count);
    static void subUnreadEmailNum(int count);
    // Shows or hides every child of the dialog but its background and close button.
    static void setDialogViewChildrenVisible(DialogView* view, bool visible);
    // The role bar head of the top page of the screen stack; 0 without a page.
    static void setRoleBarIndex(int index);
    static int getRoleBarIndex();
    // The figure selected in the role bar of the worn-equipment screen, which an item
    // from the pack is used on; none while that screen is not made.
    static FigureVO* getArticleUseTarget();

    // ---- figure value limits (GameUtilFigure.cpp)
    // Damage relief in percent of a defense at a level, capped by the session's
    // defense-damage-reduce limit.
    static double getDefenseReliefFinalValue(int defense, int level);
    // A dodge value capped by the session's dodge limit.
    static int getJoukFinalValue(int value);

    // ---- award effects
    // The award lines (SimpleAwardVO) last handed to the screen's award effect
    // (retained until the next), and how many times the effect was asked: what the
    // player was last shown as a reward, for whoever inspects it.
    engine::Array* getLastScreenAwards() const { return lastScreenAwards_; }
    unsigned getScreenAwardEffects() const { return screenAwardEffects_; }

private:
    friend class LastingSingleton<GameUtil>;
    GameUtil() = default;
    ~GameUtil() override;

    engine::Array* lastScreenAwards_ = nullptr;  // retained
    unsigned screenAwardEffects_ = 0;
};
