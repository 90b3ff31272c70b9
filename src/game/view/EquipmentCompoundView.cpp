#include "game/view/EquipmentCompoundView.h"
