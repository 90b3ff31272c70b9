#include "game/controller/InstanceDetailController.h"
