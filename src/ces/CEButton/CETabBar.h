#pragma once
// The strip of tabs at the top or side of a dialog: a row or column of two-look
// tabs, one selected at a time, the selected one drawn above its neighbours.
//
// - Each tab is an engine toggle item over two CEDarkenMenuItems (0 the normal
//   look, 1 the selected look); its tag is the key of its title.
// - A tap on another tab selects it and tells the delegate once; a tap on the
//   selected tab keeps it selected and tells nobody.
// - The delegate is not retained: its owner clears it (setDelegate(none)) when it
//   goes, or outlives the strip.

#include <climits>
#include <map>
#include <string>

#include "engine/menu/Menu.h"

namespace ce {

class CEMenuItem;
class CETabBar;

class CETabBarDelegate {
public:
    virtual ~CETabBarDelegate() = default;
    virtual void didClickButton(int tag, CETabBar* bar) {}
};

// 0 horizontal; the others are vertical, the last two with icons instead of titles.
enum CETabBarType : int {
    kCETabBarHorizontal = 0,
    kCETabBarVerticalLeft = 1,
    kCETabBarVerticalRight = 2,
    kCETabBarVerticalLeftIcon = 3,
    kCETabBarVerticalRightIcon = 4,
};

class CETabBar : public engine::Menu {
public:
    static constexpr int kNoTag = INT_MAX;
    // The click sound of tab bars (see setCEcomponentSoundEffect).
    static bool playSoundEffect;

    CETabBar();
    ~CETabBar() override;

    // `titles` maps each tab's tag to its title (for the icon kinds, to a sprite-frame
    // name); the tabs follow in ascending tag order and the lowest starts selected.
    static CETabBar* createWithFrameName(const std::string& normalFrame, const std::string& selectedFrame,
                                         const std::map<int, std::string>& titles, CETabBarType kind);
    virtual bool initWithFrameName(const std::string& normalFrame, const std::string& selectedFrame,
                                   const std::map<int, std::string>& titles, CETabBarType kind);

    virtual CETabBarDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(CETabBarDelegate* delegate) { delegate_ = delegate; }
    // Lays the tabs out `space` points apart.
    virtual void setItemSpace(int space);
    // Lays the tabs out over `length` points; shorter than the tabs, they overlap.
    virtual void setBarLength(int length);
    // Selects the tab of `tag`; with `notify` the delegate hears of it.
    virtual void setBtnTag(int tag, bool notify);
    // The tag of the first tab that shows its selected look; kNoTag when none does.
    virtual int getSelectTag() const;

    CETabBarType getKind() const { return kind_; }
    // The tabs in ascending tag order.
    engine::Array* getItems() const { return items_; }

    // A tab's activation.
    void clickItem(engine::Object* sender);

private:
    bool isVertical() const { return kind_ != kCETabBarHorizontal; }
    // Titles or icons of both looks of one tab, by kind.
    void decorate(CEMenuItem* normal, CEMenuItem* selected, const std::string& text) const;

    CETabBarDelegate* delegate_ = nullptr;  // not retained
    CETabBarType kind_ = kCETabBarHorizontal;
    engine::Array* items_ = nullptr;  // retained
    int selectedTag_ = kNoTag;
};

}  // namespace ce
