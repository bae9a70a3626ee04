/*
 * Opens the fanning dialog over selected movers of a running engine, works its pad, faders and
 * buttons, and checks which positions and sizes reach the engine. Sizes and Select come before
 * Open, because the dialog takes its fader levels and stored positions at opening. Nudge, Move and
 * Click then drive it and pump frames, so that commands have arrived before Xs, Ys or
 * SentPositions look.
 */
#include "ProgrammerDialogTestSupport.h"

#include "gui/screens/programmer/DialogProgrammerFan.h"
#include "gui/toolkit/AreaAxis.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerChange.h"
#include "proxy/programmer/PrxProgrammerStream.h"

namespace dialog_programmer_fan_test {

// Parent of the dialog under test. It keeps the modal results in order of arrival, so comparing
// the whole list also notices a second close.
class CFanTestOwner : public CArea2 {
public:
    explicit CFanTestOwner(CArea2* parent) : CArea2(parent, false, 1024u, 768u) {}
    void OnClose(CArea2* popup, TModalResult result) override {
        (void)popup;
        results.push_back(result);
    }
    std::vector<TModalResult> results;
};

// Movers of the programmer test patch, selected in order, against the real
// programmer, selection and dashboard of the engine.
class DialogProgrammerFanTest : public CProgrammerDialogTest {
protected:
    // `count` movers selected; those with a position in `programmed` get it
    // as a programmer value.
    void Select(unsigned count, const std::vector<CCoordinate>& programmed) {
        std::vector<CFixtureSub*> subs;
        for (unsigned i = 0; i < count; ++i) {
            subs.push_back(AddMover(1, 1 + 16 * i));
        }
        // As a loaded show does, the patch announces itself to its mirror,
        // which must know the fixtures before the programmer names them.
        Fixtures().Notify(ncAll);
        Carry();
        // A list shorter than `count` leaves the remaining movers unprogrammed: two movers with
        // one coordinate program the first alone.
        for (unsigned i = 0; i < count && i < programmed.size(); ++i) {
            Programmer().GetOrAdd(subs[i])->Add(atPosition, CArg(programmed[i]));
        }
        Selection().Set(subs);
        m_subs = subs;
        Carry();
        // A fatal assertion here returns from Select alone; the test body goes on.
        ASSERT_EQ(m_root->GetSelectionFixture()->GetCount(), count);
    }
    // Frames with the library clocks that loading personalities takes.
    void Carry() {
        for (int i = 0; i < 8; ++i) {
            m_engine->GetPersonalityManager()->OnClock();
            m_root->OnClock(0.04f);
            Pump();
        }
    }
    // Settle carries the engine's options to the GUI's mirror, from which Open takes the first
    // fader levels.
    void Sizes(float pan, float tilt) {
        m_engine->GetOptions()->SetFanningScalePan(pan);
        m_engine->GetOptions()->SetFanningScaleTilt(tilt);
        Settle();
    }
    // A new owner and dialog replace both pointers, so the results start empty again. Nothing here
    // uses m_dialog after a click that closed it until Open has set it anew.
    CDialogProgrammerFan* Open() {
        m_owner = Place(new CFanTestOwner(m_top.get()), 0, 0, 1024, 768);
        m_dialog = new CDialogProgrammerFan(m_owner, m_root.get());
        m_owner->AddPopup(m_dialog, true);
        Pump(2);
        return m_dialog;
    }
    // The pad touched where it is: the first fan, with the sizes shown.
    void Nudge() {
        CDialogProgrammerFan::WrapperChange(m_dialog, m_dialog->GetPad());
        Pump(2);
    }
    void Move(CAreaFaderSoft* fader, float level) {
        // The level goes in before the handler runs, since the handler fans by the levels the
        // faders then hold.
        fader->SetLevel(level);
        CDialogProgrammerFan::WrapperChange(m_dialog, fader);
        Pump(2);
    }
    void Click(CArea2* button) {
        Press(button);
        Release(button);
        Pump(2);
    }
    // The engine programmer's position of each selected mover, x then y.
    std::vector<float> Xs() {
        std::vector<float> xs;
        for (const CFixtureSub* sub : m_subs) {
            // The cast gives a coordinate whatever the type of the value, so to learn whether a
            // mover has a position at all, check GetType instead.
            xs.push_back(static_cast<CCoordinate>(Value(sub, atPosition)).GetX());
        }
        return xs;
    }
    std::vector<float> Ys() {
        std::vector<float> ys;
        for (const CFixtureSub* sub : m_subs) {
            ys.push_back(static_cast<CCoordinate>(Value(sub, atPosition)).GetY());
        }
        return ys;
    }
    static void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i], expected[i], 1e-5f) << i;
        }
    }
    // The position values the GUI sent, as "index x y".
    std::vector<std::string> SentPositions() {
        std::vector<std::string> texts;
        for (const SScreenSent& item : Sent()) {
            // The attribute is not looked at: any SetValue to the programmer dashboard counts. A
            // command without indices reads "all", and of several indices the first is shown.
            if (item.recipient == static_cast<int>(TCmdRecepient::DashboardProgrammer) &&
                item.command == static_cast<int>(TCmdCommand::SetValue)) {
                texts.push_back((item.indices.empty() ? std::string("all") : std::to_string(item.indices[0])) + " " +
                                item.argument2);
            }
        }
        return texts;
    }

    std::vector<CFixtureSub*> m_subs;
    CFanTestOwner* m_owner = nullptr;
    CDialogProgrammerFan* m_dialog = nullptr;
};

TEST_F(DialogProgrammerFanTest, FansAroundTheCentreOfTheProgrammedPositions) {
    Sizes(0.5f, 0.0f);
    // The centre of -0.2 and 0.2 is 0, and size 0.5 puts the movers at 0 - 0.5 and 0 + 0.5. The
    // programmed spacing of 0.4 has no influence.
    Select(2, {CCoordinate(-0.2f, 0.0f), CCoordinate(0.2f, 0.0f)});
    Open();
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Fanning", true));
    EXPECT_EQ(m_dialog->GetSizeX()->GetLabel(), "SZ X");
    EXPECT_FLOAT_EQ(m_dialog->GetSizeX()->GetLevel(), 0.5f);
    Nudge();
    ExpectNear(Xs(), {-0.5f, 0.5f});
    ExpectNear(Ys(), {0.0f, 0.0f});
    // A negative size reverses the fan; the centre is where the fan is.
    Move(m_dialog->GetSizeX(), -0.5f);
    ExpectNear(Xs(), {0.5f, -0.5f});
    Move(m_dialog->GetSizeY(), 0.25f);
    ExpectNear(Ys(), {-0.25f, 0.25f});
}

TEST_F(DialogProgrammerFanTest, FiveFixturesClampAtTheEdge) {
    Sizes(0.5f, 0.0f);
    // The centre is 4.0 / 5 = 0.8. Size 0.5 sets five movers 0.25 apart from 0.8 - 0.5 on: 0.3,
    // 0.55, 0.8, 1.05, 1.3. The last two are held at 1.0, and the others keep their places instead
    // of being squeezed together.
    Select(5, {CCoordinate(0.6f, 0.0f), CCoordinate(1.0f, 0.0f), CCoordinate(0.8f, 0.0f), CCoordinate(0.8f, 0.0f),
               CCoordinate(0.8f, 0.0f)});
    Open();
    Nudge();
    ExpectNear(Xs(), {0.3f, 0.55f, 0.8f, 1.0f, 1.0f});
}

TEST_F(DialogProgrammerFanTest, OneFixtureGetsTheCentreOnly) {
    Sizes(0.5f, 0.5f);
    Select(1, {CCoordinate(0.3f, -0.4f)});
    // Clears what the setup has sent, so that the next read covers the dialog alone.
    Sent();
    Open();
    Nudge();
    EXPECT_EQ(SentPositions(), std::vector<std::string>{"all " + CArg(CCoordinate(0.3f, -0.4f)).SaveToString()});
    ExpectNear(Xs(), {0.3f});
    // A fan of one has no width, so even size 0.9 leaves the mover at the centre.
    Move(m_dialog->GetSizeX(), 0.9f);
    ExpectNear(Xs(), {0.3f});
    ExpectNear(Ys(), {-0.4f});
}

// Opening used to fan at once, and Cancel then sent the stored positions:
// either way a mover without a programmed position got one.
TEST_F(DialogProgrammerFanTest, ClosedUntouchedItSendsNothing) {
    Sizes(0.5f, 0.0f);
    Select(2, {CCoordinate(-0.2f, 0.1f)});
    for (const bool ok : {true, false}) {
        Sent();
        Open();
        // Eight more frames before the click, so that a fan sent late by an update would be caught
        // too.
        Carry();
        Click(ok ? m_dialog->GetOkButton() : m_dialog->GetCancelButton());
        EXPECT_EQ(m_owner->GetPopup(), nullptr) << ok;
        EXPECT_TRUE(SentPositions().empty()) << ok;
        EXPECT_NEAR(Xs()[0], -0.2f, 1e-5f) << ok;
        EXPECT_NE(Value(m_subs[1], atPosition).GetType(), arCoordinate) << "the second mover keeps no position";
    }
    // A touched one still sends its fan.
    Open();
    Nudge();
    EXPECT_EQ(SentPositions().size(), 2u);
}

TEST_F(DialogProgrammerFanTest, CancelPutsEveryBeamBackAndKeepsTheOldSizes) {
    Sizes(0.5f, 0.0f);
    // The third mover has no programmed position: its position at opening
    // is stored and sent back.
    Select(3, {CCoordinate(-0.2f, 0.1f), CCoordinate(0.2f, 0.1f)});
    // Read before Open, because the fan replaces this position and Cancel has to bring it back.
    const CCoordinate home =
        static_cast<CCoordinate>(m_root->GetSelectionFixture()->GetItem(2)->GetAttribute(atPosition));
    Open();
    ASSERT_EQ(m_dialog->GetStoredList().size(), 3u);
    Carry();
    EXPECT_EQ(m_dialog->GetPad()->GetList().size(), 3u);
    Move(m_dialog->GetSizeX(), 0.8f);
    Click(m_dialog->GetCancelButton());
    ASSERT_EQ(m_owner->results, std::vector<TModalResult>{mrCancel});
    EXPECT_EQ(m_owner->GetPopup(), nullptr);
    ExpectNear(Xs(), {-0.2f, 0.2f, home.GetX()});
    ExpectNear(Ys(), {0.1f, 0.1f, home.GetY()});
    EXPECT_FLOAT_EQ(m_root->GetOptions()->GetFanningScalePan(), 0.5f);
    EXPECT_EQ(SavedOption("fanning_scale_pan"), "0.5");
}

TEST_F(DialogProgrammerFanTest, OkKeepsTheSizesForTheNextOpening) {
    Sizes(0.25f, 0.0f);
    Select(2, {CCoordinate(0.0f, 0.0f), CCoordinate(0.0f, 0.0f)});
    Open();
    Move(m_dialog->GetSizeX(), 0.5f);
    Move(m_dialog->GetSizeY(), -0.125f);
    Sent();
    Click(m_dialog->GetOkButton());
    Settle();
    ASSERT_EQ(m_owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_FLOAT_EQ(m_root->GetOptions()->GetFanningScalePan(), 0.5f);
    EXPECT_FLOAT_EQ(m_root->GetOptions()->GetFanningScaleTilt(), -0.125f);
    EXPECT_EQ(SavedOption("fanning_scale_pan"), "0.5");
    EXPECT_EQ(SavedOption("fanning_scale_tilt"), "-0.125");
    // The last X size counts, 0.5 around the centre 0, not the 0.25 the dialog opened with.
    ExpectNear(Xs(), {-0.5f, 0.5f});
    Open();
    EXPECT_FLOAT_EQ(m_dialog->GetSizeX()->GetLevel(), 0.5f);
    EXPECT_FLOAT_EQ(m_dialog->GetSizeY()->GetLevel(), -0.125f);
    // Ok with sizes the options hold sends neither.
    Sent();
    Click(m_dialog->GetOkButton());
    for (const SScreenSent& item : Sent()) {
        EXPECT_NE(item.command, static_cast<int>(TCmdCommand::ccSetFanningScalePan));
        EXPECT_NE(item.command, static_cast<int>(TCmdCommand::ccSetFanningScaleTilt));
    }
}

TEST_F(DialogProgrammerFanTest, LayoutAndAnEmptySelection) {
    Select(0, {});
    Open();
    const int w = static_cast<int>(m_dialog->GetWidth());
    const int h = static_cast<int>(m_dialog->GetHeight());
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetWidth(), 40u);
    EXPECT_EQ(m_dialog->GetCancelButton()->GetLeft(), w - 100);
    EXPECT_EQ(m_dialog->GetCancelButton()->GetTop(), h - 50);
    EXPECT_EQ(m_dialog->GetOkButton()->GetTop(), h - 104);
    // Both faders share a strip of 100 pixels at the right: X starts at w - 100 and Y ends at w.
    EXPECT_EQ(m_dialog->GetSizeX()->GetLeft(), w - 100);
    EXPECT_EQ(m_dialog->GetSizeY()->GetLeft() + static_cast<int>(m_dialog->GetSizeY()->GetWidth()), w);
    EXPECT_EQ(m_dialog->GetPad()->GetLeft(), 44);
    EXPECT_EQ(m_dialog->GetPad()->GetWidth(), m_dialog->GetPad()->GetHeight());
    // Without fixtures there are no positions to store or to average, yet the dialog has to open
    // and cancel as usual.
    EXPECT_TRUE(m_dialog->GetStoredList().empty());
    Click(m_dialog->GetCancelButton());
    EXPECT_EQ(m_owner->results, std::vector<TModalResult>{mrCancel});
}

} // namespace dialog_programmer_fan_test
