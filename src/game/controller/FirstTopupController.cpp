#include "game/controller/FirstTopupController.h"
