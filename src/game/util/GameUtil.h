#pragma once
// The game flow and the decisions every screen shares: the reply-status check with
// its one side effect (8001 ends the login), the common failure, network and gold
// messages, the role-name width rule and the display lookups. Reference-counted, so
// that it can be the target of the engine's callbacks; made on first use and alive
// for the whole process. GL thread only.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class ArticleVO;
class GameServiceVO;
class MonsterVO;
namespace ce {
class CEAlertPrompt;
class CELabelTTFStroke;
}  // namespace ce
namespace engine {
class Array;
class Sprite;
class SpriteFrame;
class TtfLabel;
}  // namespace engine

class GameUtil : public engine::Object {
public:
    static GameUtil* getInstance();

    // ---- game flow
    // Once, from the launch handler: the sound settings into the session state.
    void initGame();
    // The two sound settings from the settings store ("BackgroundMusic",
    // "SoundEffect"; on when never stored) into the session state.
    void configInit();

    // Asks the master server for the client's version and offers an update when
    // the answer calls for one; nothing waits for it. The master-server service is
    // not part of the library yet, so for now no request goes out.
    void checkGameUpdate();

    // Leaves the game for role selection: closes the dialogs, clears the per-login
    // session data and drops every push topic. The role scenes come with the login
    // flow; until then the running scene stays.
    void switchToSelectRoleView();
    // Closes the modal screen stack and every single dialog on the running scene.
    void removeAllDialogView();
    // Destroys the service singletons and the long-poll client.
    void gameRelease();

    // ---- status checks and common messages
    // True for status 0. Status 8001 while a game session token is held also
    // returns the player to role selection. Shows nothing; none counts as a failure.
    bool checkStatus(GameServiceVO* envelope);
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

    // ---- figure value limits (GameUtilFigure.cpp)
    // Damage relief in percent of a defense at a level, capped by the session's
    // defense-damage-reduce limit.
    static double getDefenseReliefFinalValue(int defense, int level);
    // A dodge value capped by the session's dodge limit.
    static int getJoukFinalValue(int value);

    // ---- award effects
    // Shows the award lines (SimpleAwardVO) of a battle or a gift as the screen's
    // award effect: item and mercenary tiles and text lines for the rest. Until the
    // effect joins the screen messages, the last lines shown are kept (retained),
    // and how many times it was asked.
    void showScreenAwardEffectWithSimpleAwards(engine::Array* awards);
    engine::Array* getLastScreenAwards() const { return lastScreenAwards_; }
    unsigned getScreenAwardEffects() const { return screenAwardEffects_; }

private:
    GameUtil() = default;

    engine::Array* lastScreenAwards_ = nullptr;  // retained
    unsigned screenAwardEffects_ = 0;
};
