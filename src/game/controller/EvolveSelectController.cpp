#include "game/controller/EvolveSelectController.h"
