#pragma once
// The view of a credit event's detail: a whole panel (420 x 256) pushed over the
// challenge screen, its title above a framed scroll area (392 x 210) with one
// column: the time block, the point bar, the activities, the point awards and the
// first rank's awards, each block under its caption, and a row with the
// contributors and ranking-history buttons.
//
// The type sets the texts, the icon and what shows: 1 the clan event (the points
// only for a player in a clan, the join-clan button otherwise; the contributors
// button), 2 the single-player event (no contributors button: the ranking button
// stands alone in the middle of its row). Every change of a block or of the type
// marks the column, which is laid out once before the next drawing.

#include <vector>

#include "game/view/ChallengeDetailItem.h"
#include "game/view/control/DialogView.h"

class ChallengePointProgress;
class ChallengeTimeItem;
namespace ce {
class CEButton;
class CELabelTTFStroke;
class CENodeLayouter;
class CENodeScrollView;
}  // namespace ce

class ChallengeDetailView : public DialogViewL {
public:
    static constexpr int kClanEvent = 1;
    static constexpr int kSoloEvent = 2;

    ENGINE_CREATE_FUNC(ChallengeDetailView)
    bool init() override;
    // The base behaviour, then the four buttons inside the scroll area take touches
    // ahead of the panel.
    void onEnter() override;
    // Lays the column out first when a change is pending.
    void visit() override;

    virtual ce::CELabelTTFStroke* getPointTL() const;
    virtual ce::CELabelTTFStroke* getTimeTL() const;
    virtual ce::CEButton* getViewAwardBtn() const;
    virtual ce::CEButton* getViewRankBtn() const { return viewRankBtn_; }
    virtual ce::CEButton* getViewClanCbtBtn() const { return viewClanCbtBtn_; }
    virtual ce::CEButton* getJoinClanBtn() const;

    void setViewType(int type, bool inClan);
    // Passed to the point bar, which redraws only on a change.
    void setProgressPoint(unsigned point);
    void setProgressNum(unsigned t1, unsigned t2, unsigned t3);
    void setDetailItemDate(const std::vector<ChallengeDetailItem::Row>& rows);
    void setPointAwardDate(const std::vector<ChallengePointAwardItem::Row>& rows);
    void setRankAwardDate(const std::vector<ChallengeRankAwardItem::Row>& rows);

    ChallengeTimeItem* getTimeItem() const { return timeItem_; }
    ChallengePointProgress* getProgress() const { return progress_; }
    ChallengeDetailItem* getDetailItem() const { return detailItem_; }
    ChallengePointAwardItem* getPointAwardItem() const { return pointAwardItem_; }
    ChallengeRankAwardItem* getRankAwardItem() const { return rankAwardItem_; }
    ce::CENodeLayouter* getColumn() const { return column_; }
    ce::CENodeScrollView* getScrollView() const { return scrollView_; }
    ce::CELabelTTFStroke* getTitleTL() const { return titleTL_; }
    // The captions over the bar, the activities, the point awards and the rank awards.
    ce::CELabelTTFStroke* getCaptionTL(unsigned index) const { return index < 4 ? captions_[index] : nullptr; }
    bool isLayoutPending() const { return layoutPending_; }

private:
    void _update();

    ce::CELabelTTFStroke* titleTL_ = nullptr;  // children
    ce::CENodeScrollView* scrollView_ = nullptr;
    ce::CENodeLayouter* column_ = nullptr;  // in the scroll area
    ce::CELabelTTFStroke* captions_[4] = {};
    ChallengeTimeItem* timeItem_ = nullptr;
    ChallengePointProgress* progress_ = nullptr;
    ChallengeDetailItem* detailItem_ = nullptr;
    ChallengePointAwardItem* pointAwardItem_ = nullptr;
    ChallengeRankAwardItem* rankAwardItem_ = nullptr;
    ce::CENodeLayouter* buttonRow_ = nullptr;
    ce::CEButton* viewClanCbtBtn_ = nullptr;  // in the button row
    ce::CEButton* viewRankBtn_ = nullptr;
    bool layoutPending_ = false;
};
