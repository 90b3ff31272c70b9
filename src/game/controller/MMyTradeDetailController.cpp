#include "game/controller/MMyTradeDetailController.h"
