#include "game/controller/VIPDetailController.h"
