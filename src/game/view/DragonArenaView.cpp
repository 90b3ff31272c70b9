#include "game/view/DragonArenaView.h"
