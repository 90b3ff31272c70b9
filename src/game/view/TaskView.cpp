#include "game/view/TaskView.h"
