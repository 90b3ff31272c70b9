#pragma once
// The extended character info of a figure, a half page (210 x 256): a vertical tab
// strip on the right edge (tags 0 basic, 1 states, 2 fortune, 3 titles) over the
// background "bg_rect_001.png"; its controller puts one of the four pages of the
// namespace inner beside the strip.
//
//   tab strip (w + 4, h - 36) anchor (1, 1), item space -4
//   background centred at (w / 2 - 10, h / 2 - 6)

#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETableViewCell.h"
#include "common/ce/CEView.h"
#include "game/view/control/DialogView.h"

class FigureVO;
class GridTileItem;
class ItemLabel;
namespace engine {
class TtfLabel;
}
namespace ce {
class CELabelTTFStroke;
class CEProgress;
class CETabBar;
}  // namespace ce
namespace engine {
class Array;
class Object;
}  // namespace engine

class RoleExtInfoView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(RoleExtInfoView)
    bool init() override;

    virtual ce::CETabBar* getTabBar() const { return tabBar_; }

private:
    ce::CETabBar* tabBar_ = nullptr;  // child
};

namespace inner {

// The standing of a figure: country, clan, Ros value, realm, the rank bar and, for
// the player's own character, the rank's privileges.
class BasicInfoView : public CEView {
public:
    ENGINE_CREATE_FUNC(BasicInfoView)
    bool init() override;

    // Fills the page from a LeadingActorVO or an ActorInfoVO; none or another kind
    // changes nothing.
    void refreshByFigure(FigureVO* figure);

    virtual ItemLabel* getCountryVL() const { return countryVL_; }
    virtual ItemLabel* getClanVL() const { return clanVL_; }
    virtual ItemLabel* getRosVL() const { return rosVL_; }
    virtual ItemLabel* getRealmVL() const { return realmVL_; }
    virtual ce::CEProgress* getRankBar() const { return rankBar_; }
    virtual engine::Node* getRankAffectNode() const { return rankAffectNode_; }
    virtual ItemLabel* getSalaryVL() const { return salaryVL_; }
    virtual ItemLabel* getHonorADNVL() const { return honorADNVL_; }
    virtual ItemLabel* getFollowVL() const { return followVL_; }
    virtual ItemLabel* getSkipFightVL() const { return skipFightVL_; }
    virtual ItemLabel* getBuyFitnessmVL() const { return buyFitnessmVL_; }

private:
    ItemLabel* countryVL_ = nullptr;  // children
    ItemLabel* clanVL_ = nullptr;
    ItemLabel* rosVL_ = nullptr;
    ItemLabel* realmVL_ = nullptr;
    ce::CEProgress* rankBar_ = nullptr;
    engine::Node* rankAffectNode_ = nullptr;
    ItemLabel* salaryVL_ = nullptr;  // children of the rank-affect node
    ItemLabel* honorADNVL_ = nullptr;
    ItemLabel* followVL_ = nullptr;
    ItemLabel* skipFightVL_ = nullptr;
    ItemLabel* buyFitnessmVL_ = nullptr;
};

// A row of the state page: the effect's tile, its description and its time left.
class StateTableViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(StateTableViewCell)
    ~StateTableViewCell() override;
    bool init() override;

    virtual GridTileItem* getIconItem() const { return iconItem_; }
    virtual void setIconItem(GridTileItem* item);
    virtual engine::TtfLabel* getNameLabel() const { return nameLabel_; }
    virtual void setNameLabel(engine::TtfLabel* label);
    virtual engine::TtfLabel* getTimeLabel() const { return timeLabel_; }
    virtual void setTimeLabel(engine::TtfLabel* label);

private:
    GridTileItem* iconItem_ = nullptr;  // retained children
    engine::TtfLabel* nameLabel_ = nullptr;
    engine::TtfLabel* timeLabel_ = nullptr;
};

// The player's active status effects with their remaining times.
class StateInfoView : public CEView, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    ENGINE_CREATE_FUNC(StateInfoView)
    ~StateInfoView() override;
    bool init() override;
    void onEnter() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual void setTableView(ce::CETableView* table);

    // Rewrites the times of the visible rows of the states that count down.
    void refreshView();

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

private:
    ce::CETableView* tableView_ = nullptr;  // retained child
};

// The player's currencies: money, gold, token (without gold), honour and nectar.
class FortuneInfoView : public CEView {
public:
    ENGINE_CREATE_FUNC(FortuneInfoView)
    bool init() override;
    void onEnter() override;

    virtual ItemLabel* getMoneyVL() const { return moneyVL_; }
    virtual ItemLabel* getGoldVL() const { return goldVL_; }
    virtual ItemLabel* getTokenVL() const { return tokenVL_; }
    virtual ItemLabel* getHonorVL() const { return honorVL_; }
    virtual ItemLabel* getNectarVL() const { return nectarVL_; }

private:
    ItemLabel* moneyVL_ = nullptr;  // children
    ItemLabel* goldVL_ = nullptr;
    ItemLabel* tokenVL_ = nullptr;
    ItemLabel* honorVL_ = nullptr;
    ItemLabel* nectarVL_ = nullptr;
};

// The player's titles and the entry for showing none; the shown one is marked, a
// touched one becomes the shown title. The list is asked for each time the page
// enters.
class TitleInfoView : public CEView, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    ENGINE_CREATE_FUNC(TitleInfoView)
    ~TitleInfoView() override;
    bool init() override;
    void onEnter() override;

    virtual ce::CETableView* getSelTableView() const { return selTableView_; }
    virtual engine::Array* getTitles() const { return titles_; }
    virtual void setTitles(engine::Array* titles);

    void myTitlesResult(engine::Object* result);
    void invokeServerFalut(engine::Object* fault);

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;

private:
    ce::CETableView* selTableView_ = nullptr;  // child
    engine::Array* titles_ = nullptr;          // retained
};

}  // namespace inner
