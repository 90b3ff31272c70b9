#include "game/controller/FansController.h"
