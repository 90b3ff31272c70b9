#include "game/view/CheckInDetailView.h"
