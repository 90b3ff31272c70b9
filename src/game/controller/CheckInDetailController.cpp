#include "game/controller/CheckInDetailController.h"
