#include "game/controller/MasterController.h"
