#include "game/controller/RealmUpgradeController.h"
