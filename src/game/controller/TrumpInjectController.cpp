#include "game/controller/TrumpInjectController.h"
