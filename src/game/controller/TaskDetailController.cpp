#include "game/controller/TaskDetailController.h"
