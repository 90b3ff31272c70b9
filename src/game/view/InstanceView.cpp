#include "game/view/InstanceView.h"
