#include "game/controller/AcceptTaskController.h"
