#include "game/view/MercenaryGuideView.h"
