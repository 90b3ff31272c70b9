#include "game/view/MailListView.h"
