#include "game/controller/ShopDetailController.h"
