#pragma once
// The creation page of role selection: a profession (1 to 5) and a portrait (1 to
// 6), each in a strip of pictures with arrows that wrap round, the chosen
// portrait's figure, a name (a random one from "data/name.plist" and
// "data/name1.plist", drawn anew with every portrait; blanks are removed when the
// editing ends) and the create button, which asks the master server for the new
// role on the chosen server and enters it through the loading scene.
//
// Names are 3 to 12 wide (GameUtil::nameIsLegitimacy); a refused name is not sent.
// Replies that come after the page went call nobody. GL thread only.

#include <string>
#include <vector>

#include "common/ce/CEEventDispatcher.h"
#include "engine/base/Geometry.h"
#include "engine/control/EditBox.h"
#include "engine/scene/Layer.h"
#include "scenes/login/ZQItemScrollView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
class SelectRoleTile;

// Who hears of a new portrait. Does nothing unless overridden.
class SelectRoleImageDelegate {
public:
    virtual ~SelectRoleImageDelegate() = default;
    virtual void selectRoleImageIndex(int portrait) {}
};

class ZQSeletcImageLayer : public engine::Layer,
                           public CEEventDispatcher,
                           public SelectRoleImageDelegate,
                           public ZQItemScrollViewDelegate,
                           public engine::EditBoxDelegate {
public:
    static constexpr int kProfessions = 5;
    static constexpr int kPortraits = 6;
    static constexpr int kProfessionStripTag = 8;
    static constexpr int kPortraitStripTag = 9;
    static constexpr int kNameMaxLength = 15;

    static ZQSeletcImageLayer* ZQcreate();
    virtual bool ZQinit();

    // ---- choices
    void doSetProInfo();
    void doSetimgInfo();
    // A new random name into the edit box, as its text and placeholder; nothing
    // while either name list is empty.
    void doMaleOrFemaleName();
    void selectRoleImageIndex(int portrait) override;
    void delegate_doChangePageNumer(int page, int tag) override;

    // ---- buttons
    void pProfessionNextCallBack(engine::Object* sender);
    void pProfessionPreviousCallBack(engine::Object* sender);
    void pPortraitNextCallBack(engine::Object* sender);
    void pPortraitPreviousCallBack(engine::Object* sender);
    void pRandomNameCallBack(engine::Object* sender);
    void pCreateRoleCallBack(engine::Object* sender);
    void pBackButCallBack(engine::Object* sender);

    // ---- the new role
    void createPlayerResult(engine::Object* reply);
    void createPlayerFault(engine::Object* fault);

    // The name box: blanks go when the editing ends.
    void editBoxEditingDidEnd(engine::EditBox* box) override;

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- what the page shows
    int getProfessionIndex() const { return professionIndex_; }
    int getRoleIndex() const { return roleIndex_; }
    ZQItemScrollView* getProfessionStrip() const { return professionStrip_; }
    ZQItemScrollView* getPortraitStrip() const { return portraitStrip_; }
    SelectRoleTile* getFigure() const { return figure_; }
    engine::EditBox* getNameBox() const { return nameBox_; }
    ce::CELabelTTFStroke* getDescriptionLabel() const { return descriptionLabel_; }
    ce::CEButton* getCreateButton() const { return createButton_; }
    ce::CEButton* getBackButton() const { return backButton_; }
    ce::CEButton* getProfessionNextButton() const { return professionNext_; }
    ce::CEButton* getProfessionPreviousButton() const { return professionPrevious_; }
    ce::CEButton* getPortraitNextButton() const { return portraitNext_; }
    ce::CEButton* getPortraitPreviousButton() const { return portraitPrevious_; }
    ce::CEButton* getRandomNameButton() const { return randomName_; }
    const std::vector<std::string>& getFirstNames() const { return firstNames_; }
    const std::vector<std::string>& getSecondNames() const { return secondNames_; }

private:
    ZQSeletcImageLayer() = default;

    void setCreateEnabled(bool enabled);

    engine::Size size_;
    int professionIndex_ = 1;
    int roleIndex_ = 1;
    ZQItemScrollView* professionStrip_ = nullptr;
    ZQItemScrollView* portraitStrip_ = nullptr;
    SelectRoleTile* figure_ = nullptr;
    engine::EditBox* nameBox_ = nullptr;
    ce::CELabelTTFStroke* descriptionLabel_ = nullptr;
    ce::CEButton* backButton_ = nullptr;
    ce::CEButton* createButton_ = nullptr;
    ce::CEButton* professionNext_ = nullptr;
    ce::CEButton* professionPrevious_ = nullptr;
    ce::CEButton* portraitNext_ = nullptr;
    ce::CEButton* portraitPrevious_ = nullptr;
    ce::CEButton* randomName_ = nullptr;
    std::vector<std::string> firstNames_;
    std::vector<std::string> secondNames_;
};
