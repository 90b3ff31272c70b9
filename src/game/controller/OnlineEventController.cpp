#include "game/controller/OnlineEventController.h"
