#include "game/controller/StrengthenController.h"
