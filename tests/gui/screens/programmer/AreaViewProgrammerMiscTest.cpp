/*
 * The tests select effect spots and movers, open the programmer panel, work its controls or feed
 * replies to its wheels, and compare what the panel queues and shows. Two pages, Misc and Frame,
 * are examined closely for sending, enabling, labels, colours and layout, and the last test walks
 * the panel's whole table of controls. Most tests run SelectTypes first, then Open, then ToPage,
 * because the panel is built for a selection that is already in place. Commands are taken from the
 * engine's queue as they are read, so each comparison covers what was queued since the one before.
 */
#include "AreaViewProgrammerTestSupport.h"

#include "base/Frame.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

#include <optional>

namespace area_view_programmer_test {

// One value the GUI queued for the programmer dashboard, its argument whole.
struct SMiscSent {
    // Filled by Arguments from one SetValue item: the attribute arrives as an unsigned first
    // argument, the value as the second. The value stays a CArg so that a test can read its type
    // and minimum.
    int index;
    TAttribute attribute;
    CArg value;
};

// The panel's fixture with a second fixture type from the test data: an
// effect spot with prism and macro wheels, lamp on (no lamp off), reset,
// fog, fan, the device switches, barrel, a framing shutter and three colour
// and three gobo wheels.
class AreaViewProgrammerMiscTest : public AreaViewProgrammerTest {
protected:
    // The base fixture comes first, since User() and Library() are used right after it. The XML
    // file is written before the manufacturer is added by name, and the load blocks because
    // SelectTypes looks up its model in m_switchworks straight away.
    void SetUp() override {
        AreaViewProgrammerTest::SetUp();
        WriteFile(User() / "Switchworks.xml", ReadFile(TestDataPath("personalities/Switchworks.xml")));
        m_switchworks = Library().Add("Switchworks", true, true);
        m_switchworks->LoadBlocking();
        Reports();
    }

    // `effects` effect spots, then `movers` movers, selected in that order.
    void SelectTypes(unsigned effects, unsigned movers) {
        // A failed ASSERT leaves this helper alone; the test that called it runs on with whatever
        // m_subs holds by then.
        CPersModel* model = m_switchworks->GetItem("Effect Spot");
        ASSERT_NE(model, nullptr);
        for (unsigned i = 0; i < effects; ++i) {
            CFixture* fixture =
                Fixtures().Add(CPersonality(m_switchworks, model, model->GetItem(0u)), std::string(), -1, true);
            // Spots lie 32 channels apart under 2, so the first starts at 1 and the second at 33.
            // The movers lie 16 apart under 1, so the two types never share an address.
            fixture->SetAddress(Address(2, 1 + 32 * i), true);
            m_subs.push_back(fixture);
        }
        for (unsigned i = 0; i < movers; ++i) {
            // Movers are appended after the spots, so m_subs[0] is an effect spot whenever at
            // least one was asked for.
            m_subs.push_back(AddMover(1, 1 + 16 * i));
        }
        // The new fixtures are announced and carried before the selection that refers to them,
        // which then gets a Carry of its own.
        Fixtures().Notify(ncAll);
        Carry();
        Selection().Set(m_subs);
        Carry();
        // m_subs is appended to and never cleared here. A test that calls this twice has to empty
        // it first, or the old fixtures are selected again and this count fails.
        ASSERT_EQ(m_root->GetSelectionFixture()->GetCount(), effects + movers);
    }
    // The fixture types' mirror learns the library, as after start-up, so
    // that the wheels can name the belts' personality.
    void MirrorTypes() {
        // Two rounds are needed: the first brings the list of manufacturers, whose count the loop
        // reads, and the second brings the contents that each Load asked for.
        m_root->GetPersonalityManager()->Receive(KitReport(TCmdRecepient::PersManager, {}, ncAll));
        Carry();
        for (unsigned i = 0; i < m_root->GetPersonalityManager()->GetCount(); ++i) {
            m_root->GetPersonalityManager()->GetItem(i)->Load();
        }
        Carry(40);
    }
    // The values the GUI queued for the programmer dashboard, arguments
    // whole; they go on to the engine as Pump takes them.
    std::vector<SMiscSent> Arguments() {
        // Draining empties the queue, so a second call returns just what was queued in between.
        // Every macro is handed on to the engine, also those without a matching item, so reading
        // the values does not keep them from taking effect.
        std::vector<SMiscSent> sent;
        m_engine->DrainToEngine([&](const CCmdMacro& macro) {
            for (const CCmdItem& item : ItemsOf(macro)) {
                if (item.GetRecepient() == TCmdRecepient::DashboardProgrammer &&
                    item.GetCommand() == TCmdCommand::SetValue) {
                    sent.push_back({item.GetIndex(), static_cast<TAttribute>(item.GetArgument1().GetUnsigned()),
                                    item.GetArgument2()});
                }
            }
            // The callback gets the macro as const, so the engine is given a copy of its own.
            CCmdMacro copy(macro);
            m_engine->HandleCommand(copy);
        });
        return sent;
    }
    CAreaButtonSoft* Button(TAttribute attribute) const {
        // The cast is unchecked: ask for attributes whose Misc control is a button, not for a belt
        // or fader such as atPrism or atFog.
        return static_cast<CAreaButtonSoft*>(m_panel->GetControl(ppMisc, attribute));
    }
    CAreaBelt* Belt(TProgrammerPage page, TAttribute attribute) const {
        return static_cast<CAreaBelt*>(m_panel->GetControl(page, attribute));
    }
    // Blades 1 to 8, then the rotation.
    std::vector<CAreaFaderSoft*> FrameFaders() const {
        // The order is that of the panel's table, which puts blade n at index n - 1 and the
        // rotation at 8. The cast relies on every control of the Frame page being a fader.
        std::vector<CAreaFaderSoft*> faders;
        for (const CAreaViewProgrammer::SControl& control : m_panel->GetControls()) {
            if (control.row->page == ppFrame) {
                faders.push_back(static_cast<CAreaFaderSoft*>(control.area));
            }
        }
        return faders;
    }
    // This is the first pixel past the area, so the next area's left edge minus it is the gap.
    // With left 10 and width 40 it gives 50, and a neighbour at 54 is 4 pixels away.
    static int Right(const CArea2* area) { return area->GetLeft() + static_cast<int>(area->GetWidth()); }

    // Set in SetUp from Library().Add and not deleted here.
    CPersManufacturer* m_switchworks = nullptr;
};

TEST_F(AreaViewProgrammerMiscTest, MiscSwitchesFadersAndBeltsSendTheirValues) {
    SelectTypes(1, 1);
    MirrorTypes();
    Open();
    ToPage(ppMisc);
    ASSERT_TRUE(Button(atLampOn)->GetVisible());
    // Lamp On has no off state of its own: every click sends true.
    Click(Button(atLampOn));
    // The second click tells the button from a toggle, which would send false here as Display does
    // below.
    Click(Button(atLampOn));
    EXPECT_EQ(Values(),
              (std::vector<std::string>{Value("all", atLampOn, CArg(true)), Value("all", atLampOn, CArg(true))}));
    // The toggles send their on state, clicked through the tree.
    struct SCase {
        std::function<void()> act;
        std::vector<std::string> sent;
    };
    // The expected arguments for the two signed faders need the minimum of -1 as well as the
    // value, because that is how these faders send them.
    CArg rotation(-0.5f);
    rotation.SetMin(-1.0f);
    CArg barrel(-1.0f);
    barrel.SetMin(-1.0f);
    // The cases share one panel and run in this order, so a toggle's state carries over: the first
    // Display click sends true, the second false. Moving or dropping one of the two changes what
    // the other must send.
    const std::vector<SCase> cases = {
        // Disabled here (no selected type has it): the handler still sends.
        {[&] { CAreaViewProgrammer::WrapperChange(m_panel, Button(atLampOff)); },
         {Value("all", atLampOff, CArg(true))}},
        {[&] { Click(Button(atReset)); }, {Value("all", atReset, CArg(true))}},
        {[&] { Click(Button(atDisplay)); }, {Value("all", atDisplay, CArg(true))}},
        {[&] { Click(Button(atDisplay)); }, {Value("all", atDisplay, CArg(false))}},
        {[&] { Click(Button(atLad)); }, {Value("all", atLad, CArg(true))}},
        {[&] { Click(Button(atStandAlone)); }, {Value("all", atStandAlone, CArg(true))}},
        {[&] { Move(m_panel->GetFader(atPrismScroll), 0.5f); }, {Value("all", atPrismScroll, CArg(0.5f))}},
        {[&] { Move(m_panel->GetFader(atPrismRotation), -0.5f); }, {Value("all", atPrismRotation, rotation)}},
        {[&] { Move(m_panel->GetFader(atPrismIndex), 0.25f); }, {Value("all", atPrismIndex, CArg(0.25f))}},
        {[&] { Move(m_panel->GetFader(atBarrel), -1.0f); }, {Value("all", atBarrel, barrel)}},
        {[&] { Move(m_panel->GetFader(atFog), 0.75f); }, {Value("all", atFog, CArg(0.75f))}},
        {[&] { Move(m_panel->GetFader(atFan), 1.0f); }, {Value("all", atFan, CArg(1.0f))}},
    };
    for (const SCase& c : cases) {
        c.act();
        EXPECT_EQ(Values(), c.sent) << c.sent.front();
    }
    // The signed faders' arguments carry their range.
    Move(m_panel->GetFader(atBarrel), -0.25f);
    // Arguments is used in place of Values because the minimum is read from the CArg itself.
    std::vector<SMiscSent> sent = Arguments();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value.GetMin(), -1.0f);
    // The prism belt sends its slot's facet count, the macro belt its index.
    CAreaBelt* prism = Belt(ppMisc, atPrism);
    CAreaBelt* macro = Belt(ppMisc, atMacro);
    // The facet counts below come from the fixture type's wheel, so the belt must already know its
    // personality. That is what MirrorTypes was called for.
    ASSERT_EQ(prism->GetPersonality().GetItemWheelAttribute(atPrism)->GetCountSlot(), 3u);
    struct SBelt {
        CAreaBelt* belt;
        unsigned index;
        CArg value;
    };
    for (const SBelt& c :
         {SBelt{prism, 2, CArg(6u)}, SBelt{prism, 0, CArg(1u)}, SBelt{macro, 2, CArg(2u)}, SBelt{macro, 0, CArg(0u)}}) {
        // Setting the index queues nothing by itself; WrapperChange then plays the operator's
        // change, which is why exactly one value is expected.
        c.belt->SetIndex(c.index, true);
        CAreaViewProgrammer::WrapperChange(m_panel, c.belt);
        sent = Arguments();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].attribute, c.belt->GetAttribute());
        EXPECT_EQ(sent[0].value.GetType(), arUnsigned);
        // Index 0 tells the two belts apart: the prism belt sends 1, the facet count of its first
        // slot, while the macro belt sends the index 0. In the same way index 2 gives 6 and 2.
        EXPECT_EQ(sent[0].value, c.value) << c.index;
    }
    // Without a prism wheel there is no slot to send: an empty argument.
    prism->SetPersonality(CPrxPersonality());
    CAreaViewProgrammer::WrapperChange(m_panel, prism);
    EXPECT_EQ(Values(), std::vector<std::string>{Value("all", atPrism, CArg())});
    // The switches reached the engine's programmer for the effect spot.
    Click(Button(atDisplay));
    Sent();
    Carry();
    // The qualified Value reads what the programmer holds for a fixture, whereas the plain Value
    // above builds the text of an expected command. Lamp On is still true from the clicks at the
    // start.
    EXPECT_EQ(ProgrammerTest::Value(m_subs[0], atDisplay), CArg(true));
    EXPECT_EQ(ProgrammerTest::Value(m_subs[0], atLampOn), CArg(true));
}

TEST_F(AreaViewProgrammerMiscTest, MiscWheelsDriveTheirControlsByPosition) {
    SelectTypes(1, 0);
    MirrorTypes();
    // Programmed before Open, so the belt has to pick the value up when the panel is built. The
    // check on its index further down depends on it.
    Program(0, atPrism, CArg(3u));
    Open();
    EXPECT_EQ(m_panel->GetFader(atBarrel)->GetLabel(), "BRRL");
    ToPage(ppMisc);
    CPrxDashboardProgrammer* dashboard = m_root->GetDashboardProgrammer();
    // The panel's own pen is the colour of a control that is neither active nor on a ready wheel,
    // so it serves as the base for the comparisons below.
    const CColour8 pen = m_panel->GetColourPen();
    // Each switch follows its own wheel: 11 Stand Alone, 12 Display, 13 LAD.
    struct SSwitch {
        unsigned position;
        TAttribute attribute;
    };
    const std::vector<SSwitch> switches = {
        {8, atLampOn}, {10, atReset}, {11, atStandAlone}, {12, atDisplay}, {13, atLad}};
    for (const SSwitch& s : switches) {
        CPrxDashboardProgWheel* wheel = dashboard->GetItem(s.position);
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(Button(s.attribute)->GetEnabled()) << s.position;
        // Both replies go to one wheel and turn its state round: disabled where the button was
        // enabled, and active where it was not.
        Reply(wheel, TCmdCommand::ccGetEnabled, false);
        Reply(wheel, TCmdCommand::GetActive, true);
        // All five buttons are looked at after each reply. If 12 and 13 were crossed, a reply for
        // 12 would grey LAD instead of Display and both checks would fail.
        for (const SSwitch& other : switches) {
            EXPECT_EQ(Button(other.attribute)->GetEnabled(), other.position != s.position) << s.position;
            EXPECT_EQ(Button(other.attribute)->GetColourPen(),
                      other.position == s.position ? CAreaViewProgrammer::i_colour_active : pen);
        }
        // The wheel is put back before the next round, which expects every button but its own to
        // be enabled and in the plain pen.
        Reply(wheel, TCmdCommand::ccGetEnabled, true);
        Reply(wheel, TCmdCommand::GetActive, false);
        // Switches take no encoder colour.
        Reply(wheel, TCmdCommand::ccGetWheelReady, true);
        EXPECT_EQ(Button(s.attribute)->GetColourPen(), pen);
    }
    // A switch is on while its first value is.
    Program(0, atStandAlone, CArg(true));
    Carry();
    EXPECT_TRUE(Button(atStandAlone)->GetOn());
    EXPECT_FALSE(Button(atDisplay)->GetOn());
    // The faders take the engine's labels: "BRRL" reads "BARR".
    Reply(dashboard->GetItem(5u), TCmdCommand::ccGetWheelReady, true);
    EXPECT_EQ(m_panel->GetFader(atBarrel)->GetLabel(), "BARR");
    EXPECT_EQ(m_panel->GetFader(atBarrel)->GetColourPen(), CAreaViewProgrammer::i_colour_wheel);
    Reply(dashboard->GetItem(6u), TCmdCommand::ccGetWheelReady, true);
    EXPECT_EQ(m_panel->GetFader(atFog)->GetLabel(), "Fog");
    // The prism belt shows the fixture type's slot of the value, silently.
    CAreaBelt* prism = Belt(ppMisc, atPrism);
    EXPECT_EQ(prism->GetPersonality().GetItemWheelAttribute(atPrism)->GetCountSlot(), 3u);
    // The programmed value 3 is a facet count, not an index: the slots hold 1, 3 and 6 facets, so
    // 3 is found at index 1.
    EXPECT_EQ(prism->GetIndex(), 1u);
    EXPECT_TRUE(prism->GetActive());
    Reply(dashboard->GetItem(0u), TCmdCommand::ccGetWheelReady, true);
    EXPECT_EQ(prism->GetColourPen(), CAreaViewProgrammer::i_colour_wheel);
    // Neither opening the panel nor the replies may send anything back, or showing a value would
    // itself program it.
    EXPECT_TRUE(Values().empty());
    // 6 is the third slot's facet count and gives 2. No slot has 4 facets, and an empty
    // personality has no wheel; both fall back to 0, which is also the index of the slot with one
    // facet.
    EXPECT_EQ(CAreaViewProgrammer::GetPrismSlot(6, prism->GetPersonality()), 2u);
    EXPECT_EQ(CAreaViewProgrammer::GetPrismSlot(4, prism->GetPersonality()), 0u);
    EXPECT_EQ(CAreaViewProgrammer::GetPrismSlot(3, CPrxPersonality()), 0u);
}

TEST_F(AreaViewProgrammerMiscTest, EachMiscControlIsEnabledByItsOwnAttribute) {
    struct SCase {
        unsigned effects, movers;
        bool lampOn, lampOff, prism, barrel;
    };
    // The effect spot has lamp on but no lamp off; the movers only a prism.
    for (const SCase c : {SCase{1, 0, true, false, true, true}, SCase{0, 2, false, false, true, false},
                          SCase{0, 0, false, false, false, false}}) {
        // SelectTypes appends to m_subs and checks the total, so the last round's fixtures are
        // taken out and deselected first.
        m_subs.clear();
        Selection().Set(m_subs);
        SelectTypes(c.effects, c.movers);
        // The panel is opened in the first round and kept, so the later rounds test that an open
        // panel follows a change of selection.
        if (m_panel == nullptr) {
            Open();
            ToPage(ppMisc);
        }
        Carry();
        // The message runs the two counts together: 10 means one spot and no movers, 02 means two
        // movers.
        EXPECT_EQ(Button(atLampOn)->GetEnabled(), c.lampOn) << c.effects << c.movers;
        EXPECT_EQ(Button(atLampOff)->GetEnabled(), c.lampOff) << c.effects << c.movers;
        EXPECT_EQ(Belt(ppMisc, atPrism)->GetEnabled(), c.prism) << c.effects << c.movers;
        EXPECT_EQ(m_panel->GetFader(atBarrel)->GetEnabled(), c.barrel) << c.effects << c.movers;
    }
    // Every control of the page shows only with it.
    ToPage(ppFrame);
    // Controls of the other pages are passed over; of these two pages, Frame must be visible and
    // Misc hidden.
    for (const CAreaViewProgrammer::SControl& control : m_panel->GetControls()) {
        if (control.row->page == ppMisc || control.row->page == ppFrame) {
            EXPECT_EQ(control.area->GetVisible(), control.row->page == ppFrame);
        }
    }
}

TEST_F(AreaViewProgrammerMiscTest, MiscLayoutGivesTheSwitchColumnTheLastTwoCells) {
    SelectTypes(1, 0);
    // The page is chosen on the engine's side before Open, so the panel starts on Misc and no
    // ToPage is needed.
    Dashboard().SetPage(ppMisc);
    Carry();
    Open();
    struct SCase {
        int width;
        int gap;
    };
    // One pixel decides the gap: at a width of 424 the cells touch, at 425 they stand 4 apart, and
    // at 1000 the gap is still 4.
    for (const SCase c : {SCase{330 + 94, 0}, SCase{331 + 94, 4}, SCase{1000, 4}}) {
        m_panel->SetRect(RectOf(0, 0, c.width, 400));
        // Read after SetRect, since the page's edges follow the panel's width.
        const CRect& page = m_panel->GetPageRect();
        // These are the areas from left to right, one for each column. Fan shares the column of
        // Fog, and the other switches that of Lamp On, so they are checked apart from the row.
        const std::vector<CArea2*> row = {Belt(ppMisc, atPrism),
                                          m_panel->GetFader(atPrismScroll),
                                          m_panel->GetFader(atPrismRotation),
                                          m_panel->GetFader(atPrismIndex),
                                          Belt(ppMisc, atMacro),
                                          m_panel->GetFader(atBarrel),
                                          m_panel->GetFader(atFog),
                                          Button(atLampOn)};
        EXPECT_EQ(row.front()->GetLeft(), page.GetLeft());
        for (size_t i = 1; i < row.size(); ++i) {
            EXPECT_EQ(row[i]->GetLeft() - Right(row[i - 1]), c.gap) << c.width << " " << i;
        }
        // The switch column spans two cells and the gap between them.
        EXPECT_EQ(Right(Button(atLampOn)), page.GetRight());
        // row[6] is Fog, a single cell. If it is 50 wide and the gap is 4, the switch column
        // should be 104, and 103 or 105 pass too because whole pixels must be shared out.
        EXPECT_NEAR(static_cast<int>(Button(atLampOn)->GetWidth()), 2 * static_cast<int>(row[6]->GetWidth()) + c.gap,
                    1);
        // The switches and fog over fan keep 4 pixels between them.
        const std::vector<CArea2*> column = {Button(atLampOn),     Button(atLampOff), Button(atReset),
                                             Button(atStandAlone), Button(atDisplay), Button(atLad)};
        EXPECT_EQ(column.front()->GetTop(), page.GetTop());
        EXPECT_EQ(column.back()->GetBottom(), page.GetBottom());
        for (size_t i = 1; i < column.size(); ++i) {
            // The vertical gap is 4 at each tested width, also at 424 where the columns touch.
            EXPECT_EQ(column[i]->GetTop() - column[i - 1]->GetBottom(), 4) << c.width << " " << i;
            EXPECT_EQ(column[i]->GetLeft(), column[0]->GetLeft());
            EXPECT_EQ(column[i]->GetWidth(), column[0]->GetWidth());
        }
        CAreaFaderSoft* fog = m_panel->GetFader(atFog);
        CAreaFaderSoft* fan = m_panel->GetFader(atFan);
        EXPECT_EQ(fog->GetTop(), page.GetTop());
        EXPECT_EQ(fan->GetTop() - fog->GetBottom(), 4);
        EXPECT_EQ(fan->GetBottom(), page.GetBottom());
        EXPECT_EQ(fan->GetLeft(), fog->GetLeft());
        EXPECT_EQ(fan->GetWidth(), fog->GetWidth());
        // Barrel fills the height of its column, while Fog and Fan split theirs.
        EXPECT_EQ(m_panel->GetFader(atBarrel)->GetBottom(), page.GetBottom());
    }
}

TEST_F(AreaViewProgrammerMiscTest, AFrameFaderSendsTheWholeFrameFromTheLargestMarks) {
    // Two spots with different frames are needed: with a single one the largest mark would be the
    // only mark, and the choice between them would not be tested.
    SelectTypes(2, 0);
    CFrame first;
    first.Set0(0.2f);
    first.Set2(0.4f);
    CFrame second;
    second.Set0(0.6f);
    second.SetRota(0.8f);
    Program(0, atFrame, CArg(first));
    Program(1, atFrame, CArg(second));
    Open();
    const std::vector<CAreaFaderSoft*> faders = FrameFaders();
    // Checked with ASSERT because the lines below index up to faders[8].
    ASSERT_EQ(faders.size(), 9u);
    EXPECT_EQ(faders[8]->GetLabel(), "ROT");
    EXPECT_EQ(faders[8]->GetLabelShort(), "RO");
    ToPage(ppFrame);
    // The rotation fader takes its wheel's label; the blades keep theirs.
    EXPECT_EQ(faders[8]->GetLabel(), "Rota");
    EXPECT_EQ(faders[2]->GetLabel(), "3");
    // There is one mark for each fixture, in selection order. The first frame never set its
    // rotation and still shows 0.5, so that is the rotation of a fresh CFrame.
    EXPECT_EQ(faders[0]->GetPaintLevels(), (std::vector<float>{0.2f, 0.6f}));
    EXPECT_EQ(faders[8]->GetPaintLevels(), (std::vector<float>{0.5f, 0.8f}));
    for (CAreaFaderSoft* fader : faders) {
        EXPECT_TRUE(fader->GetEnabled());
        EXPECT_EQ(fader->GetColourBar(), CAreaViewProgrammer::i_colour_active);
    }
    Move(faders[2], 0.7f);
    // Each blade that was not moved goes out with its largest mark: blade 1 as 0.6, from 0.2 and
    // 0.6, and the rotation as 0.8, from 0.5 and 0.8. The moved blade 3 goes out as 0.7, not with
    // its old mark of 0.4.
    CFrame expected;
    expected.Set0(0.6f);
    expected.Set2(0.7f);
    expected.SetRota(0.8f);
    EXPECT_EQ(Values(), std::vector<std::string>{Value("all", atFrame, CArg(expected))});
    Sent();
    Carry();
    for (CFixtureSub* sub : m_subs) {
        // Both fixtures now hold the same whole frame, so blade 1 of the first one has gone from
        // 0.2 to 0.6 although its fader was not touched.
        EXPECT_EQ(static_cast<CFrame>(ProgrammerTest::Value(sub, atFrame)), expected);
    }
    // A fresh selection without frame values: the faders have no marks,
    // and what they show (nothing: 0) goes with the moved blade.
    Programmer().Clear(atFrame);
    Dashboard().InvalidateProgrammer();
    Carry();
    for (CAreaFaderSoft* fader : faders) {
        EXPECT_TRUE(fader->GetPaintLevels().empty());
        EXPECT_EQ(fader->GetColourBar(), m_panel->GetColourPen());
    }
    Move(faders[3], 0.5f);
    CFrame fresh;
    fresh.Set3(0.5f);
    // Must be set by hand: a fresh CFrame has its rotation at 0.5, but the fader without marks
    // stands at 0. Blade 3 is absent as well, so the 0.7 sent earlier is not remembered.
    fresh.SetRota(0.0f);
    EXPECT_EQ(Values(), std::vector<std::string>{Value("all", atFrame, CArg(fresh))});
    // Wheel 2 belongs to blade 3. Its neighbour is checked too, since all nine faders share the
    // attribute atFrame and must be told apart by position.
    Reply(m_root->GetDashboardProgrammer()->GetItem(2u), TCmdCommand::ccGetWheelReady, true);
    EXPECT_EQ(faders[2]->GetColourPen(), CAreaViewProgrammer::i_colour_wheel);
    EXPECT_EQ(faders[3]->GetColourPen(), m_panel->GetColourPen());
}

TEST_F(AreaViewProgrammerMiscTest, FrameLayoutIsNineEqualCells) {
    SelectTypes(1, 0);
    Dashboard().SetPage(ppFrame);
    Carry();
    Open();
    struct SCase {
        int width;
        int gap;
    };
    for (const SCase c : {SCase{330 + 94, 0}, SCase{331 + 94, 4}}) {
        m_panel->SetRect(RectOf(0, 0, c.width, 400));
        const CRect& page = m_panel->GetPageRect();
        const std::vector<CAreaFaderSoft*> faders = FrameFaders();
        EXPECT_EQ(faders.front()->GetLeft(), page.GetLeft());
        EXPECT_EQ(Right(faders.back()), page.GetRight());
        for (size_t i = 0; i < faders.size(); ++i) {
            EXPECT_EQ(faders[i]->GetTop(), page.GetTop());
            EXPECT_EQ(faders[i]->GetBottom(), page.GetBottom());
            // A width that nine cells cannot share evenly leaves some a pixel wider. The casts
            // keep the difference signed, so a narrower cell gives -1 and not a huge number.
            EXPECT_LE(std::abs(static_cast<int>(faders[i]->GetWidth()) - static_cast<int>(faders[0]->GetWidth())), 1);
            if (i > 0) {
                EXPECT_EQ(faders[i]->GetLeft() - Right(faders[i - 1]), c.gap) << i;
            }
        }
    }
}

// What a control of a page sends: the attributes in order and the type of
// every value; nothing for "Flip", which goes to the programmer itself.
struct SControlSends {
    // One row is matched with one control of the panel's table. The first three fields and the
    // sign are compared with the table itself, the rest with what arrives in the queue.
    TProgrammerPage page;
    CAreaViewProgrammer::TControlKind kind;
    TAttribute attribute;
    std::vector<TAttribute> sent;
    // Empty where nothing is sent, and the type check is then skipped.
    std::optional<TArgumentType> type;
    bool is_signed;
};

// Rows are matched by position, so they must stand in the order of the panel's table, leaving out
// its ppNone entries. A control added to the table needs a row at the same place here.
std::vector<SControlSends> ExpectedControls() {
    using C = CAreaViewProgrammer;
    // Covers the common case of a fader that sends one Float under its own attribute; pass true
    // for those that run from -1.
    const auto fader = [](TProgrammerPage page, TAttribute attribute, bool is_signed = false) {
        return SControlSends{page, C::ckFader, attribute, {attribute}, arFloat, is_signed};
    };
    const auto of = [](TProgrammerPage page, C::TControlKind kind, TAttribute attribute, TArgumentType type) {
        return SControlSends{page, kind, attribute, {attribute}, type, false};
    };
    std::vector<SControlSends> rows = {
        fader(ppBeam, atDimmer),
        of(ppBeam, C::ckButton, atIntensityFx, arShape),
        of(ppBeam, C::ckButton, atIrisFx, arShape),
        of(ppBeam, C::ckToggle, atShutter, arBool),
    };
    for (const TAttribute a : {atIris, atFocus, atZoom, atFrost, atStrobeLinear, atStrobePulse, atStrobeRandom}) {
        rows.push_back(fader(ppBeam, a));
    }
    const std::vector<SControlSends> position = {
        of(ppPosition, C::ckAxis, atPosition, arCoordinate),
        of(ppPosition, C::ckButton, atPosition, arCoordinate),
        // Flip goes to the programmer itself.
        {ppPosition, C::ckButton, atPosition, {}, std::nullopt, false},
        of(ppPosition, C::ckButton, atShape, arShape),
        // "Fanning": the fan dialog, whose closing puts the positions back.
        of(ppPosition, C::ckButton, atPosition, arCoordinate),
        fader(ppPosition, atSpeed),
    };
    rows.insert(rows.end(), position.begin(), position.end());
    for (unsigned i = 0; i < 10; ++i) {
        // The first seven faders, 0 to 6, belong to RGB and the last three, 7 to 9, to CMY.
        rows.push_back(of(ppColourmix, C::ckFader, i < 7 ? atColourRgb : atColourCmy, arColour));
    }
    for (const TAttribute a : {atColour1, atColour2, atColour3}) {
        rows.push_back(of(ppColourfix, C::ckBelt, a, arColour));
    }
    for (const TAttribute a : {atColour1Scroll, atColour1Random, atColour2Scroll, atColour2Random, atColour3Scroll,
                               atColour3Random, atCtc}) {
        rows.push_back(fader(ppColourfix, a));
    }
    // "Pick": the picked colour as RGB, then as CMY.
    rows.push_back({ppColourmix, C::ckButton, atColourRgb, {atColourRgb, atColourCmy}, arColour, false});
    rows.push_back(of(ppColourmix, C::ckButton, atColourMixFx, arShape));
    for (const TAttribute a : {atGobo1, atGobo2, atGobo3}) {
        rows.push_back(of(ppGobo, C::ckBelt, a, arUnsigned));
    }
    rows.push_back(fader(ppGobo, atGoboScroll));
    for (const TAttribute a : {atGobo1Rotation, atGobo2Rotation, atGobo3Rotation}) {
        rows.push_back(fader(ppGobo, a, true));
    }
    rows.push_back(fader(ppGobo, atGoboIndex));
    rows.push_back(fader(ppGobo, atGoboShake));
    const std::vector<SControlSends> misc = {
        of(ppMisc, C::ckBelt, atPrism, arUnsigned),
        fader(ppMisc, atPrismScroll),
        fader(ppMisc, atPrismRotation, true),
        fader(ppMisc, atPrismIndex),
        fader(ppMisc, atBarrel, true),
        of(ppMisc, C::ckButton, atLampOn, arBool),
        of(ppMisc, C::ckButton, atLampOff, arBool),
        of(ppMisc, C::ckButton, atReset, arBool),
        of(ppMisc, C::ckToggle, atDisplay, arBool),
        of(ppMisc, C::ckToggle, atLad, arBool),
        of(ppMisc, C::ckToggle, atStandAlone, arBool),
        fader(ppMisc, atFog),
        fader(ppMisc, atFan),
        of(ppMisc, C::ckBelt, atMacro, arUnsigned),
    };
    rows.insert(rows.end(), misc.begin(), misc.end());
    // Relies on the custom attributes being consecutive enum values.
    for (int a = atCustom1; a <= atCustom8; ++a) {
        rows.push_back(fader(ppCustom, static_cast<TAttribute>(a)));
    }
    // All nine carry the same attribute, because moving any one of them sends a whole frame.
    for (unsigned i = 0; i < 9; ++i) {
        rows.push_back(of(ppFrame, C::ckFader, atFrame, arFrame));
    }
    return rows;
}

// Every control of the eight pages in the panel's table, worked as a user
// would: what it sends names its attribute and carries its type, and the
// signed faders ("ROT1" to "ROT3", "ROTA", "BRRL") send a Float from -1.
TEST_F(AreaViewProgrammerMiscTest, EveryControlOfEveryPageSendsItsAttributeAndType) {
    SelectTypes(1, 1);
    MirrorTypes();
    // The FX dialogs send FX values.
    for (unsigned i = 0; i < 2; ++i) {
        for (const TAttribute fx : {atIntensityFx, atIrisFx, atShape, atColourMixFx}) {
            Program(i, fx, Fx(shSinus));
        }
    }
    Open();
    const std::vector<SControlSends> rows = ExpectedControls();
    size_t r = 0;
    for (const CAreaViewProgrammer::SControl& control : m_panel->GetControls()) {
        const CAreaViewProgrammer::SControlRow& row = *control.row;
        // Skipped before r moves on, so that the table and the expected rows stay in step.
        if (row.page == ppNone) {
            continue;
        }
        // Guards the index below when the table has more controls than rows; the check after the
        // loop catches the opposite.
        ASSERT_LT(r, rows.size());
        const SControlSends& expected = rows[r++];
        // r has already moved on, so the numbers in the messages count from 1. The caption may be
        // null, which a std::string cannot be built from.
        const std::string name = std::to_string(r) + " " + (row.caption != nullptr ? row.caption : "");
        EXPECT_EQ(row.page, expected.page) << name;
        EXPECT_EQ(row.kind, expected.kind) << name;
        EXPECT_EQ(row.attribute, expected.attribute) << name;
        EXPECT_EQ(row.is_signed, expected.is_signed) << name;
        // The table returns to Colourmix for its two buttons after the Colourfix controls, so a
        // page can be opened more than once.
        if (m_panel->GetPage() != row.page) {
            ToPage(row.page);
        }
        switch (row.kind) {
        case CAreaViewProgrammer::ckFader:
            // Signed faders are moved below zero, a value that needs their range from -1.
            Move(static_cast<CAreaFaderSoft*>(control.area), row.is_signed ? -0.5f : 0.5f);
            break;
        case CAreaViewProgrammer::ckToggle:
            static_cast<CAreaButton*>(control.area)->SetOn(true);
            CAreaViewProgrammer::WrapperChange(m_panel, control.area);
            break;
        case CAreaViewProgrammer::ckAxis:
            // Two coordinates, as many as there are fixtures selected.
            m_panel->GetAxis()->SetList({CArg2(CCoordinate(0.5f, 0.25f)), CArg2(CCoordinate(-0.5f, 0))});
            CAreaViewProgrammer::WrapperChange(m_panel, control.area);
            break;
        case CAreaViewProgrammer::ckBelt:
            static_cast<CAreaBelt*>(control.area)->SetIndex(1, true);
            CAreaViewProgrammer::WrapperChange(m_panel, control.area);
            break;
        default:
            CAreaViewProgrammer::WrapperChange(m_panel, control.area);
            // A dialog it opened sends what the operator does in it: the
            // picker's blue fader, an FX dialog's second shape, the fan's pad.
            if (CDialogProgrammerColour* picker = m_panel->GetDialogColour(); picker != nullptr) {
                picker->GetFader(2)->SetLevel(1.0f);
                CDialogProgrammerColour::WrapperChange(picker, picker->GetFader(2));
            } else if (auto* fx = dynamic_cast<CDialogFx*>(m_panel->GetPopup()); fx != nullptr) {
                CDialogFx::WrapperClick(fx, fx->GetGrid(), 0, 1);
            } else if (auto* fan = dynamic_cast<CDialogProgrammerFan*>(m_panel->GetPopup()); fan != nullptr) {
                CDialogProgrammerFan::WrapperChange(fan, fan->GetPad());
            }
            // Closing comes before the queue is read because the fan dialog sends positions as it
            // closes. Left open, it would add them to the next control's values.
            if (m_panel->GetPopup() != nullptr) {
                m_panel->ClosePopup();
            }
            break;
        }
        const std::vector<SMiscSent> sent = Arguments();
        std::vector<TAttribute> attributes;
        for (const SMiscSent& item : sent) {
            // Repeats in a row count once, so several positions give one atPosition, while "Pick"
            // gives atColourRgb and then atColourCmy. An attribute that came back after another
            // would be listed again and fail the comparison.
            if (attributes.empty() || attributes.back() != item.attribute) {
                attributes.push_back(item.attribute);
            }
            if (expected.type) {
                EXPECT_EQ(item.value.GetType(), *expected.type) << name;
            }
            // Values without a sign are compared with the minimum that a plain Float argument has,
            // so a stray range of -1 on any of them is noticed.
            EXPECT_EQ(item.value.GetMin(), expected.is_signed ? -1.0f : CArg(0.5f).GetMin()) << name;
        }
        // For Flip both lists are empty, so a value queued for the dashboard would fail here.
        EXPECT_EQ(attributes, expected.sent) << name;
    }
    EXPECT_EQ(r, rows.size());
}

} // namespace area_view_programmer_test
