#include "game/controller/MercenaryInnController.h"
