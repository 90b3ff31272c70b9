#include "game/view/MTradeView.h"
