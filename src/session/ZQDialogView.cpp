#include "session/ZQDialogView.h"

#include "engine/base/Array.h"
#include "engine/base/Create.h"

ZQDialogView* ZQDialogView::ZQcreate(engine::Array* lines, engine::Object* object, int mode) {
    ZQDialogView* view = new ZQDialogView();
    return engine::autoreleased(view, view->ZQinit(lines, object, mode));
}

bool ZQDialogView::ZQinit(engine::Array* lines, engine::Object* object, int mode) {
    if (!Layer::init()) return false;
    lines_.set(lines);
    object_.set(object);
    objType_ = mode;
    return true;
}
