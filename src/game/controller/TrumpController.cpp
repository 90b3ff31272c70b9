#include "game/controller/TrumpController.h"
