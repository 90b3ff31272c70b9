#include "game/view/OnlineEventView.h"
