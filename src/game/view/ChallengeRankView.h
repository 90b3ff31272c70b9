#pragma once
// The view of a credit event's ranking history: the past periods, each with its
// dates and its first five places, in the table (rows of ChallengeRankViewCell and
// a "more" row while pages remain).

#include "game/view/ChallengeListView.h"

class ChallengeRankView : public ChallengeCaptionedListView {
public:
    ENGINE_CREATE_FUNC(ChallengeRankView)
    bool init() override;
};
