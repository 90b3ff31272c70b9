#include "game/view/MMyTradeView.h"
