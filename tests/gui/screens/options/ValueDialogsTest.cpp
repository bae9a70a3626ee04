// The options' value dialogs against the real engine: a text the engine
// cannot take is refused in the dialog, with its message and "Ok" off, and
// Return then sends nothing; a text it can take goes out once.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/common/Options.h"
#include "gui/screens/options/ViewOptionsGeneral.h"
#include "gui/screens/options/WindowOptionsCommOsc.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/ToolkitPages.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "proxy/core/PrxAstronomicClock.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/network/PrxOscManager.h"
#include "proxy/network/PrxUdpManager.h"

namespace value_dialogs_test {

using L = CLocationText;
using P = CWindowOptionsCommOsc;

// What a row reads of the dialog it opened.
struct SOpened {
    // Stays null if the click opened nothing, which the test asserts before it uses the other
    // pointers. Those belong to the dialog and are read only while it is open.
    CArea2* dialog = nullptr;
    CAreaButtonSoft* ok = nullptr;
    CAreaLabel* error = nullptr;
    // A copy taken when the struct was filled. It does not follow the dialog; Reread() fetches the
    // current state.
    bool error_shown = false;
};

class ValueDialogsTest : public CScreenTest {
protected:
    // Hides the base fixture's function of the same name, so the tests of this class run with the
    // variant that sets up glyphs.
    static void SetUpTestSuite() { CScreenTest::SetUpTestSuiteWithGlyphs(); }
    void SetUp() override {
        CScreenTest::SetUp();
        // The four proxies take a full report from the engine before the pages are built, so the
        // pages start from the engine's values.
        m_root->GetOptions()->Receive(KitReport(TCmdRecepient::Options, {}, ncAll));
        m_root->GetAstronomicClock()->Receive(KitReport(TCmdRecepient::AstronomicClock, {}, ncAll));
        m_root->GetOscManager()->Receive(KitReport(TCmdRecepient::OscManager, {}, ncAll));
        m_root->GetUdpManager()->Receive(KitReport(TCmdRecepient::UdpManager, {}, ncAll));
        Settle();
        m_general = Place(new CViewOptionsGeneral(m_top.get(), m_root.get()), 0, 0, 1200, 460);
        m_comm = Place(new P(m_top.get(), m_root.get()), 0, 0, 1200, 600);
        for (CArea2* page : {static_cast<CArea2*>(m_general), static_cast<CArea2*>(m_comm)}) {
            page->SetVisible(false);
        }
        Pump();
        // Called for its effect: it empties the record of sent commands, so that a test counts
        // only what it caused itself.
        Sent();
    }
    void TearDown() override {
        // Destroys the window tree with both pages while the rest of the fixture, such as the root
        // they were given, has not been torn down yet.
        m_top.reset();
        CScreenTest::TearDown();
    }
    static void Click(CAreaButtonSoft* button) {
        button->ClickDown();
        button->ClickUp();
    }
    // Only that page shown, its dialog opened through its Change button.
    SOpened OpenPort(P::TPort port) {
        Only(m_comm);
        Click(m_comm->GetChangeButton(port));
        SOpened opened;
        // If no dialog opened, the struct keeps its null pointers and the test fails on them with
        // a message instead of crashing here.
        if (CDialogNumber* dialog = m_comm->GetPortDialog(port); dialog != nullptr) {
            opened = {dialog, dialog->GetOkButton(), dialog->GetErrorLabel(), dialog->GetErrorShown()};
        }
        return opened;
    }
    SOpened OpenLocation(L::TLocation location) {
        Only(m_general);
        Click(m_general->GetChange(location));
        SOpened opened;
        if (CDialogString* dialog = m_general->GetDialog(); dialog != nullptr) {
            opened = {dialog, dialog->GetOkButton(), dialog->GetErrorLabel(), dialog->GetErrorShown()};
        }
        return opened;
    }
    // The pointers stay valid while the dialog is open, so only the flag is fetched again. The two
    // dialog classes are told apart by a cast from the common area type, and a null dialog matches
    // neither and comes back as it was.
    SOpened Reread(const SOpened& opened) const {
        SOpened now = opened;
        if (auto* number = dynamic_cast<CDialogNumber*>(opened.dialog); number != nullptr) {
            now.error_shown = number->GetErrorShown();
        } else if (auto* text = dynamic_cast<CDialogString*>(opened.dialog); text != nullptr) {
            now.error_shown = text->GetErrorShown();
        }
        return now;
    }
    // Shows one page and hides the other, so that keys and text typed next reach the dialog of the
    // page under test. Commands sent by showing a page are dropped at the end.
    void Only(CArea2* page) {
        for (CArea2* each : {static_cast<CArea2*>(m_general), static_cast<CArea2*>(m_comm)}) {
            each->SetVisible(each == page);
        }
        Pump();
        Sent();
    }
    // Typed over the preset as the shell delivers it: the preset is selected,
    // so the text replaces it; Backspace first for the empty text.
    void Type(const std::string& text) {
        if (text.empty()) {
            // Key 8 is Backspace. An empty text input would not remove the selected preset,
            // whereas this key does and leaves the field empty.
            KeyDown(8);
            KeyUp(8);
            return;
        }
        bool handled = false;
        m_top->TextInput(text, handled);
    }
    // Compares addresses and never looks into the dialog, so it may be asked about one that has
    // closed in the meantime.
    bool Open(CArea2* dialog) const {
        return m_comm->GetPortDialog(P::poOsc) == dialog || m_comm->GetPortDialog(P::poUdp) == dialog ||
               m_general->GetDialog() == dialog;
    }

    CViewOptionsGeneral* m_general = nullptr;
    P* m_comm = nullptr;
};

// Rows sit at the edges of what is taken. Ports 1 and 65535 pass, 0 is "Value too low" and 65536
// is invalid. Latitude takes -90 but not -91 or 90.5. The UTC offset takes +14 and -5 but not 15,
// -13 or the fraction 5.5. A leading plus is fine for the offset and refused for a port.
TEST_F(ValueDialogsTest, AValueTheEngineCannotTakeIsRefusedInTheDialog) {
    // Too large for any integer type, so it shows that a port is refused and not wrapped into
    // range. For the offset the same text fails on its length.
    const std::string digits(100, '9');
    // As a number this is far beyond 90 too, yet the message is about length, so the length is
    // checked before the range.
    const std::string ones(65, '1');
    // The openers are functions because every row needs a fresh dialog with its preset selected.
    const auto osc = [this] { return OpenPort(P::poOsc); };
    const auto udp = [this] { return OpenPort(P::poUdp); };
    const auto latitude = [this] { return OpenLocation(L::loLatitude); };
    const auto longitude = [this] { return OpenLocation(L::loLongitude); };
    const auto utc = [this] { return OpenLocation(L::loUtc); };
    const struct {
        const char* what;
        std::function<SOpened()> open;
        std::string text;
        // Empty: taken, and sent on Return.
        const char* message;
        // The command counted after Return: one for a text that is taken, none for a refused one.
        TCmdCommand command;
    } cases[] = {
        {"port", osc, "9000", "", TCmdCommand::ccSetPort},
        {"port", udp, "65535", "", TCmdCommand::ccSetPort},
        {"port", osc, "1", "", TCmdCommand::ccSetPort},
        {"port", osc, "70000", "Invalid value", TCmdCommand::ccSetPort},
        {"port", udp, "65536", "Invalid value", TCmdCommand::ccSetPort},
        {"port", osc, "0", "Value too low", TCmdCommand::ccSetPort},
        {"port", osc, "", "Invalid value", TCmdCommand::ccSetPort},
        {"port", osc, "-1", "Invalid value", TCmdCommand::ccSetPort},
        {"port", osc, "+80", "Invalid value", TCmdCommand::ccSetPort},
        {"port", udp, "80.5", "Invalid value", TCmdCommand::ccSetPort},
        {"port", osc, "abc", "Invalid value", TCmdCommand::ccSetPort},
        {"port", udp, digits, "Invalid value", TCmdCommand::ccSetPort},
        {"latitude", latitude, "52.3", "", TCmdCommand::ccSetLatitude},
        {"latitude", latitude, "-90", "", TCmdCommand::ccSetLatitude},
        {"latitude", latitude, "north", "Invalid value", TCmdCommand::ccSetLatitude},
        {"latitude", latitude, "52.3abc", "Invalid value", TCmdCommand::ccSetLatitude},
        {"latitude", latitude, "", "Invalid value", TCmdCommand::ccSetLatitude},
        {"latitude", latitude, "90.5", "Invalid value", TCmdCommand::ccSetLatitude},
        {"latitude", latitude, "-91", "Invalid value", TCmdCommand::ccSetLatitude},
        {"latitude", latitude, "nan", "Invalid value", TCmdCommand::ccSetLatitude},
        {"latitude", latitude, ones, "Label too long", TCmdCommand::ccSetLatitude},
        {"longitude", longitude, "-0.12", "", TCmdCommand::ccSetLongitude},
        {"longitude", longitude, "180.01", "Invalid value", TCmdCommand::ccSetLongitude},
        {"longitude", longitude, "east", "Invalid value", TCmdCommand::ccSetLongitude},
        {"utc", utc, "-5", "", TCmdCommand::ccSetUtc},
        {"utc", utc, "+14", "", TCmdCommand::ccSetUtc},
        {"utc", utc, "5.5", "Invalid value", TCmdCommand::ccSetUtc},
        {"utc", utc, "15", "Invalid value", TCmdCommand::ccSetUtc},
        {"utc", utc, "-13", "Invalid value", TCmdCommand::ccSetUtc},
        {"utc", utc, "", "Invalid value", TCmdCommand::ccSetUtc},
        {"utc", utc, digits, "Label too long", TCmdCommand::ccSetUtc},
    };
    for (const auto& each : cases) {
        // Cut to 20 characters, so the rows with 100 digits keep a readable trace.
        SCOPED_TRACE(std::string(each.what) + " \"" + each.text.substr(0, 20) + "\"");
        const SOpened opened = each.open();
        ASSERT_NE(opened.dialog, nullptr);
        Type(each.text);
        // Read after typing and before Return, since a text that is taken closes the dialog and
        // its button and label must not be used after that.
        const SOpened now = Reread(opened);
        const bool refused = each.message[0] != '\0';
        // The disabled button, the dialog's own flag and the visible label have to agree; a
        // message beside a working "Ok" would be as wrong as a dead button without a reason.
        EXPECT_EQ(now.ok->GetEnabled(), !refused);
        EXPECT_EQ(now.error_shown, refused);
        EXPECT_EQ(now.error->GetVisible(), refused);
        if (refused) {
            EXPECT_EQ(now.error->GetLabel(), each.message);
        }
        // Return is pressed for refused texts as well: a disabled "Ok" must also stop the keyboard
        // from sending.
        KeyDown(CArea2::c_key_return);
        KeyUp(CArea2::c_key_return);
        Pump(2);
        EXPECT_EQ(SentOf(each.command).size(), refused ? 0u : 1u);
        EXPECT_EQ(Open(opened.dialog), refused) << "a refused text keeps the dialog open";
        // A refused dialog is still open and would take the next row's input, so Escape closes it.
        // After a text that was taken there is nothing left to close.
        if (Open(opened.dialog)) {
            KeyDown(CArea2::c_key_escape);
            KeyUp(CArea2::c_key_escape);
            Pump();
        }
        EXPECT_FALSE(Open(opened.dialog));
        // Nothing beyond the counted command may have gone out, neither a second one on Return nor
        // one caused by Escape.
        EXPECT_TRUE(Sent().empty());
    }
}

} // namespace value_dialogs_test
