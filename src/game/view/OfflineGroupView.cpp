#include "game/view/OfflineGroupView.h"
