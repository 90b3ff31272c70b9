#include "game/controller/EquipmentShopController.h"
