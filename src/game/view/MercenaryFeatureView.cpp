#include "game/view/MercenaryFeatureView.h"
