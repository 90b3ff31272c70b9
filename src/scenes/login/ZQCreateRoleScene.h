#pragma once
// The scene between the login and the game: the account's role list, the server
// list and the role-creation page, one at a time, swapped when the shown page posts
// its event. It holds what the pages share: the chosen server, portrait and
// profession. A page is built anew every time it is shown.
//
//   role list      "Event_Create_Role"       -> server list
//   server list    "Event_Back_SelectRole"   -> role list
//   server list    "Event_SelectRole_Image"  -> creation page
//   creation page  "Event_Back_SelectServer" -> server list
//
// It opens on the role list when the account has a role, else on the server list.
// A message given at creation shows as a failure message 0.1 s after the scene has
// appeared, for 3.5 s. The live scene is known as instance() from its init until it
// is destroyed; the pages reach the shared choices through it. GL thread only.

#include <string>

#include "common/ce/CEEventDispatcher.h"
#include "engine/scene/Scene.h"

class CEEvent;
class ZQSelectRoleLayer;
class ZQSelectServerLayer;
class ZQSeletcImageLayer;

class ZQCreateRoleScene : public engine::Scene, public CEEventDispatcher {
public:
    static constexpr const char* kSheet = "myRole";

    // A new scene with its message ("" for none); none when it cannot be built.
    static ZQCreateRoleScene* ZQscene(const std::string& info);
    static ZQCreateRoleScene* instance();

    virtual bool ZQinit(const std::string& info);
    ~ZQCreateRoleScene() override;

    // The server chosen in the server list; -1 for none.
    virtual int getSServerID() const { return sServerId_; }
    virtual void setSServerID(int id) { sServerId_ = id; }
    // The portrait (1 to 6) and profession (1 to 5) chosen on the creation page.
    virtual int getRoleIndex() const { return roleIndex_; }
    virtual void setRoleIndex(int index) { roleIndex_ = index; }
    virtual int getProfessionIndex() const { return professionIndex_; }
    virtual void setProfessionIndex(int index) { professionIndex_ = index; }
    // The message shown once the scene has appeared.
    virtual const std::string& getInfo() const { return info_; }
    virtual void setInfo(const std::string& info) { info_ = info; }

    // The page shown, in its field (retained); the others are none.
    ZQSelectRoleLayer* getRoleLayer() const { return roleLayer_; }
    ZQSelectServerLayer* getServerLayer() const { return serverLayer_; }
    ZQSeletcImageLayer* getImageLayer() const { return imageLayer_; }

    void addZQSelectRoleLayer();
    void removeZQSelectRoleLayer();
    void addZQSelectServerLayer();
    void removeZQSelectServerLayer();
    void addZQSeletcImageLayer();
    void removeZQSeletcImageLayer();

    // The four page swaps.
    void onCreateEventListener(CEEvent* event);
    void onBackSelectRoleEventListener(CEEvent* event);
    void onSelectImageEventListener(CEEvent* event);
    void onBackSelectServerEventListener(CEEvent* event);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void doShowInfo(float dt);

private:
    ZQCreateRoleScene() = default;

    int sServerId_ = -1;
    int roleIndex_ = 1;
    int professionIndex_ = 1;
    std::string info_;
    ZQSelectRoleLayer* roleLayer_ = nullptr;      // retained
    ZQSelectServerLayer* serverLayer_ = nullptr;  // retained
    ZQSeletcImageLayer* imageLayer_ = nullptr;    // retained

    static ZQCreateRoleScene* instance_;
};
