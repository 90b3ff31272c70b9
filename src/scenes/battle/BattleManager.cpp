#include "scenes/battle/BattleManager.h"
