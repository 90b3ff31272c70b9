#include "game/controller/MercenaryFeatureController.h"
