#include "game/view/TrumpInjectView.h"
