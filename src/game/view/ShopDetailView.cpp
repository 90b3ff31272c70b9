#include "game/view/ShopDetailView.h"
