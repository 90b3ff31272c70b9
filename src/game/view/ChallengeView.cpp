#include "game/view/ChallengeView.h"
