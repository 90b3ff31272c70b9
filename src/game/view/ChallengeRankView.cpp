/*
 * Passes the title and caption keys to initWithTexts, which builds the dialog.
 */
#include "game/view/ChallengeRankView.h"

bool ChallengeRankView::init() { return initWithTexts("V_CHALLENGE_017", "V_CHALLENGE_018", "ChallengeRankView"); }
