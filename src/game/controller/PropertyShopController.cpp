#include "game/controller/PropertyShopController.h"
