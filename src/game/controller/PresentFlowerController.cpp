#include "game/controller/PresentFlowerController.h"
