#pragma once
// The view of the arena screen: a whole panel (420 x 256). Above, the player's own
// card and the opponent card that the matching fills, the versus mark between them,
// the challenge button and the price prompt. Below, on the left, the framed table of
// the arena news; on the right, the award block: today's count, the daily panel
// (today's credit and rank, yesterday's challenge rank and its collect button), the
// credit panel (yesterday's total credit and its button) and the week panel (last
// week's rank and its button), each panel with the notice shown when it has no
// award. The controller is the news table's data source.

#include "game/view/control/DialogView.h"

class GridTileItem;
namespace ce {
class CEButton;
class CELabelTTFStroke;
class CETableView;
}  // namespace ce

// An empty node of `size`, anchored at its centre (honoured for its position),
// filled by the panel picture "item_bg_005_normal.png" stretched to the size.
engine::Node* createBgNode(const engine::Size& size);

class ArenaView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(ArenaView)
    bool init() override;

    // The news rows: 184 x 14, wider than the table.
    static constexpr float kCellWidth = 184;
    static constexpr float kCellHeight = 14;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual GridTileItem* getMyGTI() const { return myGTI_; }
    virtual GridTileItem* getPlayerGTI() const { return playerGTI_; }
    virtual ce::CELabelTTFStroke* getMyNameTL() const { return myNameTL_; }
    virtual ce::CELabelTTFStroke* getPlayerNameTL() const { return playerNameTL_; }
    virtual ce::CELabelTTFStroke* getMyCrediteTL() const { return myCrediteTL_; }
    virtual ce::CELabelTTFStroke* getPlayerCrediteTL() const { return playerCrediteTL_; }
    virtual ce::CELabelTTFStroke* getMyRankTL() const { return myRankTL_; }
    virtual ce::CELabelTTFStroke* getPlayerRankTL() const { return playerRankTL_; }
    virtual ce::CELabelTTFStroke* getPromptInfoTL() const { return promptInfoTL_; }
    virtual engine::Node* getSmallDrawBg1() const { return smallDrawBg1_; }
    virtual engine::Node* getSmallDrawBg2() const { return smallDrawBg2_; }
    virtual ce::CELabelTTFStroke* getTodayChallengeInfoTL() const { return todayChallengeInfoTL_; }
    virtual ce::CELabelTTFStroke* getTodayCrediteTL() const { return todayCrediteTL_; }
    virtual ce::CELabelTTFStroke* getYesterdayRankTL() const { return yesterdayRankTL_; }
    virtual ce::CELabelTTFStroke* getYesterdayRankVL() const { return yesterdayRankVL_; }
    virtual ce::CELabelTTFStroke* getCurRankTL() const { return curRankTL_; }
    virtual ce::CELabelTTFStroke* getYesterdayTotalCrediteTL() const { return yesterdayTotalCrediteTL_; }
    virtual ce::CELabelTTFStroke* getLastWeekRankTL() const { return lastWeekRankTL_; }
    virtual ce::CELabelTTFStroke* getDailyRankAwardTL() const { return dailyRankAwardTL_; }
    virtual ce::CELabelTTFStroke* getWeekRankAwardTL() const { return weekRankAwardTL_; }
    virtual ce::CEButton* getMatchingPlayerBtn() const { return matchingPlayerBtn_; }
    virtual ce::CEButton* getDrawRankBtn() const { return drawRankBtn_; }
    virtual ce::CEButton* getDrawCrediteBtn() const { return drawCrediteBtn_; }
    virtual ce::CEButton* getDrawLastWeekBtn() const { return drawLastWeekBtn_; }
    virtual ce::CEButton* getRealizeBtn() const { return realizeBtn_; }

private:
    // A card of tile, name, credit and rank, centred at `centre`.
    struct Card {
        GridTileItem* tile = nullptr;
        ce::CELabelTTFStroke* name = nullptr;
        ce::CELabelTTFStroke* credit = nullptr;
        ce::CELabelTTFStroke* rank = nullptr;
    };
    bool addCard(const engine::Point& centre, Card& card);
    bool addAwardBlock();

    ce::CETableView* tableView_ = nullptr;  // children, or children of theirs
    GridTileItem* myGTI_ = nullptr;
    GridTileItem* playerGTI_ = nullptr;
    ce::CELabelTTFStroke* myNameTL_ = nullptr;
    ce::CELabelTTFStroke* playerNameTL_ = nullptr;
    ce::CELabelTTFStroke* myCrediteTL_ = nullptr;
    ce::CELabelTTFStroke* playerCrediteTL_ = nullptr;
    ce::CELabelTTFStroke* myRankTL_ = nullptr;
    ce::CELabelTTFStroke* playerRankTL_ = nullptr;
    ce::CELabelTTFStroke* promptInfoTL_ = nullptr;
    engine::Node* smallDrawBg1_ = nullptr;
    engine::Node* smallDrawBg2_ = nullptr;
    ce::CELabelTTFStroke* todayChallengeInfoTL_ = nullptr;
    ce::CELabelTTFStroke* todayCrediteTL_ = nullptr;
    ce::CELabelTTFStroke* yesterdayRankTL_ = nullptr;
    ce::CELabelTTFStroke* yesterdayRankVL_ = nullptr;
    ce::CELabelTTFStroke* curRankTL_ = nullptr;
    ce::CELabelTTFStroke* yesterdayTotalCrediteTL_ = nullptr;
    ce::CELabelTTFStroke* lastWeekRankTL_ = nullptr;
    ce::CELabelTTFStroke* dailyRankAwardTL_ = nullptr;
    ce::CELabelTTFStroke* weekRankAwardTL_ = nullptr;
    ce::CEButton* matchingPlayerBtn_ = nullptr;
    ce::CEButton* drawRankBtn_ = nullptr;
    ce::CEButton* drawCrediteBtn_ = nullptr;
    ce::CEButton* drawLastWeekBtn_ = nullptr;
    ce::CEButton* realizeBtn_ = nullptr;
};
