#include "game/controller/DiceOptionController.h"
