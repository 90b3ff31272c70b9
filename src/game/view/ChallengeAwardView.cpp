#include "game/view/ChallengeAwardView.h"
