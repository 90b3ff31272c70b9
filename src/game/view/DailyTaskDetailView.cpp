#include "game/view/DailyTaskDetailView.h"
