#include "game/controller/ChooseCountryController.h"
