#include "game/controller/DailyTaskController.h"
