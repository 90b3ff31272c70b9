#include "game/view/TaskDetailView.h"
