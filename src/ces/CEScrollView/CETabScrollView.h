#pragma once
// An accordion: a column of section buttons, each followed by its own table that
// opens and closes with the button. The sections share one data source and report
// touched rows to one target; one row is touched across all sections.
//
// - A section whose table has no rows shows neither button nor table.
// - Opening or closing a section keeps the distance scrolled from the top, without
//   leaving empty space below the content.
// - A drag of more than 10 points on a button scrolls instead of toggling, and
//   touches outside the visible area reach no button.
// - The data source and the target are not retained: their owner clears them
//   (setDataSource(nullptr), setTarget(nullptr, nullptr)) when it unloads.

#include <string>
#include <vector>

#include "engine/scroll/TableView.h"

namespace ce {

class CETabScrollView;
class CETableView;
class CEToggleBtn;

// Told of a touched row: the accordion, the section's table and the row's cell.
typedef void (engine::Object::*TabScrollFn)(CETabScrollView* view, CETableView* table,
                                            engine::TableViewCell* cell);
#define TABSCROLL_FN(f) static_cast<::ce::TabScrollFn>(&f)

class CETabScrollView : public engine::ScrollView, public engine::TableViewDelegate {
public:
    // Points of drag after which a section button no longer toggles.
    static constexpr float kButtonMoveDistance = 10;
    // Points between a section's button and the section above.
    static constexpr float kSectionGap = 2;

    CETabScrollView() = default;
    ~CETabScrollView() override;

    // One section per title. Both button frames are required; the icon frames
    // ("" for none) are used only as a pair. A button size of 0 in either side
    // keeps the frames' own size.
    static CETabScrollView* createWithTitles(const engine::Size& viewSize, const engine::Size& buttonSize,
                                             const std::string& normalFrame, const std::string& selectedFrame,
                                             const std::string& iconFrame1, const std::string& iconFrame2,
                                             const std::vector<std::string>& titles);
    virtual bool initWithTitles(const engine::Size& viewSize, const engine::Size& buttonSize,
                                const std::string& normalFrame, const std::string& selectedFrame,
                                const std::string& iconFrame1, const std::string& iconFrame2,
                                const std::vector<std::string>& titles);

    // Section buttons and tables in order: button 0, table 0, button 1, table 1, ...
    virtual engine::Array* getItemArrays() const { return itemArrays_; }
    virtual void setItemArrays(engine::Array* items);
    virtual engine::TableViewDataSource* getDataSource() const { return dataSource_; }
    // Given to every section table at once; reloadData() shows the rows.
    virtual void setDataSource(engine::TableViewDataSource* source);

    // A row of one section was touched: the other sections forget theirs, then the
    // target hears of it.
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override {}
    void scrollViewDidZoom(engine::ScrollView* view) override {}

    // New sections for the titles, all closed.
    void updataWithBtnTitles(const std::vector<std::string>& titles);
    // Lays the sections out from the bottom up, each open table showing all its
    // rows, and shows the top.
    void reloadData();
    void reloadDataAndOpenAll();
    // Opens the section `tag` with `row` touched; the others forget their touched
    // rows and keep their open or closed state.
    void reloadDataAndOpen(unsigned tag, unsigned row, bool notify);
    // A section button's activation: opens or closes its table.
    void clickToggle(engine::Object* sender);
    void setTarget(engine::Object* target, TabScrollFn selector);

    unsigned getSectionCount() const;
    CEToggleBtn* getSectionButton(unsigned tag) const;
    CETableView* getSectionTable(unsigned tag) const;

    // The buttons and tables take the priority after the accordion's.
    void setTouchPriority(int priority) override;

private:
    // A section button of the stored frames and size with the title.
    CEToggleBtn* makeSectionButton(const std::string& title);
    void scrollToTop();

    engine::Array* itemArrays_ = nullptr;                // retained
    engine::TableViewDataSource* dataSource_ = nullptr;  // not retained
    std::string normalFrame_;
    std::string selectedFrame_;
    std::string iconFrame1_;
    std::string iconFrame2_;
    engine::Size buttonSize_;
    engine::Object* target_ = nullptr;  // not retained
    TabScrollFn selector_ = nullptr;
};

}  // namespace ce
