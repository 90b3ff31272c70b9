#include "game/view/OfflineGroupDetailView.h"
