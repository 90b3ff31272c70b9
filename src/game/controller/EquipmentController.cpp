#include "game/controller/EquipmentController.h"
