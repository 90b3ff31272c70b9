#include "game/view/VIPDetailView.h"
