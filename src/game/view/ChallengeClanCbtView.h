#pragma once
// The view of a clan event's contributors: the name and value column headings over
// the table (328 x 140 on a 338 x 144 frame) of ChallengeClanCbtViewCell rows, and
// a footnote at the bottom.

#include "game/view/ChallengeListView.h"

class ChallengeClanCbtView : public ChallengeListView {
public:
    static constexpr float kTableWidth = 328;

    ENGINE_CREATE_FUNC(ChallengeClanCbtView)
    bool init() override;
};
