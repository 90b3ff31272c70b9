#pragma once
// The option list: one button per option on a frame, the options in ascending key
// order from the top. A choice calls the selector with the chosen item, whose tag
// is the option's key, then the list removes itself; a touch anywhere else closes
// it without a call. The target is not retained.

#include <map>
#include <string>

#include "ces/CEButton/CEMenuItem.h"
#include "ces/CEPrompt/CEPrompt.h"

namespace engine {
class Menu;
}

namespace ce {

class CEOptionPrompt : public CEPrompt {
public:
    static constexpr int kMenuTouchPriority = -501;

    // "" for no selected frame or no heading.
    static CEOptionPrompt* createWithTitles(const std::map<int, std::string>& titles, const std::string& buttonFrame,
                                            const std::string& buttonSelectedFrame, const std::string& backgroundFrame,
                                            const std::string& title, CEButtonType type);
    virtual bool initWithTitles(const std::map<int, std::string>& titles, const std::string& buttonFrame,
                                const std::string& buttonSelectedFrame, const std::string& backgroundFrame,
                                const std::string& title, CEButtonType type);

    void setTarget(engine::Object* target, engine::MenuFn selector);
    engine::Object* getTarget() const { return target_; }
    void clickItem(engine::Object* sender);
    engine::Menu* getMenu() const { return menu_; }

    // Every option's title, in all three states.
    void setBtnTitlesColor(const engine::Rgb& color);
    void setBtnTitlesFontName(const std::string& fontName);
    void setBtnTitlesFontSize(float size);

private:
    template <class Change>
    void changeItems(Change&& change);

    engine::Object* target_ = nullptr;  // not retained
    engine::MenuFn selector_ = nullptr;
    engine::Menu* menu_ = nullptr;  // a child of the background
};

}  // namespace ce
