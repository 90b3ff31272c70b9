#include "game/controller/DragonArenaController.h"
