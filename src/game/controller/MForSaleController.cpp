#include "game/controller/MForSaleController.h"
