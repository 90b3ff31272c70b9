#include "game/view/WarehouseView.h"
