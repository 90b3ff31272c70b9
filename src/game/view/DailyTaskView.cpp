#include "game/view/DailyTaskView.h"
