/*
 * Builds small trees of areas that write their hook calls and deletions to a shared string log,
 * drives them through the public calls, and compares getters and the exact log order with what is
 * expected. Take() hands back the log and empties it, so a test calls it just before the step it
 * measures; a forgotten call lets setup entries leak into the comparison. Host conditions such as
 * a resizable window, a keyboard or a renderer are switched through TestHost() in mid-test. Many
 * tables run their rows in order on one tree, so a row may depend on the state the row before it
 * left.
 */
#include "Area2TestSupport.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace area2_test {

using SLog = std::vector<std::string>;

// Fixture with one visible 400 by 300 root that owns the tree under test. Tests hold raw pointers
// to areas inside it, which stay valid only until the tree deletes them.
class Area2 : public CArea2Test {
public:
    void SetUp() override {
        CArea2Test::SetUp();
        m_root = std::make_unique<CRecArea>(nullptr, m_log, "root", 400, 300);
        m_root->SetVisible(true);
        // Drops what building and showing the root logged, so that each test starts with an empty
        // log.
        Take();
    }
    // The tree goes first because the areas still write their deletion to the log, which has to
    // outlive them along with the rest of the base fixture's state.
    void TearDown() override {
        m_root.reset();
        CArea2Test::TearDown();
    }
    // Creates an area and places it in the root, which then owns it, so callers must not delete
    // it. With the default arguments siblings lie on top of each other at the origin, which
    // matters only to tests that look up points.
    CRecArea* Child(const std::string& name, int left = 0, int top = 0, unsigned width = 100, unsigned height = 100) {
        auto* child = new CRecArea(m_root.get(), m_log, name, width, height);
        child->Place(left, top);
        return child;
    }

    std::unique_ptr<CRecArea> m_root;
};

TEST_F(Area2, ANewAreaTakesItsDefaultsAndItsParentsLook) {
    CRecArea fresh(nullptr, m_log, "fresh");
    EXPECT_FALSE(fresh.GetVisible());
    EXPECT_TRUE(fresh.GetEnabled());
    EXPECT_TRUE(fresh.IsInvalid());
    EXPECT_EQ(fresh.GetWidth(), 100u);
    EXPECT_EQ(fresh.GetHeight(), 100u);
    EXPECT_EQ(fresh.GetColourPen(), CColour8(208, 208, 208, 255));
    EXPECT_EQ(fresh.GetColourBrush(), CColour8(0, 0, 0, 0));
    EXPECT_EQ(fresh.GetColourFont(), CColour8(166, 166, 166, 255));
    EXPECT_EQ(fresh.GetFontSize(), CArea2::c_default_font_size);
    EXPECT_EQ(fresh.GetFontName(), "arial-unicode-ms");
    EXPECT_NE(fresh.GetFont(), nullptr);
    // The client rectangle is inset by 4 on each side: 100 - 2 * 4 = 92.
    EXPECT_EQ(fresh.GetClientRect(), CRecArea::MakeRect(4, 4, 92, 92));

    fresh.SetColourPen(CColour8(1, 2, 3, 4));
    fresh.SetFontSize(20);
    // The look is taken over in the constructor, as this area is never added to its parent's
    // children. Being declared after fresh, it is also destroyed before it.
    CRecArea inherits(&fresh, m_log, "inherits");
    EXPECT_EQ(inherits.GetColourPen(), CColour8(1, 2, 3, 4));
    EXPECT_EQ(inherits.GetFontSize(), 20u);
}

TEST_F(Area2, ChildrenAreAddedRemovedAndDeletedOnce) {
    struct SArea2TreeCase {
        const char* name;
        std::function<void(Area2&)> act;
        SLog log;
    };
    // Each row receives the fixture as an argument instead of capturing it, and its log lists what
    // must be recorded between the start of act and the end of the row, in exact order.
    const SArea2TreeCase cases[] = {
        {"add shown under a visible parent: laid out by SetVisible and again directly",
         [](Area2& t) {
             auto* c = new CRecArea(t.m_root.get(), t.m_log, "c");
             t.m_root->AddArea(c, false);
             EXPECT_TRUE(c->GetVisible());
         },
         {"c OnResize", "c OnVisible", "c OnResize"}},
        {"add hidden: laid out only once shown",
         [](Area2& t) {
             auto* c = new CRecArea(t.m_root.get(), t.m_log, "c");
             t.m_root->AddArea(c, true);
             EXPECT_FALSE(c->GetVisible());
             EXPECT_TRUE(t.m_log.empty());
             c->SetVisible(true);
         },
         {"c OnResize", "c OnVisible"}},
        {"a null child changes nothing",
         [](Area2& t) {
             t.m_root->AddArea(nullptr, false);
             EXPECT_EQ(t.m_root->GetCountArea(), 0u);
         },
         {}},
        {"added twice, removed once",
         [](Area2& t) {
             // Child has already put c into the root, so the AddArea below passes the same pointer
             // a second time. One removal must empty the list and delete c once; a leftover
             // duplicate would dangle.
             auto* c = t.Child("c");
             t.m_root->AddArea(c, true);
             t.Take();
             t.m_root->RemoveArea(c);
             EXPECT_EQ(t.m_root->GetCountArea(), 0u);
         },
         {"c ~"}},
        {"added twice, cleared",
         [](Area2& t) {
             // The log shows that clearing deletes from the last child to the first, and that c,
             // though added twice, is deleted once.
             auto* c = t.Child("c");
             t.m_root->AddArea(c, true);
             t.Child("d");
             t.Take();
             t.m_root->ClearAreas();
             EXPECT_EQ(t.m_root->GetCountArea(), 0u);
         },
         {"d ~", "c ~"}},
        {"removing a non-child still deletes it and clears fingers and focus",
         [](Area2& t) {
             auto* c = t.Child("c");
             t.m_root->AddFinger(3, c);
             t.m_root->SetFocus(c);
             t.Take();
             // The stranger names the root as its parent but was never added. RemoveArea takes
             // ownership all the same, so a caller must not use the pointer afterwards. Finger 3
             // and the focus belonged to c, which stays a child, and are lost nevertheless.
             t.m_root->RemoveArea(new CRecArea(t.m_root.get(), t.m_log, "stranger"));
             EXPECT_EQ(t.m_root->GetCountArea(), 1u);
             EXPECT_EQ(t.m_root->GetFinger(3), nullptr);
             EXPECT_EQ(t.m_root->GetFocus(), nullptr);
             EXPECT_TRUE(t.m_root->IsInvalid());
         },
         {"stranger ~"}},
        {"clearing without children deletes the popup and does not invalidate",
         [](Area2& t) {
             t.m_root->AddPopup(new CRecArea(t.m_root.get(), t.m_log, "pop", 50, 50), false);
             // Opening the popup may leave the root invalid, so it is validated first; otherwise
             // the check after ClearAreas could not tell who marked it.
             t.m_root->Validate(true);
             t.Take();
             t.m_root->ClearAreas();
             EXPECT_EQ(t.m_root->GetPopup(), nullptr);
             EXPECT_FALSE(t.m_root->IsInvalid());
         },
         {"pop ~"}},
        {"SetItemArea deletes the old child and drops its fingers",
         [](Area2& t) {
             auto* c = t.Child("c");
             auto* d = t.Child("d");
             // Fingers 1 and 3 point to the child about to be replaced and finger 2 to its
             // sibling, so the test sees both that no finger keeps a deleted area and that the
             // others survive.
             t.m_root->AddFinger(1, c);
             t.m_root->AddFinger(2, d);
             t.m_root->AddFinger(3, c);
             t.Take();
             auto* e = new CRecArea(t.m_root.get(), t.m_log, "e");
             // The replacement is neither shown nor laid out here: e leaves no entry in the
             // expected log.
             t.m_root->SetItemArea(0, e);
             EXPECT_EQ(t.m_root->GetItemArea(0), e);
             EXPECT_FALSE(e->GetVisible());
             EXPECT_EQ(t.m_root->GetFinger(1), nullptr);
             EXPECT_EQ(t.m_root->GetFinger(2), d);
             EXPECT_EQ(t.m_root->GetFinger(3), nullptr);
             // Out of range only invalidates; null is ignored.
             t.m_root->Validate(true);
             t.m_root->SetItemArea(9, nullptr);
             EXPECT_FALSE(t.m_root->IsInvalid());
             auto* f = new CRecArea(t.m_root.get(), t.m_log, "f");
             t.m_root->SetItemArea(9, f);
             EXPECT_TRUE(t.m_root->IsInvalid());
             EXPECT_EQ(t.m_root->GetItemArea(9), nullptr);
             // With two children, index 9 is out of range and the root does not take ownership of
             // f, so the caller still has to delete it.
             delete f;
         },
         {"c ~", "f ~"}},
        {"indices of the root, a child and a missing area",
         [](Area2& t) {
             auto* c = t.Child("c");
             auto* d = t.Child("d");
             // Lives on the stack with the root as its parent but is not in the root's list, hence
             // the -1. It is destroyed when the lambda returns, after the Take below, which is why
             // its deletion is the one entry left.
             CRecArea missing(t.m_root.get(), t.m_log, "missing");
             EXPECT_EQ(t.m_root->GetIndex(), 0);
             EXPECT_EQ(c->GetIndex(), 0);
             EXPECT_EQ(d->GetIndex(), 1);
             EXPECT_EQ(missing.GetIndex(), -1);
             EXPECT_EQ(t.m_root->IndexOf(&missing), -1);
             t.Take();
         },
         {"missing ~"}},
    };
    for (const SArea2TreeCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Every row starts from an empty, visible root. The Take after it discards the deletions
        // of the areas the previous row left behind.
        m_root->ClearAreas();
        m_root->SetVisible(true);
        Take();
        test.act(*this);
        EXPECT_EQ(Take(), test.log);
    }
}

TEST_F(Area2, GetAreaTakesTheFirstContainingChildDownToTheDeepest) {
    auto* a = Child("a", 10, 10, 100, 100);
    auto* b = Child("b", 50, 50, 100, 100);
    auto* inner = new CRecArea(a, m_log, "inner", 20, 20);
    // The position is relative to a, so inner covers 50 to 70 in the root's coordinates on both
    // axes and contains (60, 60).
    inner->Place(40, 40);
    b->SetVisible(false);
    // (60, 60) lies in a, b and a's inner child: the first in the list wins,
    // not the topmost; hidden areas count.
    EXPECT_EQ(m_root->GetArea(CPoint(60, 60), false), a);
    EXPECT_EQ(m_root->GetArea(CPoint(60, 60), true), inner);
    // a ends at 110, so only b contains this point, and it is found although it is hidden.
    EXPECT_EQ(m_root->GetArea(CPoint(120, 120), true), b);
    EXPECT_EQ(m_root->GetArea(CPoint(300, 290), true), m_root.get());
    // A point outside the root still yields the root and not null, so callers cannot use the
    // result as a test for being inside.
    EXPECT_EQ(m_root->GetArea(CPoint(-1, -1), true), m_root.get());
}

TEST_F(Area2, GeometryIsClampedAndLaysOutOnlyOnANewSize) {
    auto* c = Child("c", 0, 0, 100, 100);
    Take();
    struct SArea2ClampCase {
        const char* name;
        std::function<void()> set;
        CPoint expected;
    };
    // The rows act on the same area one after another, so an expected point carries over the
    // coordinate the row did not set: the 5000 in the SetTop rows comes from the SetLeft row
    // before them. SetLeft is held to 0 to 5000, while SetTop is capped at 2500 but lets negative
    // values through.
    const SArea2ClampCase clamps[] = {
        {"SetLeft -5", [c] { c->SetLeft(-5); }, CPoint(0, 0)},
        {"SetLeft 6000", [c] { c->SetLeft(6000); }, CPoint(5000, 0)},
        {"SetTop 3000", [c] { c->SetTop(3000); }, CPoint(5000, 2500)},
        {"SetTop -5", [c] { c->SetTop(-5); }, CPoint(5000, -5)},
        {"SetTopLeft beyond the monitor", [c] { c->SetTopLeft(CPoint(6000, 6000)); }, CPoint(1024, 768)},
        {"SetTopLeft negative", [c] { c->SetTopLeft(CPoint(-3, -4)); }, CPoint(0, 0)},
        {"SetRect stores unclamped", [c] { c->SetRect(CRecArea::MakeRect(-7, 9000, 100, 100)); }, CPoint(-7, 9000)},
    };
    for (const SArea2ClampCase& clamp : clamps) {
        clamp.set();
        EXPECT_EQ(c->GetTopLeft(), clamp.expected) << clamp.name;
    }
    // Moving lays nothing out; a new size does.
    EXPECT_EQ(Take(), SLog{});
    // Only the height differs from the 100 by 100 left by the last row, and that is enough for one
    // layout. Setting the same size again below gives none, even with true as the last argument.
    c->SetRect(CRecArea::MakeRect(1, 1, 100, 40));
    EXPECT_EQ(Take(), SLog{"c OnResize"});
    EXPECT_EQ(c->GetRect(), CRecArea::MakeRect(1, 1, 100, 40));
    c->SetWidthAndHeight(100, 40, true);
    EXPECT_EQ(Take(), SLog{});

    // Shrinking to a proportion shortens the longer side.
    struct SArea2ProportionCase {
        unsigned width, height;
        float ratio;
        unsigned expected_width, expected_height;
        bool lays_out;
    };
    // The ratio is height over width. 200 by 100 at 1.0 loses width, while at 0.25 it loses
    // height: 200 * 0.25 = 50. A zero width is left as it is, and a size already in proportion is
    // not laid out again.
    const SArea2ProportionCase proportions[] = {
        {200, 100, 1.0f, 100, 100, true}, {100, 200, 1.0f, 100, 100, true}, {100, 100, 1.0f, 100, 100, false},
        {200, 100, 0.25f, 200, 50, true}, {0, 100, 1.0f, 0, 100, false},
    };
    for (const SArea2ProportionCase& proportion : proportions) {
        c->SetWidthAndHeight(proportion.width, proportion.height, false);
        // Discards the layout that setting the start size may have caused, so the count below
        // belongs to the shrinking alone.
        Take();
        c->ShrinkToProportion(proportion.ratio);
        EXPECT_EQ(c->GetWidth(), proportion.expected_width) << proportion.width << "x" << proportion.height;
        EXPECT_EQ(c->GetHeight(), proportion.expected_height) << proportion.width << "x" << proportion.height;
        EXPECT_EQ(Take().size(), proportion.lays_out ? 1u : 0u);
    }
}

TEST_F(Area2, ACopyBackgroundAreaKeepsItsImageAtItsSize) {
    // The last constructor argument makes the area keep an image of its own, which has to follow
    // its size: 30 by 20 at first, then 50 by 10.
    auto* c = new CRecArea(m_root.get(), m_log, "c", 30, 20, true);
    m_root->AddArea(c, false);
    EXPECT_EQ(c->GetImage().GetWidth(), 30u);
    EXPECT_EQ(c->GetImage().GetHeight(), 20u);
    c->SetWidth(50);
    c->SetHeight(10);
    EXPECT_EQ(c->GetImage().GetWidth(), 50u);
    EXPECT_EQ(c->GetImage().GetHeight(), 10u);
    // A move marks the saved background stale on the software path.
    Take();
    // The size stays the same here, yet one layout is logged, unlike for a plain area, whose moves
    // log nothing.
    c->SetTopLeft(CPoint(5, 5));
    EXPECT_TRUE(c->IsBackgroundInvalid());
    EXPECT_EQ(Take(), SLog{"c OnResize"});
}

TEST_F(Area2, ColoursEnabledAndVisibleReachEveryChild) {
    auto* c = Child("c");
    auto* g = new CRecArea(c, m_log, "g");
    g->Place(0, 0);
    const CColour8 red(255, 0, 0, 255);
    // The area changed is two levels below the root, so a setter that stopped at direct children,
    // or returned early because its own value was unchanged, would leave it red, disabled and
    // hidden.
    g->SetColourBrush(red);
    g->SetColourPen(red);
    g->SetColourFont(red);
    g->SetEnabled(false);
    g->SetVisible(false);
    // The root's values did not change, yet the grandchild is brought back.
    m_root->SetColourBrush(m_root->GetColourBrush());
    m_root->SetColourPen(m_root->GetColourPen());
    m_root->SetColourFont(m_root->GetColourFont());
    m_root->SetEnabled(true);
    m_root->SetVisible(true);
    EXPECT_EQ(g->GetColourBrush(), m_root->GetColourBrush());
    EXPECT_EQ(g->GetColourPen(), m_root->GetColourPen());
    EXPECT_EQ(g->GetColourFont(), m_root->GetColourFont());
    EXPECT_TRUE(g->GetEnabled());
    EXPECT_TRUE(g->GetVisible());
}

// Whatever may leave a shown area to paint counts; what cannot, does not.
// A frame that found nothing to paint needs no walk while the count stays.
TEST_F(Area2, ThePaintCountFollowsWhatMayLeaveAnAreaToPaint) {
    auto* c = Child("c");
    auto* g = new CRecArea(c, m_log, "g");
    g->Place(0, 0);
    m_root->Validate(true);
    // The rows run in order on one tree. Hiding counts the first time and not the second because
    // the second changes nothing, so rows cannot be reordered freely.
    const struct {
        const char* what;
        std::function<void()> step;
        bool counts;
    } cases[] = {
        {"invalidate", [g] { g->Invalidate(); }, true},
        {"validate", [this] { m_root->Validate(true); }, false},
        {"hide", [g] { g->SetVisible(false); }, true},
        {"hide again", [g] { g->SetVisible(false); }, false},
        {"show", [g] { g->SetVisible(true); }, true},
        {"add a child", [this] { (new CRecArea(m_root.get(), m_log, "n"))->Place(0, 0); }, true},
        {"wake the timers", [] { CArea2::WakeTimers(); }, true},
        {"a timer step", [this] { m_root->Timer(0.04f); }, false},
        {"ask", [this] { static_cast<void>(m_root->GetInvalidatedRecursive()); }, false},
    };
    for (const auto& row : cases) {
        // Only whether the number moved is compared, not by how much, so a step may raise it
        // several times.
        const uint64_t before = CArea2::GetPaintGeneration();
        row.step();
        EXPECT_EQ(CArea2::GetPaintGeneration() != before, row.counts) << row.what;
    }
}

// An area that shows one child of several keeps the others hidden whenever
// it is shown, and they are not laid out.
TEST_F(Area2, ShowingAnAreaShowsOnlyTheChildrenItShows) {
    class CPicker : public CRecArea {
    public:
        using CRecArea::CRecArea;
        // The pointer is only compared, never followed or owned. While it is null, no child is
        // shown.
        bool ShowsChild(const CArea2* child) const override { return child == shown; }
        const CArea2* shown = nullptr;
    };
    auto* picker = new CPicker(m_root.get(), m_log, "picker");
    // The picker is hidden before its children join, so they are not laid out on being added and
    // the log below reflects the showing alone.
    picker->SetVisible(false);
    m_root->AddArea(picker, true);
    auto* a = new CRecArea(picker, m_log, "a");
    auto* b = new CRecArea(picker, m_log, "b");
    picker->AddArea(a, true);
    picker->AddArea(b, true);
    // The choice has to be made before SetVisible, which asks ShowsChild for each child as it
    // passes visibility down.
    picker->shown = b;
    Take();
    picker->SetVisible(true);
    EXPECT_FALSE(a->GetVisible());
    EXPECT_TRUE(b->GetVisible());
    const SLog log = Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "a OnResize"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b OnResize"), 1);
    // Shown once more, the hidden one stays hidden.
    picker->SetVisible(true);
    EXPECT_FALSE(a->GetVisible());
    // Showing an ancestor goes through the picker as well, and must respect its choice instead of
    // showing all descendants.
    m_root->SetVisible(true);
    EXPECT_FALSE(a->GetVisible());
    EXPECT_TRUE(b->GetVisible());
}

TEST_F(Area2, FontsAreFetchedByNameSizeAndStyle) {
    CRecArea area(nullptr, m_log, "a");
    TTF_Font* plain = area.GetFont();
    ASSERT_NE(plain, nullptr);
    area.SetFontStyle(1);
    TTF_Font* bold = area.GetFont();
    EXPECT_NE(bold, plain);
    // The host hands out the same pointer for the same name, size and style, so comparing pointers
    // is enough to tell which font was fetched.
    EXPECT_EQ(bold, TestHost().fonts.GetFont("arial-unicode-ms", CArea2::c_default_font_size, 1));
    // A new size fetches style 0 while the stored style stays.
    area.SetFontSize(20);
    EXPECT_EQ(area.GetFontStyle(), 1u);
    EXPECT_EQ(area.GetFont(), TestHost().fonts.GetFont("arial-unicode-ms", 20, 0));
    // An unknown name leaves the font in hand untouched, but the name is kept. The next size
    // change looks it up, finds nothing and leaves GetFont null, so code that uses the font must
    // be ready for null.
    area.SetFontName("no-such-font");
    EXPECT_EQ(area.GetFont(), TestHost().fonts.GetFont("arial-unicode-ms", 20, 0));
    area.SetFontSize(21);
    EXPECT_EQ(area.GetFont(), nullptr);
}

TEST_F(Area2, InvalidationAndValidation) {
    auto* c = Child("c");
    auto* g = new CRecArea(c, m_log, "g");
    g->Place(0, 0);
    m_root->Validate(true);
    EXPECT_FALSE(m_root->GetInvalidatedRecursive());
    g->Invalidate();
    EXPECT_TRUE(m_root->GetInvalidatedRecursive());
    // A hidden area reports nothing to paint even though g below it is still invalid. The mark
    // itself is not lost by hiding.
    m_root->SetVisible(false);
    EXPECT_FALSE(m_root->GetInvalidatedRecursive());
    m_root->SetVisible(true);

    // Validate(false) validates the parent's subtree, one level up only.
    m_root->InvalidateRecursive();
    // The parent of g is c, so c and g become valid while the root, one level further up, keeps
    // its mark.
    g->Validate(false);
    EXPECT_FALSE(c->IsInvalid());
    EXPECT_FALSE(g->IsInvalid());
    EXPECT_TRUE(m_root->IsInvalid());
    // The root has no parent to go up to, so the same call covers its own tree.
    m_root->Validate(false);
    EXPECT_FALSE(m_root->GetInvalidatedRecursive());

    // With a resizable window the popups of the area and its ancestors are
    // marked as well.
    auto* rootPopup = new CRecArea(m_root.get(), m_log, "rootPopup", 50, 50);
    m_root->AddPopup(rootPopup, false);
    auto* childPopup = new CRecArea(c, m_log, "childPopup", 50, 50);
    c->AddPopup(childPopup, false);
    // The root's tree and both popups start out valid, so a mark found later can only come from
    // invalidating g. In a fixed window that call leaves the popups alone.
    m_root->Validate(true);
    rootPopup->Validate(true);
    childPopup->Validate(true);
    g->Invalidate();
    EXPECT_FALSE(rootPopup->IsInvalid());
    EXPECT_FALSE(childPopup->IsInvalid());
    TestHost().resizable = true;
    g->Invalidate();
    EXPECT_TRUE(rootPopup->IsInvalid());
    EXPECT_TRUE(childPopup->IsInvalid());
}

// A look that found nothing passes by the subtrees it cleared; whatever is
// invalidated after it, however deep, hidden meanwhile or under a popup, is
// found by the next look.
TEST_F(Area2, LooksPassByOnlyWhatDidNotChange) {
    auto* a = Child("a");
    auto* b = Child("b", 100);
    auto* a1 = (new CRecArea(a, m_log, "a1"))->Place(0, 0);
    auto* a11 = (new CRecArea(a1, m_log, "a11"))->Place(0, 0);
    auto* b1 = (new CRecArea(b, m_log, "b1"))->Place(0, 0);
    // Validates the tree and a popup open on a1, then takes a look. That look, which must find
    // nothing, is what lets later looks pass subtrees by, so it has to precede each step.
    const auto quiet = [this, a1] {
        m_root->Validate(true);
        if (a1->GetPopup() != nullptr) {
            a1->GetPopup()->Validate(true);
        }
        return m_root->GetInvalidatedRecursive();
    };
    const struct {
        const char* what;
        std::function<void()> step;
        bool invalid;
    } cases[] = {
        {"nothing", [] {}, false},
        {"the deepest", [a11] { a11->Invalidate(); }, true},
        {"the other branch", [b1] { b1->Invalidate(); }, true},
        {"hidden while invalidated, then shown",
         [this, a, a11] {
             a->SetVisible(false);
             // Hiding repaints the parent.
             m_root->Validate(true);
             // The look below finds nothing because a is hidden. It must not count the branch as
             // cleared, or showing a again would leave a11 unpainted.
             a11->Invalidate();
             EXPECT_FALSE(m_root->GetInvalidatedRecursive());
             a->SetVisible(true);
         },
         true},
        {"a new child", [a11, this] { (new CRecArea(a11, m_log, "new"))->Place(0, 0); }, true},
        {"a popup's content",
         [this, a1, &quiet] {
             auto* popup = new CRecArea(m_root.get(), m_log, "popup", 50, 50);
             auto* inner = (new CRecArea(popup, m_log, "inner", 20, 20))->Place(0, 0);
             a1->AddPopup(popup, false);
             // A quiet look is taken with the popup already open, so that the change to inner has
             // to be noticed through a branch that was just passed as unchanged.
             EXPECT_FALSE(quiet());
             inner->Invalidate();
         },
         true},
        {"after the popup closed",
         [a1, a11] {
             // Relies on the row before it, which left the popup open on a1.
             a1->ClosePopup();
             a11->Validate(true);
             a11->Invalidate();
         },
         true},
    };
    for (const auto& row : cases) {
        ASSERT_FALSE(quiet()) << row.what;
        row.step();
        EXPECT_EQ(m_root->GetInvalidatedRecursive(), row.invalid) << row.what;
        // A second look finds the same.
        EXPECT_EQ(m_root->GetInvalidatedRecursive(), row.invalid) << row.what;
    }
}

TEST_F(Area2, PopupsCloseByResultAtTheOwnersNextTimer) {
    auto* c = Child("c");
    auto* first = new CRecArea(c, m_log, "first", 50, 50);
    c->AddPopup(first, false);
    c->SetFocus();
    Take();
    m_root->Timer(0.04f);
    // A popup gets its timer before its owner does, and after the owner's parent.
    EXPECT_EQ(Take(), (SLog{"root OnTimer", "first OnTimer", "c OnTimer"}));

    // Setting the result only stores it. The owner notices it in its next Timer call, after the
    // popup has had one more OnTimer, and calls OnClose before its own OnTimer.
    first->SetModalResult(mrOk);
    m_root->Timer(0.04f);
    // Deleted once the frame's clock has gone through the tree.
    EXPECT_EQ(Take(), (SLog{"root OnTimer", "first OnTimer", "c OnClose first 1", "c OnTimer", "first ~"}));
    EXPECT_EQ(c->GetPopup(), nullptr);
    // The focus that was set on c before the popup closed is gone as well.
    EXPECT_EQ(m_root->GetFocus(), nullptr);

    // ClosePopup passes cancel; AddPopup over an open one closes it with the
    // result it holds.
    c->AddPopup(new CRecArea(c, m_log, "second", 50, 50), false);
    c->ClosePopup();
    c->AddPopup(new CRecArea(c, m_log, "third", 50, 50), false);
    c->AddPopup(new CRecArea(c, m_log, "fourth", 50, 50), false);
    c->ClosePopup();
    // Nothing is open any more, so this call and the null popup after it leave no trace in the
    // log.
    c->ClosePopup();
    c->AddPopup(nullptr, false);
    const SLog closes = {"second OnResize", "second OnVisible", "c OnClose second 2", "second ~",
                         "third OnResize",  "third OnVisible",  "c OnClose third 0",  "third ~",
                         "fourth OnResize", "fourth OnVisible", "c OnClose fourth 2", "fourth ~"};
    // Outside a timer step a closed popup is deleted at once, before the next one is laid out. The
    // numbers are the results passed to OnClose: 2 for cancel, 0 for the popup that was replaced
    // with no result set.
    EXPECT_EQ(Take(), closes);

    // A popup opened in OnClose stays open and is not closed again.
    auto* fifth = new CRecArea(c, m_log, "fifth", 50, 50);
    c->AddPopup(fifth, false);
    c->actions["OnClose"] = [this, c] {
        c->actions.erase("OnClose");
        c->AddPopup(new CRecArea(c, m_log, "sixth", 50, 50), false);
    };
    fifth->SetModalResult(mrNo);
    Take();
    m_root->Timer(0.04f);
    ASSERT_NE(c->GetPopup(), nullptr);
    // The sixth popup is laid out and shown within the step but gets no OnTimer in it, and the
    // fifth is still deleted last, after the owner's own hook.
    EXPECT_EQ(Take(), (SLog{"root OnTimer", "fifth OnTimer", "c OnClose fifth 7", "sixth OnResize", "sixth OnVisible",
                            "c OnTimer", "fifth ~"}));
}

TEST_F(Area2, TimerReachesHiddenAreasAndExitAsksEveryChild) {
    auto* a = Child("a");
    auto* b = Child("b");
    auto* g = new CRecArea(a, m_log, "g");
    g->Place(0, 0);
    a->SetVisible(false);
    Take();
    m_root->Timer(0.04f);
    // Parents come before their children, and siblings in the order they were added.
    EXPECT_EQ(Take(), (SLog{"root OnTimer", "a OnTimer", "g OnTimer", "b OnTimer"}));

    // Direct children only; all are asked even after a veto, and the own
    // hook is skipped then.
    a->consumes = {"OnExit"};
    bool veto = false;
    EXPECT_TRUE(m_root->Exit(veto));
    EXPECT_EQ(Take(), (SLog{"a OnExit", "b OnExit"}));
    a->consumes.clear();
    veto = false;
    EXPECT_FALSE(m_root->Exit(veto));
    // Without a refusal the root's own hook runs last. g is not asked in either round, being a
    // grandchild.
    EXPECT_EQ(Take(), (SLog{"a OnExit", "b OnExit", "root OnExit"}));
    (void)b;
}

// A subtree whose areas all had nothing to do, and that holds no popup, is
// passed by until the tree changes or the timers are woken.
TEST_F(Area2, TimerPassesIdleSubtreesByUntilTheTreeChanges) {
    auto* a = Child("a");
    auto* b = Child("b");
    auto* g = new CRecArea(a, m_log, "g");
    g->Place(0, 0);
    a->idle = true;
    g->idle = true;
    const SLog all = {"root OnTimer", "a OnTimer", "g OnTimer", "b OnTimer"};
    const SLog busy = {"root OnTimer", "b OnTimer"};
    // Runs one timer step and returns only what that step logged.
    const auto frame = [this] {
        Take();
        m_root->Timer(0.04f);
        return Take();
    };
    // The first step has to visit everything, since only a visit shows that an area had nothing to
    // do. From the second step on, a and g are passed by.
    EXPECT_EQ(frame(), all);
    EXPECT_EQ(frame(), busy);
    EXPECT_EQ(frame(), busy);

    CArea2::WakeTimers();
    EXPECT_EQ(frame(), all);
    EXPECT_EQ(frame(), busy);

    // A child that works keeps its parent walked; its idle sibling is
    // passed by on its own.
    auto* h = new CRecArea(a, m_log, "h");
    h->Place(0, 0);
    EXPECT_EQ(frame(), (SLog{"root OnTimer", "a OnTimer", "g OnTimer", "h OnTimer", "b OnTimer"}));
    // a has nothing to do itself, but is still visited because h below it works, while g is
    // skipped. The step before this one visited all of them because adding h changed the tree.
    EXPECT_EQ(frame(), (SLog{"root OnTimer", "a OnTimer", "h OnTimer", "b OnTimer"}));
    a->RemoveArea(h);
    EXPECT_EQ(frame(), all);
    EXPECT_EQ(frame(), busy);

    // A popup keeps its owner walked, so that its result closes it.
    auto* popup = new CRecArea(g, m_log, "popup", 50, 50);
    // Even a popup that is itself idle must not let its owner be skipped, as the owner is the one
    // that looks for the result.
    popup->idle = true;
    g->AddPopup(popup, false);
    EXPECT_EQ(frame(), (SLog{"root OnTimer", "a OnTimer", "popup OnTimer", "g OnTimer", "b OnTimer"}));
    EXPECT_EQ(frame(), (SLog{"root OnTimer", "a OnTimer", "g OnTimer", "b OnTimer"}));
    popup->SetModalResult(mrOk);
    // The popup is passed by and logs no OnTimer, yet its result is found in this very step.
    // Closing it changes the tree, so the next step visits all areas once more.
    EXPECT_EQ(frame(), (SLog{"root OnTimer", "a OnTimer", "g OnClose popup 1", "g OnTimer", "b OnTimer", "popup ~"}));
    EXPECT_EQ(g->GetPopup(), nullptr);
    EXPECT_EQ(frame(), all);
    EXPECT_EQ(frame(), busy);
    (void)b;
}

// Placement of a popup over its owner.
TEST_F(Area2, PopupsArePlacedOverTheirOwner) {
    auto* owner = Child("owner", 0, 0, 300, 250);
    TestHost().dims = 0;
    CApp::i_application = apPennant;

    auto* full = new CRecArea(owner, m_log, "full", 10, 10);
    // The true stretches the popup from 10 by 10 to the owner's full 300 by 250.
    owner->AddPopup(full, true);
    EXPECT_EQ(full->GetRect(), CRecArea::MakeRect(0, 0, 300, 250));
    // A full-size popup dims nothing.
    EXPECT_EQ(TestHost().dims, 0);
    EXPECT_TRUE(full->GetVisible());

    // Taller than the owner minus 20: cut to 230, laid out, centred with
    // integer halves (150 - 50, 125 - 115).
    Take();
    auto* tall = new CRecArea(owner, m_log, "tall", 101, 300);
    owner->AddPopup(tall, false);
    EXPECT_EQ(tall->GetRect(), CRecArea::MakeRect(100, 10, 101, 230));
    // The popup being replaced is closed and deleted before the new one is laid out.
    EXPECT_EQ(Take(), (SLog{"owner OnClose full 0", "full ~", "tall OnResize", "tall OnVisible"}));
    EXPECT_EQ(TestHost().dims, 1);

    // Above an on-screen keyboard, but never above y = 4.
    CRecArea keyboard(nullptr, m_log, "keyboard", 1024, 100);
    TestHost().keyboard = &keyboard;
    struct SArea2KeyboardCase {
        unsigned height;
        int top;
    };
    // Each popup ends at y = 142 as long as it fits: 142 - 40 = 102 and 142 - 120 = 22. For a
    // height of 140 that would give 2, which is raised to 4.
    const SArea2KeyboardCase keyboards[] = {{40, 102}, {120, 22}, {140, 4}};
    for (const SArea2KeyboardCase& k : keyboards) {
        owner->AddPopup(new CRecArea(owner, m_log, "k", 100, k.height), false);
        EXPECT_EQ(owner->GetPopup()->GetTop(), k.top) << k.height;
    }
    // The keyboard is a local object, so the host must let go of it, and the placements below are
    // meant to be made without one.
    TestHost().keyboard = nullptr;

    // On phones and tablets: centred, then lifted into the upper three
    // quarters when there is no keyboard.
    CApp::i_operating_system = osIos;
    owner->AddPopup(new CRecArea(owner, m_log, "mobile", 100, 50), false);
    // The upper three quarters of 250 are 187 in integers, whose middle is 93, and 93 - 25 = 68.
    // Plain centring would give 125 - 25 = 100, as the Linux case below shows.
    EXPECT_EQ(owner->GetPopup()->GetTopLeft(), CPoint(100, 68));
    CApp::i_operating_system = osLinux;
    // Moves the popup out of place, so that the position checked next can only come from
    // UpdatePopupAreas.
    owner->GetPopup()->SetRect(CRecArea::MakeRect(0, 0, 100, 50));
    owner->UpdatePopupAreas();
    EXPECT_EQ(owner->GetPopup()->GetTopLeft(), CPoint(100, 100));

    // On the software path the content beneath the popup stays invalid over
    // a fixed window, which paints it beneath the popup, and is marked valid
    // over a resizable one; the popup takes the owner's visibility.
    owner->Invalidate();
    m_root->Invalidate();
    owner->SetVisible(false);
    auto* hidden = new CRecArea(owner, m_log, "hidden", 10, 10);
    owner->AddPopup(hidden, false);
    EXPECT_TRUE(m_root->IsInvalid());
    EXPECT_TRUE(owner->IsInvalid());
    EXPECT_FALSE(hidden->GetVisible());
    TestHost().resizable = true;
    owner->AddPopup(new CRecArea(owner, m_log, "resizable", 10, 10), false);
    EXPECT_FALSE(m_root->IsInvalid());
    EXPECT_FALSE(owner->IsInvalid());
    TestHost().resizable = false;
    // In a fixed window with acceleration the root keeps its mark too; it is set again first
    // because the resizable case cleared it.
    TestHost().accelerated = true;
    m_root->Invalidate();
    owner->AddPopup(new CRecArea(owner, m_log, "accelerated", 10, 10), false);
    EXPECT_TRUE(m_root->IsInvalid());
}

} // namespace area2_test

namespace area2_test {

// Texture copies climb to the root, which hands them to the host's
// renderer; the root's own position is not added.
TEST_F(Area2, PaintRectClimbsToTheHostsRenderer) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(screen, nullptr);
    // Draws into the surface above, so the result can be read back from memory without a window.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* red = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
    const uint32_t pixels[4] = {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
    SDL_UpdateTexture(red, nullptr, pixels, 2 * sizeof(uint32_t));
    // The pitch is in bytes and may include padding, so it is divided by 4 to step over rows of
    // 32-bit pixels.
    const auto pixel = [screen](int x, int y) {
        return static_cast<const uint32_t*>(screen->pixels)[y * screen->pitch / 4 + x];
    };

    // Far outside the 8 by 8 surface on purpose: if the root's position were added, nothing red
    // would appear on it.
    m_root->SetRect(CRecArea::MakeRect(100, 100, 400, 300));
    auto* child = new CRecArea(m_root.get(), m_log, "child", 10, 10);
    child->Place(2, 1);
    // Without a renderer nothing is drawn and nothing fails.
    child->PaintRect(CPoint(1, 1), red);
    TestHost().renderer = renderer;
    // The child sits at (2, 1), so the 2 by 2 texture lands at (3, 2) and covers x 3 to 4 and y 2
    // to 3.
    child->PaintRect(CPoint(1, 1), red);
    // The first rectangle is the target and the second the source. One texel is stretched to 3 by
    // 3 at (-2 + 2, 3 + 1) = (0, 4), covering x 0 to 2 and y 4 to 6.
    child->PaintRect(CRecArea::MakeRect(-2, 3, 3, 3), CRecArea::MakeRect(0, 0, 1, 1), red);
    child->PaintRect(CPoint(0, 0), nullptr);
    TestHost().renderer = nullptr;
    // SDL may batch draw calls, so they are flushed before the surface's pixels are read.
    SDL_RenderFlush(renderer);
    // Pairs a corner pixel of each painted rectangle with pixels just outside it, so that an
    // offset or size wrong by one is noticed.
    const std::vector<std::pair<CPoint, bool>> expected = {
        {CPoint(3, 2), true}, {CPoint(4, 3), true}, {CPoint(5, 2), false}, {CPoint(2, 2), false},
        {CPoint(0, 4), true}, {CPoint(2, 6), true}, {CPoint(0, 7), false}, {CPoint(3, 5), false},
    };
    for (const auto& [point, isRed] : expected) {
        EXPECT_EQ(pixel(point.GetX(), point.GetY()) == 0xFF0000FF, isRed) << point.GetX() << "," << point.GetY();
    }
    // The order matters: destroying a renderer also frees its textures, and the renderer draws
    // into the surface, which therefore goes last.
    SDL_DestroyTexture(red);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

} // namespace area2_test
