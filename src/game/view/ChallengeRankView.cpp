#include "game/view/ChallengeRankView.h"
