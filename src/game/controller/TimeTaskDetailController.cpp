#include "game/controller/TimeTaskDetailController.h"
