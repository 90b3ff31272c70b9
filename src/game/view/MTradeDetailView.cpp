#include "game/view/MTradeDetailView.h"
