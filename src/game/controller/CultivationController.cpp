#include "game/controller/CultivationController.h"
