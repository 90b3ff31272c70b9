#include "game/view/TopupBonusView.h"
