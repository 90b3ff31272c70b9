#include "game/view/BattleReportView.h"
