#pragma once
// The view of a credit event's ranking awards: one row per rank
// (ChallengeAwardViewCell) with the rank's caption and its awards side by side.

#include "game/view/ChallengeListView.h"

class ChallengeAwardView : public ChallengeCaptionedListView {
public:
    ENGINE_CREATE_FUNC(ChallengeAwardView)
    bool init() override;
};
