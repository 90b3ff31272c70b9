#include "game/view/ScreenMsgView.h"
