#include "game/view/TimeTaskDetailView.h"
