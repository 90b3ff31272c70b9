#include "game/controller/BaiYaoDetailController.h"
