#include "game/view/TrumpView.h"
