#include "game/controller/EquipmentUpgradeController.h"
