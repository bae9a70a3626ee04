/*
 * Runs the programmer panel together with the dashboard mirror, the selection and the programmer
 * behind it, checking both the messages the panel sends and the state it takes back. A test
 * usually selects fixtures, programs some values, opens the panel, acts on a control and compares
 * what went out. Carry then delivers the pending traffic, and only after it do the mirror, the
 * panel and the programmer show the result. Reading the collected messages with Sent, SentTexts or
 * Values empties that collection but does not stop their delivery, so a bare Sent() just drops
 * earlier messages before the next check. Many controls are driven by setting their state and
 * calling the static WrapperChange, which stands for the user's action.
 */
#include "AreaViewProgrammerTestSupport.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/ToolkitPages.h"

namespace area_view_programmer_test {

// The page is the dashboard's to decide: the press and the release each send one message, and the
// panel changes page only when Carry brings the answer back. A check before Carry must therefore
// still find Beam, and one after it must find Gobo.
TEST_F(AreaViewProgrammerTest, PageButtonsAskTheDashboardAndThePanelFollowsItsAnswer) {
    Select(2);
    Open();
    // A panel opened without a page set on the dashboard starts on Beam. Several tests below act
    // on Beam controls straight after Open and depend on this.
    ASSERT_EQ(m_panel->GetPage(), ppBeam);
    EXPECT_TRUE(m_panel->GetFader(atDimmer)->GetVisible());
    EXPECT_TRUE(m_panel->GetPageButton(ppBeam)->GetOn());
    CAreaButtonSoft* gobo = m_panel->GetPageButton(ppGobo);
    Press(gobo);
    EXPECT_EQ(SentTexts(), std::vector<std::string>{Down(TCmdRecepient::DashboardProgrammer, dpbPageGobo, true)});
    // Nothing changes before the dashboard answers.
    EXPECT_TRUE(m_panel->GetFader(atDimmer)->GetVisible());
    Release(gobo);
    EXPECT_EQ(SentTexts(), std::vector<std::string>{Down(TCmdRecepient::DashboardProgrammer, dpbPageGobo, false)});
    Carry();
    EXPECT_EQ(m_panel->GetPage(), ppGobo);
    EXPECT_FALSE(m_panel->GetFader(atDimmer)->GetVisible());
    EXPECT_TRUE(m_panel->GetControl(ppGobo, atGobo1)->GetVisible());
    EXPECT_TRUE(gobo->GetOn());
    EXPECT_FALSE(m_panel->GetPageButton(ppBeam)->GetOn());
    // A page change through the dashboard alone shows and lays out the page.
    ToPage(ppPosition);
    EXPECT_FALSE(m_panel->GetControl(ppGobo, atGobo1)->GetVisible());
    EXPECT_TRUE(m_panel->GetAxis()->GetVisible());
    // Being visible is not enough: the pad was hidden until now, so its width and left edge show
    // that the page change also laid it out inside the page rectangle.
    EXPECT_GT(m_panel->GetAxis()->GetWidth(), 100u);
    EXPECT_EQ(m_panel->GetAxis()->GetLeft(), m_panel->GetPageRect().GetLeft());
    // Click is a press followed by a release, so the expected list holds a down message and an up
    // message, in that order.
    Click(m_panel->GetClearButton());
    EXPECT_EQ(SentTexts(), (std::vector<std::string>{Down(TCmdRecepient::DashboardProgrammer, dpbClear, true),
                                                     Down(TCmdRecepient::DashboardProgrammer, dpbClear, false)}));
}

// Table of page, action and expected messages. A selection-wide control sends one value addressed
// to "all", while the position pad sends one value for each coordinate, addressed by number.
TEST_F(AreaViewProgrammerTest, EveryBeamAndPositionControlSendsItsAttribute) {
    Select(2);
    Open();
    // The action is a lambda, so it looks up its control only when the loop runs it, after the
    // right page has been reached.
    struct SCase {
        TProgrammerPage page;
        std::function<void()> act;
        std::vector<std::string> sent;
    };
    const std::vector<SCase> cases = {
        {ppBeam, [&] { Move(m_panel->GetFader(atDimmer), 0.5f); }, {Value("all", atDimmer, CArg(0.5f))}},
        {ppBeam, [&] { Move(m_panel->GetFader(atIris), 0.25f); }, {Value("all", atIris, CArg(0.25f))}},
        {ppBeam, [&] { Move(m_panel->GetFader(atFocus), 0.75f); }, {Value("all", atFocus, CArg(0.75f))}},
        {ppBeam, [&] { Move(m_panel->GetFader(atZoom), 1.0f); }, {Value("all", atZoom, CArg(1.0f))}},
        {ppBeam, [&] { Move(m_panel->GetFader(atFrost), 0.125f); }, {Value("all", atFrost, CArg(0.125f))}},
        {ppBeam, [&] { Move(m_panel->GetFader(atStrobeLinear), 0.5f); }, {Value("all", atStrobeLinear, CArg(0.5f))}},
        {ppBeam, [&] { Move(m_panel->GetFader(atStrobePulse), 0.5f); }, {Value("all", atStrobePulse, CArg(0.5f))}},
        {ppBeam, [&] { Move(m_panel->GetFader(atStrobeRandom), 0.5f); }, {Value("all", atStrobeRandom, CArg(0.5f))}},
        // The shutter acts on release, with its new on state.
        {ppBeam,
         [&] {
             // Calling the wrapper directly skips the button's own handling of a press, so the new
             // on state has to be set first; it becomes the argument true in the message.
             m_panel->GetShutterButton()->SetOn(true);
             CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetShutterButton());
         },
         {Value("all", atShutter, CArg(true))}},
        {ppPosition, [&] { Move(m_panel->GetFader(atSpeed), 0.5f); }, {Value("all", atSpeed, CArg(0.5f))}},
        {ppPosition,
         [&] { CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetHomeButton()); },
         {Value("all", atPosition, CArg(CCoordinate(0, 0)))}},
        {ppPosition,
         [&] {
             // The middle entry is empty and produces no message, and the numbering counts only
             // the filled ones: the third entry, (-0.5, 0), goes out as "1" and not as "2".
             m_panel->GetAxis()->SetList({CArg2(CCoordinate(0.5f, 0.25f)), CArg2(), CArg2(CCoordinate(-0.5f, 0))});
             CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetAxis());
         },
         {Value("0", atPosition, CArg(CCoordinate(0.5f, 0.25f))), Value("1", atPosition, CArg(CCoordinate(-0.5f, 0)))}},
    };
    for (const SCase& c : cases) {
        // Cases are grouped by page, so the page is switched once, between the last Beam case and
        // the first Position case.
        if (m_panel->GetPage() != c.page) {
            ToPage(c.page);
        }
        c.act();
        // The first expected message labels a failing case. Every case must therefore list at
        // least one message, since front() on an empty vector is undefined.
        EXPECT_EQ(Values(), c.sent) << c.sent.front();
    }
    // Flip goes to the programmer, not to the dashboard.
    Program(0, atPosition, CArg(CCoordinate(0.5f, 0.5f)));
    // The programmed position has to be delivered before Flip is pressed, because the last check
    // compares the outcome with that starting value.
    Carry();
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetFlipButton());
    bool flipped = false;
    // Only the recipient matters here: one message addressed to the programmer is enough, whatever
    // its text.
    for (const SScreenSent& item : Sent()) {
        flipped |= item.recipient == static_cast<int>(TCmdRecepient::Programmer);
    }
    EXPECT_TRUE(flipped);
    Carry();
    // The exact flipped coordinate is left open; the check is that the programmer no longer holds
    // the (0.5, 0.5) set above.
    EXPECT_FALSE(static_cast<CCoordinate>(ProgrammerTest::Value(m_subs[0], atPosition)) == CCoordinate(0.5f, 0.5f));
}

// Three flags of a wheel drive three separate properties of its fader: enabled switches the fader
// itself, active colours the bar, and ready colours the pen. None of them may leak into another.
TEST_F(AreaViewProgrammerTest, WheelStateColoursAndEnablesTheControls) {
    Select(1);
    Open();
    CPrxDashboardProgWheel* dimmer = Wheel(atDimmer);
    ASSERT_NE(dimmer, nullptr);
    CAreaFaderSoft* fader = m_panel->GetFader(atDimmer);
    const CColour8 pen = m_panel->GetColourPen();
    struct SCase {
        bool enabled, active, ready;
    };
    // The first three rows switch active and ready one at a time on an enabled wheel. The last
    // row, disabled but active and ready, shows that a disabled fader still takes both colours.
    for (const SCase& c :
         {SCase{true, false, false}, SCase{true, true, false}, SCase{true, false, true}, SCase{false, true, true}}) {
        // Reply feeds the answer straight into the mirrored wheel, so the fader can be checked at
        // once without a Carry.
        Reply(dimmer, TCmdCommand::ccGetEnabled, c.enabled);
        Reply(dimmer, TCmdCommand::GetActive, c.active);
        Reply(dimmer, TCmdCommand::ccGetWheelReady, c.ready);
        EXPECT_EQ(fader->GetEnabled(), c.enabled);
        EXPECT_EQ(fader->GetColourBar(), c.active ? CAreaViewProgrammer::i_colour_active : pen);
        EXPECT_EQ(fader->GetColourPen(), c.ready ? CAreaViewProgrammer::i_colour_wheel : pen);
    }
    // The intensity FX button's pen follows its wheel's active flag.
    Program(0, atIntensityFx, Fx(shSinus));
    Carry();
    EXPECT_EQ(m_panel->GetIntensityFxButton()->GetColourPen(), CAreaViewProgrammer::i_colour_active);
    // A frame button whose programmer button is active has a red pen.
    EXPECT_EQ(m_panel->GetClearButton()->GetColourPen(), CAreaViewProgrammer::i_colour_active);
    // The speed fader never takes the ready colour.
    ToPage(ppPosition);
    // The index counts the wheels of the page now shown: item 2 is the speed wheel on Position,
    // while on Colour Mix the same index belongs to the third mix fader. The page change has to
    // come first.
    CPrxDashboardProgWheel* speed = m_root->GetDashboardProgrammer()->GetItem(2u);
    ASSERT_NE(speed, nullptr);
    Reply(speed, TCmdCommand::ccGetWheelReady, true);
    // Confirms that the flag did arrive. Otherwise an unchanged pen would only mean that nothing
    // had been received.
    ASSERT_TRUE(speed->GetWheelReady());
    EXPECT_EQ(m_panel->GetFader(atSpeed)->GetColourPen(), pen);
}

// No Select call is made, so the panel opens on an empty selection. The FX buttons then fall back
// to the caption "FX" with an icon of zero width, and Home has nothing to act on.
TEST_F(AreaViewProgrammerTest, AnEmptySelectionShowsNothingToGoHomeFrom) {
    Open();
    EXPECT_TRUE(m_panel->GetIntensityFxButton()->GetIcon().GetWidth() == 0);
    EXPECT_EQ(m_panel->GetIntensityFxButton()->GetLabel(), "FX");
    // No marks at all is a different state from a mark at zero, which would give a list holding
    // 0.0.
    EXPECT_TRUE(m_panel->GetFader(atDimmer)->GetPaintLevels().empty());
    EXPECT_FALSE(m_panel->GetShutterButton()->GetOn());
    ToPage(ppPosition);
    EXPECT_FALSE(m_panel->GetHomeButton()->GetEnabled());
    EXPECT_TRUE(m_panel->GetPositionFxButton()->GetIcon().GetWidth() == 0);
    EXPECT_TRUE(m_panel->GetAxis()->GetList().empty());
}

// "In order" means order of first appearance, not sorted: the values 1.0, 0.3, 0.3, 1.0 give the
// marks 1.0 and 0.3. The rule is tried first on a fader of its own and then through the panel.
TEST_F(AreaViewProgrammerTest, FaderMarksAreTheDistinctLevelsInOrder) {
    CAreaFaderSoft fader(nullptr, static_cast<TPossetAttribute>(0), false, 0);
    struct SCase {
        std::vector<CArg> values;
        std::vector<float> levels;
    };
    // Positive and negative zero compare equal and so share one mark. No values give no marks,
    // which also shows that a call clears the marks left by the case before it.
    for (const SCase& c :
         {SCase{{CArg(0.2f), CArg(0.5f), CArg(0.2f)}, {0.2f, 0.5f}}, SCase{{CArg(0.0f), CArg(-0.0f)}, {0.0f}},
          SCase{{}, {}}, SCase{{CArg(1.0f), CArg(0.3f), CArg(0.3f), CArg(1.0f)}, {1.0f, 0.3f}}}) {
        SetFaderLevel(&fader, c.values);
        EXPECT_EQ(fader.GetPaintLevels(), c.levels);
    }
    // The panel shows the programmer's levels through the wheel.
    Select(3);
    Program(0, atDimmer, CArg(0.2f));
    Program(1, atDimmer, CArg(0.5f));
    Program(2, atDimmer, CArg(0.2f));
    Open();
    // Three fixtures at 0.2, 0.5 and 0.2 collapse into two marks, the repeated level keeping its
    // first place.
    EXPECT_EQ(m_panel->GetFader(atDimmer)->GetPaintLevels(), (std::vector<float>{0.2f, 0.5f}));
}

// Two paths set the icon and they pick different fixtures when shapes are mixed. A full refresh
// ends on the last fixture's shape, here the ramp, and a notice from the wheel takes the first
// fixture's, here the sinus. The order of the calls below therefore decides which icon is
// expected.
TEST_F(AreaViewProgrammerTest, TheFxIconIsTheLastShapeOnARefreshAndTheFirstOnAWheelNotice) {
    Select(2);
    Program(0, atIntensityFx, Fx(shSinus));
    Program(1, atIntensityFx, Fx(shRamp));
    Open();
    // The expected glyphs are fetched at size 32, which has to agree with the size the button
    // uses, because whole images are compared.
    const COrvelImage sinus = CToolkitPages::i_glyph_man.Get("shape", CFx::ShapeToString(shSinus), 32);
    const COrvelImage ramp = CToolkitPages::i_glyph_man.Get("shape", CFx::ShapeToString(shRamp), 32);
    ASSERT_GT(sinus.GetWidth(), 0u);
    // If the two glyphs were equal, the checks below could not tell which fixture's shape had been
    // taken.
    ASSERT_FALSE(sinus == ramp);
    // A full refresh is requested explicitly, so the expected icon does not depend on which notice
    // came last while the panel was opening.
    m_panel->UpdateValues();
    EXPECT_TRUE(m_panel->GetIntensityFxButton()->GetIcon() == ramp);
    EXPECT_EQ(m_panel->GetIntensityFxButton()->GetLabel(), "");
    // Captions refreshed by the options (any option's whole report, or the
    // language) leave the shape's icon without the caption over it.
    for (const unsigned code : {static_cast<unsigned>(ncAll), static_cast<unsigned>(ncLanguage)}) {
        m_root->GetOptions()->Notify(code);
        EXPECT_TRUE(m_panel->GetIntensityFxButton()->GetIcon() == ramp);
        EXPECT_EQ(m_panel->GetIntensityFxButton()->GetLabel(), "") << code;
    }
    // The notice is raised by hand and no programmed value has changed, so the switch from ramp to
    // sinus comes only from the path taken.
    Wheel(atIntensityFx)->Notify(ncValue);
    EXPECT_TRUE(m_panel->GetIntensityFxButton()->GetIcon() == sinus);
    EXPECT_EQ(m_panel->GetIntensityFxButton()->GetLabel(), "");
    // A programmed FX of shape None keeps the caption.
    Program(0, atIntensityFx, Fx(shNone));
    Carry();
    // Only the first fixture now has shape None and the second still has its ramp, so the caption
    // coming back confirms that a wheel notice looks at the first fixture.
    Wheel(atIntensityFx)->Notify(ncValue);
    EXPECT_EQ(m_panel->GetIntensityFxButton()->GetLabel(), "FX");
}

// The panel is opened on an empty selection and the fixtures are selected while it is showing, so
// the icon and the Home button must be brought up to date without reopening it.
TEST_F(AreaViewProgrammerTest, ASelectionMadeWhileShownGivesTheFxIconsAndHomeTheirValues) {
    // The wheels' notices may come before the selection's entries resolve:
    // the icons must not stay those of the empty selection.
    Select(2);
    Program(0, atIntensityFx, Fx(shSinus));
    Program(1, atIntensityFx, Fx(shRamp));
    Program(1, atPosition, CArg(CCoordinate(0.1f, 0)));
    // Emptying the selection leaves the programmed values in place; they are what the panel has to
    // find when the fixtures are selected again.
    Selection().Set(std::vector<CFixtureSub*>{});
    Carry();
    Open();
    // The starting point has to be the empty look, caption without icon, or the change checked
    // after the new selection would prove nothing.
    EXPECT_EQ(m_panel->GetIntensityFxButton()->GetLabel(), "FX");
    EXPECT_EQ(m_panel->GetIntensityFxButton()->GetIcon().GetWidth(), 0u);
    Selection().Set(m_subs);
    Carry();
    EXPECT_EQ(m_panel->GetIntensityFxButton()->GetLabel(), "");
    EXPECT_GT(m_panel->GetIntensityFxButton()->GetIcon().GetWidth(), 0u);
    ToPage(ppPosition);
    EXPECT_TRUE(m_panel->GetHomeButton()->GetEnabled());
    // Only the second fixture was given a position away from home. With the selection narrowed to
    // the first, there is nothing to send home and the button goes off again.
    Selection().Set(std::vector<CFixtureSub*>{m_subs[0]});
    Carry();
    EXPECT_FALSE(m_panel->GetHomeButton()->GetEnabled());
}

TEST_F(AreaViewProgrammerTest, ThePadLiesOnThePanelsBlackFaceNotOnWhatIsUnderThePanel) {
    // The console under the panel is grey.
    m_top->SetColourBrush(CColour8(48, 48, 48, 255));
    Select(1);
    Open();
    ToPage(ppPosition);
    // The page has just changed, so the panel is painted again before the image beneath the pad is
    // read.
    Repaint();
    const COrvelImage& background = m_panel->GetAxis()->GetImage();
    // Keeps the pixel reads below from working on an empty image.
    ASSERT_GT(background.GetWidth(), 2u);
    // What the panel drew beneath the pad, as the hardware path shows it:
    // the black face, and at the pad's top edge the panel's own border.
    EXPECT_EQ(background.GetPixel(background.GetWidth() / 2, background.GetHeight() / 2), CColour8(0, 0, 0, 255));
    EXPECT_NE(background.GetPixel(1u, 1u), CColour8(48, 48, 48, 255));
}

TEST_F(AreaViewProgrammerTest, HomePadAndFineModeFollowTheProgrammerAndShift) {
    Select(2);
    // Both fixtures start exactly at (0, 0), which counts as home, so the button is off. Moving
    // one of them by 0.1 is enough to switch it on.
    Program(0, atPosition, CArg(CCoordinate(0, 0)));
    Program(1, atPosition, CArg(CCoordinate(0, 0)));
    Open();
    ToPage(ppPosition);
    EXPECT_FALSE(m_panel->GetHomeButton()->GetEnabled());
    Program(1, atPosition, CArg(CCoordinate(0.1f, 0)));
    Carry();
    EXPECT_TRUE(m_panel->GetHomeButton()->GetEnabled());
    // The pad follows the whole-position wheel only, coordinates only.
    CPrxDashboardProgWheel* position = m_root->GetDashboardProgrammer()->GetItem(9u);
    ASSERT_NE(position, nullptr);
    ASSERT_EQ(m_panel->GetAxis()->GetList().size(), 2u);
    EXPECT_EQ(static_cast<CCoordinate>(m_panel->GetAxis()->GetList()[1]), CCoordinate(0.1f, 0));
    const std::vector<CArg2> before = m_panel->GetAxis()->GetList();
    // Item 0 is a different wheel of the same page; its value notice must leave the two
    // coordinates on the pad as they were.
    m_root->GetDashboardProgrammer()->GetItem(0u)->Notify(ncValue);
    EXPECT_EQ(m_panel->GetAxis()->GetList(), before);
    // Shift puts the pad into fine mode at the next on-state code.
    EXPECT_FALSE(m_panel->GetAxis()->GetFine());
    // Shift is pressed on the dashboard itself, so the panel learns of it only through Carry. The
    // mirror's flag is asserted first, to separate a lost message from a pad that ignores it.
    Dashboard().SetDown(dpbShift, true);
    Carry();
    ASSERT_TRUE(m_root->GetDashboardProgrammer()->GetOn(dpbShift));
    EXPECT_TRUE(m_panel->GetAxis()->GetFine());
}

// With Knockout on, buttons of the panel change their meaning: an FX button clears its attribute
// instead of opening its dialog, and a page button clears the page's values instead of changing
// page.
TEST_F(AreaViewProgrammerTest, KnockoutClearsInsteadOfOpening) {
    Select(2);
    Program(0, atIntensityFx, Fx(shSinus));
    Program(0, atDimmer, CArg(0.5f));
    Open();
    // Knockout is pressed and released, yet stays on: the mirror still reports it after the
    // release. The actions that follow depend on this latched state.
    Dashboard().SetDown(dpbKnockout, true);
    Dashboard().SetDown(dpbKnockout, false);
    Carry();
    ASSERT_TRUE(m_root->GetDashboardProgrammer()->GetOn(dpbKnockout));
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetIntensityFxButton());
    EXPECT_EQ(m_panel->GetPopup(), nullptr);
    Carry();
    // A value that is not programmed converts to a float that is not a number, so isnan is the
    // test for "cleared" here and further down.
    EXPECT_TRUE(std::isnan(static_cast<float>(ProgrammerTest::Value(m_subs[0], atIntensityFx))));
    // A page button clears that page and the page stays.
    Click(m_panel->GetPageButton(ppBeam));
    // Knockout was not pressed again after the FX button, so the first clearing must have left it
    // on for the page button to clear the dimmer as well.
    Carry();
    EXPECT_TRUE(std::isnan(static_cast<float>(ProgrammerTest::Value(m_subs[0], atDimmer))));
    EXPECT_EQ(m_panel->GetPage(), ppBeam);
}

// An open FX dialog holds one entry per selected fixture and sends that entire list on each
// change. Closing therefore has nothing left to send, whether by ClosePopup or by opening another
// FX.
TEST_F(AreaViewProgrammerTest, FxDialogsSendTheWholeListOnEveryChangeAndNothingOnClosing) {
    Select(3);
    // Only the middle of three fixtures has an FX, so a mixed-up order or a missing entry in the
    // dialog's list would show.
    Program(1, atIntensityFx, Fx(shRamp));
    Open();
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetIntensityFxButton());
    CDialogFx* dialog = m_panel->GetDialogBeamFx();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(m_panel->GetPopup(), dialog);
    EXPECT_EQ(dialog->GetWidth(), m_panel->GetWidth());
    const std::vector<CArg> list = dialog->GetList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(static_cast<CFx>(list[1]).GetShape(), shRamp);
    // A fixture reports its intensity FX as a level; the dialog gets the
    // empty FX for it, so that a shape picked reaches every fixture.
    ASSERT_EQ(m_root->GetSelectionFixture()->GetItem(0)->GetAttribute(atIntensityFx).GetType(), arFloat);
    EXPECT_EQ(list[0], CArg(CFx()));
    // Setting the level alone does not send; the wrapper call reports the change. The size is the
    // only thing altered, yet three messages go out, addressed "0" to "2".
    dialog->GetSizeFader()->SetLevel(0.5f);
    CDialogFx::WrapperChange(dialog, dialog->GetSizeFader());
    std::vector<std::string> sent = Values();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1], Value("1", atIntensityFx, dialog->GetList()[1]));
    // The click selects entry 1 of GetShapes. The assertion after it ties that entry to the sinus,
    // because the check on the programmer below depends on the order of that list.
    CDialogFx::WrapperClick(dialog, dialog->GetGrid(), 0, 1);
    ASSERT_EQ(dialog->GetShapes()[1], shSinus);
    Sent();
    Carry();
    // Every fixture must end with the sinus stored as a complete FX, including the first and
    // third, which had none before the dialog was opened.
    for (CFixtureSub* sub : m_subs) {
        const CArg programmed = ProgrammerTest::Value(sub, atIntensityFx);
        ASSERT_EQ(programmed.GetType(), arShape);
        EXPECT_EQ(static_cast<CFx>(programmed).GetShape(), shSinus);
    }
    // Another FX button closes the open dialog, which sends nothing more:
    // its edits went out as they were made.
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetIrisFxButton());
    EXPECT_TRUE(Values().empty());
    ASSERT_NE(m_panel->GetDialogBeamFx(), nullptr);
    // Intensity and iris dialogs are reached through the same accessor, so the attribute is what
    // tells that the old dialog has really been replaced.
    EXPECT_EQ(m_panel->GetDialogBeamFx()->GetAttribute(), atIrisFx);
    m_panel->ClosePopup();
    // The accessor returns null once the popup is closed. A dialog pointer obtained earlier must
    // not be used past this point.
    EXPECT_EQ(m_panel->GetDialogBeamFx(), nullptr);
    EXPECT_TRUE(Values().empty());
    // The position FX sends attribute 1, once touched.
    ToPage(ppPosition);
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetPositionFxButton());
    CDialogFx* position = m_panel->GetDialogPositionFx();
    ASSERT_NE(position, nullptr);
    // Position FX has its own accessor and sends atShape. The click is needed because an untouched
    // dialog would send nothing to compare.
    CDialogFx::WrapperClick(position, position->GetGrid(), 0, 1);
    sent = Values();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], Value("2", atShape, position->GetList()[2]));
    m_panel->ClosePopup();
    EXPECT_TRUE(Values().empty());
}

// An untouched FX dialog once sent its list on closing: every fixture
// without an FX got an empty one of shape None.
TEST_F(AreaViewProgrammerTest, AnFxDialogClosedUntouchedLeavesFixturesWithoutFxWithout) {
    Select(2);
    Program(1, atIntensityFx, Fx(shRamp));
    Open();
    // Both ways of closing are tried in turn on the same fixtures. The first pass must leave the
    // values untouched, or the second would not start from the same state.
    for (const bool by_ok : {true, false}) {
        CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetIntensityFxButton());
        CDialogFx* dialog = m_panel->GetDialogBeamFx();
        ASSERT_NE(dialog, nullptr);
        // Drops whatever opening the dialog may have sent, so that Values below reports the
        // closing alone.
        Sent();
        if (by_ok) {
            Click(dialog->GetCloseButton());
            // Closing through the button is given turns of the message loop to complete, whereas
            // ClosePopup is expected to have finished when it returns.
            Pump(2);
        } else {
            m_panel->ClosePopup();
        }
        EXPECT_EQ(m_panel->GetPopup(), nullptr) << by_ok;
        EXPECT_TRUE(Values().empty()) << by_ok;
        Carry();
        // Both fixtures are checked because a list sent on closing would go unnoticed on the
        // second, which has a ramp anyway, and show only on the first, which must stay
        // unprogrammed.
        EXPECT_TRUE(std::isnan(static_cast<float>(ProgrammerTest::Value(m_subs[0], atIntensityFx)))) << by_ok;
        EXPECT_EQ(static_cast<CFx>(ProgrammerTest::Value(m_subs[1], atIntensityFx)).GetShape(), shRamp) << by_ok;
    }
}

// Whether OK sends depends on the user having changed the picker, not on the colour it holds. A
// touched picker sends on the change itself and once more on OK, each time as RGB followed by CMY.
TEST_F(AreaViewProgrammerTest, PickerOkSendsRgbThenCmyAndFanningOpensOnTheSelection) {
    Select(2);
    Open();
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetPickButton());
    CDialogProgrammerColour* picker = m_panel->GetDialogColour();
    ASSERT_NE(picker, nullptr);
    // Untouched, OK sends nothing: the fixtures keep their own colours.
    picker->Set(CColour16(static_cast<unsigned char>(128), 0, 255, 0));
    Sent();
    // The colour was altered by Set from code, which does not count as touching the picker, so OK
    // still sends nothing.
    m_panel->OnClose(picker, mrOk);
    EXPECT_TRUE(Values().empty());
    m_panel->ClosePopup();
    // Touched, OK sends the colour once more, as RGB then CMY.
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetPickButton());
    picker = m_panel->GetDialogColour();
    ASSERT_NE(picker, nullptr);
    picker->Set(CColour16(static_cast<unsigned char>(128), 0, 0, 0));
    // Moving a fader through the dialog's own wrapper is what marks the picker as touched; the
    // first comparison below sees the messages of this change.
    picker->GetFader(2)->SetLevel(1.0f);
    CDialogProgrammerColour::WrapperChange(picker, picker->GetFader(2));
    const CArg colour(picker->Get());
    const std::vector<std::string> both = {Value("all", atColourRgb, colour), Value("all", atColourCmy, colour)};
    EXPECT_EQ(Values(), both);
    // The same pair is expected a second time, now from OK. The expected colour was read from the
    // picker beforehand, since the panel gives up its pointer to the dialog in OnClose.
    m_panel->OnClose(picker, mrOk);
    EXPECT_EQ(Values(), both);
    EXPECT_EQ(m_panel->GetDialogColour(), nullptr);
    // OnClose delivers only the result, and the popup is taken down here. The picker has to be
    // fetched again after each new opening.
    m_panel->ClosePopup();
    // Cancel: nothing from the panel.
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetPickButton());
    picker = m_panel->GetDialogColour();
    ASSERT_NE(picker, nullptr);
    Sent();
    m_panel->OnClose(picker, mrCancel);
    EXPECT_TRUE(Values().empty());
    m_panel->ClosePopup();
    ToPage(ppPosition);
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetFanningButton());
    // The fan dialog is found through the general popup pointer, so the cast also checks that the
    // right kind of dialog was opened.
    auto* fan = dynamic_cast<CDialogProgrammerFan*>(m_panel->GetPopup());
    ASSERT_NE(fan, nullptr);
    // One stored entry for each of the two selected fixtures.
    EXPECT_EQ(fan->GetStoredList().size(), 2u);
}

// Follows values from the programmer to the clipboard and back. User events 4 and 5 both fill the
// clipboard from the selection, and event 6 sends its streams to whatever is selected at that
// time.
TEST_F(AreaViewProgrammerTest, CopyAndPasteProgrammerStreams) {
    Select(5);
    Program(0, atDimmer, CArg(0.1f));
    Program(2, atDimmer, CArg(0.3f));
    Program(2, atZoom, CArg(0.7f));
    // None programmed: the clipboard is cleared and stays empty; cut = copy.
    Selection().Set(std::vector<CFixtureSub*>{m_subs[1]});
    Open();
    // A blank clip is put in beforehand, so that a count of 0 shows the clipboard was really
    // cleared and not merely left empty.
    g_clipboard->Add(CPrxClip());
    bool handled = false;
    m_top->UserEvent(4, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(g_clipboard->GetCount(), 0u);
    Selection().Set(std::vector<CFixtureSub*>{m_subs[0], m_subs[1], m_subs[2]});
    Carry();
    handled = false;
    m_top->UserEvent(5, handled);
    EXPECT_TRUE(handled);
    // Three fixtures are selected but the middle one has nothing programmed and gets no stream.
    // Clipboard entry 1 therefore belongs to the third fixture, which its label confirms.
    ASSERT_EQ(g_clipboard->GetCount(), 2u);
    EXPECT_EQ(g_clipboard->GetItem(0).GetType(), ctStream);
    const CPrxClipCueStream third = g_clipboard->GetItem(1).GetStream();
    EXPECT_EQ(third.GetLabel(), m_root->GetSelectionFixture()->GetItem(2)->GetLabel());
    ASSERT_EQ(third.GetCount(), 2u);
    EXPECT_EQ(third.GetItem(1)->GetAttribute(), atZoom);
    EXPECT_EQ(third.GetItem(1)->GetPaletteIndex(), -1);
    EXPECT_EQ(third.GetItem(1)->GetFadeIn(), CTime());
    // Two copied onto five: one macro, streams 1, 2, 1, 2, 1.
    Selection().Set(m_subs);
    // The wider selection has to arrive before pasting, because the number of selected fixtures
    // decides how often the streams repeat.
    Carry();
    Sent();
    handled = false;
    m_top->UserEvent(6, handled);
    EXPECT_TRUE(handled);
    // Fixture i takes stream i modulo 2. Fixtures 0, 2 and 4 get the single dimmer value and
    // fixtures 1 and 3 get dimmer and zoom, which makes 3 x 1 + 2 x 2 = 7 messages.
    EXPECT_EQ(Values(), (std::vector<std::string>{Value("0", atDimmer, CArg(0.1f)), Value("1", atDimmer, CArg(0.3f)),
                                                  Value("1", atZoom, CArg(0.7f)), Value("2", atDimmer, CArg(0.1f)),
                                                  Value("3", atDimmer, CArg(0.3f)), Value("3", atZoom, CArg(0.7f)),
                                                  Value("4", atDimmer, CArg(0.1f))}));
    Carry();
    EXPECT_FLOAT_EQ(static_cast<float>(ProgrammerTest::Value(m_subs[4], atDimmer)), 0.1f);
    EXPECT_FLOAT_EQ(static_cast<float>(ProgrammerTest::Value(m_subs[3], atDimmer)), 0.3f);
    // Another kind on the clipboard: nothing is sent.
    g_clipboard->Clear();
    CPrxClip text;
    text = std::string("Spot");
    g_clipboard->Add(text);
    Sent();
    handled = false;
    m_top->UserEvent(6, handled);
    // The event counts as handled even though the text clip gives the panel nothing to send.
    EXPECT_TRUE(handled);
    EXPECT_TRUE(Values().empty());
    // A hidden panel gets no user event.
    m_panel->SetVisible(false);
    handled = false;
    m_top->UserEvent(5, handled);
    EXPECT_FALSE(handled);
    // The text clip is still there: the event neither cleared the clipboard nor added to it.
    EXPECT_EQ(g_clipboard->GetCount(), 1u);
}

TEST_F(AreaViewProgrammerTest, LayoutOfTheFrameAndBothPages) {
    Select(1);
    // Added at its own 300 x 200, then 108 high (inner 100): the layout of
    // 300 x 200 stays.
    Open(900, 108);
    EXPECT_EQ(m_panel->GetPageRect().GetWidth(), 300 - 94);
    // One pixel more makes the difference: 109 - 8 gives an inner height of 101, above the limit
    // of 100 at which the previous layout was kept, and the page now follows the full width.
    m_panel->SetRect(RectOf(0, 0, 900, 109));
    EXPECT_EQ(m_panel->GetPageRect().GetWidth(), 900 - 94);
    // The two widths sit on either side of a step: a page of 330 has no gaps between its cells, a
    // page of 331 has gaps of 4.
    struct SCase {
        int width;
        unsigned gap;
    };
    // Page width = panel width - 4 - (4 + 80 + 2) - 4.
    for (const SCase c : {SCase{330 + 94, 0}, SCase{331 + 94, 4}}) {
        m_panel->SetRect(RectOf(0, 0, c.width, 400));
        ASSERT_EQ(m_panel->GetPageRect().GetWidth(), c.width - 94);
        CAreaFaderSoft* dimmer = m_panel->GetFader(atDimmer);
        CAreaFaderSoft* iris = m_panel->GetFader(atIris);
        EXPECT_EQ(iris->GetLeft() - (dimmer->GetLeft() + static_cast<int>(dimmer->GetWidth())),
                  static_cast<int>(c.gap));
        CAreaButtonSoft* shutter = m_panel->GetShutterButton();
        CAreaFaderSoft* first = m_panel->GetFader(atStrobeLinear);
        CAreaFaderSoft* last = m_panel->GetFader(atStrobeRandom);
        // The shutter button lies under the three strobe faders and spans them from the left edge
        // of the first to the right edge of the last. Those faders end one gap above it.
        EXPECT_EQ(shutter->GetHeight(), 60u);
        EXPECT_EQ(shutter->GetLeft(), first->GetLeft());
        EXPECT_EQ(shutter->GetLeft() + static_cast<int>(shutter->GetWidth()),
                  last->GetLeft() + static_cast<int>(last->GetWidth()));
        EXPECT_EQ(shutter->GetBottom(), m_panel->GetPageRect().GetBottom());
        EXPECT_EQ(first->GetBottom() + static_cast<int>(c.gap), shutter->GetTop());
        // Each FX button is a square as wide as its fader, so its height follows from the column
        // width. The fader starts one gap below it and runs down to the page's bottom.
        for (const auto& [button, fader] : {std::pair<CArea2*, CArea2*>{m_panel->GetIntensityFxButton(), dimmer},
                                            std::pair<CArea2*, CArea2*>{m_panel->GetIrisFxButton(), iris}}) {
            EXPECT_EQ(button->GetWidth(), button->GetHeight());
            EXPECT_EQ(button->GetWidth(), fader->GetWidth());
            EXPECT_EQ(button->GetTop(), m_panel->GetPageRect().GetTop());
            EXPECT_EQ(button->GetBottom() + static_cast<int>(c.gap), fader->GetTop());
            EXPECT_EQ(fader->GetBottom(), m_panel->GetPageRect().GetBottom());
        }
    }
}

// The speed fader on Position borrows the width of a Beam column. It must work that width out for
// itself, since Beam may never have been laid out.
TEST_F(AreaViewProgrammerTest, ThePositionSpeedFaderTakesABeamFadersWidthBeforeBeamWasLaidOut) {
    Select(1);
    // The page is set before the panel opens, so the very first layout is the one of Position.
    Dashboard().SetPage(ppPosition);
    Carry();
    // Page 600 - 94 wide, gap 4: eight Beam cells of about (506 - 28) / 8.
    Open(600, 300);
    const unsigned speed = m_panel->GetFader(atSpeed)->GetWidth();
    // Eight cells have seven gaps of 4, hence the 28. The remaining 478 / 8 is 59.75, and the
    // tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(speed, 59u, 1u);
    EXPECT_EQ(m_panel->GetHomeButton()->GetWidth(), 70u);
    // Speed fader and Home button touch: no gap is left between them, although the page is wide
    // enough for gaps.
    EXPECT_EQ(m_panel->GetFader(atSpeed)->GetLeft() + static_cast<int>(speed), m_panel->GetHomeButton()->GetLeft());
    // Beam laid out afterwards gives its frost fader that same width.
    ToPage(ppBeam);
    EXPECT_EQ(m_panel->GetFader(atFrost)->GetWidth(), speed);
}

// The programmer of a 1024 x 768 window: the pad keeps most of the page and
// every Colour Mix caption fits its fader, the short one where the long one
// would not.
TEST_F(AreaViewProgrammerTest, OnTheSmallestConsoleThePadIsUsableAndColourMixCaptionsFit) {
    Select(1);
    Dashboard().SetPage(ppPosition);
    Carry();
    Open(336, 306);
    // The page is 336 - 94 = 242 wide, below the step at 331, so there are no gaps. An eighth of
    // it is about 30 for the speed fader, which with 70 for the buttons leaves about 142 for the
    // pad.
    const int page = m_panel->GetPageRect().GetWidth();
    const unsigned speed = m_panel->GetFader(atSpeed)->GetWidth();
    EXPECT_NEAR(speed, static_cast<unsigned>(page / 8), 1u);
    EXPECT_EQ(m_panel->GetAxis()->GetWidth(), static_cast<unsigned>(page - 70) - speed);
    ToPage(ppColourmix);
    unsigned shortened = 0;
    for (const auto& control : m_panel->GetControls()) {
        // The kind has to be checked before the static cast below, because the list holds buttons
        // and belts as well as faders.
        if (control.row->page != ppColourmix || control.row->kind != CAreaViewProgrammer::ckFader) {
            continue;
        }
        const auto* fader = static_cast<CAreaFaderSoft*>(control.area);
        const std::string& shown = fader->GetLabelShown();
        SCOPED_TRACE(fader->GetLabel());
        unsigned width = 0;
        unsigned height = 0;
        CArea2::GetTextSize(shown, width, height, fader->GetFont());
        // The caption shown must leave 6 pixels of the fader's width free.
        EXPECT_LE(width, fader->GetWidth() - 6);
        // Adds one for each fader that shows something other than its full caption. The check
        // after the loop needs at least one, so that the short captions are known to have been
        // used.
        shortened += shown != fader->GetLabel();
    }
    EXPECT_GT(shortened, 0u);
    // Wide enough, the faders show their captions whole.
    m_panel->SetRect(RectOf(0, 0, 900, 306));
    for (const auto& control : m_panel->GetControls()) {
        if (control.row->page == ppColourmix && control.row->kind == CAreaViewProgrammer::ckFader) {
            const auto* fader = static_cast<CAreaFaderSoft*>(control.area);
            EXPECT_EQ(fader->GetLabelShown(), fader->GetLabel());
        }
    }

    // On the smallest console the Misc page's belts keep their captions
    // inside them.
    m_panel->SetRect(RectOf(0, 0, 336, 306));
    ToPage(ppMisc);
    // Belts solve the same lack of room differently from the faders: they keep the caption and
    // reduce its font, which is why the size must end up below the default.
    for (TAttribute attribute : {atPrism, atMacro}) {
        const auto* belt = static_cast<const CAreaBelt*>(m_panel->GetControl(ppMisc, attribute));
        ASSERT_NE(belt, nullptr);
        SCOPED_TRACE(belt->GetLabel());
        unsigned width = 0;
        unsigned height = 0;
        belt->GetTextSize(belt->GetLabel(), width, height, belt->GetLabelSize());
        EXPECT_LE(width, belt->GetWidth() - 2);
        EXPECT_LT(belt->GetLabelSize(), CAreaBelt::c_font_size);
    }
}

// The label "x" serves as a marker: where it survives, the captions were not rewritten. A language
// notice rewrites them, a screen size notice does not, and a hidden panel reacts to neither.
TEST_F(AreaViewProgrammerTest, CaptionsFollowTheOptionsAndAHiddenPanelHearsNothing) {
    Select(1);
    Open();
    EXPECT_FALSE(m_panel->GetPageButton(ppColourmix)->GetLabel().empty());
    EXPECT_EQ(m_panel->GetFader(atDimmer)->GetLabel(), "DIMM");
    EXPECT_EQ(m_panel->GetFader(atColourRgb)->GetLabelShort(), "RE");
    m_panel->GetPageButton(ppBeam)->SetLabel("x", false, false, false);
    m_root->GetOptions()->Notify(ncLanguage);
    EXPECT_NE(m_panel->GetPageButton(ppBeam)->GetLabel(), "x");
    m_panel->GetPageButton(ppBeam)->SetLabel("x", false, false, false);
    m_root->GetOptions()->Notify(ncScreenSize);
    EXPECT_EQ(m_panel->GetPageButton(ppBeam)->GetLabel(), "x");
    // Hidden: no observation at all.
    m_panel->SetVisible(false);
    // Hiding the panel empties its wheel list, so notices of wheels cannot reach it either.
    EXPECT_EQ(m_panel->GetWheelList().GetCount(), 0u);
    m_root->GetOptions()->Notify(ncLanguage);
    EXPECT_EQ(m_panel->GetPageButton(ppBeam)->GetLabel(), "x");
    // The dashboard changes page while the panel is hidden. Nothing tells the panel at that
    // moment, so showing it again has to fetch the current page and display Gobo, not Beam.
    ToPage(ppGobo);
    EXPECT_TRUE(m_panel->GetFader(atDimmer)->GetVisible() == false);
    m_panel->SetVisible(true);
    EXPECT_TRUE(m_panel->GetControl(ppGobo, atGobo1)->GetVisible());
    EXPECT_FALSE(m_panel->GetFader(atDimmer)->GetVisible());
    EXPECT_GT(m_panel->GetWheelList().GetCount(), 0u);
    // The console showing its tree again keeps the other pages hidden.
    m_top->SetVisible(true);
    // Making the whole tree visible must not bring up the controls of every page; those that do
    // not belong to Gobo have to stay hidden.
    EXPECT_FALSE(m_panel->GetFader(atDimmer)->GetVisible());
    EXPECT_FALSE(m_panel->GetAxis()->GetVisible());
    EXPECT_TRUE(m_panel->GetControl(ppGobo, atGobo1)->GetVisible());
}

// The controls are built from a table, one area for each row. The equal counts guard against a row
// without a control and against a child added outside the table.
TEST_F(AreaViewProgrammerTest, AllControlsExistWithTheirAttributes) {
    Open();
    const auto& table = CAreaViewProgrammer::GetTable();
    ASSERT_EQ(m_panel->GetControls().size(), table.size());
    EXPECT_EQ(m_panel->GetCountArea(), table.size());
    // This fader's range starts at -1, so it can express both directions.
    EXPECT_EQ(static_cast<CAreaFaderSoft*>(m_panel->GetControl(ppGobo, atGobo1Rotation))->GetMin(), -1.0f);
    // The red fader's own bar colour; it shows only while Colour RGB is
    // programmed.
    for (const CAreaViewProgrammer::SControl& control : m_panel->GetControls()) {
        if (control.area == m_panel->GetFader(atColourRgb)) {
            EXPECT_EQ(control.row->bar, CColour8(255, 0, 0, 255));
        }
    }
    EXPECT_EQ(static_cast<CAreaButton*>(m_panel->GetControl(ppMisc, atDisplay))->GetBehaviour(), CAreaButton::c_toggle);
    EXPECT_NE(dynamic_cast<CAreaBelt*>(m_panel->GetControl(ppMisc, atMacro)), nullptr);
    // The filter is not simply a list of attributes that have a control: atSpeed is refused
    // although the Position page has a fader for it.
    EXPECT_FALSE(m_panel->FilterAttribute(atParked));
    EXPECT_TRUE(m_panel->FilterAttribute(atStrobeRandom));
    EXPECT_FALSE(m_panel->FilterAttribute(atSpeed));
}

// A mix fader stands for one channel, but the message carries a whole colour. The channels that
// were not moved are filled in from the other faders, using the highest mark where the fixtures
// differ.
TEST_F(AreaViewProgrammerTest, AColourMixFaderSendsTheWholeColourFromTheHighestMarks) {
    Select(2);
    Program(0, atColourRgb, Rgb(0.2f, 0.0f));
    Program(1, atColourRgb, Rgb(0.6f, 0.0f));
    Open();
    ToPage(ppColourmix);
    // Ten faders in fixed order: 0 to 6 form the RGB group, starting with red and green, and 7 to
    // 9 are cyan, magenta and yellow.
    const std::vector<CAreaFaderSoft*> faders = MixFaders();
    ASSERT_EQ(faders.size(), 10u);
    ASSERT_EQ(faders[0]->GetPaintLevels().size(), 2u);
    EXPECT_NEAR(faders[0]->GetPaintLevels()[0], 0.2f, 1e-4f);
    EXPECT_NEAR(faders[0]->GetPaintLevels()[1], 0.6f, 1e-4f);
    Move(faders[1], 0.3f);
    // Red has the marks 0.2 and 0.6, so the highest, 0.6, is sent along with the new green of 0.3.
    // Both fixtures receive it, and the first one's red thereby rises from 0.2 to 0.6.
    EXPECT_EQ(Values(), std::vector<std::string>{Value("all", atColourRgb, Rgb(0.6f, 0.3f))});
    // The CMY faders set the complementary channels: cyan 1 is red 0.
    struct SCase {
        float cyan;
        unsigned char red;
    };
    for (const SCase c : {SCase{1.0f, 0}, SCase{0.0f, 255}}) {
        // Magenta and yellow are set without being reported; they only supply the levels that the
        // cyan move reads for the rest of its colour.
        faders[8]->SetLevel(0.5f);
        faders[9]->SetLevel(0.0f);
        Move(faders[7], c.cyan);
        CColour16 expected;
        expected.SetCyan(c.cyan);
        expected.SetMagenta(0.5f);
        expected.SetYellow(0.0f);
        EXPECT_EQ(expected.GetRed8(), c.red);
        EXPECT_EQ(Values(), std::vector<std::string>{Value("all", atColourCmy, CArg(expected))});
    }
    // The green move reached the engine's programmer for both movers.
    Move(faders[1], 0.3f);
    // The messages are dropped from the collection but still delivered by Carry, so the check
    // below reads what the programmer really stored.
    Sent();
    Carry();
    for (CFixtureSub* sub : m_subs) {
        const CColour16 colour = ProgrammerTest::Value(sub, atColourRgb).GetColour(0);
        EXPECT_NEAR(colour.GetFloatRed(), 0.6f, 1e-3f);
        EXPECT_NEAR(colour.GetFloatGreen(), 0.3f, 1e-3f);
    }
}

// Each fader has a bar colour of its own, shown only while its group is programmed; otherwise the
// bar has the panel's pen colour. RGB and CMY count as separate groups.
TEST_F(AreaViewProgrammerTest, ColourMixBarsFollowTheirGroupAndTheFxCaptionItsWheel) {
    Select(2);
    Open();
    ToPage(ppColourmix);
    const std::vector<CAreaFaderSoft*> faders = MixFaders();
    const CColour8 pen = m_panel->GetColourPen();
    for (CAreaFaderSoft* fader : faders) {
        EXPECT_EQ(fader->GetColourBar(), pen);
    }
    EXPECT_EQ(m_panel->GetColourMixFxButton()->GetLabel(), "FX");
    Program(0, atColourRgb, Rgb(0.5f, 0.5f));
    Program(1, atColourMixFx, Fx(shRainbow));
    Carry();
    // Only RGB is programmed so far, so the first and the last fader of that group show their own
    // colours while cyan, fader 7, keeps the pen.
    EXPECT_EQ(faders[0]->GetColourBar(), CColour8(255, 0, 0, 255));
    EXPECT_EQ(faders[6]->GetColourBar(), CColour8(119, 12, 104, 255));
    EXPECT_EQ(faders[7]->GetColourBar(), pen);
    EXPECT_EQ(m_panel->GetColourMixFxButton()->GetColourPen(), CAreaViewProgrammer::i_colour_active);
    EXPECT_EQ(m_panel->GetColourMixFxButton()->GetLabel(), "");
    EXPECT_TRUE(m_panel->GetColourMixFxButton()->GetIcon() ==
                CToolkitPages::i_glyph_man.Get("shape", CFx::ShapeToString(shRainbow), 32));
    // A full options notice rewrites captions, but the FX button must not get its caption back
    // while it shows a shape.
    m_root->GetOptions()->Notify(ncAll);
    EXPECT_EQ(m_panel->GetColourMixFxButton()->GetLabel(), "");
    Program(0, atColourCmy, CArg(CColour16()));
    // A default colour is still a programmed value, so it is enough to switch the CMY bars to
    // their own colours.
    Carry();
    EXPECT_EQ(faders[9]->GetColourBar(), CColour8(255, 255, 0, 255));
}

TEST_F(AreaViewProgrammerTest, PickOpensOnTheFirstColourAndEveryChangeSendsRgbThenCmy) {
    // An empty selection: the picker opens on black, "Pick" follows the faders.
    Open();
    ToPage(ppColourmix);
    const std::vector<CAreaFaderSoft*> faders = MixFaders();
    // Pick is available as soon as either group can be mixed, with the red and cyan faders
    // standing for their groups.
    EXPECT_EQ(m_panel->GetPickButton()->GetEnabled(), faders[0]->GetEnabled() || faders[7]->GetEnabled());
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetPickButton());
    ASSERT_NE(m_panel->GetDialogColour(), nullptr);
    EXPECT_TRUE(m_panel->GetDialogColour()->Get() == CColour16());
    m_panel->ClosePopup();
    // The selection is made from another page, so the return to Colour Mix has to pick up the new
    // fixture's state.
    ToPage(ppBeam);
    Select(1);
    Program(0, atColourRgb, Rgb(1.0f, 0.0f));
    Carry();
    ToPage(ppColourmix);
    EXPECT_TRUE(faders[0]->GetEnabled());
    EXPECT_TRUE(m_panel->GetPickButton()->GetEnabled());
    CAreaViewProgrammer::WrapperChange(m_panel, m_panel->GetPickButton());
    CDialogProgrammerColour* picker = m_panel->GetDialogColour();
    ASSERT_NE(picker, nullptr);
    // The expected colour is read from the first selected fixture, which is where the picker takes
    // its starting colour from.
    EXPECT_TRUE(picker->Get() == m_root->GetSelectionFixture()->GetItem(0)->GetAttribute(atColourRgb).GetColour(0));
    const CColour16 blue(static_cast<unsigned char>(0), 0, 255);
    picker->Set(blue);
    Sent();
    // The second round repeats the same colour and expects the same two messages: an unchanged
    // colour is sent again, not suppressed.
    for (int change = 0; change < 2; ++change) {
        CAreaViewProgrammer::WrapperChange(m_panel, picker);
        EXPECT_EQ(Values(), (std::vector<std::string>{Value("all", atColourRgb, CArg(blue)),
                                                      Value("all", atColourCmy, CArg(blue))}));
    }
}

// UpdateValues alone must put every part of the page right. Each control is first given a false
// state, so one that the refresh skipped would be noticed.
TEST_F(AreaViewProgrammerTest, ColourMixRefreshesWholeOnAPageChangeBeforeAnyWheelNotifies) {
    Select(2);
    Program(0, atColourRgb, Rgb(0.25f, 0.0f));
    Program(1, atColourMixFx, Fx(shRandom));
    Open();
    ToPage(ppColourmix);
    const std::vector<CAreaFaderSoft*> faders = MixFaders();
    ASSERT_TRUE(Wheel(atColourRgb)->GetEnabled());
    // Stale marks and states, as an earlier selection would have left them.
    for (unsigned i = 0; i < faders.size(); ++i) {
        SetFaderLevel(faders[i], {CArg(0.9f)});
        // The enabled state is set to the opposite of the wheel's, so a fader passes below only if
        // the refresh wrote it.
        faders[i]->SetEnabled(!m_root->GetDashboardProgrammer()->GetItem(i)->GetEnabled());
    }
    m_panel->GetColourMixFxButton()->SetEnabled(false);
    m_panel->GetColourMixFxButton()->SetIcon(COrvelImage());
    m_panel->UpdateValues();
    ASSERT_FALSE(faders[0]->GetPaintLevels().empty());
    EXPECT_NEAR(faders[0]->GetPaintLevels()[0], 0.25f, 1e-4f);
    for (unsigned i = 0; i < faders.size(); ++i) {
        EXPECT_EQ(faders[i]->GetEnabled(), m_root->GetDashboardProgrammer()->GetItem(i)->GetEnabled()) << i;
        EXPECT_NE(faders[i]->GetPaintLevels(), std::vector<float>{0.9f}) << i;
    }
    EXPECT_TRUE(m_panel->GetColourMixFxButton()->GetEnabled());
    EXPECT_GT(m_panel->GetColourMixFxButton()->GetIcon().GetWidth(), 0u);
    EXPECT_TRUE(m_panel->GetPickButton()->GetEnabled());
    // Moving a fader now sends the new selection's levels, not the stale ones.
    Move(faders[1], 0.5f);
    // Marks left over would make this more than a matter of display: with the stale 0.9 the
    // message would carry a red of 0.9 instead of the programmed 0.25.
    EXPECT_EQ(Values(), std::vector<std::string>{Value("all", atColourRgb, Rgb(0.25f, 0.5f))});
}

// The RGB faders end above a row with Pick and FX, while the CMY faders use the full height. The
// widths on both sides of the gap step are tried.
TEST_F(AreaViewProgrammerTest, ColourMixLayoutPutsPickAndFxUnderTheRgbGroup) {
    Select(1);
    Dashboard().SetPage(ppColourmix);
    Carry();
    Open();
    struct SCase {
        int width;
        unsigned gap;
    };
    for (const SCase c : {SCase{330 + 94, 0}, SCase{331 + 94, 4}}) {
        m_panel->SetRect(RectOf(0, 0, c.width, 400));
        const CRect& page = m_panel->GetPageRect();
        const std::vector<CAreaFaderSoft*> faders = MixFaders();
        CAreaButtonSoft* pick = m_panel->GetPickButton();
        CAreaButtonSoft* fx = m_panel->GetColourMixFxButton();
        const int gap = static_cast<int>(c.gap);
        EXPECT_EQ(faders[1]->GetLeft() - (faders[0]->GetLeft() + static_cast<int>(faders[0]->GetWidth())), gap);
        EXPECT_EQ(pick->GetLeft(), faders[0]->GetLeft());
        EXPECT_EQ(pick->GetHeight(), 60u);
        EXPECT_EQ(pick->GetBottom(), page.GetBottom());
        // Pick and FX share the width of the seven RGB faders, less one gap, in equal halves. The
        // division is between whole numbers, so an odd pixel is dropped.
        EXPECT_EQ(pick->GetWidth(),
                  static_cast<unsigned>(faders[6]->GetLeft() - gap + static_cast<int>(faders[6]->GetWidth()) -
                                        faders[0]->GetLeft()) /
                      2);
        EXPECT_EQ(fx->GetLeft(), pick->GetLeft() + static_cast<int>(pick->GetWidth()) + gap);
        EXPECT_EQ(fx->GetTop(), pick->GetTop());
        EXPECT_EQ(fx->GetWidth(), pick->GetWidth());
        for (unsigned i = 0; i < 7; ++i) {
            EXPECT_EQ(faders[i]->GetTop(), page.GetTop());
            EXPECT_EQ(faders[i]->GetBottom() + gap, pick->GetTop()) << i;
        }
        for (unsigned i = 7; i < 10; ++i) {
            EXPECT_EQ(faders[i]->GetBottom(), page.GetBottom()) << i;
        }
    }
}

// A belt sends the argument of the colour slot picked, and the same belt is marked when the value
// comes back. The fixture types must be loaded first, because the slots come from them.
TEST_F(AreaViewProgrammerTest, ColourBeltPicksSendTheSlotColoursAndWheelsMarkThemSilently) {
    Select(2);
    // The fixture types' mirror learns the test library, as after start-up.
    m_root->GetPersonalityManager()->Receive(KitReport(TCmdRecepient::PersManager, {}, ncAll));
    Carry();
    // Knowing the types is not enough: each one is asked to load, and the Carry after the loop
    // brings in the wheels and slots the belt needs.
    for (unsigned i = 0; i < m_root->GetPersonalityManager()->GetCount(); ++i) {
        m_root->GetPersonalityManager()->GetItem(i)->Load();
    }
    Carry(40);
    Open();
    ToPage(ppColourfix);
    auto* belt1 = static_cast<CAreaBelt*>(m_panel->GetControl(ppColourfix, atColour1));
    auto* belt2 = static_cast<CAreaBelt*>(m_panel->GetControl(ppColourfix, atColour2));
    ASSERT_NE(belt1, nullptr);
    ASSERT_TRUE(belt1->GetVisible());
    // The wheel gave the belt the movers' personality with its two slots.
    const CPrxPersWheel* wheel = belt1->GetPersonality().GetItemWheelAttribute(atColour1);
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(wheel->GetItemSlot(1), nullptr);
    const CArg red = wheel->GetItemSlot(1)->GetArgument();
    // A real argument is required here; an empty one would look just like the answer of a belt
    // without a slot, tested further down.
    ASSERT_NE(red.GetType(), CArg().GetType());
    belt1->SetIndex(1, true);
    CAreaViewProgrammer::WrapperChange(m_panel, belt1);
    EXPECT_EQ(Values(), std::vector<std::string>{Value("all", atColour1, red)});
    // No second colour wheel, or no slot at the index: an empty argument.
    struct SCase {
        CAreaBelt* belt;
        unsigned index;
        TAttribute attribute;
    };
    // The second belt has no wheel behind it. The pick still sends a message, with an empty
    // argument.
    for (const SCase c : {SCase{belt2, 0, atColour2}}) {
        c.belt->SetIndex(c.index, true);
        CAreaViewProgrammer::WrapperChange(m_panel, c.belt);
        EXPECT_EQ(Values(), std::vector<std::string>{Value("all", c.attribute, CArg())});
    }
    // The pick reaches the engine and comes back as the belt's mark, silently.
    belt1->SetIndex(1, true);
    CAreaViewProgrammer::WrapperChange(m_panel, belt1);
    Sent();
    // Puts the belt back to index 0, so the mark checked below must come from the returned value
    // and not from the pick itself.
    belt1->SetIndex(0, true);
    Carry();
    EXPECT_EQ(ProgrammerTest::Value(m_subs[1], atColour1), red);
    // The mark is the slot of the value that came back (this kit's mirror
    // holds no slot colours, so it cannot tell the two slots apart here).
    EXPECT_EQ(Wheel(atColour1)->GetItem(0), red);
    EXPECT_EQ(belt1->GetIndex(), belt1->GetIndexOnWheel(red));
    EXPECT_TRUE(belt1->GetActive());
    // Marking the belt must not send anything. If it did, each returned value would cause another
    // message, and that one another return.
    EXPECT_TRUE(Values().empty());
    Reply(Wheel(atColour1), TCmdCommand::ccGetWheelReady, true);
    EXPECT_EQ(belt1->GetColourPen(), CAreaViewProgrammer::i_colour_wheel);
    EXPECT_TRUE(Values().empty());
    // The scroll fader sends its level.
    Move(m_panel->GetFader(atColour2Scroll), 0.5f);
    EXPECT_EQ(Values(), std::vector<std::string>{Value("all", atColour2Scroll, CArg(0.5f))});
}

// Eight columns fill the page from edge to edge. Colours 2 and 3 save width by putting the random
// fader under the scroll fader, while colour 1 has a column for each.
TEST_F(AreaViewProgrammerTest, ColourFixLayoutStacksColoursTwoAndThree) {
    Select(1);
    Dashboard().SetPage(ppColourfix);
    Carry();
    Open();
    struct SCase {
        int width;
        int gap;
    };
    for (const SCase c : {SCase{330 + 94, 0}, SCase{331 + 94, 4}}) {
        m_panel->SetRect(RectOf(0, 0, c.width, 400));
        const CRect& page = m_panel->GetPageRect();
        // Listed from left to right, with the upper fader standing for each stacked pair. The loop
        // below compares each column with its left neighbour, so this order matters.
        const std::vector<CArea2*> cells = {
            m_panel->GetControl(ppColourfix, atColour1), m_panel->GetFader(atColour1Scroll),
            m_panel->GetFader(atColour1Random),          m_panel->GetControl(ppColourfix, atColour2),
            m_panel->GetFader(atColour2Scroll),          m_panel->GetControl(ppColourfix, atColour3),
            m_panel->GetFader(atColour3Scroll),          m_panel->GetFader(atCtc)};
        EXPECT_EQ(cells.front()->GetLeft(), page.GetLeft());
        EXPECT_EQ(cells.back()->GetLeft() + static_cast<int>(cells.back()->GetWidth()), page.GetRight());
        for (size_t i = 1; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->GetLeft() - (cells[i - 1]->GetLeft() + static_cast<int>(cells[i - 1]->GetWidth())),
                      c.gap)
                << i;
        }
        for (const auto& [scroll, random] : {std::pair<TAttribute, TAttribute>{atColour2Scroll, atColour2Random},
                                             std::pair<TAttribute, TAttribute>{atColour3Scroll, atColour3Random}}) {
            CAreaFaderSoft* top = m_panel->GetFader(scroll);
            CAreaFaderSoft* bottom = m_panel->GetFader(random);
            EXPECT_EQ(top->GetTop(), page.GetTop());
            EXPECT_EQ(top->GetBottom() + c.gap, bottom->GetTop());
            EXPECT_EQ(bottom->GetBottom(), page.GetBottom());
            // The two halves may differ by one pixel when the height left after the gap is odd.
            EXPECT_LE(std::abs(static_cast<int>(top->GetHeight()) - static_cast<int>(bottom->GetHeight())), 1);
            EXPECT_EQ(bottom->GetLeft(), top->GetLeft());
            EXPECT_EQ(bottom->GetWidth(), top->GetWidth());
        }
        EXPECT_EQ(m_panel->GetFader(atColour1Random)->GetBottom(), page.GetBottom());
    }
}

// The page is already showing when the selection changes, so the Pick button has to follow the
// wheels' notices; no page change or full refresh comes to its aid.
TEST_F(AreaViewProgrammerTest, PickFollowsTheRedAndCyanWheelsWithoutAPageChange) {
    // Shown on an empty selection: nothing to mix, nothing to pick.
    Dashboard().SetPage(ppColourmix);
    Carry();
    Open();
    const std::vector<CAreaFaderSoft*> faders = MixFaders();
    // Starts from a disabled red fader, so that the change after the selection is a real one.
    ASSERT_FALSE(faders[0]->GetEnabled());
    EXPECT_FALSE(m_panel->GetPickButton()->GetEnabled());
    // A selection made elsewhere reaches the page through its wheels alone.
    Select(1);
    ASSERT_TRUE(faders[0]->GetEnabled());
    EXPECT_TRUE(m_panel->GetPickButton()->GetEnabled());
    // Only the red wheel is switched off, directly in the mirror. Pick goes off with it, so for
    // this fixture the cyan side does not keep it available.
    Reply(m_root->GetDashboardProgrammer()->GetItem(0u), TCmdCommand::ccGetEnabled, false);
    EXPECT_FALSE(m_panel->GetPickButton()->GetEnabled());
}

} // namespace area_view_programmer_test
