// The list windows' base and parts: keys held on the buttons they stand
// for and the window's own keys, the clipboard's user events and the
// dialogs let go when they close.

#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/common/ListWindow.h"
#include "gui/toolkit/AreaButtonSoft.h"

#include <string>
#include <utility>
#include <vector>

namespace list_window_test {

// Two buttons on insert and delete; the other keys it records.
class CTestListWindow : public CListWindow<CArea2> {
public:
    // Both buttons share OnChange, which is bound as a template argument, so a test tells them
    // apart by the sender stored in clicked.
    explicit CTestListWindow(CArea2* parent) : CListWindow(parent, false, 400u, 300u) {
        add = CListParts::AddButton<&CTestListWindow::OnChange>(this);
        remove = CListParts::AddButton<&CTestListWindow::OnChange>(this);
    }

    void OnChange(CArea2* sender) { clicked.push_back(sender); }

    CAreaButtonSoft* add = nullptr;
    CAreaButtonSoft* remove = nullptr;
    std::vector<CArea2*> clicked;
    std::vector<std::pair<int, bool>> others;

private:
    // The table is built anew on each call and so reads the pointers the constructor has filled
    // in. Keys outside it, such as up and escape, are expected to end in OnOtherKey.
    CAreaButtonSoft* ButtonOfKey(int key) const override {
        return CListParts::ButtonOfKey({{c_key_insert, add}, {c_key_delete, remove}}, key);
    }
    // Assigns handled outright for press and release alike: up gives true and escape gives false,
    // whatever the caller passed in.
    void OnOtherKey(int key, bool down, bool& handled) override {
        others.emplace_back(key, down);
        handled = key == c_key_up;
    }
};

class ListWindowTest : public CScreenTest {};

TEST_F(ListWindowTest, KeysHoldTheirButtonsAndTheRestGoToTheWindow) {
    struct SCase {
        const char* what;
        int key;
        bool button;
        bool handled;
    };
    const SCase cases[] = {
        {"insert holds add", CArea2::c_key_insert, true, true},
        {"delete holds remove", CArea2::c_key_delete, true, true},
        {"up is the window's, taken", CArea2::c_key_up, false, true},
        {"escape is the window's, passed on", CArea2::c_key_escape, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each row starts with empty records and raised buttons, so no row sees
        // the keys of another.
        CTestListWindow window(m_top.get());
        // Rows without a button of their own look at remove, which has to stay up for them.
        CAreaButtonSoft* button = c.key == CArea2::c_key_insert ? window.add : window.remove;
        bool handled = false;
        window.OnKeyDown(c.key, handled);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(button->GetDown(), c.button);
        // Reset so that the release must report the key itself and cannot pass on the value left
        // by the press.
        handled = false;
        window.OnKeyUp(c.key, handled);
        EXPECT_EQ(handled, c.handled);
        EXPECT_FALSE(button->GetDown());
        // A press and release together make exactly one click, with the held button as its sender.
        EXPECT_EQ(window.clicked, c.button ? std::vector<CArea2*>{button} : std::vector<CArea2*>{});
        using TKeys = std::vector<std::pair<int, bool>>;
        // A key of the window arrives twice, press first: escape is recorded as (escape, true),
        // then (escape, false).
        const TKeys others = c.button ? TKeys() : TKeys{{c.key, true}, {c.key, false}};
        EXPECT_EQ(window.others, others);
    }
}

TEST_F(ListWindowTest, ClipboardEventsCallTheirCommand) {
    struct SCase {
        int event;
        bool taken;
        std::string called;
    };
    const SCase cases[] = {
        {CArea2::c_event_cut, true, "copy cut"},     {CArea2::c_event_copy, true, "copy"},
        {CArea2::c_event_paste, true, "paste"},      {CArea2::c_event_select_all, true, "all"},
        {CArea2::c_event_select_all + 1, false, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.event);
        // Declared inside the loop, so the last row, whose code belongs to no command, must leave
        // it empty.
        std::string called;
        // Cut and copy share the first callback and differ only in its flag: true gives "copy
        // cut", false gives "copy".
        const bool taken = CListParts::ClipboardEvent(
            c.event, [&called](bool cut) { called = cut ? "copy cut" : "copy"; }, [&called] { called = "paste"; },
            [&called] { called = "all"; });
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(called, c.called);
    }
}

TEST_F(ListWindowTest, ClosingDialogIsLetGoAndNoOther) {
    CArea2 first(m_top.get(), false, 10u, 10u);
    CArea2 second(m_top.get(), false, 10u, 10u);
    CArea2* a = &first;
    CArea2* b = &second;
    CArea2* none = nullptr;
    // Forget changes the pointers passed to it, not the dialogs, which are locals of this test.
    // Only b equals &second and becomes null; a keeps &first, and a pointer that is already null
    // is accepted.
    CListParts::Forget(&second, a, b, none);
    EXPECT_EQ(a, &first);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(none, nullptr);
}

} // namespace list_window_test
