#include "game/controller/DiceDetailController.h"
