#include "game/controller/MyMercenaryController.h"
