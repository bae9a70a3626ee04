/*
 * Drives the engine's programmer through direct calls and through commands, then checks which subs
 * hold a stream of values afterwards, what those values are and what count is reported. SetUp
 * builds the same three-fixture patch for each test. A test fills streams with GetOrAdd and Add,
 * or by loading a palette or a cue, sets the selection where the operation depends on it, and then
 * acts. Results are read back through Has, Value, GetCount or the reports that Run and Reports
 * return. Commands go straight into the programmer's Receive, so the next assertion already sees
 * their effect.
 */
#include "engine/programmer/Programmer.h"

#include "engine/core/ProgrammerTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A wash, a dimmer and a bar of two cells, patched in that order.
class ProgrammerCore : public ProgrammerTest {
protected:
    // The order of the three adds fixes the patch positions 0, 1 and 2 that the command tests use.
    // A fourth fixture here would make position 3 valid, which BadCommandsChangeNothing relies on
    // being refused. The closing Reports call drains what patching reported, so a test starts with
    // none pending.
    void SetUp() override {
        ProgrammerTest::SetUp();
        m_wash = AddWash(0, 1);
        m_dim = AddAt("Dim1", 0, 20);
        m_bar = Add("Bar", "Two");
        m_bar->SetAddress(Address(0, 30), true);
        Reports();
    }
    // Looks for a stream of exactly this sub: a stream on one of the bar's cells leaves Has(m_bar)
    // false.
    bool Has(const CFixtureSub* sub) { return Programmer().GetItem(sub) != nullptr; }
    // Takes the item by value and returns the filled copy. It sets argument 1 only; SetValue
    // commands need their value in argument 2, which the tests set separately.
    static CCmdItem Valued(CCmdItem item, const CArg& value) {
        item.SetArgument1(value);
        return item;
    }

    // A fixture is passed wherever a CFixtureSub is expected, so these pointers address the
    // fixture's own stream; the bar's cells are fetched from m_bar with GetItem.
    CFixture* m_wash = nullptr;
    CFixture* m_dim = nullptr;
    CFixture* m_bar = nullptr;
};

// Clear works in two stages. While a selected fixture has a stream, only the selection's streams
// go; once none is left, the same call empties the rest. The test leaves the selection alone
// between the two calls, so the changed outcome comes from the programmer's content.
TEST_F(ProgrammerCore, ClearTakesTheSelectionFirstAndResetEmpties) {
    Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(0.5f));
    Programmer().GetOrAdd(m_dim)->Add(atDimmer, CArg(0.5f));
    Selection().Set(m_wash);
    Programmer().Clear();
    EXPECT_FALSE(Has(m_wash));
    EXPECT_TRUE(Has(m_dim));
    Programmer().Clear();
    EXPECT_TRUE(Programmer().Empty());
    // Both Clear calls may have reported a count since SetUp, so back() picks the newest one.
    EXPECT_EQ(Reports(TCmdRecepient::Programmer, TCmdCommand::GetCount).back().GetArgument1(), CArg(0u));

    // Reset ends empty even when the selection holds values.
    Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(0.5f));
    Programmer().GetOrAdd(m_dim)->Add(atDimmer, CArg(0.5f));
    Programmer().Reset();
    EXPECT_TRUE(Programmer().Empty());
    // Resetting an already empty programmer has to be harmless.
    Programmer().Reset();
    EXPECT_TRUE(Programmer().Empty());
}

// Each row fills the wash with attributes that belong to a page and others that do not, clears the
// page and checks that just the first group went. The groups are close neighbours on purpose of
// the check: Colourfix takes atColour2Random but leaves atColour3Random.
TEST_F(ProgrammerCore, ClearingAPageLeavesThePagelessAttributes) {
    struct SCase {
        TProgrammerPage page;
        std::vector<TAttribute> cleared;
        std::vector<TAttribute> kept;
    };
    // The last row has nothing to clear: ppNone covers neither of its attributes, so clearing that
    // page must not act like the plain Clear().
    const SCase cases[] = {
        {ppBeam, {atDimmer, atIntensityFx, atStrobeRandom}, {atIrisFx, atPosition}},
        {ppColourfix, {atColour1, atColour2Random}, {atColour3Random, atCtc}},
        {ppMisc, {atPrism, atMacro, atBarrel}, {atPrismShake, atFan, atParked}},
        {ppNone, {}, {atDimmer, atFrame}},
    };
    Selection().Set(m_wash);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.page);
        CProgrammerStream* stream = Programmer().GetOrAdd(m_wash);
        for (const auto* list : {&c.cleared, &c.kept}) {
            for (TAttribute attribute : *list) {
                stream->Add(attribute, CArg(0.5f));
            }
        }
        // True exactly when the row has something to clear. For ppNone it is false although the
        // selected wash holds two values.
        EXPECT_EQ(Programmer().ContainsSelection(c.page), !c.cleared.empty());
        Programmer().Clear(c.page);
        // The kept values hold the stream in place, so the programmer must still return the same
        // object. The ASSERT also guards the loops below, which go on using this pointer.
        ASSERT_EQ(Programmer().GetItem(m_wash), stream);
        for (TAttribute attribute : c.cleared) {
            EXPECT_FALSE(stream->Contains(attribute)) << attribute;
        }
        for (TAttribute attribute : c.kept) {
            EXPECT_TRUE(stream->Contains(attribute)) << attribute;
        }
        EXPECT_FALSE(Programmer().ContainsSelection(c.page));
        // Drops the kept values so that the next row sees only its own attributes. GetOrAdd
        // fetches the stream afresh there, so the loop does not depend on whether the emptied one
        // stays.
        stream->Clear();
    }
}

TEST_F(ProgrammerCore, ClearingAnAttributeRemovesAnEmptiedStreamAtOnce) {
    Programmer().GetOrAdd(m_wash)->Add(atZoom, CArg(0.5f));
    // Adding directly to a stream does not ask whether the fixture has the attribute, so the
    // dimmer can hold a zoom value here, while SetValue on the programmer would skip it.
    Programmer().GetOrAdd(m_dim)->Add(atZoom, CArg(0.5f));
    Programmer().GetItem(m_dim)->Add(atDimmer, CArg(0.5f));
    Selection().Set(std::vector<CFixtureSub*>{m_wash, m_dim});
    EXPECT_TRUE(Programmer().ContainsSelection(atZoom));
    // The argument's type and value choose the scope: an unsigned attribute number clears that
    // attribute for the selection. The wash held nothing but zoom and loses its stream, while the
    // dimmer keeps its dimmer value.
    Run(Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Clear), CArg(static_cast<unsigned>(atZoom))));
    EXPECT_FALSE(Has(m_wash));
    EXPECT_TRUE(Programmer().GetItem(m_dim)->Contains(atDimmer));
    EXPECT_FALSE(Programmer().ContainsSelection(atZoom));
    // Not selected, not cleared.
    Programmer().GetOrAdd(m_bar)->Add(atDimmer, CArg(0.5f));
    // The selection is still the wash and the dimmer. The dimmer loses its last value and with it
    // the stream; the bar's equal value stays.
    Programmer().Clear(atDimmer);
    EXPECT_TRUE(Has(m_bar));
    EXPECT_FALSE(Has(m_dim));
    // Argument type Unknown clears the whole programmer.
    Run(Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Clear), CArg(arUnknown)));
    EXPECT_TRUE(Programmer().Empty());
}

// Values set through the programmer go to the selected subs that have the attribute. A sub without
// it gets no empty stream either, which is what Has(m_dim) checks after the zoom call.
TEST_F(ProgrammerCore, SettingSkipsSubsWithoutTheAttribute) {
    CFixtureSub* cell = m_bar->GetItem(1u);
    ASSERT_NE(cell, nullptr);
    // The order counts: the cell stands at selection position 2, which the indexed command below
    // addresses.
    Selection().Set(std::vector<CFixtureSub*>{m_dim, m_wash, cell});

    Programmer().SetValue(atZoom, CArg(0.7f));
    EXPECT_FALSE(Has(m_dim));
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atZoom)), 0.7f);

    // 131 on the whole selection, then on one position.
    CCmdItem set =
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::SetValue, -1), CArg(static_cast<unsigned>(atDimmer)));
    // Argument 1 names the attribute and argument 2 carries the value; index -1 stands for the
    // whole selection.
    set.SetArgument2(CArg(0.4f));
    Run(set);
    // The casts give the list one element type, since a braced list mixing CFixture and
    // CFixtureSub pointers would not compile in a range-for.
    for (const CFixtureSub* sub : {static_cast<const CFixtureSub*>(m_dim), static_cast<const CFixtureSub*>(m_wash),
                                   static_cast<const CFixtureSub*>(cell)}) {
        EXPECT_FLOAT_EQ(static_cast<float>(Value(sub, atDimmer)), 0.4f);
    }
    EXPECT_EQ(Programmer().GetItem(cell)->GetFixtureSub(), cell) << "a cell keeps a stream of its own";
    EXPECT_FALSE(Has(m_bar));
    // Position 2 is counted in the selection, so it means the cell; in the patch, position 2 would
    // be the bar.
    set.SetIndex(2);
    set.SetArgument2(CArg(0.9f));
    Run(set);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(cell, atDimmer)), 0.9f);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_dim, atDimmer)), 0.4f);

    // The first stream that holds it gives the value, selected or not.
    Selection().Clear();
    // Streams stand in the order they were made. The zoom call made the wash's stream first, so
    // its 0.4 is returned and not the cell's 0.9.
    EXPECT_FLOAT_EQ(static_cast<float>(Programmer().GetValue(atDimmer)), 0.4f);
    // With no stream holding the attribute, the result is an empty argument.
    EXPECT_EQ(Programmer().GetValue(atFrame), CArg());
}

// For Add, AddSub and RemoveAttribute the three indexes are attribute, patch position and cell.
// ccRemoveFixture has no attribute, so its indexes move up by one: patch position first, then
// cell.
TEST_F(ProgrammerCore, FixtureCommandsAddressThePatch) {
    // Patch positions: 0 the wash, 1 the dimmer, 2 the bar (cells 0 and 1).
    CFixtureSub* cell = m_bar->GetItem(0u);
    Run(Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Add, atZoom, 0), CArg(0.2f)));
    Run(Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Add, atDimmer, 0), CArg(0.3f)));
    // The dimmer has no zoom, so this command must be dropped without making a stream. That leaves
    // two streams, the wash's and the cell's.
    Run(Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Add, atZoom, 1), CArg(0.2f)));
    Run(Valued(Command(TCmdRecepient::Programmer, TCmdCommand::AddSub, atDimmer, 2, 0), CArg(0.6f)));
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atZoom)), 0.2f);
    EXPECT_FALSE(Has(m_dim));
    EXPECT_FLOAT_EQ(static_cast<float>(Value(cell, atDimmer)), 0.6f);
    ASSERT_EQ(Programmer().GetCount(), 2u);

    // 127 falls back to the fixture when the cell does not exist, and drops
    // a stream it empties.
    Run(Command(TCmdRecepient::Programmer, TCmdCommand::RemoveAttribute, atZoom, 0, 7));
    EXPECT_FALSE(Programmer().Contains(m_wash, atZoom));
    EXPECT_TRUE(Programmer().Contains(m_wash, atDimmer));
    Run(Command(TCmdRecepient::Programmer, TCmdCommand::RemoveAttribute, atDimmer, 2, 0));
    EXPECT_FALSE(Has(cell));
    Run(Valued(Command(TCmdRecepient::Programmer, TCmdCommand::AddSub, atDimmer, 2, 1), CArg(0.6f)));
    Run(Command(TCmdRecepient::Programmer, TCmdCommand::ccRemoveFixture, 2, 1));
    EXPECT_FALSE(Has(m_bar->GetItem(1u)));
    // Without a cell index the fixture's own stream goes, here with the dimmer value the wash
    // still held.
    Run(Command(TCmdRecepient::Programmer, TCmdCommand::ccRemoveFixture, 0));
    EXPECT_TRUE(Programmer().Empty());

    // 28 removes by stream position.
    Programmer().GetOrAdd(m_dim)->Add(atDimmer, CArg(0.1f));
    Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(0.1f));
    // The dimmer's stream was made first and so sits at stream position 0, although patch position
    // 0 is the wash.
    Run(Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Remove), CArg(0u)));
    EXPECT_FALSE(Has(m_dim));
    EXPECT_TRUE(Has(m_wash));
    const std::vector<CCmdItem> count = Run(Command(TCmdRecepient::Programmer, TCmdCommand::GetCount));
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].GetArgument1(), CArg(1u));
}

// Sends commands with a bad index, value type or recipient against one known stream. Each has to
// be ignored in silence: no reply, still one stream, and the wash still at 0.5.
TEST_F(ProgrammerCore, BadCommandsChangeNothing) {
    Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(0.5f));
    Selection().Set(m_wash);
    // One sub is selected, so position 5 lies outside the selection.
    CCmdItem set = Command(TCmdRecepient::Programmer, TCmdCommand::SetValue, 5);
    set.SetArgument1(CArg(static_cast<unsigned>(atDimmer)));
    CCmdItem setBadAttribute = Command(TCmdRecepient::Programmer, TCmdCommand::SetValue, -1);
    setBadAttribute.SetArgument1(CArg(61u));
    CCmdItem setText = Command(TCmdRecepient::Programmer, TCmdCommand::SetValue, -1);
    setText.SetArgument1(CArg("3"));
    // The patch ends at position 2 and the bar's cells at 1, so larger numbers and negative ones
    // are refused. AddSub does not fall back to the fixture for a missing cell, unlike
    // RemoveAttribute. Remove fails once for a position past the single stream and once for a
    // float where an unsigned is needed. The last two rows address other recipients.
    const CCmdItem bad[] = {
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Add, 61, 0), CArg(1.0f)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Add, -2, 0), CArg(1.0f)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Add, atDimmer, 3), CArg(1.0f)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Add, atDimmer, -1), CArg(1.0f)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::AddSub, atDimmer, 2, 2), CArg(1.0f)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::AddSub, atDimmer, 0, 0), CArg(1.0f)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::AddSub, atDimmer, 2, -1), CArg(1.0f)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Remove), CArg(1u)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Remove), CArg(0.0f)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Clear), CArg(99u)),
        Valued(Command(TCmdRecepient::Programmer, TCmdCommand::Clear), CArg("3")),
        Command(TCmdRecepient::Programmer, TCmdCommand::RemoveAttribute, 70, 0),
        Command(TCmdRecepient::Programmer, TCmdCommand::RemoveAttribute, atDimmer, 9),
        Command(TCmdRecepient::Programmer, TCmdCommand::ccRemoveFixture, 9),
        Command(TCmdRecepient::Programmer, TCmdCommand::ccRemoveFixture, -1),
        set,
        setBadAttribute,
        setText,
        Command(TCmdRecepient::ProgrammerStream, TCmdCommand::Clear, 4),
        Command(TCmdRecepient::Fixture, TCmdCommand::Clear, 0),
    };
    for (const CCmdItem& item : bad) {
        SCOPED_TRACE(item.Marshal());
        EXPECT_TRUE(Run(item).empty());
        // An ASSERT, because later rows would be judged against a changed programmer if a command
        // got through.
        ASSERT_EQ(Programmer().GetCount(), 1u);
        EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atDimmer)), 0.5f);
    }
}

// The three movers cover the cases: selected with a position, unselected with a position, and
// selected without one. Just the first may change.
TEST_F(ProgrammerCore, FlipTurnsOnlySelectedPositions) {
    CFixture* movers[] = {AddMover(1, 1), AddMover(1, 20), AddMover(1, 40)};
    const CCoordinate start(0.25f, 0.5f);
    Programmer().GetOrAdd(movers[0])->Add(atPosition, CArg(start));
    Programmer().GetOrAdd(movers[1])->Add(atPosition, CArg(start));
    Programmer().GetOrAdd(movers[2])->Add(atDimmer, CArg(1.0f));
    Selection().Set(std::vector<CFixtureSub*>{movers[0], movers[2]});
    Run(Command(TCmdRecepient::Programmer, TCmdCommand::ccFlip));
    EXPECT_EQ(static_cast<CCoordinate>(Value(movers[0], atPosition)), movers[0]->GetFlipPosition(start));
    // Makes sure the flip really moves this point; if it did not, the check before would pass even
    // with the command ignored.
    EXPECT_NE(movers[0]->GetFlipPosition(start), start);
    EXPECT_EQ(static_cast<CCoordinate>(Value(movers[1], atPosition)), start);
    // Flipping must not invent a position for a head that has none in the programmer.
    EXPECT_FALSE(Programmer().Contains(movers[2], atPosition));
}

// Loading a palette stores references to its changes, not copies. The test compares pointers
// first, then edits the palette and reads the new value through the programmer.
TEST_F(ProgrammerCore, APaletteLoadsAsLinks) {
    CPaletteChange* dimmer = PaletteValue(2, m_wash->GetLabel(), atDimmer, CArg(0.7f));
    PaletteValue(2, m_wash->GetLabel(), atZoom, CArg(0.4f));
    PaletteValue(2, m_dim->GetLabel(), atDimmer, CArg(0.2f));
    // The wash's own stream, the dimmer's own, and for the bar's cell the
    // palette's first stream.
    CFixtureSub* cell = m_bar->GetItem(0u);
    // The dimmer leads the selection but the wash leads the palette. The cell's link to the wash's
    // change therefore shows that the palette's order decides the fallback.
    Selection().Set(std::vector<CFixtureSub*>{m_dim, m_wash, cell});
    Programmer().Load(Palettes().GetItem(2));
    // The cast selects the palette overload of Load. A null palette must leave the links just
    // loaded in place.
    Programmer().Load(static_cast<const CPalette*>(nullptr));
    const CProgrammerStream* wash = Programmer().GetItem(m_wash);
    ASSERT_NE(wash, nullptr);
    ASSERT_EQ(wash->GetCount(), 2u);
    EXPECT_EQ(wash->GetItem(0u)->GetPalette(), dimmer);
    EXPECT_EQ(wash->GetItem(1u)->GetPaletteIndex(), 2);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_dim, atDimmer)), 0.2f);
    EXPECT_EQ(Programmer().GetItem(cell)->GetItem(0u)->GetPalette(), dimmer);

    dimmer->SetArgument(CArg(0.1f));
    EXPECT_FLOAT_EQ(static_cast<float>(Value(cell, atDimmer)), 0.1f);
}

// The cue decides which fixtures are loaded; the test selects nothing. Plain values are written,
// palette indexes become links if the palette can serve the attribute, and entries that cannot be
// resolved are left out.
TEST_F(ProgrammerCore, ACueLoadsValuesAndResolvablePaletteLinks) {
    CPaletteChange* zoom = PaletteValue(3, m_wash->GetLabel(), atZoom, CArg(0.9f));
    PaletteValue(4, "Elsewhere", atFocus, CArg(0.3f));
    CCuelist* list = AddCuelist();
    CCue* cue = list->AddCue(0, false, true);
    Set(cue, m_wash, atDimmer, CArg(0.5f));
    // The 0.0 stored beside a palette index does not count once the link resolves: focus, set the
    // same way, reads 0.3 from palette 4.
    Set(cue, m_wash, atZoom, CArg(0.0f))->SetPaletteIndex(3);
    // Palette 4 has no Frost, palette 9 is empty, 300 does not exist.
    Set(cue, m_wash, atFrost, CArg(0.0f))->SetPaletteIndex(4);
    Set(cue, m_wash, atIris, CArg(0.0f))->SetPaletteIndex(9);
    Set(cue, m_wash, atFocus, CArg(0.0f))->SetPaletteIndex(4);
    Set(cue, m_dim, atDimmer, CArg(0.8f));
    // Confirms that the cue keeps an index to an empty palette, so the missing iris below is the
    // work of Load.
    ASSERT_EQ(cue->GetItem(0u)->GetItemAttribute(atIris)->GetPaletteIndex(), 9);

    CProgrammerStream* wash = Programmer().GetOrAdd(m_wash);
    wash->Add(atDimmer, CArg(0.1f));
    // Loading merges into an existing stream: the dimmer goes from 0.1 to the cue's 0.5, while
    // this value, absent from the cue, stays at 0.6.
    wash->Add(atStrobeLinear, CArg(0.6f));
    Programmer().Load(list, 0);
    // No cue is found for 5, and the next call passes none; neither may disturb what was loaded.
    Programmer().Load(list, 5);
    Programmer().Load(static_cast<const CCue*>(nullptr));

    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atDimmer)), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atStrobeLinear)), 0.6f);
    EXPECT_EQ(wash->GetItem(atZoom)->GetPalette(), zoom);
    EXPECT_FALSE(wash->Contains(atFrost));
    EXPECT_FALSE(wash->Contains(atIris));
    // The best stream serves any sub: palette 4's only stream is for another.
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atFocus)), 0.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_dim, atDimmer)), 0.8f);

    // Later edits of the palette show on the fixture at once.
    zoom->SetArgument(CArg(0.2f));
    Programmer().OnClock(0.025f);
    // 0.2 of the full 255 is 51, with one step allowed for rounding.
    EXPECT_NEAR(Channel(0, 2), 51u, 1);
}

TEST_F(ProgrammerCore, ReleasingAndReportsToTheDashboard) {
    // Settles the dashboard on the empty programmer first, so that the Clear button's later change
    // comes from the three streams.
    Dashboard().OnClock(0.0f);
    Reports();
    Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(0.5f));
    Programmer().GetOrAdd(m_dim)->Add(atDimmer, CArg(0.5f));
    Programmer().GetOrAdd(m_bar)->Add(atDimmer, CArg(0.5f));
    // The dashboard's Clear lights up at its next clock, not at once.
    EXPECT_FALSE(Dashboard().GetActive(dpbClear));
    Dashboard().OnClock(0.0f);
    EXPECT_TRUE(Dashboard().GetActive(dpbClear));
    Programmer().Release(m_dim);
    EXPECT_FALSE(Has(m_dim));
    EXPECT_EQ(Programmer().GetCount(), 2u);
    // Null means all streams here, not none.
    Programmer().Release(static_cast<const CFixtureSub*>(nullptr));
    EXPECT_TRUE(Programmer().Empty());

    // A fixture leaving the patch takes its stream along.
    Programmer().GetOrAdd(m_dim)->Add(atDimmer, CArg(0.5f));
    // The pointer is not used again after this, as the fixture has left the patch.
    Fixtures().Remove(m_dim);
    EXPECT_TRUE(Programmer().Empty());
}

// An empty list of counts means that no report is expected. Comparing whole lists also catches a
// count that is reported twice.
TEST_F(ProgrammerCore, ReleasingReportsTheNewCountOnlyWhenAStreamWent) {
    struct SCase {
        const char* what;
        const CFixtureSub* released;
        std::vector<unsigned> counts;
    };
    Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(0.5f));
    Programmer().GetOrAdd(m_dim)->Add(atDimmer, CArg(0.5f));
    Programmer().GetOrAdd(m_bar)->Add(atDimmer, CArg(0.5f));
    // The rows share one programmer and build on each other: three streams become two, the
    // repeated release finds nothing, and the null release takes the rest.
    const SCase cases[] = {
        {"one stream", m_dim, {2}},
        {"a sub without stream", m_dim, {}},
        {"every stream", nullptr, {0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reports();
        Programmer().Release(c.released);
        std::vector<unsigned> counts;
        for (const CCmdItem& report : Reports(TCmdRecepient::Programmer, TCmdCommand::GetCount)) {
            counts.push_back(report.GetArgument1().GetUnsigned());
        }
        EXPECT_EQ(counts, c.counts);
    }
}

// A lookup by sub must follow the current order and the current subs of the streams. The list
// starts as wash, dimmer, wash; removing the first leaves dimmer, wash, so the second wash stream
// moves to index 1 and becomes the answer.
TEST_F(ProgrammerCore, LookupsFindTheFirstStreamOfASub) {
    // Only a direct Add makes a second stream of one sub.
    CProgrammerStream* first = Programmer().Add(m_wash);
    CProgrammerStream* other = Programmer().Add(m_dim);
    CProgrammerStream* second = Programmer().Add(m_wash);
    EXPECT_EQ(Programmer().GetItem(m_wash), first);
    EXPECT_EQ(Programmer().IndexOf(m_wash), 0);
    Programmer().Remove(first);
    EXPECT_EQ(Programmer().GetItem(m_wash), second);
    EXPECT_EQ(Programmer().IndexOf(second), 1);
    // Moving the dimmer's stream onto the wash puts it first for the wash.
    other->SetFixtureSub(m_wash);
    EXPECT_EQ(Programmer().GetItem(m_wash), other);
    EXPECT_EQ(Programmer().GetItem(m_dim), nullptr);
    Programmer().Remove(other);
    EXPECT_EQ(Programmer().GetItem(m_wash), second);
    Programmer().Release(m_wash);
    EXPECT_EQ(Programmer().GetItem(m_wash), nullptr);
    EXPECT_TRUE(Programmer().Empty());
}

} // namespace
