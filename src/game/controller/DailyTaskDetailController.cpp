#include "game/controller/DailyTaskDetailController.h"
