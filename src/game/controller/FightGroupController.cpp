#include "game/controller/FightGroupController.h"
