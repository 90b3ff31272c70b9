#include "game/view/MForSaleView.h"
