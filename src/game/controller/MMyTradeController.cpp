#include "game/controller/MMyTradeController.h"
