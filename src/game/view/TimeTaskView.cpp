#include "game/view/TimeTaskView.h"
