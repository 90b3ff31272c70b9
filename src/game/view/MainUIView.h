#pragma once
// The main screen's heads-up display, laid out once from the visible size: the
// top-right row of buttons (notice, online reward, activity, mall, world map,
// nearby), the mercenary and challenge buttons, the remind row of small buttons
// (mail, invitation bell, suggestions), the header block (portrait and level,
// experience bar, money, gold, token, VIP level, top-up button), the task and team
// panel, the auto-walk indicator, the gathering bar and the main menu. The view
// claims no touch of its own, so a touch beside its buttons reaches the map; its
// controller wires the controls and decides what shows.

#include <cstdint>
#include <string>

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CENodeLayouter;
class CEProgress;
}  // namespace ce
namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine
class MainMenu;
class MainUIBtn;
class MainUIGroup;
class MainUIPurchaseBtn;
class MainUISmallBtn;
class WaitNode;

class MainUIView : public DialogView {
public:
    static constexpr int kTouchPriority = -193;
    static constexpr int kMenuTouchPriority = -190;

    ENGINE_CREATE_FUNC(MainUIView)
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual MainUIBtn* getNearBtn() const { return nearBtn_; }
    virtual MainUIBtn* getWorldBtn() const { return worldBtn_; }
    virtual MainUIBtn* getMallBtn() const { return mallBtn_; }
    virtual MainUIBtn* getActivityBtn() const { return activityBtn_; }
    virtual MainUIBtn* getNoticeBtn() const { return noticeBtn_; }
    virtual MainUIBtn* getCheckInBtn() const { return checkInBtn_; }
    virtual MainUIBtn* getMercenaryBtn() const { return mercenaryBtn_; }
    virtual MainUIBtn* getChallengeBtn() const { return challengeBtn_; }
    virtual ce::CENodeLayouter* getRemindLayouter() const { return remindLayouter_; }
    virtual MainUISmallBtn* getMailSmallBtn() const { return mailSmallBtn_; }
    virtual MainUISmallBtn* getBellSmallBtn() const { return bellSmallBtn_; }
    virtual MainUISmallBtn* getSuggestSmallBtn() const { return suggestSmallBtn_; }
    virtual MainUIPurchaseBtn* getPayBtn() const { return payBtn_; }
    virtual MainUIGroup* getGroupView() const { return groupView_; }
    virtual ce::CEButton* getHeaderBtn() const { return headerBtn_; }
    virtual ce::CELabelTTFStroke* getPlayerLevelTL() const { return playerLevelTL_; }
    virtual WaitNode* getPromptImg() const { return promptImg_; }
    virtual ce::CEProgress* getPromptProgress() const { return promptProgress_; }
    virtual MainMenu* getMainMenu() const { return mainMenu_; }
    virtual ce::CENodeLayouter* getTopBtnsLayouter() const { return topBtnsLayouter_; }

    // The header's amounts from the leading actor; a label changes only for a new,
    // non-negative amount.
    void updateHeadMainUI();
    void setVipLevel(int level);
    // The main menu and the remind row together.
    void setBottomUI(bool show);
    // The portrait's picture (both looks); none, or a name not in the frame cache,
    // changes nothing.
    void changeHeaderImgWithSpritFrame(engine::SpriteFrame* frame);
    void changeHeaderImgWithFrameName(const std::string& name);
    void changeHeaderImgWithFileName(const std::string& file);

    void _setMoney(int64_t value);
    void _setToken(int64_t value);
    void _setGold(int64_t value);
    void _setExpProgress(int64_t value, int64_t maximum);

    ce::CELabelTTFStroke* getMoneyLabel() const { return moneyLabel_; }
    ce::CELabelTTFStroke* getGoldLabel() const { return goldLabel_; }
    ce::CELabelTTFStroke* getTokenLabel() const { return tokenLabel_; }
    ce::CELabelTTFStroke* getVipLabel() const { return vipLabel_; }
    ce::CEProgress* getExpBar() const { return expBar_; }
    engine::Sprite* getNormalPortrait() const { return normalPortrait_; }
    engine::Sprite* getSelectedPortrait() const { return selectedPortrait_; }

private:
    void buildHeader(const engine::Size& visible);
    void setAmount(ce::CELabelTTFStroke* label, int64_t& shown, int64_t value);

    MainUIBtn* nearBtn_ = nullptr;  // every node below is a child in the view's tree
    MainUIBtn* worldBtn_ = nullptr;
    MainUIBtn* mallBtn_ = nullptr;
    MainUIBtn* activityBtn_ = nullptr;
    MainUIBtn* noticeBtn_ = nullptr;
    MainUIBtn* checkInBtn_ = nullptr;
    MainUIBtn* mercenaryBtn_ = nullptr;
    MainUIBtn* challengeBtn_ = nullptr;
    ce::CENodeLayouter* remindLayouter_ = nullptr;
    MainUISmallBtn* mailSmallBtn_ = nullptr;
    MainUISmallBtn* bellSmallBtn_ = nullptr;
    MainUISmallBtn* suggestSmallBtn_ = nullptr;
    MainUIPurchaseBtn* payBtn_ = nullptr;
    MainUIGroup* groupView_ = nullptr;
    ce::CEButton* headerBtn_ = nullptr;
    ce::CELabelTTFStroke* playerLevelTL_ = nullptr;
    WaitNode* promptImg_ = nullptr;
    ce::CEProgress* promptProgress_ = nullptr;
    MainMenu* mainMenu_ = nullptr;
    ce::CENodeLayouter* topBtnsLayouter_ = nullptr;
    ce::CELabelTTFStroke* moneyLabel_ = nullptr;
    ce::CELabelTTFStroke* tokenLabel_ = nullptr;
    ce::CELabelTTFStroke* goldLabel_ = nullptr;
    ce::CEProgress* expBar_ = nullptr;
    int64_t shownMoney_ = 0;
    int64_t shownToken_ = 0;
    int64_t shownGold_ = 0;
    int64_t shownExp_ = 0;
    int64_t shownExpMaximum_ = 0;
    ce::CELabelTTFStroke* vipLabel_ = nullptr;
    engine::Sprite* normalPortrait_ = nullptr;
    engine::Sprite* selectedPortrait_ = nullptr;
};
