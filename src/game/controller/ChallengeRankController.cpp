#include "game/controller/ChallengeRankController.h"
