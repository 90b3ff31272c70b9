#include "game/controller/CultivationDetailController.h"
