#include "game/controller/ChallengeController.h"
