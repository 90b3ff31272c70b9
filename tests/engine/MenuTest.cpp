/*
 * Drives menus and menu items with simulated touches in a running scene and checks what gets
 * selected, activated and shown. A touch goes to the dispatcher, which offers it to menus and
 * rival layers by priority; an activated item then calls the fixture's recorder. Tests that loop
 * over a table share one scene and one recorder, so old results and nodes that could catch a later
 * touch are cleared between cases. Item tests further down check images, sizes and sub-items,
 * partly without a menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/event/Touch.h"
#include "engine/menu/LabelMenuItem.h"
#include "engine/menu/Menu.h"
#include "engine/menu/SpriteMenuItem.h"
#include "engine/menu/ToggleMenuItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/TtfLabel.h"
#include "support/ClaimingLayer.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::ClaimingLayer;

namespace {

// The menu sits at the window centre, so item (0, 0) is this design point.
const Point kCentre(480, 320);

// Notes which items activated it; for toggles also the index they showed then.
class Recorder : public Object {
public:
    // The cast gives null for a sender that is no toggle, so `indices` can be shorter than
    // `activated`. The index is read during the call, which shows whether the toggle moved on
    // before or after calling its target.
    void onActivate(Object* sender) {
        activated.push_back(sender);
        if (ToggleMenuItem* toggle = dynamic_cast<ToggleMenuItem*>(sender)) indices.push_back(toggle->getSelectedIndex());
    }
    std::vector<Object*> activated;
    std::vector<unsigned> indices;
};

Node* box(float width, float height) {
    Node* node = Node::create();
    node->setContentSize(Size(width, height));
    return node;
}

class MenuTest : public EngineFixture {
protected:
    // A 100 x 40 item at `offset` from the menu's origin.
    SpriteMenuItem* addItem(Menu* menu, const Point& offset, int tag) {
        // The image gives the item its size. With its anchor at the centre, the item reaches 50 to
        // either side of `offset` and 20 above and below.
        SpriteMenuItem* item = SpriteMenuItem::create(box(100, 40), nullptr, &recorder, MENU_FN(Recorder::onActivate));
        item->setPosition(offset);
        menu->addChild(item, 0, tag);
        return item;
    }
    Menu* addMenu(Node* parent = nullptr) {
        Menu* menu = Menu::create();
        (parent ? parent : runningScene())->addChild(menu);
        return menu;
    }
    // A lower number is asked earlier, so `priority` decides whether this layer stands before or
    // after the menus.
    ClaimingLayer* addLayer(int priority) {
        ClaimingLayer* layer = ClaimingLayer::create(priority);
        runningScene()->addChild(layer);
        return layer;
    }

    Recorder recorder;
};

TEST_F(MenuTest, TakesTouchesBeforeALayerAtZeroAndSwallowsThem) {
    Menu* menu = addMenu();
    SpriteMenuItem* item = addItem(menu, Point(), 1);
    // Added after the menu: at equal priority it would be asked first.
    ClaimingLayer* layer = addLayer(0);

    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    EXPECT_EQ(dispatcher->priorityOf(menu), Menu::kDefaultTouchPriority);
    EXPECT_TRUE(dispatcher->isSwallowing(menu));
    EXPECT_EQ(menu->getPosition(), kCentre);
    EXPECT_EQ(menu->getContentSize(), Size(960, 640));

    // Half of 100 x 40 is 50 x 20, so (49, 19) lies one unit inside the item's upper right corner,
    // and (51, 0) further down lies one unit outside its right edge.
    tap(kCentre + Point(49, 19));
    ASSERT_EQ(recorder.activated.size(), 1u);
    EXPECT_EQ(recorder.activated[0], item);
    EXPECT_EQ(layer->began, 0);

    // Beside the item the menu claims nothing and the layer gets the touch.
    tap(kCentre + Point(51, 0));
    EXPECT_EQ(recorder.activated.size(), 1u);
    EXPECT_EQ(layer->began, 1);
}

TEST_F(MenuTest, ALayerAskedBeforeTheMenuBlocksIt) {
    struct Case {
        int priority;
        bool blocksMenu;
    };
    // -129 and -127 give opposite results, so the table pins down the menu's place in the order
    // and not just its rough range.
    const Case cases[] = {{-500, true}, {-129, true}, {-127, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priority);
        recorder.activated.clear();
        Menu* menu = addMenu();
        addItem(menu, Point(), 1);
        ClaimingLayer* layer = addLayer(c.priority);
        tap(kCentre);
        EXPECT_EQ(recorder.activated.size(), c.blocksMenu ? 0u : 1u);
        EXPECT_EQ(layer->began, c.blocksMenu ? 1 : 0);
        // Both must go before the next case. The layer at -500 from the first round would
        // otherwise take the taps of the later ones.
        menu->removeFromParent();
        layer->removeFromParent();
    }
}

TEST_F(MenuTest, SelectionFollowsTheFingerAndTheReleaseActivates) {
    Menu* menu = addMenu();
    // The first item covers x from -150 to -50 and the second from 50 to 150, so the centre falls
    // in the gap and serves as the point off both.
    SpriteMenuItem* a = addItem(menu, Point(-100, 0), 1);
    SpriteMenuItem* b = addItem(menu, Point(100, 0), 2);
    const Point onA = kCentre + Point(-100, 0), onB = kCentre + Point(100, 0), off = kCentre;

    touchDown(onA);
    EXPECT_TRUE(a->isSelected());
    touchMove(onB);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    touchMove(off);
    EXPECT_FALSE(b->isSelected());
    touchUp(off);
    EXPECT_TRUE(recorder.activated.empty());

    struct Case {
        const char* name;
        std::vector<Point> path;  // down, moves, up
        // The item expected to be called, or null when the release should call none.
        Node* activated;
    };
    const Case cases[] = {
        {"tap", {onA, onA}, a},
        {"slide to the other item", {onA, onB, onB}, b},
        {"slide off", {onA, off, off}, nullptr},
        {"slide off and back", {onA, off, onA, onA}, a},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.activated.clear();
        touchDown(c.path.front());
        // The first point is the press and the last the release, so the moves are what lies
        // between: none for the tap, one for a path of three points, two for "slide off and back".
        for (size_t i = 1; i + 1 < c.path.size(); ++i) touchMove(c.path[i]);
        // Nothing activates before the finger lifts.
        EXPECT_TRUE(recorder.activated.empty());
        touchUp(c.path.back());
        EXPECT_EQ(recorder.activated, c.activated ? std::vector<Object*>{c.activated} : std::vector<Object*>{});
        EXPECT_FALSE(a->isSelected() || b->isSelected());
    }
}

TEST_F(MenuTest, RefusesTouchesItCannotServe) {
    struct Case {
        const char* name;
        void (*setUp)(Node* parent, Menu* menu, MenuItem* item);
    };
    const Case cases[] = {
        {"menu hidden", [](Node*, Menu* menu, MenuItem*) { menu->setVisible(false); }},
        {"menu disabled", [](Node*, Menu* menu, MenuItem*) { menu->setEnabled(false); }},
        {"ancestor hidden", [](Node* parent, Menu*, MenuItem*) { parent->setVisible(false); }},
        {"item disabled", [](Node*, Menu*, MenuItem* item) { item->setEnabled(false); }},
        {"item hidden", [](Node*, Menu*, MenuItem* item) { item->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.activated.clear();
        // Priority 0 puts this layer after the menu, so its count rises when the menu lets the
        // touch pass.
        ClaimingLayer* behind = addLayer(0);
        // An extra node between scene and menu, so that one case can hide an ancestor while the
        // menu's own visible flag stays set.
        Node* parent = Node::create();
        runningScene()->addChild(parent);
        Menu* menu = addMenu(parent);
        MenuItem* item = addItem(menu, Point(), 1);
        c.setUp(parent, menu, item);
        tap(kCentre);
        EXPECT_TRUE(recorder.activated.empty());
        EXPECT_EQ(behind->began, 1) << "the touch should go on to the layer behind";
        parent->removeFromParent();
        behind->removeFromParent();
    }
}

TEST_F(MenuTest, CancelOrLeavingTheSceneUnselectsWithoutActivating) {
    Menu* menu = addMenu();
    SpriteMenuItem* item = addItem(menu, Point(), 1);

    touchDown(kCentre);
    ASSERT_TRUE(item->isSelected());
    touchCancel(kCentre);
    EXPECT_FALSE(item->isSelected());

    touchDown(kCentre);
    ASSERT_TRUE(item->isSelected());
    // The scene's reference goes with the removal; this one keeps the menu alive until the scene
    // holds it again.
    menu->retain();
    menu->removeFromParent();
    EXPECT_FALSE(item->isSelected());
    // The finger was still down when the menu left, so its lift must not call the item that had
    // been pressed.
    touchUp(kCentre);
    EXPECT_TRUE(recorder.activated.empty());

    // Back on screen the menu waits for a new touch.
    runningScene()->addChild(menu);
    menu->release();
    tap(kCentre);
    EXPECT_EQ(recorder.activated.size(), 1u);
}

TEST_F(MenuTest, HitTestTakesTheLastVisibleItemAndNeverAPlainChild) {
    Menu* menu = addMenu();
    addItem(menu, Point(), 1);
    // The first item covers x from -50 to 50 and this one from -30 to 70, so a tap at 10 is inside
    // both and the later one has to win.
    SpriteMenuItem* top = addItem(menu, Point(20, 0), 2);
    LogSink::clear();
    Node* cover = box(960, 640);
    menu->addChild(cover);
    EXPECT_TRUE(LogSink::contains("not a menu item"));

    tap(kCentre + Point(10, 0));
    EXPECT_EQ(recorder.activated, std::vector<Object*>{top});

    top->setVisible(false);
    recorder.activated.clear();
    tap(kCentre + Point(10, 0));
    ASSERT_EQ(recorder.activated.size(), 1u);
    // The first addItem() result was not kept, so the tag given there identifies the item.
    EXPECT_EQ(static_cast<Node*>(recorder.activated[0])->getTag(), 1);
}

// The drag filter of the game's buttons: a subclass forgets the pressed item once
// the finger has travelled too far, so that the release activates nothing.
class DragFilterMenu : public Menu {
public:
    static DragFilterMenu* create() {
        DragFilterMenu* menu = new DragFilterMenu();
        return autoreleased(menu, menu->init());
    }
    // The base class goes first, as a move can select the item under the finger again; the filter
    // then has the last word. Distance is measured from where the touch began, so small steps add
    // up: 6 and then 6 more the same way make 12, over the limit of 10.
    void ccTouchMoved(Touch* touch, Event* event) override {
        Menu::ccTouchMoved(touch, event);
        if (getSelectedItem() && touch->getLocation().distance(touch->getStartLocation()) > 10) {
            // The highlight has to come off first, because clearing the selection loses the way to
            // the item.
            getSelectedItem()->unselected();
            setSelectedItem(nullptr);
        }
    }
    using Menu::getState;
};

TEST_F(MenuTest, SubclassesReachTheTrackingState) {
    DragFilterMenu* menu = DragFilterMenu::create();
    runningScene()->addChild(menu);
    SpriteMenuItem* item = addItem(menu, Point(), 1);

    touchDown(kCentre);
    EXPECT_EQ(menu->getState(), Menu::kStateTrackingTouch);
    // 20 to the right is still on the item, whose half width is 50, so a plain menu would keep it
    // selected. The filter drops it because 20 is over 10.
    touchMove(kCentre + Point(20, 0));
    EXPECT_FALSE(item->isSelected());
    // The finger lifts over the item, yet nothing is called: the release goes by the remembered
    // selection, which is gone.
    touchUp(kCentre);
    EXPECT_TRUE(recorder.activated.empty());
    EXPECT_EQ(menu->getState(), Menu::kStateWaiting);

    tap(kCentre);
    EXPECT_EQ(recorder.activated.size(), 1u);
}

TEST_F(MenuTest, AlignsItemsCentredOnItsOrigin) {
    Menu* menu = addMenu();
    const float sizes[] = {10, 20, 30};
    for (float size : sizes) {
        MenuItem* item = MenuItem::create();
        item->setContentSize(Size(size, size));
        menu->addChild(item);
    }
    auto at = [menu](unsigned i) { return menu->getChildAtIndex(i)->getPosition(); };

    // 10 + 20 + 30 plus two gaps of 5: 70 high, from 35 down to −35.
    menu->alignItemsVerticallyWithPadding(5);
    // Positions are centres, counted down from the top edge in child order: 35 - 5 = 30, then past
    // the gap 20 - 10 = 10, then -5 - 15 = -20.
    EXPECT_EQ(at(0), Point(0, 30));
    EXPECT_EQ(at(1), Point(0, 10));
    EXPECT_EQ(at(2), Point(0, -20));

    menu->alignItemsHorizontallyWithPadding(5);
    // From the left edge at -35: -35 + 5 = -30, then -20 + 10 = -10, then 5 + 15 = 20. The
    // column's y values are reset to 0.
    EXPECT_EQ(at(0), Point(-30, 0));
    EXPECT_EQ(at(1), Point(-10, 0));
    EXPECT_EQ(at(2), Point(20, 0));
}

using SpriteMenuItemTest = EngineFixture;

TEST_F(SpriteMenuItemTest, ShowsTheImageOfItsStateOrTheNormalOne) {
    // The values 0, 1 and 2 double as indexes into `images`, so both orders have to match.
    enum Shown { kNormal, kSelected, kDisabled };
    struct Case {
        bool withSelected, withDisabled;
        bool selected, enabled;
        Shown shown;
    };
    // Two rules are covered: a state without an image of its own falls back to the normal one, and
    // disabled goes before selected, as the last case shows with both set.
    const Case cases[] = {
        {true, true, false, true, kNormal},     {true, true, true, true, kSelected},
        {true, true, false, false, kDisabled},  {false, true, true, true, kNormal},
        {true, false, false, false, kNormal},   {true, true, true, false, kDisabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selected image " << c.withSelected << ", disabled image "
                                        << c.withDisabled << ", selected " << c.selected << ", enabled " << c.enabled);
        Node* images[] = {box(80, 30), c.withSelected ? box(80, 30) : nullptr, c.withDisabled ? box(80, 30) : nullptr};
        SpriteMenuItem* item = SpriteMenuItem::create(images[0], images[1], images[2]);
        item->setEnabled(c.enabled);
        if (c.selected) item->selected();
        for (int state = kNormal; state <= kDisabled; ++state) {
            if (images[state]) {
                EXPECT_EQ(images[state]->isVisible(), state == c.shown) << "image " << state;
            }
        }
    }
}

TEST_F(SpriteMenuItemTest, ImagesSitAtTheOriginAndTheNormalOneGivesTheSize) {
    Node* normal = box(80, 30);
    normal->setAnchorPoint(Point(0.5f, 0.5f));
    normal->setPosition(Point(7, 7));
    SpriteMenuItem* item = SpriteMenuItem::create(normal);
    EXPECT_EQ(normal->getParent(), item);
    EXPECT_EQ(normal->getAnchorPoint(), Point());
    EXPECT_EQ(normal->getPosition(), Point());
    EXPECT_EQ(item->getContentSize(), Size(80, 30));
    EXPECT_EQ(item->getAnchorPoint(), Point(0.5f, 0.5f));

    // Made without images, the normal one set later.
    SpriteMenuItem* later = SpriteMenuItem::create();
    EXPECT_EQ(later->getContentSize(), Size());
    Node* replacement = box(120, 50);
    later->setNormalImage(replacement);
    EXPECT_EQ(later->getContentSize(), Size(120, 50));
    // Setting another image has to push out the one before, not stack on it. `replacement` can
    // still be asked for its parent because an autoreleased node lives until the frame ends.
    later->setNormalImage(box(60, 60));
    EXPECT_EQ(later->getContentSize(), Size(60, 60));
    EXPECT_EQ(replacement->getParent(), nullptr);
    EXPECT_EQ(later->getChildrenCount(), 1u);
}

TEST_F(SpriteMenuItemTest, ImageItemsReadTheirPicturesFromFiles) {
    ImageMenuItem* item = ImageMenuItem::create("engine/digits.png", "", nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->getContentSize(), item->getNormalImage()->getContentSize());
    EXPECT_GT(item->getContentSize().width, 0);
    EXPECT_EQ(item->getSelectedImage(), nullptr);

    LogSink::clear();
    // A picture that cannot be found still gives an item, with no size and a log line, so a
    // non-null result does not prove that the image loaded.
    ImageMenuItem* missing = ImageMenuItem::create("engine/no-such.png", "", nullptr, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), Size());
    EXPECT_TRUE(LogSink::contains("no normal image"));
}

using ToggleMenuItemTest = MenuTest;

TEST_F(ToggleMenuItemTest, ActivationMovesToTheNextSubItemThenCallsTheTarget) {
    MenuItem* off = SpriteMenuItem::create(box(40, 20));
    MenuItem* on = SpriteMenuItem::create(box(60, 30));
    MenuItem* third = SpriteMenuItem::create(box(50, 50));
    // The sub-items are a variable argument list, and the closing nullptr marks its end.
    ToggleMenuItem* toggle =
        ToggleMenuItem::createWithTarget(&recorder, MENU_FN(Recorder::onActivate), off, on, third, nullptr);
    Menu* menu = addMenu();
    menu->addChild(toggle);

    // The sub-item on show is the toggle's one child and gives it its size. It is placed by its
    // centre, so at 40 x 20 it sits at (20, 10).
    auto expectShowing = [toggle](MenuItem* item, const Size& size) {
        EXPECT_EQ(toggle->getChildrenCount(), 1u);
        EXPECT_EQ(toggle->getChildAtIndex(0), item);
        EXPECT_EQ(toggle->getContentSize(), size);
        EXPECT_EQ(item->getPosition(), Point(size.width / 2, size.height / 2));
    };
    expectShowing(off, Size(40, 20));
    // Three taps on three sub-items go from 0 to 1, 2 and back to 0. The recorder reads the index
    // inside the call, so 1, 2, 0 shows that the toggle moves on before it calls.
    for (int i = 0; i < 3; ++i) tap(kCentre);
    EXPECT_EQ(recorder.indices, (std::vector<unsigned>{1, 2, 0}));
    expectShowing(off, Size(40, 20));

    // Pressing reaches the sub-item on show.
    touchDown(kCentre);
    EXPECT_TRUE(off->isSelected());
    touchCancel(kCentre);
    EXPECT_FALSE(off->isSelected());

    toggle->setSelectedIndex(1);
    expectShowing(on, Size(60, 30));
    EXPECT_EQ(recorder.indices.size(), 3u) << "setting the index calls nobody";
    LogSink::clear();
    // Three sub-items take indexes 0 to 2, so 3 is the first one refused, and the toggle stays at
    // 1.
    toggle->setSelectedIndex(3);
    EXPECT_TRUE(LogSink::contains("out of range"));
    expectShowing(on, Size(60, 30));
}

using LabelMenuItemTest = EngineFixture;

TEST_F(LabelMenuItemTest, SizeFollowsTheLabel) {
    TtfLabel* label = TtfLabel::create("Play", "Arial", 20);
    LabelMenuItem* item = LabelMenuItem::create(label);
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
    EXPECT_EQ(label->getAnchorPoint(), Point());

    // Read before the text changes, as the item's size moves with it. The exact widths depend on
    // the font.
    const float before = item->getContentSize().width;
    item->setString("Play again");
    EXPECT_EQ(label->getString(), "Play again");
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
    EXPECT_GT(item->getContentSize().width, before);
}

}  // namespace
