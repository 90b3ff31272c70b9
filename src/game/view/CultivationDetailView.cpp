#include "game/view/CultivationDetailView.h"
