#include "game/controller/MallController.h"
