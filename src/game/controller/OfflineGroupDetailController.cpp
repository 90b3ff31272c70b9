#include "game/controller/OfflineGroupDetailController.h"
