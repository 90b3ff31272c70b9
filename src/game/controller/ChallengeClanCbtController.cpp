#include "game/controller/ChallengeClanCbtController.h"
