#include "game/view/ChooseCountryView.h"
