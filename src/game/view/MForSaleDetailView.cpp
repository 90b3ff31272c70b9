#include "game/view/MForSaleDetailView.h"
