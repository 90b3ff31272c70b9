#include "game/controller/RefineController.h"
