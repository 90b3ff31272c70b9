#include "game/controller/MTradeDetailController.h"
