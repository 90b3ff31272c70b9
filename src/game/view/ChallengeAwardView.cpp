/*
 * Supplies two text keys and its own name to the shared captioned list.
 */
#include "game/view/ChallengeAwardView.h"

bool ChallengeAwardView::init() {
    return initWithTexts("V_CHALLENGE_019", "V_CHALLENGE_020", "ChallengeAwardView");
}
