#include "game/controller/ConfigController.h"
