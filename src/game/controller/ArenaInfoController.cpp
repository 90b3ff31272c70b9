#include "game/controller/ArenaInfoController.h"
