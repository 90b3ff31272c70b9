#include "game/controller/CreateClanController.h"
