// The personality reference against a mirrored library fed by hand: text
// forms, resolving, the sub-fixture numbering, late binding, the queries and
// re-resolving after the mirror deleted the proxies it pointed to.

#include "proxy/personality/PrxPersonality.h"
#include "PrxPersWheelTestSupport.h"
#include "app/Arg.h"
#include "base/Colour16.h"

namespace prx_personality_test {

using namespace prx_pers_wheel_kit;

// Manufacturer 0: user "Acme" with model "Beam 700" (modes "Basic" and
// "Full"; two common sub-fixtures, one of Basic's own); manufacturer 1:
// factory "Other", its models not mirrored.
class PrxPersonalityKit : public PrxPersTree {
protected:
    // The second count reply puts manufacturer 1 beside the one from the base class. Labels and
    // the user flag arrive as replies too; manufacturer 1 is sent no flag and so counts as a
    // factory one. Build then fills the model, and the requests caused on the way are dropped.
    void SetUp() override {
        PrxPersTree::SetUp();
        m_library = m_root->GetPersonalityManager();
        m_library->Receive(It(R::PersManager, C::GetCount, {}, CArg(2u)));
        m_library->Receive(It(R::PersManufacturer, C::GetLabel, {0}, CArg("Acme")));
        m_library->Receive(It(R::PersManufacturer, C::GetUser, {0}, CArg(true)));
        m_library->Receive(It(R::PersManufacturer, C::GetLabel, {1}, CArg("Other")));
        m_acme = m_library->GetItem(0u);
        m_model = m_acme->GetItem(0u);
        Build();
        m_engine.TakeMacros();
    }
    // The model at manufacturer 0, position 0, mirrored anew.
    void Build() {
        // The pointer is taken again on each call because a count reply may have deleted the old
        // proxy; m_basic below is renewed for the same reason.
        m_model = m_acme->GetItem(0u);
        m_model->Receive(It(R::PersModel, C::GetLabel, {0, 0}, CArg("Beam 700")));
        CCmdMacro requests;
        m_model->SetCountMode(2, requests);
        m_model->SetCountSub(2, requests);
        m_basic = m_model->GetItemMode(0);
        m_basic->Receive(It(R::PersMode, C::GetLabel, {0, 0, 0}, CArg("Basic")));
        m_model->GetItemMode(1)->Receive(It(R::PersMode, C::GetLabel, {0, 0, 1}, CArg("Full")));
        // In mode Basic the numbers 0 and 1 are now the common cells and 2 is the mode's own,
        // which the tests below count on.
        m_basic->SetCountSub(1, requests);
        m_engine.TakeMacros();
    }
    CPrxPersonality Parsed(const std::string& text, bool user = true) {
        CPrxPersonality personality;
        personality.Parse(text, m_library, user);
        return personality;
    }
    // Raises the parent's count by one and takes the wheel at the new end; a reply then gives it
    // its part and slot count. The parent may be a model, a mode or a cell, as each of them is a
    // CPrxPersSub.
    CPrxPersWheel* AddWheel(CPrxPersSub* parent, TPart part, unsigned slots = 0) {
        CCmdMacro requests;
        parent->SetCountWheel(parent->GetCountWheel() + 1, requests);
        CPrxPersWheel* wheel = parent->GetItemWheel(parent->GetCountWheel() - 1);
        Reply(*wheel, C::ccGetPart, CArg(static_cast<unsigned>(part)), CArg(slots));
        m_engine.TakeMacros();
        return wheel;
    }

    // The four quoted fields are manufacturer, model, mode and sub-fixture number, where -1 means
    // the whole fixture.
    static constexpr const char* c_full = "\"Acme\" \"Beam 700\" \"Basic\" \"-1\"";
    CPrxPersManager* m_library = nullptr;
    CPrxPersManufacturer* m_acme = nullptr;
    CPrxPersMode* m_basic = nullptr;
};

TEST_F(PrxPersonalityKit, TextFormsAndResolving) {
    EXPECT_EQ(CPrxPersonality().ToString(), " \"-\" \"-1\"");
    CPrxPersonality maker;
    maker.SetManufacturer(m_acme);
    EXPECT_EQ(maker.ToString(), "\"Acme\" \"-\" \"-1\"");
    CPrxPersonality reread = Parsed(maker.ToString());
    EXPECT_FALSE(reread.Parse(maker.ToString(), m_library, true));
    EXPECT_EQ(reread.GetManufacturer(), m_acme);
    EXPECT_EQ(reread.GetTextModel(), "-");
    // A text without a model has three fields, so on reading, the -1 written for the cell lands in
    // the mode's place. The cell number then keeps its default, which is also -1.
    EXPECT_EQ(reread.GetTextMode(), "-1");
    EXPECT_EQ(reread.GetSubNumber(), -1);
    EXPECT_EQ(reread.GetModel(), nullptr);

    CPrxPersonality full;
    EXPECT_TRUE(full.Parse(c_full, m_library, true));
    EXPECT_EQ(full.ToString(), c_full);
    // Resolving to the same proxies is not enough for equality: one reference came from a text and
    // the other from pointers, though both write the same text.
    EXPECT_NE(full, CPrxPersonality(m_acme, m_model, m_basic)) << "the manufacturer texts differ";
    CPrxPersonality made(m_acme, m_model, m_basic);
    EXPECT_EQ(made.ToString(), c_full);
    EXPECT_TRUE(made.IsValid());
}

TEST_F(PrxPersonalityKit, LetterCaseUserFlagAndAManufacturerNotLoaded) {
    const CPrxPersonality label = Parsed(c_full);
    const CPrxPersonality upper = Parsed("\"ACME\" \"BEAM 700\" \"basic\" \"-1\"");
    EXPECT_TRUE(upper.IsValid());
    EXPECT_EQ(upper.GetModel(), m_model);
    EXPECT_EQ(upper.GetMode(), m_basic);
    EXPECT_EQ(upper.ToString(), c_full) << "labels are written, not the texts";
    EXPECT_NE(upper, label) << "equality compares the manufacturer texts";

    CPrxPersonality factory;
    // The flag is part of the lookup. Manufacturer 0 is a user one, so a search for a factory one
    // finds nothing and the name is kept as unknown.
    EXPECT_FALSE(factory.Parse(c_full, m_library, false));
    EXPECT_EQ(factory.GetManufacturer(), nullptr);
    EXPECT_EQ(factory.GetUnknownManufacturer(), "Acme");
    EXPECT_FALSE(Parsed("\"Other\" \"Wash\" \"-\" \"-1\"", true).GetManufacturer() != nullptr);

    CPrxPersonality wash;
    // The manufacturer is found but has no models yet, so the reference keeps the model's text
    // until Refresh is offered a match. Parse ignores letter case, Refresh does not.
    EXPECT_FALSE(wash.Parse("\"Other\" \"Wash\" \"-\" \"-1\"", m_library, false));
    EXPECT_EQ(wash.GetManufacturer(), m_library->GetItem(1u));
    EXPECT_EQ(wash.GetModel(), nullptr);
    m_library->Receive(It(R::PersManufacturer, C::GetCount, {1}, CArg(1u)));
    CPrxPersModel* model = m_library->GetItem(1u)->GetItem(0u);
    model->Receive(It(R::PersModel, C::GetLabel, {1, 0}, CArg("wash")));
    EXPECT_FALSE(wash.Refresh(model)) << "late binding compares exactly";
    model->Receive(It(R::PersModel, C::GetLabel, {1, 0}, CArg("Wash")));
    EXPECT_FALSE(wash.Refresh(m_model)) << "another manufacturer's model";
    EXPECT_TRUE(wash.Refresh(model));
    EXPECT_FALSE(wash.Refresh(model)) << "already bound";
    EXPECT_TRUE(wash.IsValid()) << "a model without modes";
    EXPECT_EQ(wash.ToString(), "\"Other\" \"Wash\" \"-\" \"-1\"");
    EXPECT_EQ(CPrxPersonality().GetManufacturer(), nullptr);
    EXPECT_FALSE(CPrxPersonality().Parse(c_full, nullptr, true)) << "a null library resolves nothing";
}

TEST_F(PrxPersonalityKit, SubFixturesCountTheCommonOnesFirstInBothDirections) {
    CPrxPersonality cell = Parsed(c_full);
    EXPECT_EQ(cell.GetCountSub(), 3u);
    // 2 less the two common cells is 0, the first of the mode's own. The result tells whether the
    // reference changed, so the same call repeated below returns false.
    EXPECT_TRUE(cell.SetSub(2));
    EXPECT_EQ(cell.GetSub(), m_basic->GetItemSub(0));
    EXPECT_EQ(cell.GetSubNumber(), 0);
    EXPECT_FALSE(cell.SetSub(2));
    EXPECT_EQ(cell.ToString(), "\"Acme\" \"Beam 700\" \"Basic\" \"2\"");
    EXPECT_EQ(Parsed(cell.ToString()).GetSub(), m_basic->GetItemSub(0));
    EXPECT_EQ(cell.GetCountSub(), 0u) << "a single cell";
    EXPECT_TRUE(cell.SetSub(1));
    EXPECT_EQ(cell.GetSub(), m_model->GetItemSub(1u));
    EXPECT_EQ(cell.ToString(), "\"Acme\" \"Beam 700\" \"Basic\" \"1\"");
    // 3 - 2 = 1 lies past Basic's list of one. The call still counts as a change and the number is
    // kept, but no proxy stands behind it.
    EXPECT_TRUE(cell.SetSub(3));
    EXPECT_EQ(cell.GetSub(), nullptr) << "past the mode's list";
    EXPECT_EQ(cell.GetSubNumber(), 1);
    CPrxPersonality no_mode = Parsed("\"Acme\" \"Beam 700\" \"-\" \"-1\"");
    // Without a mode the common cells are still taken off, 4 - 2 = 2, but there is no list to look
    // in.
    EXPECT_TRUE(no_mode.SetSub(4));
    EXPECT_EQ(no_mode.GetSub(), nullptr);
    EXPECT_EQ(no_mode.GetSubNumber(), 2);
}

TEST_F(PrxPersonalityKit, BadTextsNeverCrashAndTheSubNumberIsTheLeadingInteger) {
    // A negative number is not shifted by the common cells, so -5 stays -5. A number too large for
    // an int gives -1, the same as a text with no number.
    const struct {
        const char* text;
        int sub;
    } cases[] = {
        {"", -1},
        {"no quotes", -1},
        {"\"one", -1},
        {"\"Acme\" \"Beam 700", -1},
        {"\"a\" \"b\" \"c\" \"d\" \"e", -1},
        {"\"Acme\" \"Beam 700\" \"Basic\" \"abc\"", -1},
        {"\"Acme\" \"Beam 700\" \"Basic\" \"-5\"", -5},
        // 7 counts the two common cells first: the mode's fifth.
        {"\"Acme\" \"Beam 700\" \"Basic\" \" 7x\"", 5},
        {"\"Acme\" \"Beam 700\" \"Basic\" \"99999999999\"", -1},
        {"\"Acme\" \"Beam 700\" \"Basic\" \"\"", -1},
    };
    for (const auto& c : cases) {
        CPrxPersonality personality;
        const bool valid = personality.Parse(c.text, m_library, true);
        EXPECT_EQ(personality.GetSubNumber(), c.sub) << c.text;
        EXPECT_EQ(valid, personality.IsValid()) << c.text;
        EXPECT_EQ(personality.GetSub(), nullptr) << c.text;
        // The results are dropped: these calls just have to survive a reference with parts
        // missing, also after SetSub has pointed it at a cell.
        personality.ToString();
        personality.SetSub(0);
        personality.GetCountChannel();
        personality.GetMatrixHeight();
    }
    EXPECT_FALSE(Parsed("\"Acme\" \"Beam\" \"Basic\" \"-1\"").IsValid());
    EXPECT_FALSE(Parsed("\"Acme\" \"Beam 700\" \"Bas\" \"-1\"").IsValid()) << "the model has modes";
}

TEST_F(PrxPersonalityKit, ACellMapsTheClassOfItsFixture) {
    const struct {
        TFixtureClass model;
        TFixtureClass cell;
    } cases[] = {{fcLed, fcPixel},
                 {fcPanel, fcPixel},
                 {fcDimmer, fcDimmerChannel},
                 {fcSwitchpack, fcSwitchChannel},
                 {fcScanner, fcScanner}};
    CPrxPersonality fixture = Parsed(c_full);
    CPrxPersonality cell = fixture;
    // Both references share one model, so each reply in the loop changes the answers of both
    // without a new parse.
    cell.SetSub(0);
    for (const auto& c : cases) {
        m_model->Receive(It(R::PersModel, C::GetClass, {0, 0}, CArg(static_cast<unsigned>(c.model))));
        EXPECT_EQ(fixture.GetClass(), c.model);
        EXPECT_EQ(cell.GetClass(), c.cell) << c.model;
    }
    EXPECT_EQ(CPrxPersonality().GetClass(), fcUnknown);
}

TEST_F(PrxPersonalityKit, MatrixSizeWithAndWithoutAWidth) {
    CCmdMacro requests;
    // Twelve common cells and none of Basic's own make a count of 12, so width 4 gives a height of
    // 12 / 4 = 3.
    m_model->SetCountSub(12, requests);
    m_basic->SetCountSub(0, requests);
    m_model->Receive(It(R::PersModel, C::ccGetMatrixWidth, {0, 0}, CArg(4u)));
    CPrxPersonality fixture = Parsed(c_full);
    EXPECT_EQ(fixture.GetMatrixWidth(), 4u);
    EXPECT_EQ(fixture.GetMatrixHeight(), 3u);
    m_basic->Receive(It(R::PersMode, C::ccGetMatrixWidth, {0, 0, 0}, CArg(5u)));
    EXPECT_EQ(fixture.GetMatrixWidth(), 5u) << "the mode's own width first";
    // 12 / 5 is rounded down to 2; the two cells left over do not make another row.
    EXPECT_EQ(fixture.GetMatrixHeight(), 2u);
    CPrxPersonality cell = fixture;
    cell.SetSub(3);
    EXPECT_EQ(cell.GetMatrixWidth(), 1u);
    EXPECT_EQ(cell.GetMatrixHeight(), 0u);
    EXPECT_EQ(CPrxPersonality().GetMatrixWidth(), 0u);
    EXPECT_EQ(CPrxPersonality().GetMatrixHeight(), 0u) << "no division by zero";
    // Mode 1 was sent no width, and there is no model to take one from, so both sizes are 0.
    CPrxPersonality mode_alone(nullptr, nullptr, m_model->GetItemMode(1));
    EXPECT_EQ(mode_alone.GetMatrixWidth(), 0u);
    EXPECT_EQ(mode_alone.GetMatrixHeight(), 0u);
}

TEST_F(PrxPersonalityKit, WheelQueriesPassToTheModePastTheModelsWheels) {
    CPrxPersWheel* common = AddWheel(m_model, ptGobo);
    CPrxPersWheel* own = AddWheel(m_basic, ptGobo);
    CPrxPersWheel* cell_wheel = AddWheel(m_model->GetItemSub(0u), ptGobo);
    const CPrxPersonality fixture = Parsed(c_full);
    // Gobo attributes run through the model's wheels first and then the mode's: the first is the
    // model's, the second is Basic's, and there is no third.
    EXPECT_EQ(fixture.GetItemWheelAttribute(atGobo1), common);
    EXPECT_EQ(fixture.GetItemWheelAttribute(atGobo2), own);
    EXPECT_EQ(fixture.GetItemWheelAttribute(atGobo3), nullptr);
    EXPECT_EQ(fixture.GetItemWheelPart(ptGobo, 0), common);
    // The search by part stays with the model, so Basic's gobo wheel is not found at position 1.
    EXPECT_EQ(fixture.GetItemWheelPart(ptGobo, 1), nullptr);
    EXPECT_EQ(fixture.SupportsAttribute(atGobo1), common->SupportsAttribute(atGobo1));
    // The attribute is moved down by the model's one gobo wheel before the mode's wheel is asked,
    // so atGobo2 reaches it as atGobo1.
    EXPECT_EQ(fixture.SupportsAttribute(atGobo2), own->SupportsAttribute(atGobo1));
    EXPECT_FALSE(fixture.SupportsAttribute(atGobo3));
    CPrxPersonality cell = fixture;
    cell.SetSub(0);
    EXPECT_EQ(cell.GetItemWheelAttribute(atGobo1), cell_wheel);
    CPrxPersonality without_model(nullptr, nullptr, m_basic);
    EXPECT_EQ(without_model.GetItemWheelAttribute(atGobo1), own);
}

TEST_F(PrxPersonalityKit, DefaultColourAndTheMatrixLayerType) {
    const CPrxPersonality fixture = Parsed(c_full);
    EXPECT_TRUE(fixture.GetDefaultValue(atColour1) == CColour16(255, 255, 255, 255));
    // The wheel is added after the parse, and the reference still finds it because it asks the
    // model at the time of the query. Slot 0 now supplies the default in place of white.
    CPrxPersWheel* colours = AddWheel(m_model, ptColourFix, 2);
    ASSERT_NE(colours->GetItemSlot(0), nullptr);
    EXPECT_TRUE(fixture.GetDefaultValue(atColour1) == colours->GetItemSlot(0)->GetArgument());
    EXPECT_FALSE(fixture.IsMatrixLayer());
    // IsMatrixLayer goes by the current labels of manufacturer and model, not by the texts that
    // were parsed, and letter case counts.
    m_acme->Receive(It(R::PersManufacturer, C::GetLabel, {0}, CArg("Marrowfield")));
    m_model->Receive(It(R::PersModel, C::GetLabel, {0, 0}, CArg("Internal Matrix")));
    EXPECT_TRUE(fixture.IsMatrixLayer());
    m_model->Receive(It(R::PersModel, C::GetLabel, {0, 0}, CArg("internal matrix")));
    EXPECT_FALSE(fixture.IsMatrixLayer());
}

TEST_F(PrxPersonalityKit, DeletedProxiesLeaveReferencesWithoutModelUntilRefreshed) {
    const CPrxPersonality fixture = Parsed(c_full);
    CPrxPersonality common_cell = fixture;
    common_cell.SetSub(1);
    CPrxPersonality own_cell = fixture;
    own_cell.SetSub(2);
    const unsigned channels = fixture.GetCountChannel();
    // The manufacturer's count reply deletes its model proxies.
    m_library->Receive(It(R::PersManufacturer, C::GetCount, {0}, CArg(0u)));
    // The casts give the entries one type, which a loop over a braced list needs: the first
    // reference is const and the others are not.
    for (const CPrxPersonality* reference : {&fixture, static_cast<const CPrxPersonality*>(&common_cell),
                                             static_cast<const CPrxPersonality*>(&own_cell)}) {
        EXPECT_EQ(reference->GetModel(), nullptr);
        EXPECT_EQ(reference->GetSub(), nullptr);
        EXPECT_EQ(reference->GetCountChannel(), 0u);
        EXPECT_EQ(reference->GetClass(), fcUnknown);
        // The manufacturer outlived its models, so its name is still written. Mode and cell vanish
        // from the text but are kept inside for Refresh.
        EXPECT_EQ(reference->ToString(), "\"Acme\" \"-\" \"-1\"");
    }
    m_library->Receive(It(R::PersManufacturer, C::GetCount, {0}, CArg(1u)));
    // Build has to run before Refresh, which compares the model's label; it also renews m_model
    // and m_basic for the checks below.
    Build();
    CPrxPersonality refreshed[] = {fixture, common_cell, own_cell};
    for (CPrxPersonality& reference : refreshed) {
        EXPECT_TRUE(reference.Refresh(m_model));
        EXPECT_EQ(reference.GetMode(), m_basic);
        EXPECT_EQ(reference.GetCountChannel(), channels);
    }
    EXPECT_EQ(refreshed[0].ToString(), c_full);
    EXPECT_EQ(refreshed[1].GetSub(), m_model->GetItemSub(1u));
    EXPECT_EQ(refreshed[2].GetSub(), m_basic->GetItemSub(0));
    EXPECT_EQ(refreshed[2].ToString(), "\"Acme\" \"Beam 700\" \"Basic\" \"2\"");
    // The whole library gone: nothing is read from it.
    m_mode_sub.reset();
    // These mirrors were built on the root, so they go before it, in the order TearDown uses; its
    // own resets then find empty pointers.
    m_model_sub.reset();
    m_mode.reset();
    m_root.reset();
    // The manufacturer proxy went with the root, so the reference drops it too and writes the same
    // text as an empty one.
    EXPECT_EQ(refreshed[0].GetManufacturer(), nullptr);
    EXPECT_EQ(refreshed[0].ToString(), " \"-\" \"-1\"");
}

} // namespace prx_personality_test
