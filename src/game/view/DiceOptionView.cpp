#include "game/view/DiceOptionView.h"
