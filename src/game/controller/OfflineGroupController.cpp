#include "game/controller/OfflineGroupController.h"
