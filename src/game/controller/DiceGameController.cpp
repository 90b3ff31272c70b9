#include "game/controller/DiceGameController.h"
