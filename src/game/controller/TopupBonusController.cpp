#include "game/controller/TopupBonusController.h"
