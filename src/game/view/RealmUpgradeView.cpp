#include "game/view/RealmUpgradeView.h"
