#include "game/view/MercenaryDetailView.h"
