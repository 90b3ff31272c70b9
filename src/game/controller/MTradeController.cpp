#include "game/controller/MTradeController.h"
