#include "game/controller/InstanceController.h"
