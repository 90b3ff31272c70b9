#pragma once
// One button of a detail dialog's button row (DVButtons): its title and the action
// code that the row's listener reads back from the touched button's tag.

#include <string>

#include "engine/base/Object.h"

class DVButtonItem : public engine::Object {
public:
    static DVButtonItem* create(const std::string& text, int tag);

    virtual const std::string& getText() const { return text_; }
    virtual void setText(const std::string& text) { text_ = text; }
    virtual int getTag() const { return tag_; }
    virtual void setTag(int tag) { tag_ = tag; }

private:
    std::string text_;
    int tag_ = 0;
};
