#include "game/controller/TimeTaskController.h"
