#include "game/view/InstanceDetailView.h"
