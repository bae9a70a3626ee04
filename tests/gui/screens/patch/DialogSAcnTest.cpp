// The sACN dialog's keys and frames, and the least Art-Net dialog and
// device-output picker, under SDL's dummy driver.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/device/CoreTypes.h"
#include "gui/screens/patch/DialogArtNet.h"
#include "gui/screens/patch/DialogConnection.h"
#include "gui/screens/patch/DialogSAcn.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "proxy/device/PrxCoreManager.h"

#include <SDL_keycode.h>

#include <ostream>
#include <string>
#include <vector>

namespace dialog_sacn_test {

// An eighth of a second: exact in binary, so hold times land on their
// bounds without rounding.
constexpr float c_frame = 0.125f;

// Holds what the dialog tests share. Open shows a dialog and Key feeds it keys directly, past the
// area tree, so a failure points at the dialog and not at focus or routing.
class DialogSAcnTest : public CScreenTest {
protected:
    // Gives the dialog its own size at the top left corner and paints it once before a test
    // touches it. It returns the same pointer, so a test can build, open and keep a dialog in one
    // expression; the tests never delete it themselves.
    template <class TDialog> TDialog* Open(TDialog* dialog) {
        Place(dialog, 0, 0, static_cast<int>(dialog->GetWidth()), static_cast<int>(dialog->GetHeight()));
        Repaint();
        return dialog;
    }
    // The handled flag is dropped here: these tests judge a key by the dialog's state afterwards,
    // not by whether it was taken.
    static void Key(CArea2* dialog, int key, bool down) {
        bool handled = false;
        down ? dialog->OnKeyDown(key, handled) : dialog->OnKeyUp(key, handled);
    }
};

// The kinds of step a table row can play: a key edge, a whole digit stroke, a run of timer ticks,
// or a check of the number.
enum TStep { stDown, stUp, stDigit, stFrames, stExpect };

// The meaning of value depends on step: a key code for stDown and stUp, the digit itself for
// stDigit, a number of ticks for stFrames and the expected universe for stExpect.
struct SKeyStep {
    TStep step;
    int value;
};

// One scripted run: the dialog is set to enabled and start, then the steps play in order on that
// same dialog. The name becomes part of the test's name, so it must be unique in the table and
// hold only letters, digits and underscores.
struct SKeyCase {
    const char* name;
    bool enabled;
    unsigned start;
    std::vector<SKeyStep> steps;
};

// Hold times follow from ticks of 0.125 s. A held arrow first steps on tick 6 (0.75 s), then once
// a tick: from 100, ticks 6 to 21 make 16 steps, giving 84. Tick 22 steps by ten to 74, tick 23 to
// 64, and the release adds a last single step to 63. For digits the pause counts from the latest
// one: 8 and 15 ticks (1 s and 1.875 s) still compose 123, while 17 ticks (2.125 s) start afresh.
const SKeyCase c_key_cases[] = {
    {"TapUpAtTheTopKeeps", true, 63999, {{stDown, SDLK_UP}, {stUp, SDLK_UP}, {stExpect, 63999}}},
    {"TapDownAtOneKeeps", true, 1, {{stDown, SDLK_DOWN}, {stUp, SDLK_DOWN}, {stExpect, 1}}},
    {"TapUpStepsOne", true, 7, {{stDown, SDLK_UP}, {stUp, SDLK_UP}, {stExpect, 8}}},
    {"HeldDownWaitsThenStepsAndStopsAtOne",
     true,
     15,
     {{stDown, SDLK_DOWN},
      {stFrames, 5},
      {stExpect, 15},
      {stFrames, 1},
      {stExpect, 14},
      {stFrames, 13},
      {stExpect, 1},
      {stFrames, 4},
      {stExpect, 1},
      {stUp, SDLK_DOWN},
      {stExpect, 1}}},
    {"HeldDownStepsTenFromTwoAndAHalfSeconds",
     true,
     100,
     {{stDown, SDLK_DOWN},
      {stDown, SDLK_DOWN},
      {stFrames, 21},
      {stExpect, 84},
      {stFrames, 1},
      {stExpect, 74},
      {stFrames, 1},
      {stExpect, 64},
      {stUp, SDLK_DOWN},
      {stExpect, 63},
      {stFrames, 3},
      {stExpect, 63}}},
    {"HeldUpStopsAtTheTop", true, 63990, {{stDown, SDLK_UP}, {stFrames, 30}, {stExpect, 63999}}},
    {"DigitsWithinTwoSecondsCompose",
     true,
     5,
     {{stDigit, 1}, {stFrames, 8}, {stDigit, 2}, {stFrames, 15}, {stDigit, 3}, {stExpect, 123}}},
    {"APauseStartsANewNumber", true, 5, {{stDigit, 1}, {stDigit, 2}, {stFrames, 17}, {stDigit, 7}, {stExpect, 7}}},
    {"SixDigitsShowTheTopThenANewNumber",
     true,
     5,
     {{stDigit, 1},
      {stDigit, 2},
      {stDigit, 3},
      {stDigit, 4},
      {stDigit, 5},
      {stExpect, 12345},
      {stDigit, 6},
      {stExpect, 63999},
      {stDigit, 4},
      {stExpect, 4}}},
    {"DisabledIgnoresDigitsAndTapsButNotAHeldArrow",
     false,
     15,
     {{stDigit, 3},
      {stDown, SDLK_UP},
      {stUp, SDLK_UP},
      {stExpect, 15},
      {stDown, SDLK_DOWN},
      {stFrames, 6},
      {stExpect, 14},
      {stUp, SDLK_DOWN},
      {stExpect, 14}}},
    {"ALoneZeroReadsOne", true, 5, {{stDigit, 0}, {stExpect, 1}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SKeyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SKeyCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the dialog helpers with the table's parameter, so each row runs as a test of its own with
// a fresh fixture.
class DialogSAcnKeys : public DialogSAcnTest, public ::testing::WithParamInterface<SKeyCase> {};

TEST_P(DialogSAcnKeys, StepsTheNumber) {
    const SKeyCase& c = GetParam();
    CDialogSAcn* dialog = Open(new CDialogSAcn(m_top.get()));
    dialog->SetSAcnEnabled(c.enabled);
    // The start value is set after the enabled state, and it must take hold on a disabled dialog
    // too: the disabled row starts at 15 and expects 15.
    dialog->SetUniverse(c.start);
    for (size_t i = 0; i < c.steps.size(); ++i) {
        const SKeyStep& step = c.steps[i];
        // Failures inside the loop all report the same source line; the index tells which step of
        // the row went wrong.
        SCOPED_TRACE("step " + std::to_string(i));
        switch (step.step) {
        case stDown:
        case stUp:
            Key(dialog, step.value, step.step == stDown);
            break;
        case stDigit:
            // SDL's digit key codes run upwards in order from SDLK_0, so adding the digit gives
            // its key. Both edges are sent, as a digit step stands for a full stroke.
            Key(dialog, SDLK_0 + step.value, true);
            Key(dialog, SDLK_0 + step.value, false);
            break;
        case stFrames:
            // The ticks are sent one by one, not as one long interval, because the rows count on a
            // held arrow stepping once per tick.
            for (int f = 0; f < step.value; ++f) {
                dialog->OnTimer(c_frame);
            }
            break;
        case stExpect:
            EXPECT_EQ(dialog->GetUniverse(), static_cast<unsigned>(step.value));
            break;
        }
    }
}

// Names each test after its row, in place of the running index GoogleTest would use.
INSTANTIATE_TEST_SUITE_P(Table, DialogSAcnKeys, ::testing::ValuesIn(c_key_cases),
                         [](const ::testing::TestParamInfo<SKeyCase>& info) { return info.param.name; });

TEST_F(DialogSAcnTest, CounterFollowsEnabledAndKeysClose) {
    CDialogSAcn* dialog = Open(new CDialogSAcn(m_top.get()));
    EXPECT_EQ(dialog->GetWidth(), 400u);
    EXPECT_EQ(dialog->GetHeight(), 230u);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "SACN SETTINGS");
    EXPECT_EQ(dialog->GetEnabledBox()->GetLabel(), "Enabled");
    EXPECT_EQ(dialog->GetCounter()->GetMin(), 1u);
    EXPECT_EQ(dialog->GetCounter()->GetMax(), 63999u);
    // A new dialog starts disabled, and its counter with it. The box and SetSAcnEnabled must both
    // carry the counter along.
    EXPECT_FALSE(dialog->GetCounter()->GetEnabled());
    // A click on the box.
    dialog->GetEnabledBox()->ClickDown();
    dialog->GetEnabledBox()->ClickUp();
    EXPECT_TRUE(dialog->GetSAcnEnabled());
    EXPECT_TRUE(dialog->GetCounter()->GetEnabled());
    dialog->SetSAcnEnabled(false);
    EXPECT_FALSE(dialog->GetCounter()->GetEnabled());
    // Too high a number is cut to the counter's maximum, not refused, and this holds while the
    // dialog is disabled.
    dialog->SetUniverse(70000);
    EXPECT_EQ(dialog->GetUniverse(), 63999u);
    for (const auto& [key, result] :
         {std::pair{CArea2::c_key_return, mrOk}, std::pair{CArea2::c_key_escape, mrCancel}}) {
        // Each key gets a dialog of its own, since the first one already carries a result once its
        // key is released.
        CDialogSAcn* closing = Open(new CDialogSAcn(m_top.get()));
        Key(closing, key, true);
        // The press alone must leave the dialog open; the result comes with the release.
        EXPECT_EQ(closing->GetModalResult(), mrOpen);
        Key(closing, key, false);
        EXPECT_EQ(closing->GetModalResult(), result);
    }
}

TEST_F(DialogSAcnTest, ArtNetReadsItsFieldsAndAnUnparsableAddressAsZero) {
    CDialogArtNet* dialog = Open(new CDialogArtNet(m_top.get()));
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "ART-NET SETTINGS");
    dialog->SetArtNetEnabled(true);
    // The byte is shown as its two hex digits: 0x12 reads 1.2, and one step of the counter makes
    // it 0x13, shown as 1.3.
    dialog->SetSubUni(0x12);
    EXPECT_TRUE(dialog->GetArtNetEnabled());
    EXPECT_EQ(dialog->GetSubUni(), 0x12);
    EXPECT_EQ(dialog->GetSubUniLabel()->GetLabel(), "Sub.Uni 1.2");
    dialog->GetCounter()->Increment();
    EXPECT_EQ(dialog->GetSubUniLabel()->GetLabel(), "Sub.Uni 1.3");
    dialog->SetIp(CIpAddress("127.0.0.1"));
    EXPECT_EQ(dialog->GetIp().GetV4(), "127.0.0.1");
    // Among these are plain words, a number above 255, and one part too few or too many. A valid
    // address was set just before, so a field that kept its last good value would fail here.
    for (const char* text : {"", "nonsense", "300.1.2.3", "1.2.3", "127.0.0.1.5"}) {
        dialog->GetField()->SetText(text, false, true);
        EXPECT_EQ(dialog->GetIp().GetV4(), "0.0.0.0") << text;
    }
    Key(dialog, CArea2::c_key_escape, true);
    Key(dialog, CArea2::c_key_escape, false);
    EXPECT_EQ(dialog->GetModalResult(), mrCancel);
}

TEST_F(DialogSAcnTest, ConnectionPickerListsEveryOutputAndReturnsTheChoice) {
    CPrxCoreManager& cores = *m_root->GetCoreManager();
    // The proxy must hear the count first: the reports below are addressed by index to devices 0
    // and 1.
    CCmdItem count(TCmdRecepient::CoreManager, TCmdCommand::GetCount);
    count.SetArgument1(CArg(2u));
    cores.Receive(count);
    // The two types differ in their number of outputs: the first yields rows A and B, the second
    // only A, which makes three rows from two devices.
    const std::pair<TCoreType, const char*> devices[] = {{dtVennix1, "127.0.0.21"}, {dtQuillon, "127.0.0.22"}};
    for (int i = 0; i < 2; ++i) {
        for (const auto& [command, value] :
             {std::pair{TCmdCommand::ccGetCoreType, CArg(static_cast<unsigned>(devices[i].first))},
              std::pair{TCmdCommand::ccGetIp, CArg(CIpAddress(devices[i].second))}}) {
            CCmdItem report(TCmdRecepient::Core, command);
            report.SetIndex(i);
            report.SetArgument1(value);
            cores.Receive(report);
        }
    }
    CDialogConnection* dialog = Open(new CDialogConnection(m_top.get(), m_root.get()));
    std::vector<std::string> rows;
    for (const CConnection& output : dialog->GetOutputs()) {
        rows.push_back(output.GetString());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"127.0.0.21:A", "127.0.0.21:B", "127.0.0.22:A"}));
    CConnection second(CIpAddress("127.0.0.21"));
    // Universes count from zero here, so 1 is the output shown as B.
    second.SetUniverse(1);
    dialog->Set(second);
    ASSERT_EQ(dialog->GetCount(), 1u);
    EXPECT_EQ(dialog->GetItem(0).GetString(), "127.0.0.21:B");
    // Asking past the end gives an empty connection, shown as a dash, rather than a failure.
    EXPECT_EQ(dialog->GetItem(1).GetString(), "-");
    // An address that no listed device has must clear the earlier choice, not leave it standing.
    dialog->Set(CConnection(CIpAddress("10.1.1.1")));
    EXPECT_EQ(dialog->GetCount(), 0u);
    CRect rect;
    // One column wide and three rows high, so it covers the whole list.
    rect.Init(0, 0, 1, 3);
    dialog->GetGrid()->SetSelectionRect(rect);
    ASSERT_EQ(dialog->GetCount(), 3u);
    EXPECT_EQ(dialog->GetItem(0).GetString(), "127.0.0.21:A");
    EXPECT_EQ(dialog->GetItem(2).GetString(), "127.0.0.22:A");
    // A double click on row 2 replaces the selection of three with that one row and confirms the
    // dialog in the same step.
    dialog->OnDblClick(dialog->GetGrid(), 0, 2);
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    ASSERT_EQ(dialog->GetCount(), 1u);
    EXPECT_EQ(dialog->GetItem(0).GetString(), "127.0.0.22:A");
}

} // namespace dialog_sacn_test
