/*
 * Drives three address dialogs (IP with or without port, IP with subnet mask, MAC) through an
 * owner area, as a user would. Keys, presses and text go to the owner, which passes them to its
 * open popup; the tests then read the field text, the pen colour, the state of "Ok" and the result
 * the owner received. The IP dialog judges its text in the frame timer, so its tests run a frame
 * after each text change, while the other two judge it at once. Closing is looked for only after a
 * frame as well.
 */
#include "gui/toolkit/WidgetTestSupport.h"

#include "base/IpAddress.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaRadio.h"
#include "gui/toolkit/dialogs/DialogIp.h"
#include "gui/toolkit/dialogs/DialogIpAndSubnet.h"
#include "gui/toolkit/dialogs/DialogMacAddress.h"

#include <functional>
#include <map>

namespace address_dialog_test {

// The field pen shows the verdict on the text: yellow when accepted, red when refused.
const CColour8 c_red(255, 0, 0, 255);
const CColour8 c_yellow(255, 255, 0, 255);

// An owner that reads its dialog in OnClose, as the screens do.
class CAddressTestOwner : public CArea2 {
public:
    CAddressTestOwner(CArea2* parent, unsigned width, unsigned height) : CArea2(parent, false, width, height) {}
    // The result is stored before the callback runs, so results holds it even when no callback is
    // set.
    void OnClose(CArea2* popup, TModalResult result) override {
        results.push_back(result);
        if (on_close) {
            on_close(popup, result);
        }
    }
    std::vector<TModalResult> results;
    std::function<void(CArea2*, TModalResult)> on_close;
};

// Fixture with the input helpers. They send everything to the owner and not to the child, so that
// focus changes and popup routing take part in each test.
class AddressDialogTest : public CWidgetTest {
public:
    // The owner covers the whole 800 by 600 root from its corner, so no dialog button falls
    // outside the area that receives the mouse.
    CAddressTestOwner* MakeOwner() { return Place(new CAddressTestOwner(m_root.get(), 800, 600), 0, 0); }
    template <typename TDialog> TDialog* Open(CAddressTestOwner* owner, TDialog* dialog) {
        owner->AddPopup(dialog, false);
        return dialog;
    }
    // A press and release at the centre of a child of the owner's popup,
    // through the owner, so that the focused field is blurred as under a mouse.
    static void Press(CArea2* owner, CArea2* child, bool release = true) {
        // With release false the button stays held, which the port test needs; Release ends such a
        // press later.
        const CPoint point = Centre(owner, child);
        bool handled = false;
        owner->MouseDown(0, point, mbLeft, handled);
        if (release) {
            // The flag is cleared so that the release does not arrive marked as already handled by
            // the press.
            handled = false;
            owner->MouseUp(0, point, handled);
        }
    }
    static void Release(CArea2* owner, CArea2* child) {
        bool handled = false;
        owner->MouseUp(0, Centre(owner, child), handled);
    }
    // Gives the centre in the owner's coordinates by subtracting absolute corners, however deep
    // the child is nested. A child of 100 by 40 at (296, 206) gives (346, 226).
    static CPoint Centre(CArea2* owner, CArea2* child) {
        const CPoint offset = child->GetTopLeftAbsolute() - owner->GetTopLeftAbsolute();
        return CPoint(offset.GetX() + static_cast<int>(child->GetWidth()) / 2,
                      offset.GetY() + static_cast<int>(child->GetHeight()) / 2);
    }
    // The flag starts false, so a true result means that something under the owner consumed the
    // key.
    static bool Key(CArea2* owner, int key, bool down) {
        bool handled = false;
        if (down) {
            owner->KeyDown(key, handled);
        } else {
            owner->KeyUp(key, handled);
        }
        return handled;
    }
    // Pasted text: forced into the field, then one frame.
    static void Paste(CArea2* owner, CAreaEditField* field, const std::string& text) {
        // SetText alone does not update "Ok" in the IP dialog; the frame that follows does.
        field->SetText(text, false, true);
        owner->Timer(0.04f);
    }
};

// --- CDialogIp ---

TEST_F(AddressDialogTest, IpSetShowsTheAddressSelectedAndOkClosesWithIt) {
    CAddressTestOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogIp(owner, true));
    EXPECT_EQ(dialog->GetMyClassName(), "CDialogIp");
    EXPECT_EQ(dialog->GetWidth(), 660u);
    EXPECT_EQ(dialog->GetHeight(), 250u);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "IP ADDRESS");
    EXPECT_EQ(dialog->GetColourBrush(), CColour8(48, 48, 48, 255));
    // An empty field: red, "Ok" disabled.
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetField()->GetColourPen(), c_red);
    EXPECT_TRUE(dialog->GetField()->HasFocus());

    dialog->Set(CIpAddress("192.168.1.10:8000"));
    EXPECT_EQ(dialog->GetField()->GetText(), "192.168.1.10:8000");
    EXPECT_TRUE(dialog->GetField()->GetSelection());
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetField()->GetColourPen(), c_yellow);

    CIpAddress read;
    // The address is fetched inside the callback, as an owner would do it. The test does not touch
    // this dialog again after the frame that closes it.
    owner->on_close = [&read, dialog](CArea2* popup, TModalResult result) {
        if (popup == dialog && result == mrOk) {
            read = dialog->Get();
        }
    };
    // The first Return only ends the field's selection; the second confirms.
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(Key(owner, 13, true));
        EXPECT_TRUE(Key(owner, 13, false));
    }
    owner->Timer(0.04f);
    ASSERT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read, CIpAddress("192.168.1.10:8000"));

    // The same address without port support loses its ":8000" on display. Buttons 0 to 3 belong to
    // the octets and 4 to the port, so index 4 gives null here.
    auto* plain = Open(owner, new CDialogIp(owner, false));
    plain->Set(CIpAddress("192.168.1.10:8000"));
    EXPECT_EQ(plain->GetField()->GetText(), "192.168.1.10");
    EXPECT_EQ(plain->GetUpButton(4), nullptr);
    // Escape, key 27, cancels.
    EXPECT_TRUE(Key(owner, 27, true));
    EXPECT_TRUE(Key(owner, 27, false));
    owner->Timer(0.04f);
    EXPECT_EQ(owner->results.back(), mrCancel);
}

TEST_F(AddressDialogTest, IpTextsAreValidatedByPatternParseAndFirstOctet) {
    struct SCase {
        bool port;
        bool zero;
        const char* text;
        bool valid;
    };
    const SCase cases[] = {
        {true, false, "192.168.1.10:8000", true},
        {true, false, "0.0.0.0:0", false},
        {true, true, "0.0.0.0:0", true},
        {false, true, "0.0.0.0:0", true},
        {false, true, "0.0.0.0", false},
        {true, true, "0.0.0.0", false},
        {false, false, "0.0.0.0", false},
        {false, false, "0.1.2.3", false},
        {false, false, "10.0.0.0", true},
        {false, false, "256.1.1.1", false},
        {false, false, "1.2.3", false},
        {false, false, "1.2.3.4:", false},
        {true, false, "1.2.3.4:", false},
        {false, false, "001.002.003.004", true},
        {false, false, "1.2.3.4:80", false},
        {false, false, "", false},
        {false, false, "1.2.3.4 ", false},
        {false, false, " 1.2.3.4", false},
        {false, false, "a.b.c.d", false},
        {false, false, "1.2.3.4a", false},
        {true, false, "1.2.3.4", false},
        {true, false, "1.2.3.4:65535", true},
        {true, false, "1.2.3.4:0", true},
        // The parse refuses these ports, so "Ok" would have sent to another one.
        {true, false, "1.2.3.4:99999", false},
        {true, false, "1.2.3.4:65536", false},
        {true, false, "1.2.3.4:123456", false},
    };
    CAddressTestOwner* owner = MakeOwner();
    for (const SCase& c : cases) {
        // Earlier dialogs are left open beneath; each case works on the newest popup.
        auto* dialog = Open(owner, new CDialogIp(owner, c.port));
        if (c.zero) {
            // This has to come before the paste, because the text is judged in the frame that the
            // paste runs.
            dialog->AllowZeroAddress();
        }
        Paste(owner, dialog->GetField(), c.text);
        SCOPED_TRACE(std::string(c.text) + (c.port ? " with port" : " without port") + (c.zero ? ", zero" : ""));
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), c.valid);
        EXPECT_EQ(dialog->GetField()->GetColourPen(), c.valid ? c_yellow : c_red);
    }
    auto* zero = Open(owner, new CDialogIp(owner, false));
    zero->AllowZeroAddress();
    Paste(owner, zero->GetField(), "0.0.0.0:0");
    EXPECT_EQ(zero->Get(), CIpAddress());
    EXPECT_EQ(zero->Get().GetPort(), 0);
    // Text that cannot be parsed reads as the default address, the same value that a real zero
    // address gives. Get alone therefore cannot tell the two apart; the state of "Ok" does.
    Paste(owner, zero->GetField(), "1.2.3.4:99999");
    EXPECT_EQ(zero->Get(), CIpAddress());
}

TEST_F(AddressDialogTest, IpTypedTextIsCheckedWithinOneFrame) {
    CAddressTestOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogIp(owner, false));
    bool handled = false;
    owner->TextInput("10.0.0.1", handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(dialog->GetField()->GetText(), "10.0.0.1");
    // The text is already in the field, but its check waits for the next frame, so "Ok" still
    // shows the verdict on the empty field.
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    owner->Timer(0.04f);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    handled = false;
    // Key 8 is backspace; it takes the final 1 and leaves an incomplete address.
    owner->KeyDown(8, handled);
    owner->Timer(0.04f);
    EXPECT_EQ(dialog->GetField()->GetText(), "10.0.0.");
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    // A letter typed into the address is refused by the check.
    handled = false;
    owner->TextInput("x", handled);
    owner->Timer(0.04f);
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());

    // A step, then the text before it typed back: checked again.
    Paste(owner, dialog->GetField(), "1.2.3.4x");
    Press(owner, dialog->GetUpButton(0));
    EXPECT_EQ(dialog->GetField()->GetText(), "1.0.0.0");
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    // This text was judged before the step. It must be judged anew, or "Ok" would keep the verdict
    // on 1.0.0.0.
    Paste(owner, dialog->GetField(), "1.2.3.4x");
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
}

TEST_F(AddressDialogTest, IpLayoutCentresTheFieldAndTheButtonRows) {
    CAddressTestOwner* owner = MakeOwner();
    // The dialog is laid out once before it has been opened, so OnResize must work without a prior
    // AddPopup.
    auto* dialog = new CDialogIp(owner, true);
    // The first pass, before the dialog is shown.
    dialog->OnResize();
    CAreaEditField* field = dialog->GetField();
    EXPECT_EQ(field->GetWidth(), 459u);
    owner->AddPopup(dialog, false);
    EXPECT_EQ(field->GetHeight(), 50u);
    EXPECT_EQ(field->GetTop(), 90);
    // The label part is empty: only the field's one-pixel border is left of the text.
    EXPECT_LE(field->GetLabelWidth(), 2u);
    const int caption = static_cast<int>(dialog->GetCaptionBar()->GetWidth());
    EXPECT_EQ(dialog->GetCaptionBar()->GetHeight(), 250u);
    // The middle of the space between the caption bar with its gap of 4 and the right edge. A
    // caption 50 wide would give 54 + 606 / 2 = 357.
    const int centre = caption + 4 + (660 - caption - 4) / 2;
    // Each pass ends with another OnResize. The positions must come out the same every time, so a
    // layout that builds on its own last result would drift and fail here.
    for (int pass = 0; pass < 4; ++pass) {
        SCOPED_TRACE(pass);
        // One pixel of tolerance covers the halving of odd widths such as 459.
        EXPECT_NEAR(field->GetLeft() + static_cast<int>(field->GetWidth()) / 2, centre, 1);
        // Up row above, down row below, first octet leftmost, port last.
        EXPECT_EQ(dialog->GetUpButton(0)->GetLeft(), field->GetLeft());
        EXPECT_EQ(dialog->GetUpButton(0)->GetTop(), 90 - 54);
        // The field ends at 90 + 50 = 140, and the gap of 4 puts the lower row at 144.
        EXPECT_EQ(dialog->GetDownButton(0)->GetTop(), 90 + 54);
        EXPECT_LT(dialog->GetUpButton(3)->GetLeft(), dialog->GetUpButton(4)->GetLeft());
        EXPECT_EQ(dialog->GetUpButton(4)->GetLeft() + static_cast<int>(dialog->GetUpButton(4)->GetWidth()),
                  field->GetLeft() + static_cast<int>(field->GetWidth()));
        dialog->OnResize();
    }
    // b = (250 - 16) / 5.
    EXPECT_EQ(dialog->GetCancelButton()->GetHeight(), 46u);
    // The division drops its remainder, 234 / 5 being 46, and 204 + 46 = 250 puts the button on
    // the bottom edge. "Ok" starts 104 further left, at 560 - 104 = 456.
    EXPECT_EQ(dialog->GetCancelButton()->GetLeft(), 560);
    EXPECT_EQ(dialog->GetCancelButton()->GetTop(), 204);
    EXPECT_EQ(dialog->GetOkButton()->GetLeft(), 456);
    EXPECT_TRUE(Key(owner, 27, true));
    EXPECT_TRUE(Key(owner, 27, false));
    owner->Timer(0.04f);
    EXPECT_EQ(owner->results, std::vector<TModalResult>{mrCancel});
}

TEST_F(AddressDialogTest, IpOctetButtonsStepOneByteWithoutCarry) {
    struct SCase {
        bool port;
        const char* before;
        unsigned octet;
        bool up;
        const char* after;
        bool valid;
    };
    const SCase cases[] = {
        {false, "255.1.2.3", 0, true, "0.1.2.3", false},
        {false, "1.2.3.0", 3, false, "1.2.3.255", true},
        {true, "1.2.3.0:5", 3, false, "1.2.3.255:5", true},
        {false, "1.2.255.9", 2, true, "1.2.0.9", true},
        {false, "", 3, true, "0.0.0.1", false},
        {true, "", 3, true, "0.0.0.1:0", false},
        {true, "", 0, true, "1.0.0.0:0", true},
        {false, "garbage", 0, false, "255.0.0.0", true},
    };
    CAddressTestOwner* owner = MakeOwner();
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " octet " + std::to_string(c.octet));
        auto* dialog = Open(owner, new CDialogIp(owner, c.port));
        Paste(owner, dialog->GetField(), c.before);
        // Press includes the release, so this is a single short click and exactly one step.
        Press(owner, c.up ? dialog->GetUpButton(c.octet) : dialog->GetDownButton(c.octet));
        EXPECT_EQ(dialog->GetField()->GetText(), c.after);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), c.valid);
    }
}

// Follows a held port button over simulated time and records each size of step with the moment it
// first appeared. The step must go from 1 to 11 to 111, wrap at 65536 and fall back to 1 on
// release.
TEST_F(AddressDialogTest, IpPortStepGrowsWhileHeldAndWraps) {
    CAddressTestOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogIp(owner, true));
    dialog->Set(CIpAddress("10.0.0.1:65530"));
    // Pressed without release: the button stays down for all the frames below.
    Press(owner, dialog->GetUpButton(4), false);
    // Port differences seen while held, with the time they were first seen.
    std::map<unsigned, float> firstStep;
    std::vector<unsigned> ports;
    unsigned port = 65530;
    float held = 0.0f;
    // 1500 frames of 0.04 seconds make 60 simulated seconds, far beyond the last change of step.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        owner->Timer(0.04f);
        held += 0.04f;
        const unsigned now = dialog->Get().GetPort();
        if (now != port) {
            // Adding 65536 before the modulo gives the true step across the wrap. From 65500 to 75
            // it is (75 + 65536 - 65500) % 65536 = 111.
            const unsigned step = (now + 65536 - port) % 65536;
            // emplace leaves an existing entry alone, so the time of the first sighting is kept.
            firstStep.emplace(step, held);
            ports.push_back(now);
            port = now;
        }
        // Every port from 0 to 65535 is valid, so "Ok" must not flicker during the run, not even
        // at the wrap.
        EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    }
    ASSERT_EQ(firstStep.size(), 3u) << "steps of 1, 11 and 111 only";
    // Stops the test if a step is missing; otherwise the lookups below would insert a time of 0
    // and compare that.
    ASSERT_TRUE(firstStep.count(1) && firstStep.count(11) && firstStep.count(111));
    EXPECT_LT(firstStep[1], 1.5f);
    EXPECT_NEAR(firstStep[11], 4.5f, 0.3f);
    EXPECT_NEAR(firstStep[111], 8.5f, 0.3f);
    // 65530 + 1 ... wraps past 65535 to 0.
    ASSERT_GE(ports.size(), 7u);
    // ports[0] is 65531, so ports[4] is the highest port and ports[5] the first after the wrap.
    EXPECT_EQ(ports[4], 65535u);
    EXPECT_EQ(ports[5], 0u);
    EXPECT_EQ(dialog->GetPortStep(), 111u);
    // After a minute of holding, the hold time is still no more than 8.1, so it does not count the
    // whole press.
    EXPECT_LE(dialog->GetHoldTime(), 8.1f);

    // Release: no click for the long press, the step is 1 again.
    const unsigned before = dialog->Get().GetPort();
    Release(owner, dialog->GetUpButton(4));
    EXPECT_EQ(dialog->Get().GetPort(), before);
    EXPECT_EQ(dialog->GetPortStep(), 1u);
    EXPECT_FALSE(dialog->GetLongClick());
    Press(owner, dialog->GetUpButton(4));
    EXPECT_EQ(dialog->Get().GetPort(), (before + 1) % 65536);
    Press(owner, dialog->GetDownButton(4));
    Press(owner, dialog->GetDownButton(4));
    // One step up and two down end one below the start. Adding 65535 is the same as subtracting 1
    // modulo 65536 and also holds when before is 0.
    EXPECT_EQ(dialog->Get().GetPort(), (before + 65535) % 65536);
}

TEST_F(AddressDialogTest, IpPresetsExistOnceAndWriteBareAddresses) {
    CAddressTestOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogIp(owner, true));
    const unsigned children = dialog->GetCountArea();
    dialog->EnableLocalhost(true);
    // Enabling twice must not add a second button; the child count below rises by three for three
    // presets.
    dialog->EnableLocalhost(true);
    dialog->EnableBroadcast(true);
    dialog->EnableArtnet(true);
    EXPECT_EQ(dialog->GetCountArea(), children + 3);
    EXPECT_EQ(dialog->GetArtnetButton()->GetLabel(), "2.255.255.255");
    // From the caption rightwards: "Broadcast", "Localhost", "2.255.255.255".
    EXPECT_EQ(dialog->GetBroadcastButton()->GetLeft(), static_cast<int>(dialog->GetCaptionBar()->GetWidth()) + 4);
    // The presets stand 104 apart.
    EXPECT_EQ(dialog->GetLocalhostButton()->GetLeft(), dialog->GetBroadcastButton()->GetLeft() + 104);
    EXPECT_EQ(dialog->GetArtnetButton()->GetLeft(), dialog->GetLocalhostButton()->GetLeft() + 104);

    // A preset replaces the whole text with an address that has no port. This dialog demands one,
    // so "Ok" goes off until the port is typed.
    Press(owner, dialog->GetLocalhostButton());
    EXPECT_EQ(dialog->GetField()->GetText(), "127.0.0.1");
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    // The press on the preset took the focus from the field, so it is given back before typing.
    // The typed ":9000" then follows the preset address.
    dialog->GetField()->SetFocus();
    bool handled = false;
    owner->TextInput(":9000", handled);
    owner->Timer(0.04f);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->Get(), CIpAddress("127.0.0.1:9000"));
    // The port typed before is lost again, since the text is replaced and not merged.
    Press(owner, dialog->GetBroadcastButton());
    EXPECT_EQ(dialog->GetField()->GetText(), "255.255.255.255");
    Press(owner, dialog->GetArtnetButton());
    EXPECT_EQ(dialog->GetField()->GetText(), "2.255.255.255");

    dialog->EnableLocalhost(false);
    dialog->EnableBroadcast(false);
    dialog->EnableArtnet(false);
    // Disabling a preset that is already gone must do nothing; the child count has to return
    // exactly to its start.
    dialog->EnableArtnet(false);
    EXPECT_EQ(dialog->GetLocalhostButton(), nullptr);
    EXPECT_EQ(dialog->GetCountArea(), children);
}

// --- CDialogIpAndSubnet ---

TEST_F(AddressDialogTest, SubnetDhcpMakesTheFieldsReadOnly) {
    CAddressTestOwner* owner = MakeOwner();
    // The first flag offers DHCP, the second gives the first focus to the subnet field instead of
    // the IP field. The addresses are set before opening and must survive it.
    auto* dialog = new CDialogIpAndSubnet(owner, true, false);
    dialog->SetIp(CIpAddress("192.168.0.20"));
    dialog->SetSubnet(CIpAddress("255.255.255.0"));
    Open(owner, dialog);
    EXPECT_EQ(dialog->GetWidth(), 400u);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "SET IP ADDRESS");
    EXPECT_TRUE(dialog->GetRadio()->GetVisible());
    // Index 1 is the static choice.
    EXPECT_EQ(dialog->GetRadio()->GetIndex(), 1u);
    EXPECT_FALSE(dialog->GetDhcp());
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    EXPECT_TRUE(dialog->GetIpField()->HasFocus());

    // The left half of the radio is "DHCP".
    bool handled = false;
    const CPoint radio = Centre(owner, dialog->GetRadio());
    // The press alone switches the radio. It is 204 wide, so 50 left of its centre is well inside
    // the left half.
    owner->MouseDown(0, CPoint(radio.GetX() - 50, radio.GetY()), mbLeft, handled);
    EXPECT_TRUE(dialog->GetDhcp());
    EXPECT_TRUE(dialog->GetIpField()->GetReadOnly());
    EXPECT_TRUE(dialog->GetSubnetField()->GetReadOnly());
    // DHCP needs no address: "Ok" stays enabled whatever the fields hold.
    dialog->GetIpField()->SetText("10.0", false, true);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());

    // Going back to static judges the fields again at once. The "10.0" that DHCP tolerated now
    // turns the field red and disables "Ok".
    dialog->SetDhcp(false);
    EXPECT_FALSE(dialog->GetIpField()->GetReadOnly());
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetIpField()->GetColourPen(), c_red);

    // Without DHCP offered the choice is hidden and never taken.
    auto* fixed = Open(owner, new CDialogIpAndSubnet(owner, false, true));
    EXPECT_FALSE(fixed->GetRadio()->GetVisible());
    // The request is ignored when DHCP is not offered, so GetDhcp cannot contradict the hidden
    // radio.
    fixed->SetDhcp(true);
    EXPECT_FALSE(fixed->GetDhcp());
    EXPECT_TRUE(fixed->GetSubnetField()->HasFocus());
}

// Each field is judged and coloured on its own, and "Ok" needs both. A port or a trailing blank is
// refused in the address.
TEST_F(AddressDialogTest, SubnetStaticChecksBothFieldsOnEveryChange) {
    CAddressTestOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogIpAndSubnet(owner, true, false));
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    struct SCase {
        const char* ip;
        const char* mask;
        bool ipValid;
        bool maskValid;
    };
    const SCase cases[] = {
        {"10.0.0.1", "255.255.0.0", true, true},     {"10.0.0", "255.255.0.0", false, true},
        {"10.0.0.1", "255.255.0", true, false},      {"10.0.0.1 ", "255.255.0.0", false, true},
        {"10.0.0.1:80", "255.255.0.0", false, true}, {"", "", false, false},
        {"ten", "255.0.0.0", false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " / " + c.mask);
        // No frame is run here: SetText itself sets off the check. The mask of the previous case
        // is still in place until the next line, so the results are read after both.
        dialog->GetIpField()->SetText(c.ip, false, true);
        dialog->GetSubnetField()->SetText(c.mask, false, true);
        EXPECT_EQ(dialog->GetIpField()->GetColourPen(), c.ipValid ? c_yellow : c_red);
        EXPECT_EQ(dialog->GetSubnetField()->GetColourPen(), c.maskValid ? c_yellow : c_red);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), c.ipValid && c.maskValid);
    }
    // Typing reaches the check too.
    dialog->GetIpField()->SetText("10.0.0.1", false, true);
    dialog->GetSubnetField()->SetText("255.255.0.0", false, true);
    dialog->GetIpField()->SetFocus();
    bool handled = false;
    owner->KeyDown(8, handled);
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    handled = false;
    owner->TextInput("2", handled);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());

    // The lock overrides two valid fields, and lifting it must bring back the verdict on them
    // without a new edit.
    dialog->SetLock(true);
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    dialog->SetLock(false);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());

    CIpAddress ip;
    CIpAddress mask;
    // Both addresses are copied out during the callback and compared after the frame that delivers
    // it.
    owner->on_close = [&](CArea2* popup, TModalResult) {
        ip = dialog->GetIp();
        mask = dialog->GetSubnet();
        EXPECT_EQ(popup, dialog);
    };
    Press(owner, dialog->GetOkButton());
    owner->Timer(0.04f);
    EXPECT_EQ(owner->results.back(), mrOk);
    EXPECT_EQ(ip, CIpAddress("10.0.0.2"));
    EXPECT_EQ(mask, CIpAddress("255.255.0.0"));
}

// With two fields, Tab swaps between them. Under DHCP it is still consumed but leaves the focus
// where it is.
TEST_F(AddressDialogTest, SubnetTabMovesTheFocusOnlyInStaticAndEveryKeyStops) {
    CAddressTestOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogIpAndSubnet(owner, true, true));
    EXPECT_TRUE(dialog->GetSubnetField()->HasFocus());
    EXPECT_TRUE(Key(owner, 9, true));
    EXPECT_TRUE(dialog->GetIpField()->HasFocus());
    EXPECT_TRUE(Key(owner, 9, false));
    EXPECT_TRUE(Key(owner, 9, true));
    EXPECT_TRUE(dialog->GetSubnetField()->HasFocus());
    dialog->SetDhcp(true);
    EXPECT_TRUE(Key(owner, 9, true));
    EXPECT_TRUE(dialog->GetSubnetField()->HasFocus());
    // Keys that do nothing in this dialog must still come back as handled on press and release,
    // and must not close it: the result stays mrOpen.
    for (int key : {0x4000003A, 97, 32, 0x40000052}) {
        EXPECT_TRUE(Key(owner, key, true)) << key;
        EXPECT_TRUE(Key(owner, key, false)) << key;
    }
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
}

TEST_F(AddressDialogTest, SubnetLayoutPutsTheFieldsUnderTheRadio) {
    CAddressTestOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogIpAndSubnet(owner, true, false));
    CAreaButtonSoft* cancel = dialog->GetCancelButton();
    // The button keeps 4 pixels from the right and bottom edges: 400 - 100 - 4 = 296 and 250 - 40
    // - 4 = 206.
    EXPECT_EQ(cancel->GetLeft(), 400 - 100 - 4);
    EXPECT_EQ(cancel->GetTop(), 250 - 40 - 4);
    EXPECT_EQ(dialog->GetRadio()->GetWidth(), 204u);
    EXPECT_EQ(dialog->GetRadio()->GetTop(), 4);
    // Each row hangs 4 below the bottom of the one above, so the expectations follow the real
    // heights.
    EXPECT_EQ(dialog->GetIpField()->GetTop(), dialog->GetRadio()->GetBottom() + 4);
    EXPECT_EQ(dialog->GetSubnetField()->GetTop(), dialog->GetIpField()->GetBottom() + 4);
    // The input part is as wide as the radio, 204, and the label takes the rest; the tolerance of
    // 2 leaves room for borders.
    EXPECT_NEAR(dialog->GetIpField()->GetLabelWidth(), dialog->GetIpField()->GetWidth() - 204, 2);
}

// --- CDialogMacAddress ---

TEST_F(AddressDialogTest, MacTextIsCheckedForLengthAndForbiddenCharacters) {
    struct SCase {
        const char* text;
        const char* message;
    };
    // The limit is 17 characters: twelve digits and five separators. Forbidden characters are
    // looked for ahead of the length, since the 18 characters ending in a slash report "Invalid
    // address". The form is not checked, so an empty text and "hello" pass; the reader turns such
    // text into zeros.
    const SCase cases[] = {
        {"00:11:22:33:44:55", nullptr},
        {"00:11:22:33:44:556", "Address too long"},
        {"", nullptr},
        {"hello", nullptr},
        {"00/11", "Invalid address"},
        {"00:11:22:33:44:55/", "Invalid address"},
        {"a\\b", "Invalid address"},
        {"\"", "Invalid address"},
        {"?", "Invalid address"},
        {"*", "Invalid address"},
        {"<", "Invalid address"},
        {">", "Invalid address"},
        {"|", "Invalid address"},
        {"00:11:22:33:44:55 ", "Address too long"},
    };
    CAddressTestOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogMacAddress(owner));
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "EDIT MAC ADDRESS");
    EXPECT_FALSE(dialog->GetMessage()->GetVisible());
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Set judges the text at once, so no frame is needed before the expectations.
        dialog->Set(c.text);
        EXPECT_EQ(dialog->Get(), c.text);
        EXPECT_EQ(dialog->GetMessage()->GetVisible(), c.message != nullptr);
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), c.message == nullptr);
        if (c.message != nullptr) {
            EXPECT_EQ(dialog->GetMessage()->GetLabel(), c.message);
        }
    }
    // Typing is checked at once through the field's change callback.
    dialog->Set("");
    bool handled = false;
    // This is 18 characters, one too many; the backspace below removes the last and makes it fit.
    owner->TextInput("0A:0B:0C:0D:0E:0F0", handled);
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    handled = false;
    owner->KeyDown(8, handled);
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    EXPECT_EQ(dialog->GetMac().GetString(), "0A:0B:0C:0D:0E:0F");
}

TEST_F(AddressDialogTest, MacReaderTakesSixHexadecimalNumbersOrGivesZeros) {
    // The result is all or nothing: fewer than six readable numbers give zeros, and a seventh is
    // dropped. Single colons, dashes and blanks all separate, but an empty place between two
    // colons ends the reading. For 1FF the low eight bits are FF. In the case with the long gap
    // the last 6 is the 20th character and so is not seen.
    const struct {
        const char* text;
        const char* mac;
    } cases[] = {
        {"1-2-3-4-5-6", "01:02:03:04:05:06"},
        {"0a:5c:e1:40:12:34", "0A:5C:E1:40:12:34"},
        {"hello", "00:00:00:00:00:00"},
        {"", "00:00:00:00:00:00"},
        {"1:2:3:4:5", "00:00:00:00:00:00"},
        {"1:2:3:4:5:6:7", "01:02:03:04:05:06"},
        {"1::2:3:4:5:6", "00:00:00:00:00:00"},
        {"1 2 3 4 5 6", "01:02:03:04:05:06"},
        // Low eight bits of a longer number.
        {"1:2:3:4:5:1FF", "01:02:03:04:05:FF"},
        {"00000001:2:3:4:5:6", "01:02:03:04:05:06"},
        // A number too large for 32 bits is not read.
        {"123456789:1:2:3:4", "00:00:00:00:00:00"},
        {"FFFFFFFFFFFFFFFFFFFFFFFF", "00:00:00:00:00:00"},
        // Only the first 18 characters count.
        {"1:2:3:4:5:         6", "00:00:00:00:00:00"},
        {"\xff\xfe:1:2:3:4:5:6", "00:00:00:00:00:00"},
    };
    for (const auto& c : cases) {
        // ReadMac is static, so the reader is tested without opening a dialog.
        EXPECT_EQ(CDialogMacAddress::ReadMac(c.text).GetString(), c.mac) << c.text;
    }
}

TEST_F(AddressDialogTest, MacPrefixButtonWritesTheMakersBytesAndFocusesTheField) {
    CAddressTestOwner* owner = MakeOwner();
    auto* dialog = Open(owner, new CDialogMacAddress(owner));
    // Forbidden text brings up the message first, so that the prefix button can be seen to clear
    // it.
    dialog->Set("/bad");
    EXPECT_TRUE(dialog->GetMessage()->GetVisible());
    Press(owner, dialog->GetPrefixButton());
    EXPECT_EQ(dialog->Get(), "0A:5C:E1:40:");
    EXPECT_TRUE(dialog->GetField()->HasFocus());
    // Without a selection the typed text is appended; selected text would be replaced and the
    // prefix lost.
    EXPECT_FALSE(dialog->GetField()->GetSelection());
    EXPECT_FALSE(dialog->GetMessage()->GetVisible());
    bool handled = false;
    // Five characters after the prefix of twelve make 17, exactly the permitted length.
    owner->TextInput("01:02", handled);
    EXPECT_EQ(dialog->GetMac().GetString(), "0A:5C:E1:40:01:02");
    // Layout: the prefix button is square at the right, the field fills the rest.
    CAreaButtonSoft* prefix = dialog->GetPrefixButton();
    EXPECT_EQ(prefix->GetWidth(), prefix->GetHeight());
    // The right margin is 4, so the button ends at 396 and the field stops 4 before it starts.
    EXPECT_EQ(prefix->GetLeft() + static_cast<int>(prefix->GetWidth()), 400 - 4);
    EXPECT_EQ(dialog->GetField()->GetHeight(), 60u);
    EXPECT_EQ(dialog->GetField()->GetLeft() + static_cast<int>(dialog->GetField()->GetWidth()), prefix->GetLeft() - 4);
    EXPECT_EQ(dialog->GetMessage()->GetTop(), dialog->GetField()->GetBottom() + 4);

    CMacAddress read;
    // The address is taken only on mrOk, so a cancelled dialog would leave read at its default and
    // fail the last comparison.
    owner->on_close = [&read, dialog](CArea2*, TModalResult result) {
        if (result == mrOk) {
            read = dialog->GetMac();
        }
    };
    Press(owner, dialog->GetOkButton());
    owner->Timer(0.04f);
    ASSERT_EQ(owner->results, std::vector<TModalResult>{mrOk});
    EXPECT_EQ(read.GetString(), "0A:5C:E1:40:01:02");
}

} // namespace address_dialog_test
