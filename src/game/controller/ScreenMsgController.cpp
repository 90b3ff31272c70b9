#include "game/controller/ScreenMsgController.h"
