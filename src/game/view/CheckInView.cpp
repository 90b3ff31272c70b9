#include "game/view/CheckInView.h"
