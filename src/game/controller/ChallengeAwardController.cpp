#include "game/controller/ChallengeAwardController.h"
