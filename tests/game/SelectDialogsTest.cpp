// The select dialogs as a screen pushes them over its own page: the single select
// hands the touched row's record over, the multi select marks up to its limit under
// the owner's veto and reports the marked records in row order; both do nothing on
// the sure button while nothing is chosen. The rows' texts come from the label
// helpers, whose formats are checked.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ArticleVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "engine/base/Array.h"
#include "game/controller/MultiSelectController.h"
#include "game/controller/SingleSelectController.h"
#include "game/util/ViewManager.h"
#include "game/view/MultiSelectView.h"
#include "game/view/SingleSelectView.h"
#include "game/view/control/SelectTableViewCell.h"
#include "game/view/control/TMView.h"
#include "session/ZQAI.h"

namespace {

// The language file the fixture writes for each test. The expected texts below are built from
// these patterns: two rows marked under a limit of 2 read "2 of 2", and level 12 reads "12Lv".
// Changing a pattern here means changing those expectations too.
const char* const kTexts = R"({"VC_SELECT_002": "tradable", "VC_SELECT_003": "bound", "VC_SELECT_004": "up to %d",
    "VC_SELECT_005": "%d of %d", "VC_SELECT_006": "x%d", "S_LEVEL": "Lv"})";

// The owner of a multi select: vetoes the rows listed, keeps what it was given.
class Owner : public MultiSelectDelegate {
public:
    // The row is noted before the veto is looked up, so asked also holds the refused touches. The
    // dialog asks this for a mark and for an unmark alike; returning false leaves the row as it
    // was.
    bool willSelected(MultiSelectController*, unsigned index) override {
        asked.push_back(index);
        for (unsigned vetoed : veto) {
            if (vetoed == index) return false;
        }
        return true;
    }
    // Each report opens a list of its own, so the size of finished counts the reports and
    // finished[0] holds the records of the first one. The records are kept as plain pointers and
    // compared by identity with those in data.
    void selectFinished(MultiSelectController*, engine::Array* records) override {
        finished.emplace_back();
        for (engine::Object* record : *records) finished.back().push_back(record);
    }
    // Read anew at each question, so a test can change it between two touches.
    std::vector<unsigned> veto;
    std::vector<unsigned> asked;
    std::vector<std::vector<engine::Object*>> finished;
};

// The target of a single select's callback.
struct Picker : engine::Object {
    // Plain pointers that hold no reference; they are good for comparing as long as data keeps the
    // records.
    std::vector<engine::Object*> picked;
    void onPicked(engine::Object* record) { picked.push_back(record); }
};

class SelectDialogsTest : public item_test::ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // The file has to be there before init() reads it. A test that wants other patterns writes
        // the file again and calls init() once more.
        writeFile("root/data/LANGUAGE_sc", kTexts);
        ASSERT_TRUE(GameLocalize::getInstance()->init());
        testing_support::addFrame("button_002s_normal.png", 80, 28);
        testing_support::addFrame("checkbox_001_normal.png", 20, 20);
        testing_support::addFrame("checkbox_001_selected.png", 20, 20);
        data = engine::Array::create();
        // Paired with the safeRelease in TearDown, which keeps the array alive over the frames a
        // test steps through.
        data->retain();
        // Four records make rows 0 to 3. A limit of 2 can therefore be reached, while a limit of 8
        // cannot.
        for (int articleId : {601, 602, 603, 604}) {
            data->addObject(record<ActorPropertyVO>(R"({"id": )" + std::to_string(articleId) + R"(, "articleId": )" +
                                                    std::to_string(articleId) + R"(, "count": 2})"));
        }
        // The page that push() lays the dialogs over, so it has to be up before a test starts.
        TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarActor),
                                        DialogViewM::create(), DialogViewM::create());
        stepFrames(40);
    }
    void TearDown() override {
        // The page and the dialogs on it go first, while the records they show and the base
        // fixture still stand.
        TMView::getInstance()->dismiss();
        engine::safeRelease(data);
        ItemFixture::TearDown();
    }
    // Over the calling screen's left page.
    void push(DialogView* view) {
        TMView::getInstance()->pushView(view, DialogView::kAlignLeft);
        stepFrames(40);
    }
    void tapRow(ce::CETableView* table, unsigned row) {
        // A failed assertion here leaves just this helper, not the test that called it; the checks
        // after the call still run.
        engine::Node* cell = table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << "row " << row;
        tap(testing_support::worldCentre(cell));
    }
    // The frames after the tap let the dialog finish closing, so a caller can check getParent()
    // straight away. tapRow steps none of its own.
    void tapSure(engine::Node* button) {
        ASSERT_NE(button, nullptr);
        tap(testing_support::worldCentre(button));
        stepFrames(40);
    }
    static std::vector<unsigned> marked(ce::CESelTableView* table) {
        // Both iterators have to come from one and the same set, so this relies on the getter
        // handing out a reference. The expectations list the rows in ascending order.
        return {table->getTouchedIndexSet().begin(), table->getTouchedIndexSet().end()};
    }

    engine::Array* data = nullptr;
};

// ---- the single select

TEST_F(SelectDialogsTest, TheSingleSelectHandsOverTheTouchedRowsRecordAndCloses) {
    // The callback is set before each opening, because closing the dialog drops it. The data is
    // not dropped, as the last checks of this test show.
    SingleSelectController* single = ViewManager::getInstance()->getSingleSelectController();
    Picker picker;
    single->setSelectCallback(&picker, MENU_FN(Picker::onPicked));
    single->setData(data);
    push(single->getView());
    SingleSelectView* view = single->getView();
    ASSERT_NE(view->getParent(), nullptr);
    EXPECT_EQ(view->getSelTableView()->cellAtIndex(0)->getContentSize(), engine::Size(175, 28));

    // Nothing touched: nothing happens.
    tapSure(view->getSureBtn());
    EXPECT_TRUE(picker.picked.empty());
    EXPECT_NE(view->getParent(), nullptr);

    // Read after the sure tap that did nothing and compared as a growth, so calls from before do
    // not count. The two that follow are the row's touch and the sure that closes.
    const unsigned guideCalls = ZQAI::getAI()->getPackArticleCalls();
    tapRow(view->getSelTableView(), 2);
    tapSure(view->getSureBtn());
    // Compares pointers: the callback gets the very record that lies in data at row 2, not one
    // equal to it.
    EXPECT_EQ(picker.picked, std::vector<engine::Object*>{data->objectAtIndex(2)});
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(ZQAI::getAI()->getPackArticleCalls(), guideCalls + 2) << "the guide hears the touch and the sure";
    // Off the stage: the row and the callback are forgotten, the data stays.
    EXPECT_EQ(view->getSelTableView()->getTouchedIdx(), ce::CETableView::kNoRow);
    EXPECT_EQ(single->getCallbackTarget(), nullptr);
    EXPECT_EQ(single->getData(), data);
}

// ---- the multi select

TEST_F(SelectDialogsTest, TheMultiSelectMarksUpToItsLimitUnderTheOwnersVeto) {
    MultiSelectController* multi = ViewManager::getInstance()->getMultiSelectController();
    MultiSelectView* view = multi->getView();
    // Each case runs under a limit of 2. With the limit reached, touching 0, 1, 2 marks 0 and 1
    // and leaves 2 unmarked. The total keeps "up to 2" when the first mark is refused, but reads
    // "0 of 2" once a row was marked and unmarked again.
    const struct {
        const char* name;
        std::vector<unsigned> veto;
        std::vector<unsigned> touches;
        std::vector<unsigned> marked;
        const char* total;
    } cases[] = {
        {"the limit reached", {}, {0, 1, 2}, {0, 1}, "2 of 2"},
        {"a mark vetoed", {1}, {0, 1}, {0}, "1 of 2"},
        {"the only mark vetoed", {0}, {0}, {}, "up to 2"},
        {"a marked row unmarked", {}, {3, 3}, {}, "0 of 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner;
        owner.veto = c.veto;
        // Delegate, limit and data are set again in each round, since leaving the dialog clears
        // the delegate and the marks. The owner lives on the stack for one round, so the dialog
        // must have let go of it before the round ends.
        multi->setDelegate(&owner);
        multi->setSelectLimit(2);
        multi->setData(data);
        push(view);
        for (unsigned row : c.touches) tapRow(view->getSelTableView(), row);
        // The owner is asked about each touch, including the third one in the first case, which
        // the limit keeps from marking anything.
        EXPECT_EQ(owner.asked, c.touches);
        EXPECT_EQ(marked(view->getSelTableView()), c.marked);
        EXPECT_EQ(view->getTotleInfoTL()->getString(), c.total);
        // Leaves without the sure button, so the checks below show that leaving alone clears the
        // marks and the delegate.
        TMView::getInstance()->popView(DialogView::kAlignLeft, false);
        stepFrames(10);
        EXPECT_TRUE(marked(view->getSelTableView()).empty()) << "leaving unmarks";
        EXPECT_EQ(multi->getDelegate(), nullptr);
    }

    // An unmark vetoed: the row stays marked.
    Owner owner;
    multi->setDelegate(&owner);
    multi->setSelectLimit(2);
    multi->setData(data);
    push(view);
    tapRow(view->getSelTableView(), 1);
    // Set after the first touch, so the mark goes through and just the unmark is refused. The
    // owner has then been asked twice about row 1.
    owner.veto = {1};
    tapRow(view->getSelTableView(), 1);
    EXPECT_EQ(marked(view->getSelTableView()), std::vector<unsigned>{1});
    EXPECT_EQ(owner.asked, (std::vector<unsigned>{1, 1}));
}

TEST_F(SelectDialogsTest, TheMultiSelectReportsTheMarkedRecordsInRowOrderAndNothingWhenNoneIsMarked) {
    MultiSelectController* multi = ViewManager::getInstance()->getMultiSelectController();
    MultiSelectView* view = multi->getView();
    Owner owner;
    multi->setDelegate(&owner);
    // More than the four rows there are, so the limit plays no part in this test.
    multi->setSelectLimit(8);
    multi->setData(data);
    push(view);
    EXPECT_EQ(view->getTotleInfoTL()->getString(), "up to 8");

    tapSure(view->getSureBtn());
    EXPECT_TRUE(owner.finished.empty());
    EXPECT_NE(view->getParent(), nullptr) << "stays open";

    // Touched as 3, 0, 2 but reported as 0, 2, 3: the order comes from the rows, not from the
    // touches.
    for (unsigned row : {3u, 0u, 2u}) tapRow(view->getSelTableView(), row);
    tapSure(view->getSureBtn());
    ASSERT_EQ(owner.finished.size(), 1u);
    EXPECT_EQ(owner.finished[0], (std::vector<engine::Object*>{data->objectAtIndex(0), data->objectAtIndex(2),
                                                                data->objectAtIndex(3)}));
    EXPECT_EQ(view->getParent(), nullptr);

    // Without a delegate it closes without reporting.
    multi->setSelectLimit(8);
    // The delegate is left unset on purpose: the close above cleared it. The owner must not hear
    // of this second round, so its count of reports stays at 1.
    multi->setData(data);
    push(view);
    tapRow(view->getSelTableView(), 1);
    tapSure(view->getSureBtn());
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(owner.finished.size(), 1u);
}

TEST_F(SelectDialogsTest, ALimitPatternThatDoesNotFitShowsAsWritten) {
    writeFile("root/data/LANGUAGE_sc", R"({"VC_SELECT_004": "up to %s"})");
    // Loads the replaced file. Its pattern asks for a string where the limit is a number, so the
    // number cannot be filled in.
    ASSERT_TRUE(GameLocalize::getInstance()->init());
    MultiSelectController* multi = ViewManager::getInstance()->getMultiSelectController();
    multi->setSelectLimit(3);
    // Checked without pushing the dialog, so setting the limit alone has to write the label.
    EXPECT_EQ(multi->getView()->getTotleInfoTL()->getString(), "up to %s");
}

// ---- the rows' texts

TEST_F(SelectDialogsTest, TheLabelsNameAndDescribeOwnedArticlesAndMercenaries) {
    // This record shows its count, "x7", although its property is tradable. The two below have
    // type 1 and a count of 1, and there the tradable flag picks the text.
    auto* counted = record<ActorPropertyVO>(R"({"id": 1, "articleId": 601, "count": 7})");
    counted->setProperty(record<PropertyVO>(R"({"id": 601, "name": "Lucky Coin", "type": 5, "tradable": true})"));
    auto* tradable = record<ActorPropertyVO>(R"({"id": 2, "articleId": 601, "count": 1})");
    tradable->setProperty(record<PropertyVO>(R"({"id": 601, "name": "Silk", "type": 1, "tradable": true})"));
    auto* bound = record<ActorPropertyVO>(R"({"id": 3, "articleId": 601, "count": 1})");
    bound->setProperty(record<PropertyVO>(R"({"id": 601, "name": "Seal", "type": 1, "tradable": false})"));
    // The name and the level come from the monster nested in the mercenary: "Wolf", and 12
    // followed by the text of S_LEVEL.
    auto* mercenary = record<ActorMercenaryVO>(
        R"({"id": 4, "mercenary": {"id": 9, "monster": {"id": 21, "name": "Wolf", "grade": 0, "level": 12}}})");
    const struct {
        const char* name;
        engine::Object* record;
        std::string label1;
        std::string label2;
    } cases[] = {
        {"a counted property", counted, "Lucky Coin", "x7"},
        {"a tradable article", tradable, "Silk", "tradable"},
        {"a bound article", bound, "Seal", "bound"},
        {"a mercenary", mercenary, "Wolf", "12Lv"},
        {"another record", engine::Array::create(), "", ""},
        {"none", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A prefix check, since rfind from position 0 can match at the start only; the label may
        // carry more after the name.
        EXPECT_EQ(st::label1(c.record).rfind(c.label1, 0), 0u) << st::label1(c.record);
        // An empty prefix fits any text, so the records without a name need this exact check as
        // well.
        if (c.label1.empty()) EXPECT_EQ(st::label1(c.record), "");
        EXPECT_EQ(st::label2(c.record), c.label2);
    }
}

TEST_F(SelectDialogsTest, ARowColoursEachStateByItsBits) {
    SelectTableViewCell* cell = SelectTableViewCell::create();
    ASSERT_NE(cell, nullptr);
    using State = SelectTableViewCell::State;
    // The colours a new cell starts with. The green one must survive the change further down,
    // which names just the normal state.
    EXPECT_EQ(cell->getNameLabel(State::kSelectedState)->getColor(), engine::Rgb(0, 255, 0));
    EXPECT_EQ(cell->getNameLabel(State::kNormalState)->getColor(), engine::colors::white);
    const engine::Rgb red(255, 0, 0);
    const engine::Rgb blue(0, 0, 255);
    cell->setNameColor(red, SelectTableViewCell::kNormalState);
    // The states are bits, so one call with both set colours both labels, while the call above
    // reaches one. The text has no such choice: setNameStr writes it to both.
    cell->setInfoColor(blue, SelectTableViewCell::kBothStates);
    EXPECT_EQ(cell->getNameLabel(State::kNormalState)->getColor(), red);
    EXPECT_EQ(cell->getNameLabel(State::kSelectedState)->getColor(), engine::Rgb(0, 255, 0));
    EXPECT_EQ(cell->getInfoLabel(State::kNormalState)->getColor(), blue);
    EXPECT_EQ(cell->getInfoLabel(State::kSelectedState)->getColor(), blue);
    cell->setNameStr("Silk");
    EXPECT_EQ(cell->getNameLabel(State::kSelectedState)->getString(), "Silk");
    EXPECT_EQ(cell->getNameLabel(State::kNormalState)->getString(), "Silk");
}

}  // namespace
