#include "game/view/ChallengeClanCbtView.h"
