#include "game/controller/MForSaleDetailController.h"
