#include "game/controller/MercenaryDrawController.h"
