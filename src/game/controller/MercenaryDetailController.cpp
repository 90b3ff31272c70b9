#include "game/controller/MercenaryDetailController.h"
