/*
 * Sends input events to the root of a small tree of recording areas and compares which hooks ran,
 * in what order and with which local coordinates. The areas write to one shared log; their
 * consumes sets decide which hooks claim an event, and their actions run code from inside a hook.
 * The helpers empty the log, send one event through the root and return what it caused. Finger
 * bindings, focus and open popups carry over from one step to the next, so the steps of a test
 * depend on their order.
 */
#include "Area2TestSupport.h"

#include "app/AppTestSupport.h"
#include "gui/toolkit/Audio.h"
#include "gui/toolkit/AudioOutManager.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <memory>

namespace area2_dispatch_test {

using SLog = std::vector<std::string>;

// A visible root of 400 x 300 with children of the test's making.
class Area2Dispatch : public CArea2Test {
public:
    void SetUp() override {
        CArea2Test::SetUp();
        m_root = std::make_unique<CRecArea>(nullptr, m_log, "root", 400, 300);
        m_root->SetVisible(true);
    }
    void TearDown() override {
        m_root.reset();
        CArea2Test::TearDown();
    }
    // The position is relative to the parent: a child at (0, 0) of a popup at (150, 100) hears a
    // press at (160, 110) as (10, 10). With the default size, children at (0, 0) and (50, 50)
    // overlap, and (60, 60) lies in both.
    CRecArea* Child(CArea2* parent, const std::string& name, int left, int top, unsigned width = 100,
                    unsigned height = 100) {
        auto* child = new CRecArea(parent, m_log, name, width, height);
        child->Place(left, top);
        return child;
    }
    // The owner deletes the popup when it closes it, so the returned pointer must not be used
    // after ClosePopup.
    CRecArea* Popup(CArea2* owner, const std::string& name, unsigned width, unsigned height) {
        auto* popup = new CRecArea(owner, m_log, name, width, height);
        owner->AddPopup(popup, false);
        return popup;
    }
    // Clears the log and sends one event; the log of that event.
    SLog Down(long finger, const CPoint& point) {
        // Opening a popup writes to the log too (OnResize, OnVisible), so entries left by the
        // preparation must go before the event is sent.
        Take();
        bool handled = false;
        m_root->MouseDown(finger, point, mbLeft, handled);
        return Take();
    }
    SLog Up(long finger, const CPoint& point) {
        Take();
        bool handled = false;
        m_root->MouseUp(finger, point, handled);
        return Take();
    }
    SLog Move(long finger, const CPoint& point) {
        Take();
        m_root->MouseMove(finger, point);
        return Take();
    }
    SLog Key(int key) {
        Take();
        bool handled = false;
        m_root->KeyDown(key, handled);
        return Take();
    }

    std::unique_ptr<CRecArea> m_root;
};

TEST_F(Area2Dispatch, PressesGoFromTheTopmostChildDownToTheParent) {
    auto* a = Child(m_root.get(), "a", 0, 0);
    auto* b = Child(m_root.get(), "b", 50, 50);
    struct SArea2PressCase {
        std::set<std::string> a_consumes, b_consumes;
        SLog log;
        // The area finger 0 must be bound to after the press, null when no child claimed it.
        CArea2* bound;
    };
    // The point lies in both children, and b, added last, is on top and hears it first. The order
    // of the cases matters: the second leaves the finger bound to a, so the third also shows that
    // an unclaimed press clears an old binding.
    const SArea2PressCase cases[] = {
        {{}, {"OnMouseDown"}, {"b OnMouseDown 10,10"}, b},
        {{"OnMouseDown"}, {}, {"b OnMouseDown 10,10", "a OnMouseDown 60,60"}, a},
        {{}, {}, {"b OnMouseDown 10,10", "a OnMouseDown 60,60", "root OnMouseDown 60,60"}, nullptr},
    };
    for (const SArea2PressCase& press : cases) {
        a->consumes = press.a_consumes;
        b->consumes = press.b_consumes;
        EXPECT_EQ(Down(0, CPoint(60, 60)), press.log);
        EXPECT_EQ(m_root->GetFinger(0), press.bound);
    }
    // Clicks, double clicks, gestures and the wheel go the same way; only
    // the wheel binds the finger.
    a->consumes = {"OnMouseClick", "OnMouseWheel"};
    b->consumes = {"OnMouseDblClick"};
    Take();
    bool handled = false;
    m_root->MouseClick(0, CPoint(60, 60), mbLeft, handled);
    // The flag is passed by reference, so it is reset before each event; otherwise a claim from
    // the event before would go in with the next one.
    handled = false;
    m_root->MouseDblClick(0, CPoint(60, 60), mbLeft, handled);
    handled = false;
    m_root->Gesture(CPoint(60, 60), handled);
    handled = false;
    m_root->MouseWheel(4, CPoint(60, 60), -1, handled);
    EXPECT_EQ(Take(),
              (SLog{"b OnMouseClick 10,10", "a OnMouseClick 60,60", "b OnMouseDblClick 10,10", "b OnGesture 10,10",
                    "a OnGesture 60,60", "root OnGesture 60,60", "b OnMouseWheel 10,10", "a OnMouseWheel 60,60"}));
    EXPECT_EQ(m_root->GetFinger(4), a);
    a->consumes.clear();
    handled = false;
    m_root->MouseWheel(4, CPoint(60, 60), -1, handled);
    // A wheel turn that nobody claims clears the binding the earlier one made.
    EXPECT_EQ(m_root->GetFinger(4), nullptr);
    // A child may let its parent follow a drag that began on it.
    Take();
    b->LoopBackOnMouseMove(CPoint(1, 2));
    // The point arrives as given, without b's offset of (50, 50) added.
    EXPECT_EQ(Take(), SLog{"root OnMouseMove 1,2"});

    // Outside every child only the parent hears it; hidden trees hear nothing.
    EXPECT_EQ(Down(0, CPoint(300, 10)), SLog{"root OnMouseDown 300,10"});
    // The root does not test the point against its own bounds; a press outside it is still
    // delivered, with negative coordinates.
    EXPECT_EQ(Down(0, CPoint(-5, -5)), SLog{"root OnMouseDown -5,-5"});
    m_root->SetVisible(false);
    EXPECT_EQ(Down(0, CPoint(60, 60)), SLog{});
    EXPECT_EQ(Up(0, CPoint(60, 60)), SLog{});
    EXPECT_EQ(Move(0, CPoint(60, 60)), SLog{});
}

TEST_F(Area2Dispatch, CapturedFingersMoveAndReleaseOnTheirOwnChild) {
    auto* a = Child(m_root.get(), "a", 0, 0);
    auto* c = Child(m_root.get(), "c", 200, 0);
    a->consumes = {"OnMouseDown"};
    c->consumes = {"OnMouseDown"};
    // Both children claim their press, which binds finger 7 to a and finger 8 to c. The table
    // below relies on these two bindings.
    Down(7, CPoint(10, 10));
    Down(8, CPoint(210, 10));
    ASSERT_EQ(m_root->GetFinger(7), a);
    ASSERT_EQ(m_root->GetFinger(8), c);

    struct SArea2CaptureCase {
        const char* name;
        std::function<SLog(Area2Dispatch&)> event;
        SLog log;
    };
    // The cases run in order on the same tree. A bound finger moves its child only while it is
    // inside it, but its release reaches the child from anywhere and goes no further, even though
    // a does not claim it. The move after the release shows that the binding is still there.
    // Finger 9 was never pressed: its moves go to the root alone, even over a, while its release
    // goes through the child beneath it and then to the root.
    const SArea2CaptureCase cases[] = {
        {"finger 7 inside its child",
         [](Area2Dispatch& t) { return t.Move(7, CPoint(20, 30)); },
         {"a OnMouseMove 20,30"}},
        {"finger 8 inside its child",
         [](Area2Dispatch& t) { return t.Move(8, CPoint(220, 30)); },
         {"c OnMouseMove 20,30"}},
        {"finger 7 outside reaches nobody", [](Area2Dispatch& t) { return t.Move(7, CPoint(250, 30)); }, {}},
        {"an unbound finger moves the parent",
         [](Area2Dispatch& t) { return t.Move(9, CPoint(20, 30)); },
         {"root OnMouseMove 20,30"}},
        {"release outside the child still reaches it",
         [](Area2Dispatch& t) { return t.Up(7, CPoint(250, 30)); },
         {"a OnMouseUp 250,30"}},
        {"the binding outlives the release",
         [](Area2Dispatch& t) { return t.Move(7, CPoint(1, 2)); },
         {"a OnMouseMove 1,2"}},
        {"an uncaptured release goes to the child under it",
         [](Area2Dispatch& t) { return t.Up(9, CPoint(210, 5)); },
         {"c OnMouseUp 10,5", "root OnMouseUp 210,5"}},
    };
    for (const SArea2CaptureCase& test : cases) {
        EXPECT_EQ(test.event(*this), test.log) << test.name;
    }
    EXPECT_EQ(m_root->GetFinger(7), a);
}

TEST_F(Area2Dispatch, OneVariantOffersAnUnconsumedCapturedReleaseToTheChildrenBeneath) {
    auto* a = Child(m_root.get(), "a", 0, 0);
    auto* b = Child(m_root.get(), "b", 200, 0);
    a->consumes = {"OnMouseDown"};
    b->consumes = {"OnMouseUp"};
    Down(0, CPoint(10, 10));
    // The point is over b, which would claim the release, yet only the bound child hears it.
    EXPECT_EQ(Up(0, CPoint(210, 10)), SLog{"a OnMouseUp 210,10"});
    CApp::i_application = apPennantAlias;
    // Here the release goes on to b at 210 - 200 = 10, and b's claim keeps it from the root. Once
    // a claims it as well, in the last step, b is not asked.
    EXPECT_EQ(Up(0, CPoint(210, 10)), (SLog{"a OnMouseUp 210,10", "b OnMouseUp 10,10"}));
    a->consumes.insert("OnMouseUp");
    EXPECT_EQ(Up(0, CPoint(210, 10)), SLog{"a OnMouseUp 210,10"});
}

// The busy mixing channels' chunks.
std::vector<Mix_Chunk*> Area2BusyChunks() {
    std::vector<Mix_Chunk*> chunks;
    // An argument of -1 only asks for the number of channels and changes nothing.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        // A channel can still name the chunk it played last after it has fallen silent, so only
        // playing channels are counted.
        if (Mix_Playing(channel) != 0) {
            chunks.push_back(Mix_GetChunk(channel));
        }
    }
    return chunks;
}

TEST_F(Area2Dispatch, AnOpenPopupTakesTheInput) {
    // The shipped sounds beside the test program, under the dummy audio driver.
    const std::filesystem::path build = std::filesystem::path(std::getenv("LANTARA_TEST_FONTS")).parent_path();
    auto platform = std::make_unique<CFakePlatform>();
    platform->DeterminePaths(std::getenv("HOME"), (build / "LantaraPro").string(), "LantaraPro");
    CApp::i_platform = std::move(platform);
    CAudioOutManager player(true);
    player.Load();
    // The item is dereferenced further down, so the test stops here if the sound did not load.
    ASSERT_NE(player.GetItem("negative"), nullptr);
    // The host holds a plain pointer to this local player; it is set back to null below, before
    // the player goes out of scope.
    TestHost().player = &player;

    auto* a = Child(m_root.get(), "a", 0, 0, 400, 300);
    // The child fills the whole root, has the focus and claims all of these hooks. An event that
    // got past the popup would therefore show up in the log as a's.
    a->consumes = {"OnMouseDown", "OnKeyDown", "OnTextInput", "OnMouseUp"};
    m_root->SetFocus(a);
    // Centred: (200 - 50, 150 - 50).
    auto* popup = Popup(m_root.get(), "popup", 100, 100);
    ASSERT_EQ(popup->GetTopLeft(), CPoint(150, 100));

    EXPECT_EQ(Down(0, CPoint(10, 10)), SLog{});
    // The refused press leaves one trace, the sound. It is halted afterwards so that the next
    // check starts from silence.
    EXPECT_EQ(Area2BusyChunks(), std::vector<Mix_Chunk*>{player.GetItem("negative")->GetData()});
    Mix_HaltChannel(-1);
    EXPECT_EQ(Down(0, CPoint(160, 110)), SLog{"popup OnMouseDown 10,10"});
    EXPECT_EQ(Area2BusyChunks(), std::vector<Mix_Chunk*>{});
    // A release or a move outside the popup still goes to it, in its own coordinates: 10 - 150 =
    // -140 and 10 - 100 = -90.
    EXPECT_EQ(Up(0, CPoint(10, 10)), SLog{"popup OnMouseUp -140,-90"});
    EXPECT_EQ(Move(0, CPoint(10, 10)), SLog{"popup OnMouseMove -140,-90"});
    EXPECT_EQ(Key(65), SLog{"popup OnKeyDown"});
    bool handled = false;
    m_root->TextInput("x", handled);
    EXPECT_EQ(Take(), SLog{"popup OnTextInput x"});
    // Clicks and wheel outside the popup go nowhere; a double click outside
    // is refused aloud.
    m_root->MouseClick(0, CPoint(10, 10), mbLeft, handled);
    m_root->MouseWheel(0, CPoint(10, 10), 1, handled);
    EXPECT_EQ(Take(), SLog{});
    m_root->MouseDblClick(0, CPoint(10, 10), mbLeft, handled);
    EXPECT_EQ(Area2BusyChunks(), std::vector<Mix_Chunk*>{player.GetItem("negative")->GetData()});
    Mix_HaltChannel(-1);

    TestHost().player = nullptr;
    // Without a player the press is just dropped.
    EXPECT_EQ(Down(0, CPoint(10, 10)), SLog{});
    m_root->ClosePopup();
    CApp::i_platform.reset();
}

TEST_F(Area2Dispatch, HoverReachesTheLeafAndLeavingStopsItDownTheSubtree) {
    auto* a = Child(m_root.get(), "a", 0, 0);
    auto* g = Child(a, "g", 10, 10, 20, 20);
    auto* b = Child(m_root.get(), "b", 200, 0);
    // The area a is marked as hovered by hand. At (50, 50), inside a but outside g, only g's stop
    // is logged; a's own stop comes when the pointer leaves for b.
    a->SetHooverFlag(true);
    struct SArea2HoverCase {
        CPoint point;
        SLog log;
    };
    // Each step starts from the hover state the step before left. On the way from a to b the stops
    // come before the new hover, and the parent's before its child's.
    const SArea2HoverCase cases[] = {
        {CPoint(15, 15), {"g OnMouseHoover 5,5"}},
        {CPoint(50, 50), {"g OnMouseHooverStop"}},
        {CPoint(15, 15), {"g OnMouseHoover 5,5"}},
        {CPoint(250, 10), {"a OnMouseHooverStop", "g OnMouseHooverStop", "b OnMouseHoover 50,10"}},
        {CPoint(300, 200), {"b OnMouseHooverStop"}},
    };
    for (const SArea2HoverCase& hover : cases) {
        Take();
        m_root->MouseHoover(0, hover.point);
        EXPECT_EQ(Take(), hover.log) << hover.point.GetX() << "," << hover.point.GetY();
    }
    EXPECT_FALSE(g->GetHoover());
    EXPECT_FALSE(b->GetHoover());
}

TEST_F(Area2Dispatch, DragOverAndDropAskTheChildrenInListOrder) {
    auto* a = Child(m_root.get(), "a", 0, 0);
    auto* b = Child(m_root.get(), "b", 50, 50);
    // Three different answers, so the returned value tells which area gave it.
    a->drag_answer = static_cast<TPointerType>(7);
    b->drag_answer = static_cast<TPointerType>(9);
    m_root->drag_answer = static_cast<TPointerType>(5);
    struct SArea2DragCase {
        std::set<std::string> a_consumes, b_consumes;
        TPointerType answer;
        SLog log;
    };
    // The list order is the reverse of a press: a, added first, is asked first although b lies on
    // top of it. The root answers only when neither child claims the event.
    const SArea2DragCase cases[] = {
        {{}, {"OnDragOver"}, static_cast<TPointerType>(9), {"a OnDragOver 60,60", "b OnDragOver 10,10"}},
        {{"OnDragOver"}, {"OnDragOver"}, static_cast<TPointerType>(7), {"a OnDragOver 60,60"}},
        {{}, {}, static_cast<TPointerType>(5), {"a OnDragOver 60,60", "b OnDragOver 10,10", "root OnDragOver 60,60"}},
    };
    for (const SArea2DragCase& drag : cases) {
        a->consumes = drag.a_consumes;
        b->consumes = drag.b_consumes;
        Take();
        bool handled = false;
        EXPECT_EQ(m_root->DragOver(CPoint(60, 60), a, handled), drag.answer);
        EXPECT_EQ(Take(), drag.log);
    }
    bool handled = false;
    m_root->SetVisible(false);
    // A hidden root answers for itself, before any area is asked.
    EXPECT_EQ(m_root->DragOver(CPoint(60, 60), a, handled), ptNoDrop);
    m_root->SetVisible(true);

    // A drop goes first to last and binds the finger to the consumer.
    a->consumes = {"OnDragDrop"};
    Take();
    m_root->DragDrop(3, CPoint(60, 60), b, handled);
    EXPECT_EQ(Take(), SLog{"a OnDragDrop 60,60"});
    EXPECT_EQ(m_root->GetFinger(3), a);
    a->consumes.clear();
    handled = false;
    m_root->DragDrop(3, CPoint(60, 60), b, handled);
    EXPECT_EQ(Take(), (SLog{"a OnDragDrop 60,60", "b OnDragDrop 10,10", "root OnDragDrop 60,60"}));
    // An unclaimed drop clears the binding of the drop before.
    EXPECT_EQ(m_root->GetFinger(3), nullptr);
}

TEST_F(Area2Dispatch, KeysTextAndUserEventsFollowFocusAndListOrder) {
    auto* a = Child(m_root.get(), "a", 0, 0);
    auto* g = Child(a, "g", 0, 0, 10, 10);
    Child(m_root.get(), "b", 200, 0);
    auto* hidden = Child(m_root.get(), "hidden", 300, 0);
    hidden->SetVisible(false);
    m_root->SetFocus(g);
    // The focused area first, then down the tree, which passes it by;
    // hidden children are skipped.
    EXPECT_EQ(Key(13), (SLog{"g OnKeyDown", "a OnKeyDown", "b OnKeyDown", "root OnKeyDown"}));
    bool handled = false;
    m_root->TextInput("é", handled);
    EXPECT_EQ(Take(), (SLog{"g OnTextInput é", "a OnTextInput é", "b OnTextInput é", "root OnTextInput é"}));
    handled = false;
    m_root->KeyUp(13, handled);
    EXPECT_EQ(Take(), (SLog{"g OnKeyUp", "a OnKeyUp", "b OnKeyUp", "root OnKeyUp"}));
    g->consumes = {"OnKeyDown"};
    EXPECT_EQ(Key(13), SLog{"g OnKeyDown"});
    // A hidden focus is passed over.
    g->SetVisible(false);
    g->consumes.clear();
    // Being hidden, g is left out of the walk as well, so it hears nothing at all.
    EXPECT_EQ(Key(13), (SLog{"a OnKeyDown", "b OnKeyDown", "root OnKeyDown"}));

    // User events: the popup, then the children, then the own hook.
    auto* popup = Popup(m_root.get(), "popup", 10, 10);
    // Drops the entries made by opening the popup, which would otherwise come before the event's
    // own.
    Take();
    handled = false;
    m_root->UserEvent(4, handled);
    // Unlike keys and text, a user event the popup does not claim goes on to the rest of the tree.
    EXPECT_EQ(Take(), (SLog{"popup OnUserEvent 4", "a OnUserEvent 4", "b OnUserEvent 4", "root OnUserEvent 4"}));
    popup->consumes = {"OnUserEvent"};
    handled = false;
    m_root->UserEvent(5, handled);
    EXPECT_EQ(Take(), SLog{"popup OnUserEvent 5"});
}

// A dialog opened deep in the tree is modal for keys and text: nothing
// beside or behind it hears a press or a text, not even a focus left
// outside it; a focus inside hears each once. Releases still pass on, so
// that what took a press before the dialog opened lets go.
TEST_F(Area2Dispatch, KeysAndTextStayInTheShownPopup) {
    auto* before = Child(m_root.get(), "before", 0, 0);
    auto* panel = Child(m_root.get(), "panel", 100, 0, 300, 300);
    auto* owner = Child(panel, "owner", 0, 0, 300, 300);
    Child(m_root.get(), "after", 0, 200);
    // The focus is left outside the dialog on purpose: the presses below must not reach it.
    m_root->SetFocus(before);
    auto* dialog = Popup(owner, "dialog", 100, 100);
    auto* field = Child(dialog, "field", 0, 0, 50, 20);
    // Inside the popup the child is asked before the popup itself.
    const SLog press{"field OnKeyDown", "dialog OnKeyDown"};
    for (int key : {int{'a'}, int{'5'}, 8, CArea2::c_key_return}) {
        EXPECT_EQ(Key(key), press) << key;
    }
    const auto text = [&](const std::string& typed) {
        Take();
        bool handled = false;
        m_root->TextInput(typed, handled);
        return Take();
    };
    EXPECT_EQ(text("a"), (SLog{"field OnTextInput a", "dialog OnTextInput a"}));
    Take();
    bool handled = false;
    m_root->KeyUp('a', handled);
    // The release goes to the focused area first and then through the whole tree, where the open
    // popup's areas stand in for their owner, which is not asked itself.
    EXPECT_EQ(Take(), (SLog{"before OnKeyUp", "field OnKeyUp", "dialog OnKeyUp", "panel OnKeyUp", "after OnKeyUp",
                            "root OnKeyUp"}));

    m_root->SetFocus(field);
    // With the focus on the field the log is the same as before: the field hears the key as the
    // focused area and is not asked again in the walk.
    EXPECT_EQ(Key('a'), press);
    EXPECT_EQ(text("b"), (SLog{"field OnTextInput b", "dialog OnTextInput b"}));
    field->consumes = {"OnKeyDown"};
    EXPECT_EQ(Key('a'), SLog{"field OnKeyDown"});
    field->consumes.clear();

    // A popup over a hidden screen is not shown: the tree hears the key.
    const SLog tree{"before OnKeyDown", "owner OnKeyDown", "panel OnKeyDown", "after OnKeyDown", "root OnKeyDown"};
    // Hiding the panel hides the owner and its dialog but does not close the dialog. Once the
    // panel is back and the inner popup has closed, the keys go to the dialog again.
    panel->SetVisible(false);
    m_root->SetFocus(nullptr);
    EXPECT_EQ(Key('a'), (SLog{"before OnKeyDown", "after OnKeyDown", "root OnKeyDown"}));
    panel->SetVisible(true);
    // The last opened popup over the tree takes the keys, until it closes.
    Popup(field, "inner", 20, 10);
    EXPECT_EQ(Key('a'), SLog{"inner OnKeyDown"});
    field->ClosePopup();
    EXPECT_EQ(Key('a'), press);
    owner->ClosePopup();
    // With the dialog and its field gone, the owner takes part in the walk again and hears the key
    // before its parent.
    EXPECT_EQ(Key('a'), tree);
}

TEST_F(Area2Dispatch, BlurTellsTheFocusedAreaOfPressesOutsideIt) {
    auto* a = Child(m_root.get(), "a", 100, 100);
    m_root->SetFocus(a);
    EXPECT_EQ(Down(0, CPoint(150, 150)), (SLog{"a OnMouseDown 50,50", "root OnMouseDown 150,150"}));
    // The blur comes before the press is handed out and carries the point in the focused area's
    // coordinates: 10 - 100 = -90 and 20 - 100 = -80.
    EXPECT_EQ(Down(0, CPoint(10, 20)), (SLog{"a OnBlur -90,-80", "root OnMouseDown 10,20"}));
    // The root itself never blurs, and nothing blurs under a popup.
    m_root->SetFocus();
    EXPECT_EQ(Down(0, CPoint(500, 500)), SLog{"root OnMouseDown 500,500"});
    m_root->SetFocus(a);
    Popup(m_root.get(), "popup", 10, 10);
    // The popup is 10 x 10 in the middle of the root, so this press misses it and is dropped
    // before a could be told.
    EXPECT_EQ(Down(0, CPoint(10, 20)), SLog{});
}

TEST_F(Area2Dispatch, FocusStartsTextInputForEditFieldsAndLivesAtTheRoot) {
    auto* a = Child(m_root.get(), "a", 0, 0);
    auto* field = Child(a, "field", 0, 0, 10, 10);
    // The class name is what marks an area as an edit field here; a plain area that takes the
    // focus does not start text input.
    field->SetClassName("CAreaEditField");
    // SDL starts text input when it starts.
    SDL_StopTextInput();
    a->SetFocus();
    EXPECT_FALSE(SDL_IsTextInputActive());
    field->SetFocus();
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The field sits two levels down, yet the root holds the focus. Asking a for it gives null,
    // while HasFocus with an argument can be asked of any area.
    EXPECT_EQ(m_root->GetFocus(), field);
    EXPECT_EQ(a->GetFocus(), nullptr);
    EXPECT_TRUE(field->HasFocus());
    EXPECT_TRUE(a->HasFocus(field));
    a->SetFocus();
    // Moving the focus to a plain area does not stop text input that is already running.
    EXPECT_TRUE(SDL_IsTextInputActive());
    m_root->SetFocus();
    // Without an argument the root says no even while it is the focus itself; only the form that
    // names the area says yes.
    EXPECT_FALSE(m_root->HasFocus());
    EXPECT_TRUE(m_root->HasFocus(m_root.get()));
    field->ReleaseFocus();
    // The focus was on the root, not on the field: ReleaseFocus clears it whichever area it is
    // called on.
    EXPECT_EQ(m_root->GetFocus(), nullptr);
    SDL_StopTextInput();
}

TEST_F(Area2Dispatch, HandlersMayDeleteAreasInTheMiddleOfAnEvent) {
    auto* a = Child(m_root.get(), "a", 0, 0);
    auto* b = Child(m_root.get(), "b", 0, 0);
    auto* c = Child(m_root.get(), "c", 0, 0);
    // A sibling still to come.
    c->actions["OnMouseDown"] = [this, b] { m_root->RemoveArea(b); };
    // The removed area is out of the tree at once, so b, next in turn after c, hears nothing. Its
    // destructor entry comes after the root's: deletion waits until the event is over, which keeps
    // the areas of a running event alive.
    EXPECT_EQ(Down(0, CPoint(5, 5)), (SLog{"c OnMouseDown 5,5", "a OnMouseDown 5,5", "root OnMouseDown 5,5", "b ~"}));
    // The action holds a pointer to b, which no longer exists, so it must not run again.
    c->actions.clear();
    // The area handling the event itself.
    a->actions["OnKeyDown"] = [this, a] { m_root->RemoveArea(a); };
    EXPECT_EQ(Key(1), (SLog{"a OnKeyDown", "c OnKeyDown", "root OnKeyDown", "a ~"}));

    // The owner's popup, from inside it.
    auto* popup = Popup(m_root.get(), "popup", 100, 100);
    auto* inner = Child(popup, "inner", 0, 0);
    inner->actions["OnMouseDown"] = [this] { m_root->ClosePopup(); };
    EXPECT_EQ(Down(0, CPoint(160, 110)),
              (SLog{"inner OnMouseDown 10,10", "root OnClose popup 2", "popup ~", "inner ~"}));
    EXPECT_EQ(m_root->GetPopup(), nullptr);

    // The focused area, deep in the tree: the root lets go of it at once.
    auto* d = Child(c, "d", 0, 0, 10, 10);
    auto* e = Child(c, "e", 0, 0, 10, 10);
    m_root->SetFocus(d);
    d->actions["OnKeyDown"] = [c, d] { c->RemoveArea(d); };
    EXPECT_EQ(Key(2), (SLog{"d OnKeyDown", "e OnKeyDown", "c OnKeyDown", "root OnKeyDown", "d ~"}));
    // Were the focus kept, the next key would go to a deleted area.
    EXPECT_EQ(m_root->GetFocus(), nullptr);
    m_root->SetFocus(e);
    // The same holds for a removal outside any event.
    c->RemoveArea(e);
    EXPECT_EQ(m_root->GetFocus(), nullptr);

    // The drag source.
    auto* source = Child(c, "source", 0, 0, 10, 10);
    source->DragStart();
    EXPECT_EQ(TestHost().drag_source, source);
    c->ClearAreas();
    // The host must forget the source as well when its parent clears its children, or it would be
    // left with a pointer to a deleted area.
    EXPECT_EQ(TestHost().drag_source, nullptr);
}

TEST_F(Area2Dispatch, APopupOpenedDuringAnEventServesTheNextOne) {
    Child(m_root.get(), "a", 0, 0);
    auto* b = Child(m_root.get(), "b", 0, 0);
    b->actions["OnMouseDown"] = [this] { Popup(m_root.get(), "popup", 10, 10); };
    // The popup logs its opening but not the press that opened it: that event finishes its way
    // through a and the root as if no popup were there.
    EXPECT_EQ(Down(0, CPoint(5, 5)), (SLog{"b OnMouseDown 5,5", "popup OnResize", "popup OnVisible",
                                           "a OnMouseDown 5,5", "root OnMouseDown 5,5"}));
    b->actions.clear();
    EXPECT_EQ(Down(0, CPoint(5, 5)), SLog{});
    // The popup is centred at (200 - 5, 150 - 5) = (195, 145), so this press is (5, 5) inside it,
    // while the one before missed it and was dropped.
    EXPECT_EQ(Down(0, CPoint(200, 150)), SLog{"popup OnMouseDown 5,5"});
}

} // namespace area2_dispatch_test
