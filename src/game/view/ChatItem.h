#pragma once
// One row of the chat panel's table: the chat line it shows and its label, made the
// first time the table measures the row and kept from then on, so that a row is
// laid out once however often the table shows it again.

#include "Models/model/ChatMessageVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Object.h"

class ChatItem : public engine::Object {
public:
    ~ChatItem() override {
        engine::safeRelease(message_);
        engine::safeRelease(label_);
    }

    // Either may be none.
    static ChatItem* create(ChatMessageVO* message, ce::CELabelTTFStroke* label) {
        ChatItem* item = new ChatItem();
        item->setMessage(message);
        item->setLabel(label);
        return engine::autoreleased(item, true);
    }

    ChatMessageVO* getMessage() const { return message_; }
    void setMessage(ChatMessageVO* message) { engine::assignRetained(message_, message); }
    ce::CELabelTTFStroke* getLabel() const { return label_; }
    void setLabel(ce::CELabelTTFStroke* label) { engine::assignRetained(label_, label); }

private:
    ChatMessageVO* message_ = nullptr;     // retained
    ce::CELabelTTFStroke* label_ = nullptr;  // retained
};
