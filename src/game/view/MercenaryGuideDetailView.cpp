#include "game/view/MercenaryGuideDetailView.h"
