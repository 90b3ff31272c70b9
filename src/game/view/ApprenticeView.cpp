#include "game/view/ApprenticeView.h"
