#include "game/controller/MercenaryGuideDetailController.h"
