// The wheel belt against mirrored fixture types loaded by the real library:
// geometry, the slots per attribute, values, painting and input.

#include "AreaBeltSupport.h"

#include "base/Fx.h"
#include "gui/screens/programmer/AttributePreview.h"
#include "gui/toolkit/AudioOutManager.h"
#include "gui/toolkit/IconFit.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/fixture/PrxGoboLibrary.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"

#include <SDL_mixer.h>

namespace area_belt_test {

// The expected squares start from opaque black. In the graph of an inactive belt the same black is
// read with alpha 204.
const CColour8 c_black(0, 0, 0, 255);

// Left, top, width, height.
CRect BeltRect(int left, int top, int width, int height) {
    CRect rect;
    // BeltRect(8, 25, 84, 250) covers columns 8 to 91 and rows 25 to 274, so 275 is the first row
    // below it.
    rect.Init(left, top, width, height);
    return rect;
}

// The square picture as PaintGraph puts it into the graph.
COrvelImage BeltSquare(const COrvelImage& picture, unsigned side) {
    // Used for gobo and prism pictures, which the belt holds at slot size; side must therefore
    // equal GetSlotSize, 84 on a belt 100 wide.
    COrvelImage square(side, side, c_black);
    square.StretchDraw(picture, true);
    return square;
}

// An engine root that only holds what the mirrors ask.
class CAreaBeltBareEngine : public CEngine {
public:
    CAreaBeltBareEngine() = default;
};

// The graph's pixel at the middle of slot i.
CColour8 SlotMiddle(const CAreaBelt& belt, unsigned i) {
    const int side = belt.GetSlotSize();
    // Slots count from the bottom up. Slot 1 in a graph 440 high starts at 440 - 89 - 84 = 267, so
    // the pixel read is (42, 309). The slot has to lie inside the graph, because a negative row
    // would turn into a huge unsigned one.
    const int top = belt.GetGraphHeight() - static_cast<int>(i) * belt.GetPitch() - side;
    return belt.GetGraph().GetPixel(static_cast<unsigned>(side / 2), static_cast<unsigned>(top + side / 2));
}

TEST_F(CAreaBeltTest, GeometryOfA100By300Belt) {
    CAreaBelt* belt = Belt(atColour1);
    EXPECT_EQ(belt->GetCountPicture(), 0u);
    // The sizes follow from the rectangle alone, before there is a personality: 100 - 16 = 84 for
    // the slot, 5 more for the gap, and 25 rows above and below the window leave 250 of 300.
    EXPECT_EQ(belt->GetSlotSize(), 84);
    EXPECT_EQ(belt->GetPitch(), 89);
    EXPECT_EQ(belt->GetGraphWindow(), BeltRect(8, 25, 84, 250));
    belt->SetPersonality(Spot());
    ASSERT_EQ(belt->GetCountPicture(), 5u);
    EXPECT_EQ(belt->GetGraph().GetWidth(), 84u);
    EXPECT_EQ(belt->GetGraph().GetHeight(), 89u * 5u - 5u);
    EXPECT_EQ(belt->GetScrollMax(), 440 - 250);
    // Slot i at top G - 89 i - 84: red at the bottom, white at the top, the
    // gap between them black; dimmed while inactive.
    EXPECT_EQ(SlotMiddle(*belt, 0), CColour8(255, 0, 0, 204));
    EXPECT_EQ(SlotMiddle(*belt, 4), CColour8(255, 255, 255, 204));
    // Row 354 is inside the gap: slot 0 starts at row 356 and slot 1 ends at row 350.
    EXPECT_EQ(belt->GetGraph().GetPixel(40, 440 - 84 - 2), CColour8(0, 0, 0, 204));
    // The knob frames the selected slot with 8 pixels on each side.
    EXPECT_EQ(belt->GetKnobRect(), BeltRect(0, 275 - 89 - 3, 100, 100));
    // One index further moves the knob up by one pitch, from 183 to 94, as the scroll offset is
    // still 0.
    belt->SetIndex(1, true);
    EXPECT_EQ(belt->GetKnobRect().GetTop(), 275 - 2 * 89 - 3);
}

TEST_F(CAreaBeltTest, AWheelTallerThanTheImageLimitShowsTheSlotsThatFit) {
    // At 300 wide a slot takes 289 pixels: 20 slots would need 5775.
    CAreaBelt* belt = Belt(atColour1, 300, 600);
    belt->SetPersonality(Type("Beltworks", "Tall Wheel"));
    ASSERT_EQ(belt->GetCountPicture(), 20u);
    // The height stops at 5120 while the count stays 20, so count times pitch can't be used as the
    // graph's height.
    EXPECT_EQ(belt->GetGraphHeight(), 5120);
    EXPECT_EQ(belt->GetGraph().GetHeight(), 5120u);
    EXPECT_EQ(SlotMiddle(*belt, 0), CColour8(255, 0, 0, 204));
    // The last slot that fits whole: it starts at 5120 - 16 * 289 - 284 = 212, while slot 17 would
    // start at -77.
    EXPECT_EQ(SlotMiddle(*belt, 16), CColour8(128, 255, 0, 204));
    // Slot 17 would start above the picture: its rows stay black.
    EXPECT_EQ(belt->GetGraph().GetPixel(150, 10), CColour8(0, 0, 0, 204));
}

TEST_F(CAreaBeltTest, AThreeHundredSlotWheelShowsWhatFitsAndStaysUsable) {
    // A fixture type mirrored from hand-fed replies on a root of its own,
    // whose engine is never drained: one gobo wheel of 300 slots.
    CAreaBeltBareEngine bare;
    CProxyLantara hand(&bare);
    CPrxPersManager* library = hand.GetPersonalityManager();
    // Builds a reply as the engine would send it. Each number in path addresses one level, so {0}
    // means the first manufacturer and {} the receiver itself.
    const auto item = [](TCmdRecepient recipient, TCmdCommand command, std::vector<int> path, const CArg& first,
                         const CArg& second = CArg()) {
        CCmdItem made(recipient, command);
        for (size_t level = 0; level < path.size(); ++level) {
            made.SetIndex(static_cast<unsigned>(level), path[level]);
        }
        made.SetArgument1(first);
        made.SetArgument2(second);
        return made;
    };
    library->Receive(item(TCmdRecepient::PersManager, TCmdCommand::GetCount, {}, CArg(1u)));
    library->Receive(item(TCmdRecepient::PersManufacturer, TCmdCommand::GetCount, {0}, CArg(1u)));
    CPrxPersModel* model = library->GetItem(0u)->GetItem(0u);
    // Only collects what the model asks for; the test doesn't send it on and feeds the replies
    // itself.
    CCmdMacro requests;
    model->SetCountWheel(1, requests);
    CPrxPersWheel* wheel = model->GetItemWheel(0);
    // Gives the wheel its part and slot count in one reply; the slots have to exist before they
    // can receive their gobos below.
    wheel->Receive(
        item(wheel->GetRecepient(), TCmdCommand::ccGetPart, {}, CArg(static_cast<unsigned>(ptGobo)), CArg(300u)));
    const unsigned slots = wheel->GetCountSlot();
    // The later checks use the count read back. It has to exceed 58 so that slots are left over:
    // 57 slots need 57 * 89 - 5 = 5068 rows and fit, 58 would need 5157.
    ASSERT_GT(slots, 58u);
    for (unsigned i = 0; i < slots; ++i) {
        CPrxPersSlot* slot = wheel->GetItemSlot(i);
        slot->Receive(item(slot->GetRecepient(), TCmdCommand::ccGetGobo, {}, CArg(std::string("STD_OPEN"))));
    }
    CAreaBelt* belt = Belt(atGobo1);
    // Built from the hand-fed library and model, so bare and hand must outlive the belt's use in
    // this test.
    belt->SetPersonality(CPrxPersonality(library->GetItem(0u), model, nullptr));
    ASSERT_EQ(belt->GetCountPicture(), slots);
    EXPECT_EQ(belt->GetGraphHeight(), 5120);
    EXPECT_EQ(belt->GetScrollMax(), 5120 - 250);
    // The 57 slots that fit are drawn; the rows above the 58th stay black.
    const COrvelImage open = BeltSquare(m_root->GetGoboManager()->StringToGobo("STD_OPEN")->GetImage(), 84);
    const CColour8 middle = open.GetPixel(42, 42);
    // Slot 56 starts at row 52 and is the topmost one drawn. Only the alpha differs from the
    // gobo's own pixel, because the belt is inactive.
    EXPECT_EQ(SlotMiddle(*belt, 56), CColour8(middle.GetRed(), middle.GetGreen(), middle.GetBlue(), 204));
    // A black gobo middle would make the check on the rows above the slots meaningless.
    EXPECT_NE(middle, CColour8(0, 0, 0, 255));
    EXPECT_EQ(belt->GetGraph().GetPixel(42, 5120 - 57 * 89 - 42), CColour8(0, 0, 0, 204));
    SBeltCalls calls;
    belt->SetOnChange(&calls, &SBeltCalls::Record);
    // The last slot has no picture in the graph. Selecting it still works and scrolls as far as
    // the graph goes.
    belt->SetIndex(slots - 1, false);
    EXPECT_EQ(belt->GetScrollTarget(), 5120 - 250);
    Frames(30);
    Press(CPoint(50, 30));
    Release(CPoint(50, 30));
    Wheel(CPoint(50, 150), 3);
    Frames(30);
    Repaint();
    // One call from SetIndex and one from the click; scrolling with the wheel adds none.
    EXPECT_EQ(calls.Take().size(), 2u);
}

TEST_F(CAreaBeltTest, BeltsWithoutRoomAllocateNothingAndIgnoreInput) {
    const CPrxPersonality spot = Spot();
    const struct {
        int width;
        int height;
    } sizes[] = {{16, 300}, {11, 300}, {5, 300}, {100, 50}, {100, 20}};
    // Widths of 16, 11 and 5 leave a slot side of 0, -5 and -11, and heights of 50 and 20 leave a
    // window of 0 and -30. A negative size must not reach the image as a huge unsigned one.
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        CAreaBelt* belt = Belt(atColour1, size.width, size.height);
        SBeltCalls calls;
        belt->SetOnChange(&calls, &SBeltCalls::Record);
        belt->SetPersonality(spot);
        EXPECT_EQ(belt->GetCountPicture(), 0u);
        EXPECT_EQ(belt->GetGraph().GetWidth() * belt->GetGraph().GetHeight(), 0u);
        // The belt still takes the press and release, though there is no slot to choose and no
        // callback to make.
        EXPECT_TRUE(Press(CPoint(size.width / 2, size.height / 2)));
        EXPECT_TRUE(Release(CPoint(size.width / 2, size.height / 2)));
        Wheel(CPoint(size.width / 2, size.height / 2), -1);
        EXPECT_TRUE(calls.Take().empty());
        EXPECT_EQ(belt->GetScrollTarget(), 0);
        Repaint();
        // The next belt goes to the same corner and would otherwise share it with this one.
        m_top->RemoveArea(belt);
    }
}

TEST_F(CAreaBeltTest, SlotPicturesPerAttribute) {
    const CPrxPersonality spot = Spot();
    CPrxGoboLibrary* numbered = m_root->GetGoboManager()->GetItem("Numbered");
    CPrxGoboLibrary* standard = m_root->GetGoboManager()->GetItem("Standard");
    ASSERT_NE(numbered, nullptr);
    ASSERT_NE(standard, nullptr);
    const COrvelImage missing = CToolkitPages::i_glyph_man.Get("display", "missing", 32);
    // An empty glyph would let the comparisons below pass without a picture.
    ASSERT_NE(missing.GetWidth(), 0u);
    const auto gobo = [](CPrxGoboLibrary* library, const std::string& name) {
        return library->GetItem(name)->GetImage();
    };

    CAreaBelt* colour = Belt(atColour1);
    colour->SetPersonality(spot);
    ASSERT_EQ(colour->GetCountPicture(), 5u);
    // Two colours split along the diagonal: the first above it, the second below.
    EXPECT_EQ(colour->GetPicture(3).GetPixel(2, 2), CColour8(255, 0, 0, 255));
    EXPECT_EQ(colour->GetPicture(3).GetPixel(80, 80), CColour8(0, 0, 255, 255));

    CAreaBelt* gobos = Belt(atGobo1, 100, 300, 100);
    gobos->SetPersonality(spot);
    ASSERT_EQ(gobos->GetCountPicture(), 3u);
    EXPECT_EQ(gobos->GetPicture(0), BeltSquare(gobo(standard, "OPEN"), 84));
    EXPECT_EQ(gobos->GetPicture(1), BeltSquare(gobo(numbered, "05"), 84));
    // A tag that no library knows shows the glyph stretched to the slot, so the slot keeps its
    // place and the later indices don't shift.
    EXPECT_EQ(gobos->GetPicture(2), BeltSquare(missing, 84));

    CAreaBelt* prism = Belt(atPrism, 100, 300, 200);
    prism->SetPersonality(spot);
    ASSERT_EQ(prism->GetCountPicture(), 3u);
    EXPECT_EQ(prism->GetPicture(1), BeltSquare(CToolkitPages::i_glyph_man.Get("prism", "facet_3", 84), 84));
    // Slots with 3 and 5 facets have to differ, or one glyph for all of them would pass unnoticed.
    EXPECT_NE(prism->GetPicture(1), prism->GetPicture(2));

    CAreaBelt* macro = Belt(atMacro, 100, 300, 300);
    macro->SetPersonality(spot);
    ASSERT_EQ(macro->GetCountPicture(), 4u);
    // Macro pictures count from zero: the Control range at index 0 shows "--" and the On ranges at
    // 1 to 3 show "01" to "03". They are compared as they are, without stretching to the slot.
    EXPECT_EQ(macro->GetPicture(0), gobo(numbered, "--"));
    EXPECT_EQ(macro->GetPicture(1), gobo(numbered, "01"));
    EXPECT_EQ(macro->GetPicture(3), gobo(numbered, "03"));

    // Without the library the macros are red squares and "none" is missing.
    std::filesystem::rename(m_program / "glyphs" / "gobo" / "Numbered", m_program / "glyphs" / "Numbered");
    // The manager reads its folders again first and the belt rebuilds its pictures after that; the
    // other way round the belt would still draw from the old library. The numbered pointer was
    // taken before this reload and isn't used after it.
    m_root->GetGoboManager()->Load();
    macro->Load();
    ASSERT_EQ(macro->GetCountPicture(), 4u);
    EXPECT_EQ(macro->GetPicture(0), missing);
    // The fallback square already has the slot's side, 84, while the missing glyph keeps its own
    // size.
    EXPECT_EQ(macro->GetPicture(2), COrvelImage(84, 84, CColour8(255, 0, 0, 255)));
    Repaint();
}

TEST_F(CAreaBeltTest, MatrixLayerSlotsArePatternPagesPatternsAndTheWheelsGobos) {
    PatternPages(3, 2);
    // Read back from the mirror, so the test also holds if the engine has pages besides the three
    // added here.
    const unsigned pages = m_root->GetPatternManager()->GetCount();
    ASSERT_GE(pages, 3u);
    const CPrxPersonality layer = Type("Marrowfield", "Internal Matrix");
    ASSERT_TRUE(layer.IsMatrixLayer());
    CPrxGoboLibrary* numbered = m_root->GetGoboManager()->GetItem("Numbered");

    CAreaBelt* pageBelt = Belt(atGobo1);
    pageBelt->SetPersonality(layer);
    ASSERT_EQ(pageBelt->GetCountPicture(), pages);
    // Pages are labelled from one: page 0 shows "01" and page 2 shows "03".
    EXPECT_EQ(pageBelt->GetPicture(0), numbered->GetItem("01")->GetImage());
    EXPECT_EQ(pageBelt->GetPicture(2), numbered->GetItem("03")->GetImage());

    CAreaBelt* patternBelt = Belt(atGobo2, 100, 300, 100);
    patternBelt->SetPersonality(layer);
    // The last page is one that PatternPages added, so it has exactly two patterns.
    const unsigned last = pages - 1;
    patternBelt->SetPatternPageIndex(last);
    ASSERT_EQ(patternBelt->GetCountPicture(), 2u);
    COrvelImage glyph;
    // Pattern 1 of that page has type 1, and its glyph is looked up by the name of the type.
    CToolkitPages::i_glyph_man.Get(glyph, "pattern", CBasePattern::TypeToString(static_cast<TPatternType>(1)), 32);
    ASSERT_NE(glyph.GetWidth(), 0u);
    EXPECT_EQ(patternBelt->GetPicture(1), glyph);
    // An equal page index, count or personality reloads nothing.
    const unsigned loads = patternBelt->GetCountLoad();
    patternBelt->SetPatternPageIndex(last);
    patternBelt->SetPersonality(layer);
    // The belt compares with the count it was last given, not with the two patterns on the page,
    // so 0 changes nothing here and 2 below causes one load.
    patternBelt->SetPatternCount(0);
    EXPECT_EQ(patternBelt->GetCountLoad(), loads);
    patternBelt->SetPatternCount(2);
    EXPECT_EQ(patternBelt->GetCountLoad(), loads + 1);
    // A page that does not exist has no slots.
    patternBelt->SetPatternPageIndex(pages + 5);
    EXPECT_EQ(patternBelt->GetCountPicture(), 0u);
    EXPECT_FALSE(patternBelt->GetEnabled());

    CAreaBelt* goboBelt = Belt(atGobo3, 100, 300, 200);
    goboBelt->SetPersonality(layer);
    // The first two gobo attributes of a matrix layer list pages and patterns; this one takes its
    // slots from the fixture type's own wheel.
    const CPrxPersWheel* wheel = layer.GetItemWheelAttribute(atGobo3);
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(goboBelt->GetCountPicture(), wheel->GetCountSlot());
    ASSERT_NE(wheel->GetItemSlot(0)->GetGobo(), nullptr);
    EXPECT_EQ(goboBelt->GetPicture(0), wheel->GetItemSlot(0)->GetGobo()->GetImage());
    Repaint();
}

TEST_F(CAreaBeltTest, AnUnreadableGoboAndNoPatternPages) {
    // Gobo pictures decode on first use: a broken file gives "missing".
    std::ofstream(m_program / "glyphs" / "gobo" / "Numbered" / "05.bmp", std::ios::trunc) << "not a picture";
    CAreaBelt* gobos = Belt(atGobo1);
    gobos->SetPersonality(Spot());
    ASSERT_EQ(gobos->GetCountPicture(), 3u);
    // Only the damaged slot changes: the count stays 3, so the slot after it keeps its index.
    EXPECT_EQ(gobos->GetPicture(1), BeltSquare(CToolkitPages::i_glyph_man.Get("display", "missing", 32), 84));
    // A matrix layer without pattern pages: no page slots, no patterns.
    ASSERT_EQ(m_root->GetPatternManager()->GetCount(), 0u);
    const CPrxPersonality layer = Type("Marrowfield", "Internal Matrix");
    for (const TAttribute attribute : {atGobo1, atGobo2}) {
        CAreaBelt* belt = Belt(attribute, 100, 300, 100);
        belt->SetPersonality(layer);
        EXPECT_EQ(belt->GetCountPicture(), 0u) << attribute;
        Repaint();
        // Both attributes use the same rectangle, so the first belt has to go before the second
        // arrives.
        m_top->RemoveArea(belt);
    }
}

TEST_F(CAreaBeltTest, ABeltWhoseSlotsVanishIsDisabledAndPaintsNoNumberOrKnob) {
    CAreaBelt* belt = Belt(atColour1);
    // Never gets a personality; its top strip serves as the reference at the end.
    CAreaBelt* empty = Belt(atColour1, 100, 300, 100);
    belt->SetPersonality(Spot());
    belt->SetActive(true);
    EXPECT_TRUE(belt->GetEnabled());
    Repaint();
    // The 25 rows above the window, where the slot number is painted.
    const CRect top = BeltRect(0, 0, 100, 25);
    const COrvelImage numbered = m_screen.Crop(top);
    belt->SetPersonality(Type("Beltworks", "Plain"));
    EXPECT_EQ(belt->GetCountPicture(), 0u);
    EXPECT_FALSE(belt->GetEnabled());
    SBeltCalls calls;
    belt->SetOnChange(&calls, &SBeltCalls::Record);
    // Inside the window, where a slot would have been selected before the personality changed.
    Press(CPoint(50, 200));
    Release(CPoint(50, 200));
    EXPECT_TRUE(calls.Take().empty());
    Repaint();
    // The number is gone: the top reads as that of a belt that never had slots.
    EXPECT_NE(m_screen.Crop(top), numbered);
    // Both strips come from one repaint of belts of the same size and attribute, so a number or
    // knob left behind would show as a difference.
    EXPECT_EQ(m_screen.Crop(top), m_screen.Crop(BeltRect(100, 0, 100, 25)));
    (void)empty;
}

TEST_F(CAreaBeltTest, SetValueMapsProgrammerValuesToSlots) {
    const CPrxPersonality spot = Spot();
    const CPrxPersonality layer = Type("Marrowfield", "Internal Matrix");
    CPrxGobo* open = m_root->GetGoboManager()->StringToGobo("STD_OPEN");
    ASSERT_NE(open, nullptr);
    // Written by the manager itself, so this case checks that a tag made from a gobo leads back to
    // its slot.
    const std::string openTag = m_root->GetGoboManager()->GoboToString(open);
    CArg twoColours(CColour16(CColour8(255, 0, 0, 255)));
    // One argument now holds red and blue, which only slot 3 of the colour wheel has.
    twoColours.AddColour(CColour16(CColour8(0, 0, 255, 255)));
    const struct {
        TAttribute attribute;
        bool on_layer;
        CArg value;
        unsigned index;
    } cases[] = {
        {atColour1, false, CArg(1.0f), 4},
        {atColour1, false, CArg(0.5f), 2},
        {atPrism, false, CArg(3u), 1},
        {atPrism, false, CArg(4u), 2},
        {atColour1, false, CArg(2u), 2},
        {atColour1, false, CArg(9u), 4},
        {atGobo3, true, CArg(std::string("NO_03")), 2},
        {atGobo3, true, CArg(std::string("NO_0")), 7},
        {atGobo3, true, CArg(std::string("NO_")), 0},
        {atGobo3, true, CArg(std::string("NO_x1")), 0},
        {atGobo3, true, CArg(std::string("XY")), 0},
        {atGobo1, false, CArg(openTag), 0},
        {atGobo1, false, CArg(std::string("NO_05")), 1},
        {atGobo1, false, CArg(std::string("NO_31")), 0},
        {atGobo1, false, CArg(std::string("ZZ_99")), 0},
        {atColour1, false, twoColours, 3},
        {atColour1, false, CArg(CColour16(CColour8(0, 255, 0, 255))), 1},
        {atColour1, false, CArg(CColour16(CColour8(1, 2, 3, 255))), 4},
        {atColour1, false, CArg(true), 0},
        {atMacro, false, CArg(2u), 2},
    };
    // The kind of value decides the search. 1.0 on five colours gives the last slot, 4. For the
    // prism, 3 is a number of facets and gives slot 1, while 4 facets exist on no slot and end at
    // 2. For colours the number is the slot itself, and 9 is held at 4. On the layer's gobo wheel
    // "NO_03" gives index 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.attribute) + " " + c.value.SaveToString());
        CAreaBelt* belt = Belt(c.attribute);
        belt->SetPersonality(c.on_layer ? layer : spot);
        ASSERT_GT(belt->GetCountPicture(), 0u);
        // Starts from slot 1 without a callback, so a value that should give 0 has to move the
        // index.
        belt->SetIndex(1, true);
        SBeltCalls calls;
        belt->SetOnChange(&calls, &SBeltCalls::Record);
        belt->SetValue(c.value, true);
        // The table may name a slot beyond the layer's wheel, whose length isn't fixed here. On a
        // wheel of five slots an expected 7 becomes 4.
        const unsigned expected = std::min(c.index, belt->GetCountPicture() - 1);
        EXPECT_EQ(belt->GetIndex(), expected);
        EXPECT_TRUE(calls.Take().empty());
        // The index is already right after the silent call, yet the belt has to call back once.
        belt->SetValue(c.value, false);
        EXPECT_EQ(calls.Take(), std::vector<unsigned>{expected});
        m_top->RemoveArea(belt);
    }
    CAreaBelt* gobos = Belt(atGobo1);
    gobos->SetPersonality(spot);
    // The wheel searches report "no such slot" as ~0u, which must not be used as an index. A gobo
    // wheel has neither a colour nor a facet to match.
    EXPECT_EQ(gobos->GetIndexOnWheel(CArg(CColour16(CColour8(255, 0, 0, 255)))), ~0u);
    EXPECT_EQ(gobos->GetIndexWithFacet(3), ~0u);
}

TEST_F(CAreaBeltTest, SetIndexKeepsTheSlotInViewAndCallsBackUnlessSilent) {
    CAreaBelt* belt = Belt(atColour1, 100, 200);
    belt->SetPersonality(Type("Beltworks", "Tall Wheel"));
    // Window 150 high, pitch 89, graph 20 * 89 - 5 = 1775: range 0 .. 1625.
    ASSERT_EQ(belt->GetScrollMax(), 1625);
    SBeltCalls calls;
    belt->SetOnChange(&calls, &SBeltCalls::Record);
    // Each step starts from the target the one before it left. Slot 2 lies below the 473 of slot
    // 6, so the target drops to 178 - 89 = 89. Slot 19 would need 1691 + 89 - 150 = 1630 and is
    // held at 1625. Index 400 becomes 19.
    const struct {
        unsigned index;
        bool silent;
        int target;
        std::vector<unsigned> calls;
    } steps[] = {
        // 5 * 89 = 445 lies above 0 - 89 + 150: the slot and its gap come
        // into view at the top.
        {5, false, 445 + 89 - 150, {5}},
        {5, false, 445 + 89 - 150, {5}},
        {6, true, 534 + 89 - 150, {}},
        // Downwards one slot below the selected one stays in view.
        {2, false, 178 - 89, {2}},
        {0, true, 0, {}},
        {19, false, 1625, {19}},
        {400, false, 1625, {19}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.index);
        belt->SetIndex(step.index, step.silent);
        EXPECT_EQ(belt->GetScrollTarget(), step.target);
        // Choosing the selected slot again still calls back, so a listener can't take a call as
        // proof of a change.
        EXPECT_EQ(calls.Take(), step.calls);
    }
}

// The panel marks a page's values before it lays the page out: the first
// size scrolls the marked slot into view, a later resize to the same size
// leaves a scroll the user made.
TEST_F(CAreaBeltTest, ASlotMarkedBeforeTheFirstLayoutShowsOnceTheBeltHasItsSize) {
    CAreaBelt* belt = Belt(atColour1, 0, 0);
    belt->SetPersonality(Type("Beltworks", "Tall Wheel"));
    belt->SetIndex(9, true);
    // With no window yet there is nothing to scroll; the index alone is kept until the belt has a
    // size.
    ASSERT_EQ(belt->GetScrollTarget(), 0);
    belt->SetRect(BeltRect(0, 0, 100, 200));
    // Pitch 89, window 150: 9 * 89 + 89 - 150 brings slot 9 in at the top.
    EXPECT_EQ(belt->GetScrollTarget(), 9 * 89 + 89 - 150);
    // Stands in for the user's own scroll. True reports that the target moved, from 740 to 0.
    ASSERT_TRUE(belt->SetScrollTarget(0));
    // The same rectangle again. If the belt scrolled to its slot on every SetRect, a repeated
    // layout would throw the user's position away.
    belt->SetRect(BeltRect(0, 0, 100, 200));
    EXPECT_EQ(belt->GetScrollTarget(), 0);
}

TEST_F(CAreaBeltTest, ClickDragAndRightClick) {
    CAreaBelt* belt = Belt(atColour1, 100, 300, 0, 0);
    belt->SetPersonality(Spot());
    SBeltCalls calls;
    belt->SetOnChange(&calls, &SBeltCalls::Record);
    // Window bottom 275: slot 0 fills 191 .. 274, its gap 186 .. 190.
    const struct {
        int y;
        unsigned index;
    } clicks[] = {{274, 0}, {191, 0}, {186, 1}, {185, 1}, {97, 2}, {25, 2}, {24, 2}};
    // The slot is the distance from row 275 divided by the pitch: 191 gives 84 / 89 = 0, 186 gives
    // 89 / 89 = 1 and 97 gives 178 / 89 = 2. Row 24 is just above the window and still counts. No
    // timer step runs between the clicks, so the belt stands still.
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.y);
        EXPECT_TRUE(Press(CPoint(50, click.y)));
        EXPECT_TRUE(Release(CPoint(50, click.y)));
        EXPECT_EQ(belt->GetIndex(), click.index);
    }
    calls.Take();
    // Above the top slot: the last.
    belt->SetScrollTarget(190);
    // The first step covers half of the distance, so 190 pixels take 8 steps and 12 are enough.
    Frames(12);
    ASSERT_EQ(belt->GetScrollOffset(), 190);
    // The offset adds to the distance: (275 - 30 + 190) / 89 = 4.
    Press(CPoint(50, 30));
    Release(CPoint(50, 30));
    EXPECT_EQ(belt->GetIndex(), 4u);
    EXPECT_EQ(calls.Take(), std::vector<unsigned>{4});
    // A right click: slot 0 and a callback, also when it already was 0.
    for (int i = 0; i < 2; ++i) {
        // The offset is still 190, so a left click here would give (75 + 190) / 89 = 2. The right
        // button ignores the row.
        EXPECT_TRUE(Press(CPoint(50, 200), mbRight));
        Release(CPoint(50, 200));
        EXPECT_EQ(belt->GetIndex(), 0u);
        EXPECT_EQ(calls.Take(), std::vector<unsigned>{0});
    }
    // A drag moves the target with the pointer, not the index; the press
    // itself picks the row.
    belt->SetScrollTarget(0);
    // The drag is measured from rest: the offset has to be back at 0 before the press.
    Frames(20);
    Press(CPoint(50, 260));
    EXPECT_EQ(belt->GetIndex(), 0u);
    calls.Take();
    EXPECT_TRUE(belt->GetDragging());
    // The target is the pointer's row less that of the press: 280 - 260 = 20, then 39, then 30.
    Move(CPoint(50, 280));
    EXPECT_EQ(belt->GetScrollTarget(), 20);
    Move(CPoint(50, 299));
    EXPECT_EQ(belt->GetScrollTarget(), 39);
    Move(CPoint(50, 290));
    EXPECT_EQ(belt->GetScrollTarget(), 30);
    // This far up the target would be -160, so it is held at 0.
    Move(CPoint(50, 100));
    EXPECT_EQ(belt->GetScrollTarget(), 0);
    EXPECT_EQ(belt->GetIndex(), 0u);
    Release(CPoint(50, 100));
    EXPECT_FALSE(belt->GetDragging());
    EXPECT_FALSE(belt->GetPressed());
    // Releasing ends the drag without choosing the slot under the pointer; the one callback came
    // from the press and was taken above.
    EXPECT_TRUE(calls.Take().empty());
}

TEST_F(CAreaBeltTest, TimerCoversTheDistanceByHalvesRoundedUp) {
    CAreaBelt* belt = Belt(atColour1, 100, 200);
    belt->SetPersonality(Type("Beltworks", "Tall Wheel"));
    // The remaining 25 gives a step of 13, then 12 gives 6, 6 gives 3, 3 gives 2 and 1 gives 1.
    // Rounding up is what makes the belt arrive: half of 1 rounded down would never move it.
    const struct {
        int from;
        int to;
        std::vector<int> steps;
    } cases[] = {{0, 100, {50, 25, 13, 6, 3, 2, 1}}, {100, 0, {50, 25, 13, 6, 3, 2, 1}}, {0, 1, {1}}};
    for (const auto& c : cases) {
        belt->SetScrollTarget(c.from);
        // Brings the belt to rest at the start value, so only the move to the new target is
        // recorded.
        Frames(20);
        ASSERT_EQ(belt->GetScrollOffset(), c.from);
        belt->SetScrollTarget(c.to);
        std::vector<int> steps;
        // Stops after 20 steps, so a belt that never arrives fails the comparison instead of
        // hanging the test.
        for (int offset = belt->GetScrollOffset(); offset != c.to && steps.size() < 20;) {
            Frames(1);
            steps.push_back(std::abs(belt->GetScrollOffset() - offset));
            offset = belt->GetScrollOffset();
        }
        EXPECT_EQ(steps, c.steps);
        // The knob follows the offset.
        EXPECT_EQ(belt->GetKnobRect().GetTop(), 175 + c.to - 89 - 3);
    }
}

// Adds a player with the shipped tick sound, so scroll steps can be counted as playing channels.
// The test host gets only a plain pointer; the fixture owns the player.
class CAreaBeltSoundTest : public CAreaBeltTest {
protected:
    void SetUp() override {
        // Sets m_program, below which the audio folder is made. The sound file has to be there
        // before the player loads.
        CAreaBeltTest::SetUp();
        const std::filesystem::path audio = m_program / "audio";
        std::filesystem::create_directories(audio);
        std::filesystem::copy_file(TestDataPath("../../resources/audio/tick.wav"), audio / "tick.wav");
        m_player = std::make_unique<CAudioOutManager>(true);
        m_player->Load();
        TestHost().player = m_player.get();
    }
    void TearDown() override {
        // Playback stops while the sound data still exists, and the host lets go of its pointer
        // before the player is destroyed.
        Mix_HaltChannel(-1);
        TestHost().player = nullptr;
        m_player.reset();
        CAreaBeltTest::TearDown();
    }
    // Channels playing "tick", then all stopped.
    unsigned Ticks() {
        unsigned ticks = 0;
        const CAudio* tick = m_player->GetItem("tick");
        // Asking SDL_mixer for -1 channels changes nothing and returns how many there are.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            // Mix_GetChunk also returns the last sound of a channel that has finished, so
            // Mix_Playing has to confirm that it is still running.
            if (tick != nullptr && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == tick->GetData()) {
                ++ticks;
            }
        }
        // Stopping everything resets the count, so the next call sees only new ticks. A tick that
        // has already ended isn't counted, so Ticks must follow the input at once.
        Mix_HaltChannel(-1);
        return ticks;
    }
    std::unique_ptr<CAudioOutManager> m_player;
};

TEST_F(CAreaBeltSoundTest, WheelStepsLandOnWholeSlotsAndTick) {
    CAreaBelt* belt = Belt(atColour1);
    belt->SetPersonality(Spot());
    ASSERT_NE(m_player->GetItem("tick"), nullptr);
    // Range 0 .. 190, pitch 89. Away from slot 0 the positions count from
    // the top end (190 - 89 = 101, then 12), towards it from the bottom.
    const struct {
        int from;
        int delta;
        int target;
        unsigned ticks;
    } cases[] = {
        {0, -1, 12, 1},  {12, -1, 101, 1}, {101, -1, 190, 1}, {190, -1, 190, 0}, {190, 1, 178, 1},
        {178, 1, 89, 1}, {89, 1, 0, 1},    {0, 1, 0, 0},      {50, 1, 0, 1},     {0, -2, 101, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.delta));
        belt->SetScrollTarget(c.from);
        // Drops ticks still playing from the case before.
        Ticks();
        // The belt scrolls but leaves the event marked as not handled.
        EXPECT_FALSE(Wheel(CPoint(50, 150), c.delta));
        EXPECT_EQ(belt->GetScrollTarget(), c.target);
        EXPECT_EQ(Ticks(), c.ticks);
    }
}

TEST_F(CAreaBeltTest, PaintingNumberLabelDimmingAndKnob) {
    const CPrxPersonality spot = Spot();
    {
        // Tall enough that no knob reaches the number: Colour reads index + 1,
        // Macro the index itself, so both show "3".
        CAreaBelt* tallColour = Belt(atColour1, 100, 600, 300);
        CAreaBelt* tallMacro = Belt(atMacro, 100, 600, 400);
        tallColour->SetPersonality(spot);
        tallMacro->SetPersonality(spot);
        tallColour->SetIndex(2, true);
        tallMacro->SetIndex(3, true);
        Repaint();
        EXPECT_EQ(m_screen.Crop(BeltRect(300, 5, 100, 19)), m_screen.Crop(BeltRect(400, 5, 100, 19)));
        // Counter-check: with a 2 on the macro belt the strips must differ, which rules out that
        // both were merely empty.
        tallMacro->SetIndex(2, true);
        Repaint();
        EXPECT_NE(m_screen.Crop(BeltRect(300, 5, 100, 19)), m_screen.Crop(BeltRect(400, 5, 100, 19)));
    }
    CAreaBelt* colour = Belt(atColour1);
    CAreaBelt* macro = Belt(atMacro, 100, 300, 100);
    colour->SetPersonality(spot);
    macro->SetPersonality(spot);
    colour->SetColourPen(CColour8(0, 255, 0, 255));
    macro->SetColourPen(CColour8(0, 255, 0, 255));
    Repaint();
    // The label at the bottom.
    const COrvelImage bottom = m_screen.Crop(BeltRect(0, 276, 100, 23));
    // Rows 276 to 298 are below the window, so only the label can change them while the index and
    // scroll stay put.
    colour->SetLabel("Colour 1");
    Repaint();
    EXPECT_NE(m_screen.Crop(BeltRect(0, 276, 100, 23)), bottom);

    // The knob: pen colour while inactive, red while active, pressed while
    // dragging; its left edge at mid-height shows which.
    colour->SetIndex(0, true);
    const CRect knob = colour->GetKnobRect();
    const auto edge = [&]() {
        Repaint();
        // Four columns are enough and needed: the window starts at column 8, so the red of slot 0
        // can't be mistaken for a red knob.
        return m_screen.Crop(BeltRect(0, knob.GetTop(), 4, 100));
    };
    const auto has = [](const COrvelImage& image, bool red) {
        for (unsigned y = 0; y < image.GetHeight(); ++y) {
            for (unsigned x = 0; x < image.GetWidth(); ++x) {
                const CColour8 p = image.GetPixel(x, y);
                const int strong = red ? p.GetRed() : p.GetGreen();
                const int weak = red ? p.GetGreen() : p.GetRed();
                // One clearly coloured pixel is enough; a grey one fails because its red and green
                // are alike.
                if (strong > 100 && weak < 30) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(has(edge(), false));
    EXPECT_FALSE(has(edge(), true));
    // Row 400 is inside slot 0, which starts at 356. Its alpha rises from 204 to 255 once the belt
    // is active.
    EXPECT_EQ(colour->GetGraph().GetPixel(40, 400).GetAlpha(), 204);
    colour->SetActive(true);
    const COrvelImage activeEdge = edge();
    EXPECT_TRUE(has(activeEdge, true));
    EXPECT_EQ(colour->GetGraph().GetPixel(40, 400).GetAlpha(), 255);
    const auto whole = [&]() {
        Repaint();
        return m_screen.Crop(knob);
    };
    const COrvelImage released = whole();
    // The middle of the knob is 42 rows above the window's bottom, which is still slot 0, so the
    // press starts a drag without moving the knob.
    Press(CPoint(50, knob.GetTop() + 50));
    EXPECT_TRUE(colour->GetDragging());
    EXPECT_EQ(colour->GetIndex(), 0u);
    // The shipped off frames differ only in their grey, which the fill
    // replaces: the pressed knob looks like the other one.
    EXPECT_EQ(whole(), released);
    Release(CPoint(50, knob.GetTop() + 50));
    EXPECT_EQ(whole(), released);
    // A knob reaching past the bottom edge is not painted.
    colour->SetScrollTarget(30);
    Frames(20);
    // The knob now covers rows 213 to 312 of a belt 300 high, so it is left out as a whole, not
    // cut off.
    ASSERT_EQ(colour->GetKnobRect().GetTop(), 275 + 30 - 92);
    Repaint();
    EXPECT_FALSE(has(m_screen.Crop(BeltRect(0, 213, 4, 87)), true));
    colour->SetScrollTarget(0);
    Frames(20);
    // Back at offset 0 the knob ends at row 282 and is painted again, so only its position had
    // hidden it.
    EXPECT_TRUE(has(edge(), true));
}

// The preview stretched into the square of the image's shorter side, and
// that square in the image's middle, undistorted.
COrvelImage BeltPreviewSquare(const COrvelImage& seed, const COrvelImage& picture) {
    COrvelImage image = seed;
    COrvelImage square = image;
    // A cell of 40 by 30 gives a square of 30, which is drawn back centred with 5 columns left
    // over on each side.
    square.ShrinkToProportion(1.0f);
    square.StretchDraw(picture, true);
    CIconFit::Draw(image, square);
    return image;
}

TEST_F(CAreaBeltTest, DrawAttributeWithTheShippedGlyphsGobosAndAFixtureTypesWheels) {
    const CPrxPersonality spot = Spot();
    CPrxGoboManager* gobos = m_root->GetGoboManager();
    // Wider than high, so stretching to the full cell would show, and filled with a value unlike
    // any glyph, so an unchanged image proves that nothing was drawn.
    const COrvelImage seed(40, 30, CColour8(9, 9, 9, 9));
    const CColour8 fore(250, 250, 250, 255);
    const CColour8 back(0, 0, 0, 255);
    const auto glyph = [](const char* page, const std::string& name, unsigned size, bool nearest) {
        COrvelImage image;
        // The two ways to fetch a glyph may give different pictures for one size, so each
        // expectation uses the one that its case needs.
        if (nearest) {
            CToolkitPages::i_glyph_man.Get(image, page, name, size);
        } else {
            image = CToolkitPages::i_glyph_man.Get(page, name, size);
        }
        // Without this check, a misspelt glyph name would leave an empty expected picture and
        // blame the drawing for it.
        EXPECT_NE(image.GetWidth(), 0u) << page << " " << name;
        return image;
    };
    // Glyphs keep their proportion in the wider cell.
    const auto stretched = [&](const COrvelImage& picture) {
        COrvelImage image = seed;
        CIconFit::Draw(image, picture);
        return image;
    };
    CFx circle;
    circle.SetShape(TShape(1));
    CFx ramp;
    ramp.SetShape(TShape(10));
    const COrvelImage open = gobos->StringToGobo("STD_OPEN")->GetImage();
    const COrvelImage five = gobos->StringToGobo("NO_05")->GetImage();
    const struct {
        TAttribute attribute;
        CArg value;
        COrvelImage expected;
    } cases[] = {
        {atShape, CArg(circle), stretched(glyph("shape", "Circle", 40, true))},
        {atIntensityFx, CArg(ramp), stretched(glyph("shape", "Ramp", 40, true))},
        {atShutter, CArg(true), stretched(glyph("display", "shutter_on", 32, false))},
        {atShutter, CArg(false), stretched(glyph("display", "attribute_off", 32, false))},
        {atLampOn, CArg(true), stretched(glyph("display", "lamp_on", 32, true))},
        {atLampOn, CArg(false), stretched(glyph("display", "attribute_off", 32, true))},
        {atLampOff, CArg(true), stretched(glyph("display", "lamp_off", 32, false))},
        {atReset, CArg(true), stretched(glyph("display", "reset", 32, false))},
        {atPrism, CArg(3u), BeltPreviewSquare(seed, glyph("prism", "facet_3", 30, false))},
        {atPrism, CArg(0u), BeltPreviewSquare(seed, glyph("prism", "facet_1", 30, false))},
        {atPrism, CArg(40u), seed},
        {atGobo1, CArg(0u), BeltPreviewSquare(seed, open)},
        {atGobo1, CArg(1u), BeltPreviewSquare(seed, five)},
        {atGobo1, CArg(std::string("NO_05")), BeltPreviewSquare(seed, five)},
        // The slot without a gobo, a slot past the end, a tag of no gobo.
        {atGobo1, CArg(2u), seed},
        {atGobo1, CArg(7u), seed},
        {atGobo1, CArg(std::string("ZZ_05")), seed},
        {atGobo2, CArg(0u), seed},
        {atColour2, CArg(0u), seed},
    };
    // Numbers count differently by attribute: prism 3 is the glyph with three facets, while gobo 1
    // is the second slot. Prism 0 draws one facet and 40 draws nothing. A second gobo or colour
    // wheel doesn't exist on this fixture type, so those cells stay as they were.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.attribute) + " " + c.value.SaveToString());
        COrvelImage image = seed;
        DrawAttribute(c.attribute, c.value, fore, back, spot, image, gobos);
        EXPECT_EQ(image, c.expected);
    }
    // Colour slot n of the wheel: slot 3 splits red and blue along the diagonal.
    COrvelImage image = seed;
    // Colours fill the whole cell and not a centred square, which is why pixels close to two
    // opposite corners can be read.
    DrawAttribute(atColour1, CArg(3u), fore, back, spot, image, gobos);
    EXPECT_EQ(image.GetPixel(1, 1), CColour8(255, 0, 0, 255));
    EXPECT_EQ(image.GetPixel(38, 28), CColour8(0, 0, 255, 255));
    // Different shapes give different pictures.
    COrvelImage other = seed;
    DrawAttribute(atShape, CArg(ramp), fore, back, spot, other, gobos);
    // Back to the seed, so both pictures start alike and differ only by the shape drawn.
    image = seed;
    DrawAttribute(atShape, CArg(circle), fore, back, spot, image, gobos);
    EXPECT_NE(image, other);
}

} // namespace area_belt_test
