#include "game/view/MMyTradeDetailView.h"
