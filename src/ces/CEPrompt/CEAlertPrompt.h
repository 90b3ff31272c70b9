#pragma once
// The alert: a message on a frame, an optional title and text field, and one or
// two buttons. A button calls selector(alert, index) (0 for the first, 1 for the
// second) and then the alert removes itself, so the callback can still read the
// typed text. The target is not retained.

#include <string>

#include "ces/CEButton/CEMenuItem.h"
#include "ces/CEPrompt/CEPrompt.h"

namespace engine {
class EditBox;
}

namespace ce {

class CEAlertPrompt;
typedef void (engine::Object::*AlertFn)(CEAlertPrompt* alert, int buttonIndex);
#define ALERT_FN(f) static_cast<::ce::AlertFn>(&f)

class CEAlertPrompt : public CEPrompt {
public:
    static constexpr int kTouchPriority = -10000;
    static constexpr int kControlTouchPriority = -10001;

    // "" stands for an absent title, second button or selected frame.
    static CEAlertPrompt* createWithMsg(const std::string& message, const std::string& title,
                                        const std::string& backgroundFrame, const std::string& button1,
                                        const std::string& button2, const std::string& buttonFrame,
                                        const std::string& buttonSelectedFrame, bool withEditBox,
                                        const std::string& editBoxFrame, CEButtonType type, engine::Object* target,
                                        AlertFn selector);
    static CEAlertPrompt* createWithMsg(const std::string& message, const std::string& backgroundFrame,
                                        const std::string& button1, const std::string& button2,
                                        const std::string& buttonFrame, const std::string& buttonSelectedFrame,
                                        CEButtonType type, engine::Object* target, AlertFn selector);
    // Scale buttons, no selected frame.
    static CEAlertPrompt* createWithMsg(const std::string& message, const std::string& backgroundFrame,
                                        const std::string& button1, const std::string& button2,
                                        const std::string& buttonFrame, engine::Object* target, AlertFn selector);
    static CEAlertPrompt* createWithMsg(const std::string& message, const std::string& backgroundFrame,
                                        const std::string& button1, const std::string& buttonFrame,
                                        engine::Object* target, AlertFn selector);

    virtual engine::EditBox* getEditBox() const { return editBox_; }
    virtual bool initWithMsg(const std::string& message, const std::string& title, const std::string& backgroundFrame,
                             const std::string& button1, const std::string& button2, const std::string& buttonFrame,
                             const std::string& buttonSelectedFrame, bool withEditBox, const std::string& editBoxFrame,
                             CEButtonType type, engine::Object* target, AlertFn selector);

    // Replaces target and selector; none for both forgets them.
    void setTarget(engine::Object* target, AlertFn selector) {
        target_ = target;
        selector_ = selector;
    }
    engine::Object* getTarget() const { return target_; }

    // The typed text; "" without a text field.
    std::string getEdidBoxText() const;
    void clickItem(engine::Object* sender);

private:
    engine::EditBox* editBox_ = nullptr;  // a child of the background
    engine::Object* target_ = nullptr;    // not retained
    AlertFn selector_ = nullptr;
};

}  // namespace ce
