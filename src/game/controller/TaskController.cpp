#include "game/controller/TaskController.h"
