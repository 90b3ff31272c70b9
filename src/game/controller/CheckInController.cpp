#include "game/controller/CheckInController.h"
