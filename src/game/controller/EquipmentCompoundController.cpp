#include "game/controller/EquipmentCompoundController.h"
