#include "game/view/PropertyShopView.h"
