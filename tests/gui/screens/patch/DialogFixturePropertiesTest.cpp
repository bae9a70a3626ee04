// The fixture properties dialog over fixtures patched in the real engine:
// the boxes from the first selected fixture, ticking a box sends it to the
// selected fixtures, the mixed state of several, and the keys.

#include "gui/screens/patch/DialogFixtureProperties.h"
#include "gui/screens/ScreenTestSupport.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

namespace dialog_fixture_properties_test {

// A colour mixer without a dimmer: the one type with a virtual dimmer.
constexpr const char* c_pixel_models = R"(
    <model label="Pix">
        <part attribute="Colour RGB">
            <range function="Red" offset="0">0,255</range>
            <range function="Green" offset="1">0,255</range>
            <range function="Blue" offset="2">0,255</range>
        </part>
    </model>)";

// Each test works on both sides: flags are set straight on the engine's fixtures, while the dialog
// reads mirrors that learn of a change only when it is reported and carried over. A test that
// changes a flag therefore calls Report before it looks at the boxes.
class DialogFixturePropertiesTest : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        // The file must be in the user folder before the library adds and loads a manufacturer of
        // that name.
        WriteFile(User() / "Pixel.xml", Wrap("Pixel", c_pixel_models));
        m_pixel = Library().Add("Pixel", true, true);
        m_pixel->LoadBlocking();
        m_mover = AddMover(0, 1);
        m_mover2 = AddMover(0, 40);
        m_wash = AddWash(0, 80);
        CPersModel* pix = m_pixel->GetItem("Pix");
        m_pix = Fixtures().Add(CPersonality(m_pixel, pix, nullptr), std::string(), -1, true);
        m_pix->SetAddress(Address(0, 120), true);
        // The mirrored library learns its types, so that the fixture
        // mirrors know what their types can do.
        CPrxPersManager* mirror = m_root->GetPersonalityManager();
        mirror->Receive(KitReport(TCmdRecepient::PersManager, {}, ncAll));
        Carry();
        for (unsigned i = 0; i < mirror->GetCount(); ++i) {
            mirror->GetItem(i)->Load();
        }
        // The types asked for above arrive over several clocks, so this runs 40 frames instead of
        // the default 8. The fixtures report themselves after that, when their mirrors can look up
        // what each type offers.
        Carry(40);
        Fixtures().Notify(ncAll);
        Carry();
        Sent();
    }
    // Flags set in the engine behind the mirrors' back are reported.
    void Report() {
        for (CFixture* fixture : {m_mover, m_mover2, m_wash, m_pix}) {
            fixture->Notify(ncAll);
        }
        Carry();
    }
    // Each frame clocks the engine's library first, then the root by 0.04 seconds, then pumps what
    // was queued. The default 8 frames make 0.32 seconds of root time, 40 make 1.6.
    void Carry(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            m_engine->GetPersonalityManager()->OnClock();
            m_root->OnClock(0.04f);
            Pump();
        }
    }

    // A second call overwrites m_dialog without removing the earlier dialog, so a test that opens
    // several has to take each one off m_top itself.
    CDialogFixtureProperties* Open() {
        m_dialog = Place(new CDialogFixtureProperties(m_top.get(), m_root.get()), 0, 0, 500, 280);
        Pump();
        Sent();
        return m_dialog;
    }
    // The engine's selection, carried to the mirror.
    void Select(const std::vector<CFixture*>& fixtures) {
        // The order of the vector counts, because the boxes follow its first fixture.
        Selection().Set(fixtures);
        Settle();
    }
    CPrxFixture* Mirror(const CFixture* fixture) {
        // The mirror is found by the engine's index, so the fixture must be in the engine's list
        // and the mirrored list must be up to date.
        return m_root->GetFixtureManager()->GetItem(static_cast<unsigned>(Fixtures().IndexOf(fixture)), true);
    }
    std::vector<CAreaCheckbox*> Boxes() const {
        // This order is the one from top to bottom in the dialog, and the columns of SFillCase
        // rely on it.
        return {m_dialog->GetInvertPan(), m_dialog->GetInvertTilt(), m_dialog->GetSwapPanTilt(),
                m_dialog->GetVirtualDimmer()};
    }
    void Tick(CArea2* box) {
        Press(box);
        Release(box);
    }

    CPersManufacturer* m_pixel = nullptr;
    CFixture* m_mover = nullptr;
    CFixture* m_mover2 = nullptr;
    CFixture* m_wash = nullptr;
    CFixture* m_pix = nullptr;
    // Null until a test opens a dialog; Boxes and the tests use it without a check.
    CDialogFixtureProperties* m_dialog = nullptr;
};

TEST_F(DialogFixturePropertiesTest, TheLayout) {
    Open();
    EXPECT_EQ(m_dialog->GetWidth(), 500u);
    EXPECT_EQ(m_dialog->GetHeight(), 280u);
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetLabel(), "FIXTURE PROPERTIES");
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetHeight(), 280u);
    // The first box starts at 40, and each next one 4 below the end of the one before. The caption
    // bar takes the full height at the left, so the boxes begin 4 to the right of it.
    int top = 40;
    for (CAreaCheckbox* box : Boxes()) {
        EXPECT_EQ(box->GetTop(), top);
        EXPECT_EQ(box->GetLeft(), static_cast<int>(m_dialog->GetCaptionBar()->GetWidth()) + 4);
        top += static_cast<int>(box->GetHeight()) + 4;
    }
    // Cancel sits in the bottom right corner: its left plus width gives 500, its top plus height
    // 280. Ok stands above it with a gap of 4.
    EXPECT_EQ(m_dialog->GetCancelButton()->GetLeft() + static_cast<int>(m_dialog->GetCancelButton()->GetWidth()), 500);
    EXPECT_EQ(m_dialog->GetCancelButton()->GetTop() + static_cast<int>(m_dialog->GetCancelButton()->GetHeight()), 280);
    EXPECT_EQ(m_dialog->GetOkButton()->GetLeft(), m_dialog->GetCancelButton()->GetLeft());
    EXPECT_EQ(m_dialog->GetOkButton()->GetTop() + static_cast<int>(m_dialog->GetOkButton()->GetHeight()) + 4,
              m_dialog->GetCancelButton()->GetTop());
}

struct SFillCase {
    const char* what;
    int first; // 0 mover, 1 wash, 2 pix; -1 nothing selected
    std::vector<bool> enabled;
    // 0 is off and 1 is on; the state 2, mixed, does not occur here because a selection shows its
    // first fixture alone.
    std::vector<TCheckBoxState> states;
    // What Get returns, one letter for each box that is set: P for inverted pan, S for swapped pan
    // and tilt, D for the virtual dimmer.
    std::string properties;
};

TEST_F(DialogFixturePropertiesTest, TheBoxesFollowTheFirstSelectedFixture) {
    m_mover->SetInvertPan(true);
    m_mover->SetSwapPanTilt(true);
    // The wash gets a pan flag and the colour mixer below a tilt flag, though their types offer no
    // such box. Both boxes must stay off and disabled, and Get must leave the letter out: the
    // mixer yields "D" and nothing for its tilt.
    m_wash->SetInvertPan(true);
    m_pix->SetVirtualDimmer(true);
    m_pix->SetInvertTilt(true);
    Report();
    const std::vector<SFillCase> cases = {
        {"none", -1, {false, false, false, false}, {0, 0, 0, 0}, ""},
        {"a mover with a dimmer", 0, {true, true, true, false}, {1, 0, 1, 0}, "PS"},
        {"a wash without position", 1, {false, false, false, false}, {0, 0, 0, 0}, ""},
        {"a colour mixer without dimmer", 2, {false, false, false, true}, {0, 0, 0, 1}, "D"},
    };
    // The dialog opens before the first selection is made, so each case also checks that an open
    // dialog follows a change of selection.
    Open();
    const CFixture* fixtures[] = {m_mover, m_wash, m_pix};
    for (const SFillCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.first < 0) {
            Select({});
        } else {
            // The second mover has no flag set. Were the selection merged, the first case would
            // show pan as mixed, 2, instead of 1.
            Select({const_cast<CFixture*>(fixtures[c.first]), m_mover2});
        }
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Boxes()[i]->GetEnabled(), c.enabled[i]) << i;
            EXPECT_EQ(Boxes()[i]->GetState(), c.states[i]) << i;
        }
        EXPECT_EQ(m_dialog->Get(), c.properties);
    }
}

TEST_F(DialogFixturePropertiesTest, TickingSendsToEverySelectedFixtureThatDiffers) {
    // The second mover already has the flag that the tick will set, so it must be passed over,
    // while the other two each get a command. The wash counts among them although it has no
    // position.
    m_mover2->SetInvertTilt(true);
    Report();
    Select({m_mover, m_mover2, m_wash});
    Open();
    Tick(m_dialog->GetInvertTilt());
    // One macro per fixture whose flag differs, each with its undo.
    std::vector<int> indices;
    m_engine->DrainToEngine([&](const CCmdMacro& macro) {
        const std::vector<CCmdItem> items = ItemsOf(macro);
        // A failed ASSERT leaves only this lambda, so the macro would then not be carried out and
        // the checks after the drain would fail too.
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].GetCommand(), TCmdCommand::ccSetInvertTilt);
        EXPECT_TRUE(static_cast<bool>(items[0].GetArgument1()));
        EXPECT_EQ(UndoItemsOf(macro).size(), 1u);
        indices.push_back(items[0].GetIndex());
        // The macro comes in as const, so a copy goes to the engine. Without this step the flags
        // checked at the end would not change.
        CCmdMacro copy(macro);
        m_engine->HandleCommand(copy);
    });
    EXPECT_EQ(indices, (std::vector<int>{Fixtures().IndexOf(m_mover), Fixtures().IndexOf(m_wash)}));
    Pump();
    // Ticking takes effect at once, and Cancel does not take it back: the flags are still set on
    // all three fixtures afterwards.
    Tick(m_dialog->GetCancelButton());
    EXPECT_EQ(m_dialog->GetModalResult(), mrCancel);
    for (const CFixture* fixture : {m_mover, m_mover2, m_wash}) {
        EXPECT_TRUE(fixture->GetInvertTilt());
    }
}

// A report of the fixture between a tick and the mirror's news of it leaves
// the tick shown, so that Ok applies it; after the news the box follows the
// fixture again.
TEST_F(DialogFixturePropertiesTest, ATickStaysUntilTheFixtureReportsIt) {
    Select({m_pix});
    Open();
    Tick(m_dialog->GetVirtualDimmer());
    ASSERT_TRUE(m_dialog->GetVirtualDimmer()->GetOn());
    // The command is still queued, so the mirror holds the old value, off. Called by hand, this
    // update would reset the box if the dialog simply copied the mirror.
    m_dialog->UpdateObserver(Mirror(m_pix), ncAll);
    EXPECT_TRUE(m_dialog->GetVirtualDimmer()->GetOn());
    EXPECT_EQ(m_dialog->Get(), "D");

    m_engine->DrainToEngine([&](const CCmdMacro& macro) {
        CCmdMacro copy(macro);
        m_engine->HandleCommand(copy);
    });
    Settle();
    ASSERT_TRUE(Mirror(m_pix)->GetVirtualDimmer());
    // The mirror has confirmed the tick by now, so a change made in the engine must show in the
    // box again.
    m_pix->SetVirtualDimmer(false);
    Report();
    EXPECT_FALSE(m_dialog->GetVirtualDimmer()->GetOn());
}

TEST_F(DialogFixturePropertiesTest, EnterAndEscape) {
    for (const int key : {CArea2::c_key_return, CArea2::c_key_escape}) {
        Open();
        EXPECT_TRUE(KeyDown(key));
        // Pressing the key decides nothing yet; the release sets the result.
        EXPECT_EQ(m_dialog->GetModalResult(), mrOpen);
        EXPECT_TRUE(KeyUp(key));
        EXPECT_EQ(m_dialog->GetModalResult(), key == CArea2::c_key_return ? mrOk : mrCancel);
        EXPECT_FALSE(KeyDown('x'));
        m_top->RemoveArea(m_dialog);
    }
}

TEST_F(DialogFixturePropertiesTest, SeveralFixturesThatDisagreeShowMixed) {
    m_mover->SetInvertPan(true);
    Report();
    Select({m_mover, m_mover2});
    Open();
    // Set takes the mirrors directly, past the selection, and merges them. Pan is on for the first
    // mover and off for the other two, which gives 2; tilt is off for the three of them, which
    // gives 0. A mixed box still adds its letter to Get.
    m_dialog->Set(std::vector<CPrxFixture*>{Mirror(m_mover), Mirror(m_mover2), Mirror(m_wash)});
    EXPECT_EQ(m_dialog->GetInvertPan()->GetState(), 2);
    EXPECT_TRUE(m_dialog->GetInvertPan()->GetEnabled());
    EXPECT_EQ(m_dialog->GetInvertTilt()->GetState(), 0);
    EXPECT_FALSE(m_dialog->GetVirtualDimmer()->GetEnabled());
    EXPECT_EQ(m_dialog->Get(), "P");
    Tick(m_dialog->GetInvertPan());
    // Ticking a mixed box turns it off, not on, and sends that to the fixtures.
    EXPECT_EQ(m_dialog->GetInvertPan()->GetState(), 0);
    Pump();
    EXPECT_FALSE(m_mover->GetInvertPan());
    EXPECT_FALSE(m_mover2->GetInvertPan());
    // The next notification brings the first selected fixture back.
    m_dialog->Set(std::vector<CPrxFixture*>{Mirror(m_mover2), Mirror(m_pix)});
    // Pan is on for the first mover alone, so a state of 1 can come only from it. The disabled
    // dimmer box shows that the colour mixer passed to Set no longer counts.
    m_mover->SetInvertPan(true);
    Report();
    EXPECT_EQ(m_dialog->GetInvertPan()->GetState(), 1);
    EXPECT_FALSE(m_dialog->GetVirtualDimmer()->GetEnabled());
}

TEST_F(DialogFixturePropertiesTest, WithoutARootTheBoxesStayDisabled) {
    m_dialog = Place(new CDialogFixtureProperties(m_top.get(), nullptr), 0, 0, 500, 280);
    for (CAreaCheckbox* box : Boxes()) {
        EXPECT_FALSE(box->GetEnabled());
    }
    // A disabled box ignores the click, so Get stays empty and no command needs a root.
    Tick(m_dialog->GetInvertPan());
    EXPECT_EQ(m_dialog->Get(), "");
    Pump();
}

} // namespace dialog_fixture_properties_test
