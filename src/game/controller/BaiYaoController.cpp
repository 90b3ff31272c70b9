#include "game/controller/BaiYaoController.h"
