#include "game/controller/ArenaController.h"
