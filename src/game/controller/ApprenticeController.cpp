#include "game/controller/ApprenticeController.h"
