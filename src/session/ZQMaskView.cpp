#include "session/ZQMaskView.h"
