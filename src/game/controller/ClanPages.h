#pragma once
// What the clan screens share: the leading actor's membership, the checks before a
// player founds or joins a clan, and the rows of a paged clan list (clans, members,
// applications), which grow page by page through a "more" row and are dropped on
// leaving the screen.
//
// GL thread only.

#include "game/controller/ScreenController.h"

#include <string>

#include "engine/base/Geometry.h"

class ClanMemberVO;
class GameServiceVO;
class PlayerInfoCell;
namespace ce {
class CETableView;
}
namespace engine {
class Array;
class Object;
class TableViewCell;
}  // namespace engine

namespace clan_pages {

// The leading actor's clan membership; none without a clan (or without an actor).
ClanMemberVO* myMembership();

// Tests the leading actor before he founds or joins a clan, in this order: a
// country, a realm id of at least `minRealm`, no membership. The first that
// fails shows its message for 1.5 s (the membership's one names his clan) and the
// answer is true; false when all pass.
bool refusesEntry(int minRealm, const char* noCountryKey, const char* lowRealmKey, const char* memberKey);

// A player row of the member and application pages: the dequeued cell when it is
// one, else a new one, showing the figure's image, name, level text and profession.
PlayerInfoCell* playerRow(engine::TableViewCell* reused, const std::string& image, const std::string& name,
                          const std::string& level, int profession);

// The records of a paged list as far as it was loaded, with the page record of the
// last reply. `null` before the first reply: the table then shows a lone "more"
// cell as its placeholder, as the list screens always did.
class PagedRows {
public:
    engine::Array* records() const { return records_.get(); }
    void setRecords(engine::Array* records) { records_.set(records); }
    unsigned count() const;
    // The table's cells: the records, and the "more" row while pages remain.
    unsigned cellCount() const { return count() + (hasMore ? 1 : 0); }
    // Whether the cell at `idx` is the "more" row (also the placeholder above).
    bool isMoreCell(unsigned idx) const { return !records() || (hasMore && idx == count()); }
    // Whether a touch on the cell at `idx` asks for the next page.
    bool touchesMore(unsigned idx) const { return records() && hasMore && idx == count(); }
    template <class T>
    T* at(unsigned idx) const;

    // The size of the cell at `idx`: `more` for the "more" row, `row` otherwise.
    engine::Size cellSize(unsigned idx, const engine::Size& row, const engine::Size& more) const {
        return hasMore && idx == count() ? more : row;
    }
    // The "more" cell: the dequeued one when it is one, else a new one of `size`.
    static engine::TableViewCell* moreCell(engine::TableViewCell* reused, const engine::Size& size);
    // Reloads the table: in place when a further page was appended, so the rows
    // already seen stay where they are; from the top otherwise.
    void reload(ce::CETableView* table);

    void clear();
    // Takes the page of a successful reply: its items appended while `loadingMore`
    // is set, in place of the rows otherwise. False when the result is no page
    // record: the failure is shown and the rows are kept.
    bool accept(GameServiceVO* envelope, const char* screen);

    bool loadingMore = false;
    bool hasMore = false;
    int totalCount = 0;
    int currentPage = 0;

private:
    engine::Object* recordAt(unsigned idx) const;
    KeptRecord<engine::Array> records_;
};

template <class T>
T* PagedRows::at(unsigned idx) const {
    return dynamic_cast<T*>(recordAt(idx));
}

}  // namespace clan_pages
