#include "game/controller/ArenaInfoDetailController.h"
