/*
 * Checks how a personality reference, made of manufacturer, model, mode and optional cell, answers
 * questions about the fixture it names. The first tests build small models in memory under a
 * manufacturer that belongs to no library, hang wheels on model, mode or cell, and compare what
 * the reference gives back. Later tests put manufacturer files into a user and a factory library
 * and resolve references from text through the library manager. Expected numbers follow the order
 * in which parts, modes and cells are added, so a line moved in a test's setup can change its
 * results.
 */
#include "engine/personality/Personality.h"

#include "PersLibrarySupport.h"
#include "app/Arg.h"
#include "base/AttributeDefault.h"
#include "base/Colour16.h"
#include "base/Hash.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"

#include <string>
#include <vector>

namespace personality_test {

// The argument the default value tests expect where neither a colour slot nor the attribute
// defaults supply anything.
CArg White() {
    return CArg(CColour16(255, 255, 255, 255));
}

// Adds a wheel with a single range over the full 0 to 255 at the given channel offset. The failure
// check is EXPECT because ASSERT returns without a value and so cannot be used in a function that
// returns a pointer. The test below it then keeps a null wheel from being dereferenced, and the
// caller gets the null back.
CPersWheel* Wheel(CPersSub* sub, TPart part, TRangeType type, unsigned offset) {
    CPersWheel* wheel = sub->AddWheel(part, -1, true);
    EXPECT_NE(wheel, nullptr);
    if (wheel != nullptr) {
        wheel->AddRange(CDmxRange(type, offset, 0, 255), true);
    }
    return wheel;
}

// A colour wheel whose first slot shows the colour.
CPersWheel* ColourWheel(CPersSub* sub, const CColour8& colour, unsigned offset) {
    CPersWheel* wheel = sub->AddWheel(ptColourFix, -1, true);
    // DefaultValues compares against the argument of this slot, index 0, so the colour has to go
    // on the first slot added.
    CPersSlot* slot = wheel->AddSlot(true, -1, false);
    slot->AddRange(CDmxRange(rtOn, offset, 0, 9), -1, true);
    slot->AddColour(colour, "", -1, true);
    return wheel;
}

// Models of a manufacturer outside any library.
class References : public testing::Test {
protected:
    References() { m_maker.SetEnginePartParent(&m_top); }

    // Declared before m_maker, so it is built first and destroyed last. The manufacturer is given
    // its address as parent, and swapping the two members would let the parent go away first.
    CRecorder m_top;
    CPersManufacturer m_maker{nullptr, nullptr, nullptr, "xml"};
};

TEST_F(References, TextForms) {
    m_maker.SetLabel("Acme", true);
    CPersModel* par = m_maker.Add("Par", -1, true);
    // This unnamed cell takes index 0, which makes the cell kept below number 1 in the texts.
    par->AddSub(TCmdRecepient::PersModelSub, -1, true);
    CPersSub* cell = par->AddSub(TCmdRecepient::PersModelSub, -1, true);
    CPersModel* beam = m_maker.Add("Beam", -1, true);
    CPersMode* basic = beam->AddMode("Basic", -1, true);

    // Without a manufacturer and a model their quoted labels are missing, but the space before the
    // mode stays. "-" stands for no mode and -1 for no cell.
    EXPECT_EQ(CPersonality().ToString(), " \"-\" \"-1\"");
    EXPECT_EQ(CPersonality(&m_maker, par, nullptr).ToString(), "\"Acme\" \"Par\" \"-\" \"-1\"");
    EXPECT_EQ(CPersonality(&m_maker, beam, basic).ToString(), "\"Acme\" \"Beam\" \"Basic\" \"-1\"");
    CPersonality of_cell(&m_maker, par, nullptr);
    of_cell.SetSub(cell);
    EXPECT_EQ(of_cell.ToString(), "\"Acme\" \"Par\" \"-\" \"1\"");
    // A mode's own cell follows the model's two common ones.
    CPersMode* pixels = par->AddMode("Pixels", -1, true);
    pixels->AddSub(TCmdRecepient::PersModeSub, -1, true);
    // The second cell of the mode has index 1 within it. Added to the model's two cells, that
    // gives the 3 expected in the text.
    CPersSub* own = pixels->AddSub(TCmdRecepient::PersModeSub, -1, true);
    CPersonality of_own(&m_maker, par, pixels);
    of_own.SetSub(own);
    EXPECT_EQ(of_own.ToString(), "\"Acme\" \"Par\" \"Pixels\" \"3\"");
    // A cell of the model keeps its number 1 when a mode is also set, since the model's cells are
    // counted first.
    of_own.SetSub(cell);
    EXPECT_EQ(of_own.ToString(), "\"Acme\" \"Par\" \"Pixels\" \"1\"");
}

TEST_F(References, ValidityAndEquality) {
    CPersModel* par = m_maker.Add("Par", -1, true);
    CPersModel* beam = m_maker.Add("Beam", -1, true);
    CPersMode* basic = beam->AddMode("Basic", -1, true);

    EXPECT_FALSE(CPersonality().IsValid());
    EXPECT_FALSE(CPersonality(nullptr, par, nullptr).IsValid());
    EXPECT_TRUE(CPersonality(&m_maker, par, nullptr).IsValid());
    // Par has no modes and is valid without one, while Beam has a mode, so a reference to Beam
    // that names none is incomplete.
    EXPECT_FALSE(CPersonality(&m_maker, beam, nullptr).IsValid());
    EXPECT_TRUE(CPersonality(&m_maker, beam, basic).IsValid());

    CPersonality a(&m_maker, par, nullptr);
    CPersonality b = a;
    EXPECT_TRUE(a == b);
    // The model itself is passed as the sub here. That is enough to make two otherwise equal
    // references differ.
    b.SetSub(par);
    EXPECT_TRUE(a != b);
    // The sub-fixture plays no part in validity.
    EXPECT_TRUE(b.IsValid());
}

TEST_F(References, ModeWheelsContinueTheModelsNumbering) {
    CPersModel* model = m_maker.Add("Spot", -1, true);
    CPersWheel* first = ColourWheel(model, CColour8(0xFFFF0000u), 0);
    CPersMode* mode = model->AddMode("Full", -1, true);
    CPersWheel* second = ColourWheel(mode, CColour8(0xFF0000FFu), 1);
    const CPersonality full(&m_maker, model, mode);

    EXPECT_EQ(full.GetItemWheelAttribute(atColour1), first);
    // The model holds one colour wheel, so number 2 goes past it and lands on the mode's first.
    // Number 3 finds nothing in either.
    EXPECT_EQ(full.GetItemWheelAttribute(atColour2), second);
    EXPECT_EQ(full.GetItemWheelAttribute(atColour3), nullptr);
    EXPECT_TRUE(full.SupportsAttribute(atColour1));
    EXPECT_TRUE(full.SupportsAttribute(atColour2));
    EXPECT_FALSE(full.SupportsAttribute(atColour3));

    // Without a wheel of the part in the model, the mode's first wheel is the first.
    CPersModel* plain = m_maker.Add("Plain", -1, true);
    CPersMode* plain_mode = plain->AddMode("Colour", -1, true);
    CPersWheel* only = ColourWheel(plain_mode, CColour8(0xFF00FF00u), 0);
    const CPersonality reference(&m_maker, plain, plain_mode);
    EXPECT_EQ(reference.GetItemWheelAttribute(atColour1), only);
    // The model adds nothing to the count here, so the mode's one wheel answers to number 1 and
    // there is no second.
    EXPECT_EQ(reference.GetItemWheelAttribute(atColour2), nullptr);
    EXPECT_TRUE(reference.SupportsAttribute(atColour1));
    EXPECT_FALSE(reference.SupportsAttribute(atColour2));

    // A mode alone, and a cell, answer for themselves.
    EXPECT_EQ(CPersonality(nullptr, nullptr, plain_mode).GetItemWheelAttribute(atColour1), only);
    CPersonality cell(&m_maker, model, mode);
    CPersSub* sub = model->AddSub(TCmdRecepient::PersModelSub, -1, true);
    CPersWheel* dimmer = Wheel(sub, ptDimmer, rtControl, 2);
    cell.SetSub(sub);
    // With a cell set, the lookup stays inside that cell. The model and the mode both have a
    // colour wheel, yet the cell has none and the answer is null.
    EXPECT_EQ(cell.GetItemWheelAttribute(atColour1), nullptr);
    EXPECT_EQ(cell.GetItemWheelAttribute(atDimmer), dimmer);
    EXPECT_TRUE(cell.SupportsAttribute(atDimmer));
    EXPECT_TRUE(cell.SupportsAttributeAndRange(atDimmer, rtControl));
    // Having a wheel for the attribute is not enough: the range type must be on it too, and this
    // dimmer has just rtControl.
    EXPECT_FALSE(cell.SupportsAttributeAndRange(atDimmer, rtControlLsb));
}

TEST_F(References, AModelThatSaysNoLeavesTheAnswerToTheMode) {
    // The model mixes CMY only; the mode adds RGB on the same part.
    CPersModel* model = m_maker.Add("Wash", -1, true);
    Wheel(model, ptColourMix, rtCyan, 0);
    CPersMode* mode = model->AddMode("RGB", -1, true);
    Wheel(mode, ptColourMix, rtRed, 1);

    // The model does have a colour mix wheel, but with cyan alone it says no to RGB. A search that
    // stopped at the first wheel of the part would never reach the red range in the mode.
    EXPECT_TRUE(CPersonality(&m_maker, model, mode).SupportsAttribute(atColourRgb));
    EXPECT_TRUE(CPersonality(&m_maker, model, mode).SupportsAttributeAndRange(atColourRgb, rtRed));
    EXPECT_FALSE(CPersonality(&m_maker, model, nullptr).SupportsAttribute(atColourRgb));
    EXPECT_TRUE(CPersonality(&m_maker, model, nullptr).SupportsAttribute(atColourCmy));
    EXPECT_FALSE(CPersonality().SupportsAttribute(atDimmer));
}

TEST_F(References, ClassesOfCells) {
    // A class forced on the model, and the class its cell is then expected to report.
    struct SCase {
        TFixtureClass model;
        TFixtureClass cell;
    };
    // LED and panel cells become pixels, and dimmers and switchpacks have channel classes of their
    // own. The last row shows a class without a special cell class, which the cell takes over
    // unchanged.
    const SCase cases[] = {{fcLed, fcPixel},
                           {fcPanel, fcPixel},
                           {fcDimmer, fcDimmerChannel},
                           {fcSwitchpack, fcSwitchChannel},
                           {fcYokeSpot, fcYokeSpot}};
    CPersModel* model = m_maker.Add("Any", -1, true);
    CPersSub* sub = model->AddSub(TCmdRecepient::PersModelSub, -1, true);
    for (const SCase& c : cases) {
        model->SetForcedClass(c.model);
        // Made anew in each pass, so the model's class is checked before a cell is set. A
        // reference kept from the pass before would still have its cell.
        CPersonality reference(&m_maker, model, nullptr);
        EXPECT_EQ(reference.GetClass(), c.model);
        reference.SetSub(sub);
        EXPECT_EQ(reference.GetClass(), c.cell) << c.model;
    }
    EXPECT_EQ(CPersonality().GetClass(), fcUnknown);
}

TEST_F(References, LayoutAndCounts) {
    CPersModel* model = m_maker.Add("Bar", -1, true);
    for (int i = 0; i < 4; ++i) {
        // The cells take offsets 0 to 3 and the focus wheel below takes 5, which leaves offset 4
        // unused.
        Wheel(model->AddSub(TCmdRecepient::PersModelSub, -1, true), ptDimmer, rtControl, static_cast<unsigned>(i));
    }
    CPersMode* mode = model->AddMode("Wide", -1, true);
    Wheel(mode, ptFocus, rtControl, 5);
    mode->AddSub(TCmdRecepient::PersModeSub, -1, true);
    mode->SetMatrixMappingMethod(mmCwtl, true);

    CPersonality reference(&m_maker, model, mode);
    EXPECT_EQ(reference.GetMatrixWidth(), 4u);
    EXPECT_EQ(reference.GetMatrixMapping(), mmCwtl);
    // The highest offset, 5, plus one gives 6. Counting the used channels would give 5.
    EXPECT_EQ(reference.GetCountChannel(), 6u);
    // Four cells of the model and one of the mode.
    EXPECT_EQ(reference.GetCountSub(), 5u);
    reference.SetSub(model->GetItemSub(2));
    // Setting a cell reduces the width to 1, while the mapping is still the one set on the mode.
    EXPECT_EQ(reference.GetMatrixWidth(), 1u);
    EXPECT_EQ(reference.GetMatrixMapping(), mmCwtl);

    const CPersonality empty;
    EXPECT_EQ(empty.GetMatrixWidth(), 1u);
    EXPECT_EQ(empty.GetMatrixMapping(), mmUnknown);
    EXPECT_EQ(empty.GetCountChannel(), 0u);
    EXPECT_EQ(empty.GetCountSub(), 0u);
}

TEST_F(References, DefaultValues) {
    CPersModel* model = m_maker.Add("Spot", -1, true);
    model->SetForcedClass(fcYokeSpot);
    CPersWheel* first = ColourWheel(model, CColour8(0xFFFF0000u), 0);
    CPersMode* mode = model->AddMode("Full", -1, true);
    CPersWheel* second = ColourWheel(mode, CColour8(0xFF0000FFu), 1);
    // A colour wheel without slots.
    mode->AddWheel(ptColourFix, -1, true);
    const CPersonality reference(&m_maker, model, mode);

    EXPECT_TRUE(reference.GetDefaultValue(atColour1) == first->GetItemSlot(0)->GetArgument());
    EXPECT_TRUE(reference.GetDefaultValue(atColour2) == second->GetItemSlot(0)->GetArgument());
    // Makes sure the two checks above do not pass merely because the slot's argument equals the
    // white fallback.
    EXPECT_FALSE(reference.GetDefaultValue(atColour1) == White());
    // The third colour wheel exists but has no slot to take a colour from, so it ends in the same
    // white as an empty reference.
    EXPECT_TRUE(reference.GetDefaultValue(atColour3) == White());
    EXPECT_TRUE(CPersonality().GetDefaultValue(atColour1) == White());

    CArg dimmer;
    // Asked with the class forced on the model above, since the default depends on the class. The
    // model has no dimmer wheel, which shows that the attribute defaults answer without one.
    GetDefault(fcYokeSpot, atDimmer, dimmer);
    EXPECT_TRUE(reference.GetDefaultValue(atDimmer) == dimmer);
    // Left alone by the attribute defaults.
    EXPECT_TRUE(reference.GetDefaultValue(atLampOn) == White());
    EXPECT_TRUE(reference.GetDefaultValue(atParked) == White());
}

TEST_F(References, VirtualDimmer) {
    CPersModel* both = m_maker.Add("Both", -1, true);
    Wheel(both, ptColourMix, rtRed, 0);
    Wheel(both, ptDimmer, rtControl, 3);
    CPersModel* rgb = m_maker.Add("Rgb", -1, true);
    Wheel(rgb, ptColourMix, rtRed, 0);
    CPersMode* dimmed = rgb->AddMode("Dimmed", -1, true);
    Wheel(dimmed, ptDimmer, rtControl, 3);
    CPersMode* plain = rgb->AddMode("Plain", -1, true);

    // Colour mixing without a real dimmer is what gives a virtual one. Both has its own dimmer
    // wheel and so needs none.
    EXPECT_FALSE(CPersonality(&m_maker, both, nullptr).SupportsVirtualDimmer());
    EXPECT_TRUE(CPersonality(&m_maker, rgb, nullptr).SupportsVirtualDimmer());
    EXPECT_TRUE(CPersonality(&m_maker, rgb, plain).SupportsVirtualDimmer());
    // A dimmer wheel in the chosen mode is enough to switch the virtual one off, although the
    // model alone reports it. The mode Plain adds no wheel and changes nothing.
    EXPECT_FALSE(CPersonality(&m_maker, rgb, dimmed).SupportsVirtualDimmer());
    EXPECT_FALSE(CPersonality().SupportsVirtualDimmer());
}

// ---------------------------------------------------------------- reading

const char* const c_acme = "<model label=\"Beam\"><mode label=\"Basic\"/><mode label=\"Extended\"/></model>"
                           "<model label=\"Par\"/>";

class ParsedReferences : public PersLibrary {
protected:
    void SetUp() override {
        PersLibrary::SetUp();
        // The user library knows Par and a second mode of Beam, and the factory library below does
        // not. This difference lets the cases show which library answered.
        m_acme = AddUser("Acme", Wrap("Acme", c_acme));
        AddUser("Solo", Wrap("Solo", "<model label=\"Solo\"><mode label=\"Solo\"/></model>"));
        m_factory = LoadFactory("Acme", Wrap("Acme", "<model label=\"Beam\"><mode label=\"Basic\"/></model>"));
    }

    CPersManufacturer* m_acme = nullptr;
    CPersManufacturer* m_factory = nullptr;
};

struct SParseCase {
    const char* text;
    // Chooses the library to search: true for the user's, false for the factory's.
    bool user;
    // Labels of what is found, empty for nothing.
    const char* model;
    const char* mode;
    // Kept apart from valid, because a known manufacturer stays set when its model is not found.
    bool manufacturer;
    bool valid;
};

TEST_F(ParsedReferences, ResolvesLabelsInOneLibrary) {
    // The rows fix how texts are read. Labels match without regard to case, and text outside the
    // quotes is skipped. A missing mode reads like "-". A bare word without quotes serves as
    // manufacturer, model and mode at once, as with Solo. An unknown model also leaves the mode
    // empty, even if another model has a mode of that name. The cell number is not taken over: "7"
    // still gives no sub.
    const SParseCase cases[] = {
        {"\"Acme\" \"Beam\" \"Basic\" \"-1\"", true, "Beam", "Basic", true, true},
        {"\"Acme\" \"Beam\" \"Basic\" \"-1\"", false, "Beam", "Basic", true, true},
        {"\"Acme\" \"Par\" \"-\" \"-1\"", false, "", "", true, false},
        {"\"aCME\" \"bEAM\" \"bASIC\" \"7\"", true, "Beam", "Basic", true, true},
        {"\"Acme\" \"Par\" \"-\" \"-1\"", true, "Par", "", true, true},
        {"\"Acme\" \"Beam\" \"-\" \"-1\"", true, "Beam", "", true, false},
        {"Solo", true, "Solo", "Solo", true, true},
        {"\"Acme\" \"Par\"", true, "Par", "", true, true},
        {"\"Acme\" \"Beam\"", true, "Beam", "", true, false},
        {"junk \"Acme\" junk \"Par\" more \"-\" rest", true, "Par", "", true, true},
        {"\"Acme\" \"Nothing\" \"Basic\"", true, "", "", true, false},
        {"\"Nobody\" \"Beam\" \"Basic\"", true, "", "", false, false},
        {"", true, "", "", false, false},
    };
    for (const SParseCase& c : cases) {
        // Starts with a manufacturer, a model and a sub already set, so each row also proves that
        // Parse drops the old contents. The empty text would otherwise leave them standing.
        CPersonality reference(m_acme, m_acme->GetItemWithLoad(0u), nullptr);
        reference.SetSub(m_acme->GetItem(0u));
        reference.Parse(c.text, m_manager.get(), c.user);
        const std::string context = std::string(c.text) + (c.user ? " user" : " factory");
        // Must be ASSERT: the next check follows the manufacturer pointer whenever the row expects
        // one.
        ASSERT_EQ(reference.GetManufacturer() != nullptr, c.manufacturer) << context;
        if (c.manufacturer) {
            // Acme exists in both libraries under the same label, so this flag tells the two
            // apart.
            EXPECT_EQ(reference.GetManufacturer()->GetUser(), c.user) << context;
        }
        EXPECT_EQ(reference.GetModel() != nullptr ? reference.GetModel()->GetLabel() : "", c.model) << context;
        EXPECT_EQ(reference.GetMode() != nullptr ? reference.GetMode()->GetLabel() : "", c.mode) << context;
        EXPECT_EQ(reference.GetSub(), nullptr) << context;
        EXPECT_EQ(reference.IsValid(), c.valid) << context;
    }
}

TEST_F(ParsedReferences, WithoutALibraryNothingResolves) {
    // Given a manufacturer on purpose: parsing without a manager has to clear it to equal an empty
    // reference.
    CPersonality reference(m_acme, nullptr, nullptr);
    reference.Parse("\"Acme\" \"Par\" \"-\" \"-1\"", nullptr, true);
    EXPECT_TRUE(reference == CPersonality());
}

TEST_F(ParsedReferences, AManufacturerNotLoadedYetIsLoadedFirst) {
    // Without this precondition the test could pass on a manufacturer that was loaded earlier, and
    // Parse would not be shown to load it.
    ASSERT_EQ(m_acme->GetState(), pmsNotLoaded);
    CPersonality reference;
    reference.Parse("\"Acme\" \"Beam\" \"Extended\" \"-1\"", m_manager.get(), true);
    EXPECT_EQ(m_acme->GetState(), pmsLoaded);
    ASSERT_NE(reference.GetMode(), nullptr);
    EXPECT_EQ(reference.GetMode()->GetLabel(), "Extended");
    // The text form comes back unchanged.
    EXPECT_EQ(reference.ToString(), "\"Acme\" \"Beam\" \"Extended\" \"-1\"");
}

// Fixture digests feed the reference; stored digests rely on these bytes.
TEST(Personality, FeedHashFeedsTheTextForm) {
    // The digest covers the text of an empty reference, so a change to a quote or a space in that
    // text alters it, as does a change in how the text is fed.
    CHash hash;
    CPersonality().FeedHash(hash);
    EXPECT_EQ(hash.Get().GetString(), "2E85102976D7D4F980931EA8DFA54D3A25852382");
    // The empty reference is the tail of a model without modes.
    EXPECT_EQ(CPersonality().ToString(), " \"-\" \"-1\"");
}

} // namespace personality_test
