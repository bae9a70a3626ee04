// The cuelist generator against the real options, fixture selection and cue
// manager, with fixtures of the tile models patched through the engine.

#include "../tiles/TilesTestSupport.h"

#include "engine/common/Options.h"
#include "engine/cue/BaseCuelistManager.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "gui/screens/cue/DialogCueListGenerator.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/screens/tiles/AreaControlArgument.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaGridSmart.h"
#include "proxy/core/PrxOptions.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tiles_test {
namespace {

// Drives the wizard on top of a running engine and its mirror. A test changes engine options or
// the engine's selection, lets them travel to the mirror, and then works the wizard through its
// handlers, real clicks or keys. Results are read on both ends: the commands recorded on their way
// out, and the engine's state once they have been pumped through. A chase runs from the start page
// over the members to the attributes, while a test sequence already finishes on the members page.
// The helpers act on the wizard opened last, so one has to be opened before they are used.
class DialogCueListGeneratorTest : public TilesTest {
protected:
    void SetUp() override {
        TilesTest::SetUp();
        // Four fixtures of one model, so that the class button has more to add than the fixture
        // selected.
        for (int i = 0; i < 4; ++i) {
            m_led.push_back(Patch("RgbDim"));
        }
        m_bare = Patch("Rgb");
        // Has to stay the last one patched here: DeletedMembersAreDropped removes it and relies on
        // it being at the end of the patch.
        m_heads = Patch("Heads");
        Options()->SetGeneratorOrder(cgoForward);
        Options()->SetGeneratorArgument1(CArg(1.0f));
        Options()->SetGeneratorArgument2(CArg(0.0f));
        CarryOptions();
    }
    // The engine's own options. The wizard sees the mirror's copy, so a change made here needs
    // CarryOptions before the wizard is opened.
    COptions* Options() { return m_engine->GetOptions(); }
    // The options changed behind the mirror's back: it asks for everything.
    void CarryOptions() {
        m_root->GetOptions()->Receive(KitReport(TCmdRecepient::Options, {}, ncAll));
        Carry();
    }
    CDialogCueListGenerator* Wizard() {
        m_wizard = new CDialogCueListGenerator(m_top.get(), m_root.get());
        m_top->AddPopup(m_wizard, false);
        Pump();
        // Empties the record of sent commands, so that later counts hold what the test itself
        // caused and not the traffic of opening.
        Sent();
        return m_wizard;
    }
    // A press through the button itself, unlike Go, which calls the wizard's handler.
    static void Click(CAreaButton* button) {
        button->ClickDown();
        button->ClickUp();
    }
    // Through the wizard's own handlers, as the buttons and grids call them.
    void Go(CArea2* sender) {
        // Called without a press, so a test can also hand over a button the user could not press
        // at that moment. Use Click where the button's own behaviour matters.
        m_wizard->OnChange(sender);
        Pump();
    }
    void SelectEngine(const std::vector<CFixtureSub*>& subs) { Select(subs); }
    std::vector<CFixtureSub*> Engine(const std::vector<CPrxFixture*>& fixtures) {
        std::vector<CFixtureSub*> subs;
        for (CPrxFixture* fixture : fixtures) {
            // Mirror and engine objects are matched by label, so the patched fixtures need labels
            // that differ.
            subs.push_back(Fixtures().GetItem(fixture->GetLabel()));
        }
        return subs;
    }
    // Keeps the order of the member list; comparing it with Labels therefore checks the order as
    // well as the content.
    std::vector<std::string> MemberLabels() const {
        std::vector<std::string> labels;
        for (const CPrxFixtureSub* sub : m_wizard->GetMembers()) {
            labels.push_back(sub->GetLabel());
        }
        return labels;
    }
    std::vector<std::string> Labels(const std::vector<CPrxFixture*>& fixtures) const {
        std::vector<std::string> labels;
        for (const CPrxFixture* fixture : fixtures) {
            labels.push_back(fixture->GetLabel());
        }
        return labels;
    }
    bool Shown(CArea2* area) const { return area->GetVisible(); }
    // Members chosen from the selection, then on to the attribute page.
    void ToAttributes(const std::vector<CPrxFixture*>& fixtures) {
        // "Chase" replaces the members with the selection, so the selection has to be in place
        // before it.
        SelectEngine(Engine(fixtures));
        Go(m_wizard->GetChaseButton());
        Go(m_wizard->GetForwardButton());
        // A failed ASSERT leaves this helper but not the calling test, which would go on with the
        // wizard on the wrong page.
        ASSERT_EQ(m_wizard->GetPage(), CDialogCueListGenerator::gpAttributes);
    }
    bool Offered(TAttribute attribute) const {
        const auto& offered = m_wizard->GetAttributes();
        return std::find(offered.begin(), offered.end(), attribute) != offered.end();
    }

    // These are mirror objects; pass them through Engine before selecting them.
    std::vector<CPrxFixture*> m_led;
    CPrxFixture* m_bare = nullptr;
    CPrxFixture* m_heads = nullptr;
    CDialogCueListGenerator* m_wizard = nullptr;
};

TEST_F(DialogCueListGeneratorTest, StartsOnTheStartPageWhereEscapeCancelsAndEnterIsSwallowed) {
    CDialogCueListGenerator* wizard = Wizard();
    EXPECT_EQ(wizard->GetWidth(), 900u);
    EXPECT_EQ(wizard->GetHeight(), 400u);
    EXPECT_EQ(wizard->GetPage(), CDialogCueListGenerator::gpStart);
    EXPECT_TRUE(Shown(wizard->GetChaseButton()));
    EXPECT_TRUE(Shown(wizard->GetTestButton()));
    EXPECT_FALSE(Shown(wizard->GetFixtureGrid()));
    EXPECT_FALSE(Shown(wizard->GetAttributeGrid()));
    EXPECT_EQ(wizard->GetBackButton()->GetLabel(), "Cancel");
    EXPECT_EQ(wizard->GetForwardButton()->GetLabel(), "Next");
    EXPECT_FALSE(wizard->GetForwardButton()->GetEnabled());
    // The two buttons share the height of 400 around its middle at 200, with a gap of 4 between
    // them: one ends at 198 and the other starts at 202.
    EXPECT_EQ(wizard->GetChaseButton()->GetRect().GetBottom(), 200 - 2);
    EXPECT_EQ(wizard->GetTestButton()->GetTop(), 200 + 2);
    // Both keys report as handled, yet the dialog stays open.
    for (const int key : {CArea2::c_key_return, int{'q'}}) {
        EXPECT_TRUE(KeyDown(key)) << key;
        EXPECT_TRUE(KeyUp(key)) << key;
        EXPECT_EQ(wizard->GetModalResult(), mrOpen) << key;
    }
    // Escape acts on release: the key going down is taken but changes nothing yet.
    EXPECT_TRUE(KeyDown(CArea2::c_key_escape));
    EXPECT_EQ(wizard->GetModalResult(), mrOpen);
    EXPECT_TRUE(KeyUp(CArea2::c_key_escape));
    EXPECT_EQ(wizard->GetModalResult(), mrCancel);
    EXPECT_TRUE(SentOf(TCmdCommand::ccGenerate).empty());
}

TEST_F(DialogCueListGeneratorTest, ChaseTakesTheSelectionAndTheMemberButtonsEditTheList) {
    CDialogCueListGenerator* wizard = Wizard();
    // Nothing selected: the add buttons wait, "Next" waits for members.
    Go(wizard->GetChaseButton());
    EXPECT_TRUE(wizard->GetMembers().empty());
    EXPECT_FALSE(wizard->GetForwardButton()->GetEnabled());
    EXPECT_FALSE(wizard->GetClassButton()->GetEnabled());
    EXPECT_FALSE(wizard->GetAddButton()->GetEnabled());
    EXPECT_FALSE(wizard->GetRemoveButton()->GetEnabled());
    EXPECT_TRUE(Shown(wizard->GetSubGrid()));
    EXPECT_EQ(wizard->GetBackButton()->GetLabel(), "Previous");

    SelectEngine(Engine({m_led[2], m_led[0]}));
    EXPECT_TRUE(wizard->GetAddButton()->GetEnabled());
    // Insert does the work of the add button, and the members take the order of the selection, not
    // that of the patch.
    EXPECT_TRUE(KeyDown(SDLK_INSERT));
    EXPECT_TRUE(KeyUp(SDLK_INSERT));
    EXPECT_EQ(MemberLabels(), Labels({m_led[2], m_led[0]}));
    EXPECT_TRUE(wizard->GetForwardButton()->GetEnabled());
    // Back and "Chase" again: the list becomes the selection anew.
    SelectEngine(Engine({m_bare}));
    Go(wizard->GetBackButton());
    Go(wizard->GetChaseButton());
    // The two earlier members are gone: "Chase" replaces the list and does not add to it.
    EXPECT_EQ(MemberLabels(), Labels({m_bare}));
    // The class button adds every fixture and cell of the first one's class.
    SelectEngine(Engine({m_led[1]}));
    Go(wizard->GetClassButton());
    // The class button appends. m_bare keeps its place in front, and the class follows in patch
    // order although led 1 was the one selected.
    EXPECT_EQ(MemberLabels(), Labels({m_bare, m_led[0], m_led[1], m_led[2], m_led[3]}));

    // Remove takes the marked members; nothing marked removes nothing.
    Go(wizard->GetRemoveButton());
    EXPECT_EQ(wizard->GetMembers().size(), 5u);
    // Starts from no marks at all, so that exactly the two added below are removed.
    wizard->OnDoSelection(wizard->GetMemberGrid(), saClear);
    // The members are bare, led 0, led 1, led 2, led 3. Marking indices 0 and 3 picks bare and led
    // 2, which leaves led 0, 1 and 3.
    std::vector<CPrxFixtureSub*> marks = {wizard->GetMembers()[0], wizard->GetMembers()[3]};
    // The grid's own list stands in for a press: add the two marks.
    for (CPrxFixtureSub* sub : marks) {
        // GetMarks hands out a const list; the cast lets the test fill it without going through a
        // mouse press.
        const_cast<CSelection<CPrxFixtureSub>&>(wizard->GetMarks()).Add(sub, false);
    }
    EXPECT_TRUE(KeyDown(SDLK_DELETE));
    EXPECT_TRUE(KeyUp(SDLK_DELETE));
    EXPECT_EQ(MemberLabels(), Labels({m_led[0], m_led[1], m_led[3]}));
    // Removed members must leave the marks too, or the marks would point at entries no longer in
    // the list.
    EXPECT_EQ(wizard->GetMarks().GetCount(), 0u);
    // A long click needs no marks: it empties the whole list, and "Next" is locked again.
    wizard->OnLongClick(wizard->GetRemoveButton());
    EXPECT_TRUE(wizard->GetMembers().empty());
    EXPECT_FALSE(wizard->GetForwardButton()->GetEnabled());
}

TEST_F(DialogCueListGeneratorTest, MemberGridMarksFollowThePressesOfTheGrid) {
    CDialogCueListGenerator* wizard = Wizard();
    SelectEngine(Engine({m_led[0], m_led[1], m_led[2]}));
    Go(wizard->GetChaseButton());
    Repaint();
    CAreaGridSmart<CPrxFixtureSub>* grid = wizard->GetMemberGrid();
    const CRect rect = grid->GetRectAbsolute();
    // One and a half rows below the caption is the middle of the second row. Multiplying before
    // dividing matters: in integers 3 / 2 alone would be 1 and hit the border between two rows.
    const CPoint second(rect.GetLeft() + 20,
                        rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + grid->GetRowHeight() * 3 / 2);
    PressAt(second);
    ReleaseAt(second);
    ASSERT_EQ(wizard->GetMarks().GetCount(), 1u);
    EXPECT_EQ(wizard->GetMarks().GetItem(0), wizard->GetMembers()[1]);
    Go(wizard->GetRemoveButton());
    EXPECT_EQ(MemberLabels(), Labels({m_led[0], m_led[2]}));
}

TEST_F(DialogCueListGeneratorTest, TheAttributePageOffersWhatEveryMemberSupports) {
    CDialogCueListGenerator* wizard = Wizard();
    // A cell with Colour RGB alone offers Dimmer only through the virtual
    // dimmer of its fixture.
    CPrxFixture* bare = Patch("Rgb");
    // led 0 supports both attributes. The second member decides: without a dimmer of its own it
    // takes Dimmer off the list.
    ToAttributes({m_led[0], bare});
    EXPECT_FALSE(Offered(atDimmer));
    EXPECT_TRUE(Offered(atColourRgb));
    // Twice back, from the attributes over the members to the start page, where ToAttributes
    // begins.
    Go(wizard->GetBackButton());
    Go(wizard->GetBackButton());
    // The second argument patches the same model with a virtual dimmer, and that alone brings
    // Dimmer back.
    CPrxFixture* dimmed = Patch("Rgb", true);
    ToAttributes({m_led[0], dimmed});
    EXPECT_TRUE(Offered(atDimmer));
    for (const TAttribute excluded : {atPosition, atShape, atIntensityFx, atIrisFx, atColourMixFx}) {
        EXPECT_FALSE(Offered(excluded)) << excluded;
    }
    EXPECT_EQ(wizard->GetAttributeGrid()->GetRows(), wizard->GetAttributes().size());
    std::string text;
    CColour8 colour;
    bool selected = false;
    std::vector<COrvelImage> icons;
    // The wizard fills in the cell through the references. Row 0 stands for the first offered
    // attribute, with its name as text and one icon.
    wizard->OnGetCell(wizard->GetAttributeGrid(), 0, 0, text, colour, selected, icons);
    EXPECT_EQ(text, AttributeToString(wizard->GetAttributes()[0]));
    EXPECT_EQ(icons.size(), 1u);
}

TEST_F(DialogCueListGeneratorTest, AChosenAttributeNoLongerOfferedIsReset) {
    Options()->SetGeneratorAttribute(atColourRgb);
    CarryOptions();
    CDialogCueListGenerator* wizard = Wizard();
    ToAttributes({m_led[0], m_led[1]});
    // Both members support the attribute chosen beforehand, so entering the page must not touch
    // the option.
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetGeneratorAttribute).empty());
    EXPECT_TRUE(wizard->GetForwardButton()->GetEnabled());
    EXPECT_EQ(wizard->GetForwardButton()->GetLabel(), "Finish");
    // No attribute common to a Dimmer and an RGB cell without its dimmer.
    Go(wizard->GetBackButton());
    CPrxFixture* dimmer = Patch("Dim");
    SelectEngine(Engine({dimmer, m_bare}));
    Go(wizard->GetChaseButton());
    // OnChange without Pump: the reset must already be recorded and the button locked before the
    // engine has answered.
    wizard->OnChange(wizard->GetForwardButton());
    EXPECT_FALSE(wizard->GetForwardButton()->GetEnabled());
    const std::vector<SScreenSent> reset = SentOf(TCmdCommand::ccSetGeneratorAttribute);
    ASSERT_EQ(reset.size(), 1u);
    // The reset goes out as an unsigned number; once the engine has taken it, its attribute reads
    // atParked.
    EXPECT_EQ(reset[0].argument1, CArg(60u).SaveToString());
    Pump(3);
    EXPECT_TRUE(wizard->GetAttributes().empty());
    EXPECT_EQ(Options()->GetGeneratorAttribute(), atParked);
    EXPECT_FALSE(wizard->GetForwardButton()->GetEnabled());
}

TEST_F(DialogCueListGeneratorTest, GridClicksSetTheAttributeAndTheOrder) {
    CDialogCueListGenerator* wizard = Wizard();
    ToAttributes({m_led[0], m_led[1]});
    const auto& offered = wizard->GetAttributes();
    // The position in the offered list is also the grid row. If the attribute is missing, find
    // returns end and the index equals the size, which the ASSERT below catches.
    const unsigned rgb =
        static_cast<unsigned>(std::find(offered.begin(), offered.end(), atColourRgb) - offered.begin());
    ASSERT_LT(rgb, offered.size());
    // Were the attribute already chosen, the click would be no change and the count below would
    // say little.
    ASSERT_NE(Options()->GetGeneratorAttribute(), atColourRgb);
    wizard->OnSelect(wizard->GetAttributeGrid(), 0, rgb);
    wizard->OnSelect(wizard->GetOrderGrid(), 0, 2);
    // Taken once and kept, because reading the record empties it and two commands have to be
    // counted.
    const std::vector<SScreenSent> sent = Sent();
    // The arguments are recorded as text, so the expected value is saved to text before it is
    // compared.
    auto count = [&](TCmdCommand command, const CArg& value) {
        return std::count_if(sent.begin(), sent.end(), [&](const SScreenSent& item) {
            return item.command == static_cast<int>(command) && item.argument1 == value.SaveToString();
        });
    };
    EXPECT_EQ(count(TCmdCommand::ccSetGeneratorAttribute, CArg(static_cast<unsigned>(atColourRgb))), 1);
    EXPECT_EQ(count(TCmdCommand::ccSetGeneratorOrder, CArg(2u)), 1);
    Pump(3);
    // The row number itself is sent as the order: row 2 arrives as cgoZigzag.
    EXPECT_EQ(Options()->GetGeneratorOrder(), cgoZigzag);
    std::string text;
    CColour8 colour;
    bool selected = false;
    std::vector<COrvelImage> icons;
    wizard->OnGetCell(wizard->GetOrderGrid(), 0, 2, text, colour, selected, icons);
    EXPECT_EQ(text, "Zigzag");
    // The chosen row is reported through the flag; its colour stays the brush of the wizard.
    EXPECT_TRUE(selected);
    EXPECT_EQ(colour, wizard->GetColourBrush());
    // Rows beyond both lists are no error: the order ends as cgoUnknown and the attribute as
    // atParked, and with these the wizard cannot be finished.
    wizard->OnSelect(wizard->GetOrderGrid(), 0, 9);
    wizard->OnSelect(wizard->GetAttributeGrid(), 0, 999);
    Pump(3);
    EXPECT_EQ(Options()->GetGeneratorOrder(), cgoUnknown);
    EXPECT_EQ(Options()->GetGeneratorAttribute(), atParked);
    EXPECT_FALSE(wizard->GetForwardButton()->GetEnabled());
}

// One value put into both options, whether a press on its control is sent back, and the type the
// control must show.
struct SValueCase {
    CArg high;
    bool written;
    TArgumentType shown;
};

TEST_F(DialogCueListGeneratorTest, FloatAndBoolValuesAreWrittenBackUnsignedOnesOnlyShown) {
    const SValueCase cases[] = {
        {CArg(0.25f), true, arFloat},
        {CArg(false), true, arBool},
        {CArg(3u), false, arUnsigned},
    };
    for (const SValueCase& c : cases) {
        // Both options get the value, so that the low control can be tried in the same pass as the
        // high one.
        Options()->SetGeneratorArgument1(c.high);
        Options()->SetGeneratorArgument2(c.high);
        CarryOptions();
        CDialogCueListGenerator* wizard = Wizard();
        ToAttributes({m_led[0]});
        CAreaControlArgument* high = wizard->GetHighControl();
        ASSERT_EQ(high->GetValue().GetType(), c.shown);
        EXPECT_EQ(high->GetLabel(), "High value");
        EXPECT_EQ(wizard->GetLowControl()->GetLabel(), "Low value");
        // What was sent on the way to the attribute page must not count as written by the press.
        Sent();
        if (c.shown == arFloat) {
            const CRect fader = high->GetFader()->GetRectAbsolute();
            // Two pixels inside the right end of the fader, far from the 0.25 it starts with, so
            // the press is bound to change the value.
            const CPoint right(fader.GetLeft() + static_cast<int>(fader.GetWidth()) - 2,
                               fader.GetTop() + static_cast<int>(fader.GetHeight()) / 2);
            PressAt(right);
            ReleaseAt(right);
        } else {
            Click(high->GetChangeButton());
        }
        // The unsigned value takes the press but sends nothing, so the engine keeps its 3.
        EXPECT_EQ(SentOf(TCmdCommand::ccSetGeneratorArgument1).size(), c.written ? 1u : 0u) << c.high.GetLabel();
        // A float is changed on its fader, and that was done for the high value alone; the low
        // control's button is tried for the other two types.
        if (c.shown != arFloat) {
            Click(wizard->GetLowControl()->GetChangeButton());
            EXPECT_EQ(SentOf(TCmdCommand::ccSetGeneratorArgument2).size(), c.written ? 1u : 0u) << c.high.GetLabel();
        }
        Pump(3);
        // A written value must differ from the start: false becomes true, and 0.25 moves towards
        // the right end. An unwritten one must be the same as before.
        EXPECT_EQ(Options()->GetGeneratorArgument1() != c.high, c.written) << c.high.GetLabel();
        // After the round trip the control shows what the engine holds, not merely what was
        // pressed.
        EXPECT_EQ(high->GetValue(), Options()->GetGeneratorArgument1()) << c.high.GetLabel();
        // The next pass opens a wizard of its own, so this one has to go first.
        m_top->ClosePopup();
        Pump();
    }
}

TEST_F(DialogCueListGeneratorTest, AColourValueOpensThePickerWhoseOkWritesTheColour) {
    Options()->SetGeneratorArgument1(CArg(CColour8(255, 0, 0, 255)));
    Options()->SetGeneratorArgument2(CArg(CColour8(255, 255, 255, 255)));
    CarryOptions();
    CDialogCueListGenerator* wizard = Wizard();
    ToAttributes({m_led[0]});
    ASSERT_NE(wizard->GetLowControl()->GetColourSample(), nullptr);
    // Cancel has to come first. It leaves the low value white, which the second pass expects to
    // find in the picker again; after "Ok" it would be blue.
    for (const TModalResult result : {mrCancel, mrOk}) {
        Click(wizard->GetLowControl()->GetChangeButton());
        CDialogProgrammerColour* picker = wizard->GetColourPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(wizard->GetPopup(), picker);
        // Asked for 390; the toolkit keeps a popup 20 pixels inside its owner.
        EXPECT_EQ(picker->GetHeight(), 380u);
        EXPECT_EQ(picker->Get().ToColour8(), CColour8(255, 255, 255, 255));
        CColour16 blue;
        blue.SetBlue(1.0f);
        picker->Set(blue);
        // As a swatch would have enabled "Ok".
        CDialogProgrammerColour::WrapperChange(picker,
                                               result == mrOk ? picker->GetOkButton() : picker->GetCancelButton());
        Pump(3);
        // The wizard must forget the picker after either result, or the next press would meet a
        // stale pointer.
        EXPECT_EQ(wizard->GetColourPicker(), nullptr);
        const std::vector<SScreenSent> sent = SentOf(TCmdCommand::ccSetGeneratorArgument2);
        EXPECT_EQ(sent.size(), result == mrOk ? 1u : 0u);
    }
    // The picker was opened from the low control, so the second argument turns blue while the high
    // value stays red.
    EXPECT_EQ(Options()->GetGeneratorArgument2().GetColour(0).ToColour8(), CColour8(0, 0, 255, 255));
    EXPECT_EQ(Options()->GetGeneratorArgument1().GetColour(0).ToColour8(), CColour8(255, 0, 0, 255));
}

TEST_F(DialogCueListGeneratorTest, FinishOnTheAttributePageGeneratesTheChaseOfTheMembers) {
    Options()->SetGeneratorAttribute(atDimmer);
    Options()->SetGeneratorArgument1(CArg(1.0f));
    Options()->SetGeneratorArgument2(CArg(0.0f));
    CarryOptions();
    CDialogCueListGenerator* wizard = Wizard();
    // An order unlike that of the patch, so that the target check at the end can tell the two
    // apart.
    ToAttributes({m_led[1], m_led[0], m_led[2]});

    // The selection changes behind the wizard's back: the members still count.
    SelectEngine(Engine({m_bare}));
    ASSERT_TRUE(wizard->GetForwardButton()->GetEnabled());
    // The count before is also the index at which the new cuelist will appear.
    const unsigned before = m_engine->GetCueManager()->GetCount();
    Click(wizard->GetForwardButton());
    EXPECT_EQ(wizard->GetModalResult(), mrOk);
    const std::vector<SScreenSent> sent = Sent();
    const auto generate = std::find_if(sent.begin(), sent.end(), [](const SScreenSent& item) {
        return item.command == static_cast<int>(TCmdCommand::ccGenerate);
    });
    ASSERT_NE(generate, sent.end());
    // 0 asks for the chase; the test sequence sends 1 with the same command.
    EXPECT_EQ(generate->argument1, CArg(0u).SaveToString());
    Pump(3);
    ASSERT_EQ(m_engine->GetCueManager()->GetCount(), before + 1);
    const CCuelist* chase = m_engine->GetCueManager()->GetItem(before);
    // Three members give three cues and three targets, and the first target is the first member,
    // led 1.
    EXPECT_EQ(chase->GetCountCue(), 3u);
    ASSERT_EQ(chase->GetCountTarget(), 3u);
    EXPECT_EQ(chase->GetItemTarget(0u)->GetLabel(), m_led[1]->GetLabel());
}

TEST_F(DialogCueListGeneratorTest, TestSequenceKeepsTheMembersAndNeedsAWholeFixture) {
    CDialogCueListGenerator* wizard = Wizard();
    SelectEngine(Engine({m_led[0]}));
    Go(wizard->GetChaseButton());
    // The start page keeps the members, which the test sequence then takes over.
    Go(wizard->GetBackButton());
    // Only cells of a fixture: nothing for a test sequence to exercise.
    CFixture* heads = Fixtures().GetItem(m_heads->GetLabel());
    SelectEngine({heads->GetItem(0u), heads->GetItem(1u)});
    Go(wizard->GetTestButton());
    // A selection of nothing but cells is cleared on entering the test sequence. The members stay,
    // unlike with "Chase", which would have replaced them.
    EXPECT_EQ(SentOf(TCmdCommand::ccClearSubs).size(), 1u);
    EXPECT_EQ(MemberLabels(), Labels({m_led[0]}));
    EXPECT_FALSE(Shown(wizard->GetSubGrid()));
    // This way has no attribute page, so the members page already offers "Finish"; led 0 as a
    // whole fixture is enough to enable it.
    EXPECT_EQ(wizard->GetForwardButton()->GetLabel(), "Finish");
    EXPECT_TRUE(wizard->GetForwardButton()->GetEnabled());
    wizard->OnLongClick(wizard->GetRemoveButton());
    SelectEngine({heads->GetItem(0u)});
    Go(wizard->GetAddButton());
    // The cell is accepted as a member but does not count as a whole fixture, so "Finish" stays
    // locked until the heads are added as such.
    ASSERT_EQ(wizard->GetMembers().size(), 1u);
    EXPECT_FALSE(wizard->GetForwardButton()->GetEnabled());
    SelectEngine(Engine({m_heads}));
    Go(wizard->GetAddButton());
    ASSERT_TRUE(wizard->GetForwardButton()->GetEnabled());
    Sent();
    Click(wizard->GetForwardButton());
    EXPECT_EQ(wizard->GetModalResult(), mrOk);
    const std::vector<SScreenSent> generate = SentOf(TCmdCommand::ccGenerate);
    ASSERT_EQ(generate.size(), 1u);
    EXPECT_EQ(generate[0].argument1, CArg(1u).SaveToString());
}

// Each letter of the path is one button: c for "Chase", t for the test sequence, and anything else
// for "Next". After is the page a single "Previous" must lead to.
struct SBackCase {
    const char* path;
    CDialogCueListGenerator::TGeneratorPage after;
};

TEST_F(DialogCueListGeneratorTest, BackFollowsThePageTransitions) {
    const SBackCase cases[] = {
        {"c", CDialogCueListGenerator::gpStart},
        {"t", CDialogCueListGenerator::gpStart},
        {"cn", CDialogCueListGenerator::gpMembers},
    };
    for (const SBackCase& c : cases) {
        CDialogCueListGenerator* wizard = Wizard();
        SelectEngine(Engine({m_led[0]}));
        for (const char* step = c.path; *step != '\0'; ++step) {
            // "cn" stands on the attribute page and goes back to the members; "c" and "t" stand on
            // the members page and go back to the start.
            Go(*step == 'c'   ? wizard->GetChaseButton()
               : *step == 't' ? wizard->GetTestButton()
                              : wizard->GetForwardButton());
        }
        Go(wizard->GetBackButton());
        EXPECT_EQ(wizard->GetPage(), c.after) << c.path;
        EXPECT_EQ(wizard->GetModalResult(), mrOpen) << c.path;
        // The grid of cells belongs to the members page of a chase, so it shows up again in the
        // "cn" case alone.
        EXPECT_EQ(Shown(wizard->GetSubGrid()), c.after == CDialogCueListGenerator::gpMembers) << c.path;
        m_top->ClosePopup();
        Pump();
    }
}

TEST_F(DialogCueListGeneratorTest, UpAndDownStepTheSelectionWhileTheFixtureGridHasTheFocus) {
    CDialogCueListGenerator* wizard = Wizard();
    SelectEngine(Engine({m_led[1]}));
    Go(wizard->GetChaseButton());
    // Not focused: swallowed, nothing sent.
    EXPECT_TRUE(KeyDown(SDLK_DOWN));
    KeyUp(SDLK_DOWN);
    EXPECT_TRUE(SentOf(TCmdCommand::ccNextFixture).empty());
    Repaint();
    const CRect rect = wizard->GetFixtureGrid()->GetRectAbsolute();
    // Half a row below the caption: the middle of the first row. The press is there to give the
    // grid the focus.
    const CPoint row(rect.GetLeft() + 20, rect.GetTop() +
                                              static_cast<int>(wizard->GetFixtureGrid()->GetCaptionHeight()) +
                                              wizard->GetFixtureGrid()->GetRowHeight() / 2);
    PressAt(row);
    ReleaseAt(row);
    Pump();
    // The press may send commands of its own; they are dropped before the keys are counted.
    Sent();
    // The key checks below mean nothing without the focus, so the test stops here if the press
    // missed.
    ASSERT_TRUE(wizard->GetFixtureGrid()->HasFocus());
    // With the focus, Down asks for the next fixture and Up for the previous one, one command for
    // each press.
    EXPECT_TRUE(KeyDown(SDLK_DOWN));
    KeyUp(SDLK_DOWN);
    EXPECT_EQ(SentOf(TCmdCommand::ccNextFixture).size(), 1u);
    EXPECT_TRUE(KeyDown(SDLK_UP));
    KeyUp(SDLK_UP);
    EXPECT_EQ(SentOf(TCmdCommand::ccPreviousFixture).size(), 1u);
}

TEST_F(DialogCueListGeneratorTest, DeletedMembersAreDropped) {
    CDialogCueListGenerator* wizard = Wizard();
    // The mirrors go from the end of the patch: the last fixture is released.
    SelectEngine(Engine({m_led[0], m_heads}));
    Go(wizard->GetChaseButton());
    ASSERT_EQ(wizard->GetMembers().size(), 2u);
    // The member about to vanish is marked as well, so that the marks are checked along with the
    // list.
    const_cast<CSelection<CPrxFixtureSub>&>(wizard->GetMarks()).Add(wizard->GetMembers()[1], false);
    // Removed in the engine first; Notify and Carry then bring the loss to the mirror, where the
    // wizard learns of it.
    Fixtures().Remove(Fixtures().GetItem(m_heads->GetLabel()));
    Fixtures().Notify(ncAll);
    Carry();
    EXPECT_EQ(MemberLabels(), Labels({m_led[0]}));
    EXPECT_EQ(wizard->GetMarks().GetCount(), 0u);
    EXPECT_EQ(wizard->GetMemberGrid()->GetRows(), 1u);
    // Draws once more, as a grid still holding the released fixture would reach for it here.
    Repaint();
}

} // namespace
} // namespace tiles_test
