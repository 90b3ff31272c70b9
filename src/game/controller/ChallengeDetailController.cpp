#include "game/controller/ChallengeDetailController.h"
