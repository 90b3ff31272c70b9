#pragma once
// The view of the challenge screen: a whole panel (420 x 256) with the heading,
// the description and, in a frame, the clan entry above the solo entry.

#include "game/view/control/DialogView.h"

class ChallengeViewItem;

class ChallengeView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(ChallengeView)
    bool init() override;
    // The base behaviour, then the entries' detail buttons take touches ahead of
    // the panel.
    void onEnter() override;

    virtual ChallengeViewItem* getClanItem() const { return clanItem_; }
    virtual ChallengeViewItem* getSoloItem() const { return soloItem_; }

private:
    ChallengeViewItem* clanItem_ = nullptr;  // in the column
    ChallengeViewItem* soloItem_ = nullptr;
};
