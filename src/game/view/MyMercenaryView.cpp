#include "game/view/MyMercenaryView.h"
