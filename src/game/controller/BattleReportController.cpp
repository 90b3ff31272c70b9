#include "game/controller/BattleReportController.h"
