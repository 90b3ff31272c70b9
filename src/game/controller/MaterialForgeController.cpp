#include "game/controller/MaterialForgeController.h"

#include "engine/base/Log.h"
#include "game/controller/ArticleDetailController.h"

MaterialForgeController::~MaterialForgeController() { engine::safeRelease(detailController_); }

ArticleDetailController* MaterialForgeController::getDetailController() {
    if (!detailController_) {
        engine::assignRetained(detailController_, ArticleDetailController::create(ArticleDetailView::create()));
        if (!detailController_) {
            engine::androidLog(engine::kLogError, "MaterialForgeController", "no article detail for the forge");
        }
    }
    return detailController_;
}
