#include "game/view/DiceGameView.h"
