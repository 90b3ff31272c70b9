#include "game/view/DiceDetailView.h"
