#pragma once
// A row of the chat panel's table: it holds at most one child, the label of the
// line it shows, which the row's item keeps and hands from cell to cell.

#include "ces/CEScrollView/CETableViewCell.h"

class ChatTableViewCell : public ce::CETableViewCell {
public:
    // A cell without backgrounds, of `size`.
    static ChatTableViewCell* create(const engine::Size& size);
};
