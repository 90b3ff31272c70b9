#include "game/view/EquipmentView.h"
