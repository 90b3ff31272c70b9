#include "game/controller/MercenaryMultiDrawController.h"
