#include "game/controller/EvolveController.h"
