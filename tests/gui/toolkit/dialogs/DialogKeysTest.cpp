// Keys typed into each kind of value dialog as the shell delivers them (the
// key, its text, its release, through the root): the dialog takes each press
// once, and nothing behind it, not even an area holding the focus, hears a
// press or a text.

#include "DialogValueTestSupport.h"

#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/dialogs/DialogDmxAddress.h"
#include "gui/toolkit/dialogs/DialogDuration.h"
#include "gui/toolkit/dialogs/DialogFloat.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "gui/toolkit/dialogs/DialogString.h"
#include "gui/toolkit/dialogs/DialogUnsigned.h"

#include <cmath>
#include <functional>
#include <string>

namespace dialog_keys_test {

// Counts the presses and texts that reach it, as the command line behind
// the dialogs would take them.
class CBehind : public CArea2 {
public:
    CBehind(CArea2* parent) : CArea2(parent, false, 100u, 100u) {}
    void OnKeyDown(int /*key*/, bool& /*handled*/) override { ++heard; }
    void OnTextInput(std::string /*text*/, bool& /*handled*/) override { ++heard; }
    int heard = 0;
};

class DialogKeysTest : public CValueDialogTest {
public:
    // One press as SDL reports it: the key, then its text for a printable
    // one, then the release.
    void Press(int key) {
        bool handled = false;
        m_root->KeyDown(key, handled);
        if (key >= ' ' && key < c_key_delete) {
            handled = false;
            m_root->TextInput(std::string(1, static_cast<char>(key)), handled);
        }
        handled = false;
        m_root->KeyUp(key, handled);
    }
    static constexpr int c_key_delete = 127;
};

TEST_F(DialogKeysTest, EachPressReachesTheDialogOnceAndNothingBehindIt) {
    const struct {
        const char* kind;
        std::function<CArea2*(CArea2*)> open;
        // What the dialog holds after "ab", Backspace, "12" typed into it.
        std::function<std::string(CArea2*)> value;
        const char* typed;
    } cases[] = {
        {"address", [](CArea2* owner) { return new CDialogDmxAddress(owner, false); },
         [](CArea2* dialog) { return std::to_string(static_cast<CDialogDmxAddress*>(dialog)->GetValue().address); },
         "12"},
        {"number", [](CArea2* owner) { return new CDialogNumber(owner); },
         [](CArea2* dialog) { return static_cast<CDialogNumber*>(dialog)->GetEditField()->GetText(); }, "a12"},
        {"text", [](CArea2* owner) { return new CDialogString(owner); },
         [](CArea2* dialog) { return static_cast<CDialogString*>(dialog)->Get(); }, "a12"},
        {"unsigned", [](CArea2* owner) { return new CDialogUnsigned(owner); },
         [](CArea2* dialog) { return std::to_string(static_cast<CDialogUnsigned*>(dialog)->GetValue()); }, "12"},
        {"level", [](CArea2* owner) { return new CDialogFloat(owner); },
         [](CArea2* dialog) {
             return std::to_string(std::lround(static_cast<CDialogFloat*>(dialog)->GetValue() * 100.0f));
         },
         "12"},
        {"time", [](CArea2* owner) { return new CDialogDuration(owner); },
         [](CArea2* dialog) { return static_cast<CDialogDuration*>(dialog)->GetField()->GetText(); }, "a12"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind);
        auto* behind = Place(new CBehind(m_root.get()), 0, 0);
        m_root->SetFocus(behind);
        CValueDialogOwner* owner = MakeOwner();
        CArea2* dialog = Open(owner, each.open(owner));
        for (int key : {int{'a'}, int{'b'}, 8, int{'1'}, int{'2'}}) {
            Press(key);
        }
        EXPECT_EQ(each.value(dialog), each.typed);
        EXPECT_EQ(owner->GetPopup(), dialog);
        Press(CDialog::c_key_escape);
        Frame(owner);
        EXPECT_EQ(owner->results, std::vector<TModalResult>{mrCancel});
        EXPECT_EQ(behind->heard, 0);
        // With the dialog gone the keys reach the tree again.
        Press('x');
        EXPECT_EQ(behind->heard, 2);
        m_root->RemoveArea(owner);
        m_root->RemoveArea(behind);
    }
}

} // namespace dialog_keys_test
