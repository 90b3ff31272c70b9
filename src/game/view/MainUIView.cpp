#include "game/view/MainUIView.h"
