#include "game/controller/SingleSelectController.h"
