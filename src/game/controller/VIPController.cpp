#include "game/controller/VIPController.h"
