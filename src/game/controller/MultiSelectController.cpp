#include "game/controller/MultiSelectController.h"
