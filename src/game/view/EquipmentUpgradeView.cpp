#include "game/view/EquipmentUpgradeView.h"
