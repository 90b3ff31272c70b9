#include "game/controller/MercenaryGuideController.h"
