/*
 * Checks what widgets fall back to when no host is installed. The fixture first fills the shared
 * test host with telling values, then installs a null host, so a widget that still reached the
 * test host would give itself away. One test runs a table of act and check pairs and then asks the
 * fallback host directly; the other drives a file dialog. Teardown puts the test host back before
 * the base fixtures write to it again.
 */
#include "WidgetTestSupport.h"

#include "gui/TestToolkitHost.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/FileBrowserView.h"
#include "gui/toolkit/ToolkitHost.h"
#include "gui/toolkit/dialogs/DialogFile.h"
#include "gui/toolkit/dialogs/DialogString.h"

#include <functional>

namespace toolkit_host_test {

// Widgets without a host: the test host's state is all set up (sound
// player, held keys, on-screen keyboard, a phone's display), and none of it
// may reach them; they take the plain desktop answers instead.
class ToolkitHostDefaults : public CWidgetSoundTest {
public:
    void SetUp() override {
        CWidgetSoundTest::SetUp();
        CToolkitPages::i_skin_man.SetSkin(c_test_skin);
        m_keyboard = std::make_unique<CArea2>(nullptr, false, 800u, 600u);
        m_keyboard->SetVisible(false);
        // The test host gets a bare pointer while the fixture owns the area, so TearDown clears
        // this pointer before it resets m_keyboard.
        TestHost().keyboard = m_keyboard.get();
        TestHost().shift = true;
        TestHost().ctrl = true;
        TestHost().device = CTestToolkitHost::dvIPhone4;
        CToolkitHost::Install(nullptr);
    }
    void TearDown() override {
        CToolkitHost::Install(&TestHost());
        TestHost().shift = false;
        TestHost().ctrl = false;
        TestHost().keyboard = nullptr;
        m_keyboard.reset();
        CWidgetSoundTest::TearDown();
    }

    std::unique_ptr<CArea2> m_keyboard;
};

TEST_F(ToolkitHostDefaults, WidgetsTakeTheDesktopAnswers) {
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    } cases[] = {
        {"a pressed button sounds nothing",
         [this] {
             Place(new CAreaButton(m_root.get(), "d", false), 0, 0);
             bool handled = false;
             m_root->MouseDown(0, CPoint(5, 5), mbLeft, handled);
             m_root->MouseUp(0, CPoint(5, 5), handled);
         },
         [this] { EXPECT_EQ(Playing(), std::vector<std::string>{}); }},
        {"a focused field shows no keyboard",
         [this] { Place(new CAreaEditField(m_root.get(), false, false), 0, 0)->SetFocus(); },
         [this] { EXPECT_FALSE(m_keyboard->GetVisible()); }},
        {"an area has no font", [this] { Place(new CArea2(m_root.get(), false, 50u, 20u), 0, 0); },
         [this] {
             const CArea2* area = m_root->GetItemArea(0);
             // Starting from 1 shows that the zero width was written by GetTextSize and not merely
             // left over.
             unsigned width = 1;
             unsigned height = 1;
             area->GetTextSize("abc", width, height);
             EXPECT_EQ(area->GetFont(), nullptr);
             EXPECT_EQ(width, 0u);
         }},
        {"a string dialog takes a desktop's size", [] {},
         [] {
             EXPECT_EQ(CDialogString::CalculateSize(1000, 800),
                       CDialogString::CalculateSize(CToolkitHost::c_device_desktop, false, 1000, 800));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new root for each case keeps the widgets and the focus of one case out of the next.
        m_root = std::make_unique<CArea2>(nullptr, false, 800u, 600u);
        m_root->SetVisible(true);
        c.act();
        c.check();
    }
    // Get still yields a usable host here. Both key flags are true on the test host, so false can
    // only come from the fallback.
    const CToolkitHost& host = CToolkitHost::Get();
    EXPECT_FALSE(host.Shift() || host.Ctrl());
    EXPECT_EQ(host.AppendDeviceForButton("b"), "b");
    EXPECT_FALSE(host.KeyboardContains(CPoint(10, 10)));
}

// A file dialog without a host has no browser: it lists nothing, and its
// requests go nowhere.
TEST_F(ToolkitHostDefaults, FileDialogListsNothing) {
    auto* dialog = new CDialogFile(m_root.get(), nullptr, "Open");
    m_root->AddPopup(dialog, false);
    EXPECT_EQ(dialog->GetView().GetBrowser(), nullptr);
    EXPECT_EQ(dialog->GetList()->GetRows(), 0u);
    // Row 0 does not exist in an empty list; the clicks must leave the selection at -1.
    dialog->OnCellClick(0);
    dialog->OnCellDblClick(0);
    EXPECT_EQ(dialog->GetView().GetSelected(), -1);
    EXPECT_TRUE(dialog->GetView().GetFilename().empty());
}

} // namespace toolkit_host_test
