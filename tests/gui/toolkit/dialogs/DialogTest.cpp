/*
 * Checks the life of a dialog as a popup of its owner, from opening through an answer to the
 * owner's OnClose, and then the concrete confirmation, message, notification, power and progress
 * dialogs. A button or key merely sets the modal result; the owner's next Timer call sees it,
 * reports the close and drops the popup, so tests call Timer between the answer and the checks.
 * The last test is apart from this and compares the SortLT function with the order of connections.
 */
#include "gui/toolkit/WidgetTestSupport.h"

#include "app/AppTestSupport.h"
#include "base/Connection.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "gui/toolkit/dialogs/DialogConfirmation.h"
#include "gui/toolkit/dialogs/DialogMessage.h"
#include "gui/toolkit/dialogs/DialogNotification.h"
#include "gui/toolkit/dialogs/DialogPower.h"
#include "gui/toolkit/dialogs/DialogProgress.h"

#include <algorithm>
#include <functional>

namespace dialog_test {

// An owner that records OnClose and may read the closing dialog there.
class CDialogTestOwner : public CArea2 {
public:
    CDialogTestOwner(CArea2* parent, unsigned width, unsigned height) : CArea2(parent, false, width, height) {}
    // The close is recorded before the callback runs. The popup can still be read inside the
    // callback; afterwards the tests use the recorded pointer for comparison only.
    void OnClose(CArea2* popup, TModalResult result) override {
        closes.emplace_back(popup, result);
        if (on_close) {
            on_close(popup, result);
        }
    }
    std::vector<std::pair<CArea2*, TModalResult>> closes;
    // Empty unless a test sets it, hence the check before the call.
    std::function<void(CArea2*, TModalResult)> on_close;
};

// A bare dialog that counts its layouts and can answer.
class CDialogTestDialog : public CDialog {
public:
    using CDialog::CDialog;
    // The base call has to stay: it rebuilds the background image, which the first two tests read.
    void OnResize() override {
        ++resizes;
        CDialog::OnResize();
    }
    void SetResult(TModalResult result) { m_modal_result = result; }
    int resizes = 0;
};

// Fixture for the dialogs that need no sound. Its helpers do the down and the up of a click or key
// together, since a button answers on the release.
class DialogTest : public CWidgetTest {
public:
    CDialogTestOwner* MakeOwner(unsigned width = 800, unsigned height = 600) {
        // The owner sits at the root's origin, so positions in the owner and in the root are the
        // same.
        return Place(new CDialogTestOwner(m_root.get(), width, height), 0, 0);
    }
    // Drives the button directly, so it works on dialogs that were never opened and does not
    // depend on where the button lies.
    static void Click(CAreaButtonSoft* button) {
        button->ClickDown();
        button->ClickUp();
    }
    static void Key(CArea2& owner, int key) {
        bool handled = false;
        owner.KeyDown(key, handled);
        // The flag is cleared so that a handled press does not look like an already handled
        // release.
        handled = false;
        owner.KeyUp(key, handled);
    }
};

// Fixture for the test that asks which sounds were started.
class DialogSoundTest : public CWidgetSoundTest {};

// --- dialog base ---

TEST_F(DialogTest, BackgroundIsARoundedRectangleRebuiltOnlyByResize) {
    // The rounded background is an image kept by the dialog. It is drawn anew on a resize and not
    // when a colour changes, so whoever changes the brush of an open dialog has to cause a resize
    // to see it.
    CDialogTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogTestDialog(owner, 120u, 80u);
    EXPECT_EQ(dialog->GetMyClassName(), "CDialog");
    EXPECT_TRUE(dialog->GetCopyBackground());
    dialog->SetColourBrush(CColour8(48, 48, 48, 255));
    owner->AddPopup(dialog, false);
    const COrvelImage& background = dialog->GetBackground();
    ASSERT_EQ(background.GetWidth(), 120);
    EXPECT_EQ(background.GetPixel(60, 40), CColour8(48, 48, 48, 255));
    // Pixels outside the rounding are fully transparent, checked at two opposite corners of the
    // 120 by 80 image.
    EXPECT_EQ(background.GetPixel(0, 0).GetAlpha(), 0);
    EXPECT_EQ(background.GetPixel(119, 79).GetAlpha(), 0);

    // The paint replaces what lay behind, corners included.
    const COrvelImage painted = Paint(*dialog, CColour8(200, 200, 200, 255));
    EXPECT_EQ(painted.GetPixel(0, 0).GetAlpha(), 0);
    EXPECT_EQ(painted.GetPixel(60, 40), CColour8(48, 48, 48, 255));

    dialog->SetColourBrush(CColour8(10, 10, 10, 255));
    // Still the old grey: setting the brush leaves the kept image alone until the OnResize below.
    EXPECT_EQ(dialog->GetBackground().GetPixel(60, 40), CColour8(48, 48, 48, 255));
    dialog->OnResize();
    EXPECT_EQ(dialog->GetBackground().GetPixel(60, 40), CColour8(10, 10, 10, 255));

    CRect rect;
    rect.Init(300, 400, 50, 60);
    // Only the size is taken from the rectangle; the left edge stays at 0, and opening the dialog
    // is what places it.
    CDialog fromRect(owner, rect);
    EXPECT_EQ(fromRect.GetWidth(), 50u);
    EXPECT_EQ(fromRect.GetLeft(), 0);
    CDialog plain(owner);
    EXPECT_EQ(plain.GetWidth(), 100u);
}

// The owner's height of 250 leaves room for 230, with 10 free above and below. The width fits and
// is kept, so the dialog is centred at (400 - 200) / 2 = 100. The background has to follow the
// reduced height, or it would be cut off at the bottom.
TEST_F(DialogTest, ATallDialogIsShrunkToTheOwnerAndLaidOutAgain) {
    CDialogTestOwner* owner = MakeOwner(400, 250);
    auto* dialog = new CDialogTestDialog(owner, 200u, 300u);
    owner->AddPopup(dialog, false);
    EXPECT_EQ(dialog->GetHeight(), 230u);
    EXPECT_EQ(dialog->GetTop(), 10);
    EXPECT_EQ(dialog->GetLeft(), 100);
    EXPECT_GE(dialog->resizes, 1);
    EXPECT_EQ(dialog->GetBackground().GetHeight(), 230);
}

TEST_F(DialogTest, AResultClosesTheDialogAtTheOwnersNextTimer) {
    CDialogTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogConfirmation(owner, false);
    dialog->Set("Delete the cue?", false);
    owner->AddPopup(dialog, false);
    std::string read;
    // This runs inside OnClose and reads a label, which shows that the dialog is still whole when
    // the owner hears of its end.
    owner->on_close = [&read, dialog](CArea2* popup, TModalResult) {
        if (popup == dialog) {
            read = dialog->GetFirstLine()->GetLabel();
        }
    };
    // The click sets the result and nothing more. Closing is left to the timer, so the dialog is
    // not taken away while its own button is still handling the click.
    Click(dialog->GetConfirmButton());
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    EXPECT_EQ(owner->GetPopup(), dialog);
    EXPECT_TRUE(owner->closes.empty());

    owner->Timer(0.04f);
    ASSERT_EQ(owner->closes.size(), 1u);
    EXPECT_EQ(owner->closes[0].second, mrOk);
    EXPECT_EQ(read, "Delete the cue?");
    EXPECT_EQ(owner->GetPopup(), nullptr);
}

// Both ways of ending a popup report at once, without a timer. A popup pushed out by another
// reports the result it had, mrOpen if unanswered, while ClosePopup reports mrCancel. An owner
// that acts on mrOk alone treats the two alike.
TEST_F(DialogTest, ASecondPopupOrClosePopupEndsTheFirst) {
    CDialogTestOwner* owner = MakeOwner();
    auto* first = new CDialogTestDialog(owner, 100u, 100u);
    auto* second = new CDialogTestDialog(owner, 100u, 100u);
    owner->AddPopup(first, false);
    owner->AddPopup(second, false);
    ASSERT_EQ(owner->closes.size(), 1u);
    EXPECT_EQ(owner->closes[0], std::make_pair(static_cast<CArea2*>(first), mrOpen));
    owner->ClosePopup();
    ASSERT_EQ(owner->closes.size(), 2u);
    EXPECT_EQ(owner->closes[1], std::make_pair(static_cast<CArea2*>(second), mrCancel));
    EXPECT_EQ(owner->GetPopup(), nullptr);
}

TEST_F(DialogTest, TypedTextStopsAtADialogButNotAtAPlainOne) {
    CDialogTestOwner* owner = MakeOwner();
    owner->AddPopup(new CDialogTestDialog(owner, 100u, 100u), false);
    bool handled = false;
    owner->TextInput("x", handled);
    EXPECT_TRUE(handled);

    // Opening the message ends the first dialog, so the second text goes to the message alone, and
    // that one lets it pass.
    owner->AddPopup(new CDialogMessage(owner), false);
    handled = false;
    owner->TextInput("x", handled);
    EXPECT_FALSE(handled);
}

// A press beside the dialog neither closes nor answers it; it is met with the "negative" sound.
TEST_F(DialogSoundTest, APressOutsideTheDialogIsRefused) {
    auto* owner = Place(new CDialogTestOwner(m_root.get(), 800, 600), 0, 0);
    auto* dialog = new CDialogNotification(owner);
    owner->AddPopup(dialog, false);
    // This first result is thrown away, because the list compared below has to hold the sound of
    // the press alone.
    Playing();
    bool handled = false;
    // The notification is centred in the 800 by 600 owner, which leaves the point (5, 5) well
    // outside it.
    owner->MouseDown(0, CPoint(5, 5), mbLeft, handled);
    EXPECT_EQ(Playing(), std::vector<std::string>{"negative"});
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    EXPECT_EQ(owner->GetPopup(), dialog);
    EXPECT_TRUE(owner->closes.empty());
}

// --- confirmation ---

TEST_F(DialogTest, ConfirmationButtonsAndResults) {
    // The second argument chooses whether there is a "Don't Save" button, and with it the wording:
    // "Save" with the button, "Ok" without.
    CDialogTestOwner* owner = MakeOwner();
    auto* with = new CDialogConfirmation(owner, true);
    EXPECT_EQ(with->GetWidth(), 400u);
    EXPECT_EQ(with->GetHeight(), 200u);
    EXPECT_EQ(with->GetColourBrush(), CColour8(48, 48, 48, 255));
    EXPECT_EQ(with->GetColourPen(), CColour8(255, 255, 0, 255));
    EXPECT_EQ(with->GetItemArea(0), with->GetCaptionBar());
    EXPECT_EQ(with->GetCaptionBar()->GetLabel(), CApp::Translate("Are you sure?", true));
    owner->AddPopup(with, false);
    EXPECT_EQ(with->GetDontSaveButton()->GetLabel(), "Don't Save");
    EXPECT_EQ(with->GetConfirmButton()->GetLabel(), "Save");
    EXPECT_EQ(with->GetCancelButton()->GetLabel(), "Cancel");
    // The buttons are laid out from the right with margins and gaps of 4: 400 - 4 - 100 is 296,
    // then 192, then 88.
    EXPECT_EQ(with->GetCancelButton()->GetRect(), MakeRect(296, 156, 100, 40));
    EXPECT_EQ(with->GetConfirmButton()->GetRect(), MakeRect(192, 156, 100, 40));
    EXPECT_EQ(with->GetDontSaveButton()->GetRect(), MakeRect(88, 156, 100, 40));
    EXPECT_EQ(with->GetCaptionBar()->GetHeight(), 200u);
    // The text starts right of the caption bar and ends at 54 + 342 = 396, the same right margin
    // as the buttons.
    EXPECT_EQ(with->GetFirstLine()->GetLeft(), 54);
    EXPECT_EQ(with->GetFirstLine()->GetWidth(), 342u);
    EXPECT_EQ(with->GetSecondLine()->GetTop(), with->GetFirstLine()->GetBottom() + 4);

    auto* without = new CDialogConfirmation(owner, false);
    owner->AddPopup(without, false);
    // Without the choice the button is not created at all, so callers have to expect null here
    // rather than a hidden button.
    EXPECT_EQ(without->GetDontSaveButton(), nullptr);
    EXPECT_EQ(without->GetConfirmButton()->GetLabel(), "Ok");
    // The five are the caption bar, the two lines and the two remaining buttons.
    EXPECT_EQ(without->GetCountArea(), 5u);

    const struct {
        bool withDontSave;
        // The button is picked by a function because each row builds its own dialog further down.
        std::function<CAreaButtonSoft*(CDialogConfirmation&)> button;
        TModalResult result;
    } cases[] = {
        {true, [](CDialogConfirmation& d) { return d.GetDontSaveButton(); }, mrNo},
        {true, [](CDialogConfirmation& d) { return d.GetConfirmButton(); }, mrOk},
        {true, [](CDialogConfirmation& d) { return d.GetCancelButton(); }, mrCancel},
        {false, [](CDialogConfirmation& d) { return d.GetConfirmButton(); }, mrOk},
    };
    for (const auto& c : cases) {
        // The dialog is never opened as a popup; setting the result needs neither an open popup
        // nor a timer.
        CDialogConfirmation dialog(owner, c.withDontSave);
        Click(c.button(dialog));
        EXPECT_EQ(dialog.GetModalResult(), c.result);
        CDialogConfirmation other(owner, c.withDontSave);
        // A change reported by something that is not one of the dialog's own buttons has to leave
        // the question open.
        other.OnButtonChange(&dialog);
        EXPECT_EQ(other.GetModalResult(), mrOpen);
    }

    // Switched on last, since the numbers above hold for the plain scale. A dialog built from here
    // on has twice the size.
    CApp::i_retina = true;
    CDialogConfirmation retina(owner, false);
    EXPECT_EQ(retina.GetWidth(), 800u);
    EXPECT_EQ(retina.GetHeight(), 400u);
}

// Return (13) stands for the confirming button and Escape (27) for Cancel, as far as the dialog
// has them. Progress has no confirming button, so Return leaves it open; progress without Cancel
// and the power dialog ignore Escape.
TEST_F(DialogTest, ReturnAndEscapeAnswerEveryQuestionDialog) {
    CDialogTestOwner* owner = MakeOwner();
    const struct {
        std::function<CArea2*(CArea2*)> make;
        int key;
        TModalResult result;
    } cases[] = {
        {[](CArea2* o) { return new CDialogConfirmation(o, true); }, 13, mrOk},
        {[](CArea2* o) { return new CDialogConfirmation(o, true); }, 27, mrCancel},
        {[](CArea2* o) { return new CDialogMessage(o); }, 13, mrOk},
        {[](CArea2* o) { return new CDialogMessage(o); }, 27, mrCancel},
        {[](CArea2* o) { return new CDialogNotification(o); }, 13, mrOk},
        {[](CArea2* o) { return new CDialogNotification(o); }, 27, mrCancel},
        {[](CArea2* o) { return new CDialogProgress(o, "Loading showfile", true); }, 27, mrCancel},
        {[](CArea2* o) { return new CDialogProgress(o, "Loading showfile", true); }, 13, mrOpen},
        {[](CArea2* o) { return new CDialogProgress(o, "Loading showfile", false); }, 27, mrOpen},
        {[](CArea2* o) { return new CDialogPower(o); }, 27, mrOpen},
    };
    for (const auto& c : cases) {
        // The owner is shared by the rows, so its record is emptied for each of them.
        owner->closes.clear();
        CArea2* dialog = c.make(owner);
        owner->AddPopup(dialog, false);
        // An ordinary key first: it must not answer any of these dialogs.
        Key(*owner, 65);
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
        Key(*owner, c.key);
        EXPECT_EQ(dialog->GetModalResult(), c.result) << dialog->GetMyClassName() << " " << c.key;
        owner->Timer(0.04f);
        EXPECT_EQ(owner->closes.size(), c.result == mrOpen ? 0u : 1u);
        // Needed for the rows that stay open. Otherwise the next AddPopup would end the leftover
        // dialog and add a close to that row's count.
        owner->ClosePopup();
    }

    // Return presses on key down and releases on key up.
    auto* message = new CDialogMessage(owner);
    owner->AddPopup(message, false);
    bool handled = false;
    owner->KeyDown(13, handled);
    EXPECT_TRUE(handled);
    EXPECT_TRUE(message->GetOkButton()->GetDown());
    // The button is down but nothing is answered yet; the result comes with the release.
    EXPECT_EQ(message->GetModalResult(), mrOpen);
    handled = false;
    owner->KeyUp(13, handled);
    EXPECT_FALSE(message->GetOkButton()->GetDown());
    EXPECT_EQ(message->GetModalResult(), mrOk);
}

// --- message ---

TEST_F(DialogTest, MessageOkSitsInTheCornerOrBesideCancel) {
    // Without Cancel, OK takes the lower right corner: 550 + 100 is the width of 650 and 160 + 40
    // the height of 200. With Cancel enabled, Cancel takes that corner and OK moves left by 104,
    // its width plus a gap of 4.
    CDialogTestOwner* owner = MakeOwner();
    auto* message = new CDialogMessage(owner);
    EXPECT_EQ(message->GetWidth(), 650u);
    EXPECT_EQ(message->GetHeight(), 200u);
    EXPECT_FALSE(message->GetCopyBackground());
    message->SetLabel("Information", false);
    message->SetMessage1("The show was saved.", false);
    owner->AddPopup(message, false);
    EXPECT_EQ(message->GetCaptionBar()->GetLabel(), "INFORMATION");
    // Cancel is created in any case and merely hidden, so the getter gives a usable pointer here,
    // unlike in the progress dialog.
    EXPECT_FALSE(message->GetCancelButton()->GetVisible());
    EXPECT_TRUE(message->GetOkButton()->GetVisible());
    EXPECT_EQ(message->GetOkButton()->GetRect(), MakeRect(550, 160, 100, 40));
    EXPECT_EQ(message->GetFirstLine()->GetLeft(), 104);
    EXPECT_EQ(message->GetFirstLine()->GetTop(), 66);
    EXPECT_EQ(message->GetSecondLine()->GetTop(), 66 + 22);
    EXPECT_EQ(message->GetFirstLine()->GetAlignment(), 0);

    auto* withCancel = new CDialogMessage(owner);
    withCancel->SetEnableCancel(true);
    owner->AddPopup(withCancel, false);
    EXPECT_TRUE(withCancel->GetCancelButton()->GetVisible());
    EXPECT_EQ(withCancel->GetCancelButton()->GetRect(), MakeRect(550, 160, 100, 40));
    EXPECT_EQ(withCancel->GetOkButton()->GetRect(), MakeRect(446, 160, 100, 40));
    withCancel->SetEnableCancel(false);
    EXPECT_FALSE(withCancel->GetCancelButton()->GetVisible());
}

TEST_F(DialogTest, ASecondLineOpensItsLinkOnlyWhenOneIsSet) {
    auto platform = std::make_unique<CFakePlatform>();
    // Ownership moves to the application in the next line; this plain pointer is kept to read the
    // recorded calls.
    CFakePlatform* fake = platform.get();
    CApp::i_platform = std::move(platform);
    CDialogTestOwner* owner = MakeOwner();

    for (const bool notification : {false, true}) {
        CArea2* dialog = nullptr;
        CAreaLabel* second = nullptr;
        // The two dialog classes are handled through their own types, so the link setter is
        // wrapped to let the steps below be shared.
        std::function<void(const std::string&)> setLink;
        if (notification) {
            auto* d = new CDialogNotification(owner);
            d->SetMessage1("First", false);
            d->SetMessage2("Read more", false);
            dialog = d;
            second = d->GetSecondLine();
            setLink = [d](const std::string& link) { d->SetLink2(link); };
        } else {
            auto* d = new CDialogMessage(owner);
            d->SetMessage2("Read more", false);
            dialog = d;
            second = d->GetSecondLine();
            setLink = [d](const std::string& link) { d->SetLink2(link); };
        }
        owner->AddPopup(dialog, false);
        // Worked out after AddPopup, because opening is what places the dialog. The two corners
        // add up to a position in the owner, and 3 more in each direction lands inside the line.
        const CPoint inside = dialog->GetTopLeft() + second->GetTopLeft() + CPoint(3, 3);
        const auto press = [&]() {
            bool handled = false;
            owner->MouseDown(0, inside, mbLeft, handled);
            handled = false;
            owner->MouseUp(0, inside, handled);
        };
        press();
        // An empty link counts as none: the line is not marked as a link and the press reaches no
        // platform call.
        setLink("");
        press();
        EXPECT_FALSE(second->GetLink());
        EXPECT_TRUE(fake->calls.empty());
        for (const char* link : {"https://example.org/manual", "file:///x", "javascript:x", "a b"}) {
            setLink(link);
            EXPECT_TRUE(second->GetLink());
            press();
            // One press makes one call. The assert also guards the back() below, which must not be
            // used on an empty list.
            ASSERT_EQ(fake->calls.size(), 1u) << link;
            EXPECT_EQ(fake->calls.back(), std::string("OpenUrl ") + link);
            // Emptied so that the count of one holds for the next link as well.
            fake->calls.clear();
        }
        // A press beside the line opens nothing.
        bool handled = false;
        owner->MouseDown(0, dialog->GetTopLeft() + CPoint(300, 5), mbLeft, handled);
        EXPECT_TRUE(fake->calls.empty());
        EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    }
}

// --- notification ---

TEST_F(DialogTest, NotificationCentresOneLineOrSplitsAtTheMiddle) {
    CDialogTestOwner* owner = MakeOwner();
    auto* dialog = new CDialogNotification(owner);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Warning", true));
    dialog->SetEnableCancel(true);
    dialog->SetCaption("Delete", false);
    dialog->SetMessage1("Delete the selected cues?", false);
    owner->AddPopup(dialog, false);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "DELETE");
    EXPECT_TRUE(dialog->GetCancelButton()->GetVisible());
    EXPECT_EQ(dialog->GetCancelButton()->GetRect(), MakeRect(296, 156, 100, 40));
    EXPECT_EQ(dialog->GetOkButton()->GetRect(), MakeRect(192, 156, 100, 40));
    EXPECT_EQ(dialog->GetFirstLine()->GetHeight(), 30u);
    EXPECT_EQ(dialog->GetFirstLine()->GetTop(), 85);
    EXPECT_TRUE(dialog->GetFirstLine()->GetMultiline());

    // The dialog is already open, so setting the text has to lay the lines out again by itself.
    dialog->SetMessage2("It cannot be undone.", false);
    EXPECT_EQ(dialog->GetFirstLine()->GetTop(), 70);
    EXPECT_EQ(dialog->GetSecondLine()->GetTop(), 100);
    EXPECT_EQ(dialog->GetSecondLine()->GetLeft(), dialog->GetFirstLine()->GetLeft());

    // Hidden "Cancel": "OK" takes the corner, and showing again keeps it hidden.
    dialog->SetEnableCancel(false);
    EXPECT_FALSE(dialog->GetCancelButton()->GetVisible());
    EXPECT_EQ(dialog->GetOkButton()->GetRect(), MakeRect(296, 156, 100, 40));
    // Hiding and showing the whole dialog must not bring back a child that was hidden on purpose.
    dialog->SetVisible(false);
    dialog->SetVisible(true);
    EXPECT_FALSE(dialog->GetCancelButton()->GetVisible());

    CApp::i_retina = true;
    CDialogNotification retina(owner);
    EXPECT_EQ(retina.GetWidth(), 800u);
    EXPECT_EQ(retina.GetFirstLine()->GetHeight(), 60u);
}

// A question's caption reads like every other caption bar: upper case,
// translated when asked, as the message dialog's.
TEST_F(DialogTest, NotificationCaptionIsUpperCasedAsTheMessageCaptionIs) {
    // The expected captions are English, so the rows with translation on count on the test
    // language leaving these words as they are. An empty caption stays empty.
    struct SCase {
        const char* text;
        bool translate;
        const char* shown;
    };
    const SCase cases[] = {
        {"New Show File", true, "NEW SHOW FILE"},
        {"Overwrite?", true, "OVERWRITE?"},
        {"Delete", false, "DELETE"},
        {"", true, ""},
    };
    CDialogTestOwner* owner = MakeOwner();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        CDialogNotification notification(owner);
        notification.SetCaption(c.text, c.translate);
        EXPECT_EQ(notification.GetCaptionBar()->GetLabel(), c.shown);
        CDialogMessage message(owner);
        message.SetLabel(c.text, c.translate);
        // Compared with each other as well, so the two dialogs cannot drift apart in how they
        // treat a caption.
        EXPECT_EQ(message.GetCaptionBar()->GetLabel(), notification.GetCaptionBar()->GetLabel());
    }
}

// --- power and progress ---

TEST_F(DialogTest, PowerQuitsAfterFourSecondsAndOnEveryLaterTick) {
    // The quit request travels through SDL's event queue, which needs the events subsystem. It is
    // started only if nothing else has done so.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    // Removes up to 16 quit events from the queue and returns how many there were. Other events
    // stay queued, and since the events are taken out, each call counts only those added since the
    // last one.
    const auto quits = []() {
        SDL_PumpEvents();
        SDL_Event events[16];
        return SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_QUIT, SDL_QUIT);
    };
    // Drops any quit left in the queue from before, which would otherwise count as the dialog's.
    quits();
    CDialogTestOwner* owner = MakeOwner();
    auto* power = Place(new CDialogPower(owner), 0, 0);
    EXPECT_EQ(power->GetWidth(), 650u);
    EXPECT_EQ(power->GetHeight(), 250u);
    EXPECT_EQ(power->GetCaptionBar()->GetLabel(), CApp::Translate("closing down", true));
    // The lines and the bar share the right margin of 4: 75 + 571 and 54 + 592 both end at 646 in
    // a width of 650.
    EXPECT_EQ(power->GetFirstLine()->GetRect(), MakeRect(75, 150, 571, 15));
    EXPECT_EQ(power->GetSecondLine()->GetTop(), 190);
    EXPECT_EQ(power->GetProgressBar()->GetLeft(), 54);
    EXPECT_EQ(power->GetProgressBar()->GetWidth(), 592u);

    int tick = 0;
    // 97 ticks of 0.04 are 3.88 seconds, still short of four.
    for (; tick < 97; ++tick) {
        power->Timer(0.04f);
    }
    EXPECT_EQ(quits(), 0);
    int firstQuit = -1;
    for (; tick < 105 && firstQuit < 0; ++tick) {
        power->Timer(0.04f);
        if (quits() > 0) {
            // The loop counts from 0, so one is added to get the number of timer calls made. The
            // value stays at -1 if no quit ever comes, and then the lower bound below fails.
            firstQuit = tick + 1;
        }
    }
    // Four seconds are 100 ticks. Adding 0.04 up in floating point may reach the limit a tick
    // early or late, hence one on either side.
    EXPECT_GE(firstQuit, 99);
    EXPECT_LE(firstQuit, 101);
    EXPECT_EQ(power->GetProgressBar()->GetPosition(), 1.0f);
    power->Timer(0.04f);
    // The first quit was taken out of the queue by the loop, so this one comes from the single
    // extra tick.
    EXPECT_EQ(quits(), 1);
}

TEST_F(DialogTest, ProgressClampsAndCloses) {
    CDialogTestOwner* owner = MakeOwner();
    auto* progress = new CDialogProgress(owner, "Loading showfile", true);
    EXPECT_EQ(progress->GetWidth(), 400u);
    EXPECT_EQ(progress->GetHeight(), 150u);
    EXPECT_FALSE(progress->GetCopyBackground());
    // The pen is taken over from the owner, not set to a colour of the dialog's own.
    EXPECT_EQ(progress->GetColourPen(), owner->GetColourPen());
    EXPECT_EQ(progress->GetCaptionBar()->GetLabel(), CApp::Translate("Loading showfile", true));
    owner->AddPopup(progress, false);
    EXPECT_EQ(progress->GetCancelButton()->GetRect(), MakeRect(300, 110, 100, 40));
    // Positions are limited to 0 to 1, so 1.5 shows a full bar and -1 an empty one, while 0.25
    // passes unchanged.
    for (const auto& [in, out] : {std::pair<float, float>{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}}) {
        progress->SetProgress(in);
        EXPECT_EQ(progress->GetProgressBar()->GetPosition(), out);
    }
    // Close is the way for the running work to end the dialog. It sets mrOk as a button would, so
    // the popup still stays until the next timer.
    progress->Close();
    EXPECT_EQ(progress->GetModalResult(), mrOk);
    owner->Timer(0.04f);
    ASSERT_EQ(owner->closes.size(), 1u);
    EXPECT_EQ(owner->closes[0].second, mrOk);

    CDialogProgress plain(owner, "x", false);
    // Without the option there is no Cancel button at all, and the getter returns null.
    EXPECT_EQ(plain.GetCancelButton(), nullptr);
}

// --- every dialog paints ---

TEST_F(DialogTest, EveryDialogPaintsOverItsOwner) {
    CDialogTestOwner* owner = MakeOwner();
    const std::vector<std::function<CArea2*(CArea2*)>> makers = {
        [](CArea2* o) { return new CDialogConfirmation(o, true); },
        [](CArea2* o) { return new CDialogMessage(o); },
        [](CArea2* o) { return new CDialogNotification(o); },
        [](CArea2* o) { return new CDialogPower(o); },
        [](CArea2* o) { return new CDialogProgress(o, "Loading showfile", true); },
    };
    for (const auto& make : makers) {
        // Opening the next dialog ends the one before, so a single one lies over the owner at a
        // time.
        owner->AddPopup(make(owner), false);
        // A new black screen for each dialog, so no grey can remain from the one painted before.
        COrvelImage screen(800, 600, CColour8(0, 0, 0, 255));
        CTextureAdapter view(screen);
        m_root->PaintRecursive(view, CPoint(), true);
        // The dialog's dark grey shows in the middle of the screen.
        EXPECT_GT(Count(screen, CColour8(48, 48, 48, 255)), 1000u) << owner->GetPopup()->GetMyClassName();
    }
}

// --- the connection order ---

TEST(DialogSortTest, SortLTFollowsTheConnectionOrder) {
    std::vector<CConnection> connections = {CConnection(CIpAddress("10.0.0.2")), CConnection(CIpAddress("9.0.0.1")),
                                            CConnection(CIpAddress("10.0.0.1"))};
    connections[2].SetUniverse(3);
    CConnection sameIp(CIpAddress("10.0.0.1"));
    sameIp.SetUniverse(1);
    connections.push_back(sameIp);
    std::sort(connections.begin(), connections.end(), SortLT);
    for (std::size_t i = 1; i < connections.size(); ++i) {
        // Asked in reverse, so neighbours that compare equal would also pass.
        EXPECT_FALSE(connections[i] < connections[i - 1]);
        EXPECT_EQ(SortLT(connections[i - 1], connections[i]), connections[i - 1] < connections[i]);
    }
    EXPECT_EQ(connections.front().GetIp(), CIpAddress("9.0.0.1"));
}

} // namespace dialog_test
