#include "game/view/EquipmentShopView.h"
