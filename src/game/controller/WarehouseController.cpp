#include "game/controller/WarehouseController.h"
