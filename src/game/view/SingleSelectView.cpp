#include "game/view/SingleSelectView.h"
