// The rename dialog over the real root proxy: validation, set-up and
// numbering, the relabel requests and their echo, the clipboard, the user
// events, and objects that the engine deletes while the dialog is open.

#include "RenameTestSupport.h"

#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"

#include "gui/screens/common/DialogRename.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionlist.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxMatrixLayer.h"
#include "proxy/matrix/PrxPattern.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxPalette.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace dialog_rename_test {

// Base of the rename tests: a made-up show, popups of m_owner, and short ways to the mirrors. A
// test opens a dialog, gives it objects with one of the Set calls, types, and presses a key. Frame
// then lets the owner report the close in m_owner->closes, whose second member is the modal
// result.
class DialogRename : public CRenameShowTest {
protected:
    void SetUp() override {
        CRenameShowTest::SetUp();
        // Needs the engine and proxies of the base set-up. The tests count on its labels, such as
        // universe 0 "Stage", the cuelists "Show" and "Other", and layer 0 "Back".
        MakeShow();
    }

    CPrxUniverse* Universe(unsigned i) const { return m_proxy->GetUniverseManager()->GetItem(i); }
    CPrxCuelist* Cuelist(const std::string& label) const { return m_proxy->GetCueManager()->GetItem(label); }
    CPrxPatternPage* Page(unsigned i) const { return m_proxy->GetPatternManager()->GetItem(i); }
    CPrxMatrixLayer* Layer(unsigned i) const { return m_proxy->GetMatrix()->GetItemLayer(i); }
    CPrxPalette* Palette(unsigned i) const { return m_proxy->GetPaletteManager()->GetItem(i); }

    // A dialog of the owner, shown as its popup.
    template <class TContext> CDialogRename* Open(TContext* context) {
        // The tests do not delete a dialog opened here, since it belongs to the owner's popups
        // from the next line on. They close it with a key and run a frame.
        auto* dialog = new CDialogRename(m_owner, context);
        m_owner->AddPopup(dialog, false);
        return dialog;
    }
    // Without a context the dialog has no manager to search for labels in use, which is what some
    // tests want.
    CDialogRename* Open() {
        auto* dialog = new CDialogRename(m_owner);
        m_owner->AddPopup(dialog, false);
        return dialog;
    }

    static void Type(CDialogRename& dialog, const std::string& text) {
        // Puts the text straight into the field, then updates the controls by hand, so that the
        // message and the OK button already match the text when the caller looks at them.
        dialog.GetNewField()->SetText(text, false, true);
        dialog.UpdateControls();
    }
    // The message shown, "" when none.
    static std::string Message(const CDialogRename& dialog) {
        // The label can hold a text while hidden, so visibility decides and "" stands for an
        // accepted label.
        return dialog.GetMessageLabel()->GetVisible() ? dialog.GetMessageLabel()->GetLabel() : std::string();
    }

    // The relabel items sent since the last take: "label <- undo label".
    std::vector<std::string> Relabels() {
        // Reads the queued macros and also carries them out, so a test that needs the new labels
        // in the mirrors must call it even when it ignores the lines returned.
        std::vector<std::string> lines;
        for (const CCmdMacro& macro : m_engine->TakeMacros()) {
            const std::vector<CCmdItem> items = ItemsOf(macro);
            const std::vector<CCmdItem> undos = UndoItemsOf(macro);
            // Each item is paired with the undo item at the same place. A missing undo shows as
            // "?", which makes the caller's comparison fail instead of reading past the end.
            for (std::size_t i = 0; i < items.size(); ++i) {
                EXPECT_EQ(items[i].GetCommand(), TCmdCommand::SetLabel);
                lines.push_back(items[i].GetArgument1().GetString() + " <- " +
                                (i < undos.size() ? undos[i].GetArgument1().GetString() : std::string("?")));
                CCmdMacro copy(macro);
                // A macro holds all its items, so the engine gets it once, at the first item.
                // Handing it over for each item would carry out the whole macro repeatedly.
                if (i == 0) {
                    m_engine->HandleCommand(copy);
                }
            }
        }
        // Brings the engine's echo to the mirrors, so their labels are the new ones on return.
        Settle();
        return lines;
    }
};

TEST_F(DialogRename, ValidatesEveryRuleOfTheTable) {
    // Each row opens a dialog of its own through a function, so no text or message is left over
    // from the row before. An empty message also means that OK must be enabled.
    struct SRow {
        const char* what;
        std::function<CDialogRename*()> open;
        std::string text;
        std::string message;
    };
    const std::string invalid = "Invalid label";
    // One character in two bytes of UTF-8. Thirty-two of them make 64 bytes but 32 characters, so
    // the rows below show that the limit counts bytes: 64 pass, and one more "a" is too long.
    const std::string two_byte = "\xC3\xA9";
    std::string sixty_four;
    for (int i = 0; i < 32; ++i) {
        sixty_four += two_byte;
    }
    const auto universe = [this] {
        CDialogRename* dialog = Open(m_proxy->GetUniverseManager());
        dialog->Set(std::vector<CPrxUniverse*>{Universe(0)});
        return dialog;
    };
    // Two objects get numbers after the typed text, so "floor" itself is never given to either and
    // does not clash with the universe "Floor".
    const auto universes = [this] {
        CDialogRename* dialog = Open(m_proxy->GetUniverseManager());
        dialog->Set(std::vector<CPrxUniverse*>{Universe(0), Universe(2)});
        return dialog;
    };
    const auto cuelist = [this] {
        CDialogRename* dialog = Open(m_proxy->GetCueManager());
        dialog->Set(Cuelist("Show"));
        return dialog;
    };
    // A cue's context is its cuelist, not the cue manager.
    const auto cue = [this] {
        CDialogRename* dialog = Open(Cuelist("Show"));
        dialog->SetCue(Cuelist("Show")->GetItemCue(0));
        return dialog;
    };
    const auto palette = [this] {
        CDialogRename* dialog = Open(m_proxy->GetPaletteManager());
        dialog->SetPalette(Palette(0));
        return dialog;
    };
    const auto bank = [this] {
        CDialogRename* dialog = Open(m_proxy->GetPlaybackManager());
        dialog->Set(m_proxy->GetPlaybackManager()->GetItem(ptFader, 0));
        return dialog;
    };
    const auto layer = [this] {
        CDialogRename* dialog = Open(m_proxy->GetMatrix());
        dialog->Set(Layer(0));
        return dialog;
    };
    const auto page = [this] {
        CDialogRename* dialog = Open(m_proxy->GetPatternManager());
        dialog->Set(std::vector<CPrxPatternPage*>{Page(0)});
        return dialog;
    };
    // Patterns and actions open without a context, yet an empty label is still refused: that rule
    // comes with the kind of object, not with the manager.
    const auto pattern = [this] {
        CDialogRename* dialog = Open();
        dialog->Set(Page(0)->GetItem(0u));
        return dialog;
    };
    const auto action = [this] {
        CDialogRename* dialog = Open();
        dialog->Set(Cuelist("Show")->GetItemCue(0)->GetAction());
        return dialog;
    };
    // The rows cover three rules: labels in use, compared without regard to case and leaving out
    // the object itself; empty labels, which cues, palettes and banks accept; and length and
    // forbidden characters, which hold for kinds that accept an empty label too.
    const std::vector<SRow> rows = {
        {"own label again", universe, "Stage", ""},
        {"another universe's label, other case", universe, "fLOOR", "Label already in use by a universe"},
        {"several universes are numbered instead", universes, "floor", ""},
        {"another cuelist's label", cuelist, "OTHER", "Label already in use by a cuelist"},
        {"own cuelist label", cuelist, "show", ""},
        {"a page may share a label", page, "rain", ""},
        {"empty universe", universe, "", invalid},
        {"empty cuelist", cuelist, "", invalid},
        {"empty layer", layer, "", invalid},
        {"empty page", page, "", invalid},
        {"empty pattern", pattern, "", invalid},
        {"empty action", action, "", invalid},
        {"empty cue", cue, "", ""},
        {"empty palette", palette, "", ""},
        {"empty bank", bank, "", ""},
        {"64 bytes of two-byte characters", layer, sixty_four, ""},
        {"65 bytes", layer, "a" + sixty_four, "Label too long"},
        {"65 bytes where empty passes", cue, sixty_four + "!", "Label too long"},
        {"only forbidden characters", cue, "\\\"?*/:<>|", invalid},
    };
    for (const SRow& row : rows) {
        CDialogRename* dialog = row.open();
        Type(*dialog, row.text);
        EXPECT_EQ(Message(*dialog), row.message) << row.what;
        EXPECT_EQ(dialog->GetOkButton()->GetEnabled(), row.message.empty()) << row.what;
        // Escape and a frame close this dialog before the next row opens another on the same
        // owner.
        Press(*dialog, CDialog::c_key_escape);
        Frame();
    }
    // One forbidden character between allowed ones is enough to refuse the label. The table's last
    // row has nothing but forbidden ones.
    for (char forbidden : std::string(CDialogRename::c_forbidden)) {
        CDialogRename* dialog = layer();
        Type(*dialog, std::string("Left") + forbidden + "Right");
        EXPECT_EQ(Message(*dialog), invalid) << forbidden;
        EXPECT_FALSE(dialog->GetOkButton()->GetEnabled()) << forbidden;
        Press(*dialog, CDialog::c_key_escape);
        Frame();
    }
}

TEST_F(DialogRename, MessageIsOrangeAndShowsOnlyWhileTheDialogDoes) {
    // Built by hand instead of with Open, because the state before AddPopup is what the first
    // checks look at.
    auto* dialog = new CDialogRename(m_owner, m_proxy->GetUniverseManager());
    // Two universes leave the new label empty, which universes refuse, so there is a message to
    // show from the start.
    dialog->Set(std::vector<CPrxUniverse*>{Universe(0), Universe(1)});
    // Built but not shown: the message waits, and OK follows the label.
    EXPECT_TRUE(dialog->GetMessageShown());
    EXPECT_FALSE(dialog->GetMessageLabel()->GetVisible());
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    m_owner->AddPopup(dialog, false);
    EXPECT_TRUE(dialog->GetMessageLabel()->GetVisible());
    EXPECT_EQ(dialog->GetMessageLabel()->GetLabel(), "Invalid label");
    EXPECT_EQ(dialog->GetMessageLabel()->GetColourFont(), CColour8(255, 128, 0, 255));
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
    Type(*dialog, "Deck");
    EXPECT_FALSE(dialog->GetMessageLabel()->GetVisible());
    EXPECT_TRUE(dialog->GetOkButton()->GetEnabled());
    // While hidden, even a refused text brings up no message. Showing the dialog again must
    // evaluate the text anew, so the message returns and OK is disabled with no further typing.
    dialog->SetVisible(false);
    Type(*dialog, "");
    EXPECT_FALSE(dialog->GetMessageLabel()->GetVisible());
    dialog->SetVisible(true);
    EXPECT_TRUE(dialog->GetMessageLabel()->GetVisible());
    EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
}

TEST_F(DialogRename, EnterWhileRefusedDoesNothingAndEscapeCancels) {
    CDialogRename* dialog = Open(m_proxy->GetUniverseManager());
    dialog->Set(std::vector<CPrxUniverse*>{Universe(0)});
    // Differs from the dialog's own "Stage" and is the label of another universe, so Enter meets a
    // disabled OK.
    Type(*dialog, "Floor");
    Press(*dialog, CDialog::c_key_return);
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    // A close would be reported during this frame, so the empty list after it proves that the
    // dialog stayed open.
    Frame();
    EXPECT_TRUE(m_owner->closes.empty());
    EXPECT_TRUE(m_engine->TakeMacros().empty());
    Press(*dialog, CDialog::c_key_escape);
    Frame();
    ASSERT_EQ(m_owner->closes.size(), 1u);
    EXPECT_EQ(m_owner->closes[0].second, mrCancel);
    // Neither the refused Enter nor the cancel queued a request, so the universe keeps its label.
    EXPECT_TRUE(m_engine->TakeMacros().empty());
    EXPECT_EQ(Universe(0)->GetLabel(), "Stage");
}

TEST_F(DialogRename, OneObjectShowsItsLabelSelectedAndSeveralLeaveTheFieldsEmpty) {
    CDialogRename* one = Open(m_proxy->GetCueManager());
    one->Set(Cuelist("Show"));
    EXPECT_EQ(one->GetCurrentField()->GetText(), "Show");
    EXPECT_EQ(one->GetNewField()->GetText(), "Show");
    // The old label is offered as the new one and selected, and it is accepted as it stands
    // because an object does not clash with itself.
    EXPECT_TRUE(one->GetNewField()->GetSelection());
    EXPECT_TRUE(one->GetCurrentField()->GetReadOnly());
    EXPECT_TRUE(one->GetOkButton()->GetEnabled());
    Press(*one, CDialog::c_key_escape);
    Frame();

    CDialogRename* several = Open(m_proxy->GetCueManager());
    // Several objects have no one label to show, so both fields are empty. Cuelists refuse an
    // empty base even though numbers would follow it.
    several->Set(std::vector<CPrxCuelist*>{Cuelist("Show"), Cuelist("Other")});
    EXPECT_EQ(several->GetCurrentField()->GetText(), "");
    EXPECT_EQ(several->GetNewField()->GetText(), "");
    EXPECT_EQ(Message(*several), "Invalid label");
    EXPECT_FALSE(several->GetOkButton()->GetEnabled());
    Press(*several, CDialog::c_key_escape);
    Frame();

    // Palettes take an empty base, so several open with OK enabled.
    CDialogRename* palettes = Open(m_proxy->GetPaletteManager());
    palettes->Set(std::vector<CPrxPalette*>{Palette(0), Palette(1)});
    EXPECT_EQ(Message(*palettes), "");
    EXPECT_TRUE(palettes->GetOkButton()->GetEnabled());
}

TEST_F(DialogRename, TitlesAreTheKindsUpperCased) {
    // The title follows from which setter is called, not from the object: a null file, library or
    // colour and an empty list of actionlists still give their kind's title.
    const std::vector<std::pair<std::function<void(CDialogRename&)>, std::string>> rows = {
        {[this](CDialogRename& d) { d.Set(std::vector<CPrxUniverse*>{Universe(0)}); }, "RENAME UNIVERSE"},
        {[this](CDialogRename& d) { d.Set(Cuelist("Show")); }, "RENAME CUELIST"},
        {[this](CDialogRename& d) { d.SetCue(Cuelist("Show")->GetItemCue(0)); }, "RENAME CUE"},
        {[](CDialogRename& d) { d.SetFile(nullptr); }, "RENAME FILE"},
        {[](CDialogRename& d) { d.Set(std::vector<CPrxActionlist*>{}); }, "RENAME ACTIONLIST"},
        {[this](CDialogRename& d) { d.Set(Cuelist("Show")->GetItemCue(0)->GetAction()); }, "RENAME ACTION"},
        {[this](CDialogRename& d) { d.SetPalette(Palette(0)); }, "RENAME PALETTE"},
        {[this](CDialogRename& d) { d.Set(Layer(0)); }, "RENAME LAYER"},
        {[this](CDialogRename& d) { d.Set(std::vector<CPrxPatternPage*>{Page(0)}); }, "RENAME PATTERN PAGE"},
        {[this](CDialogRename& d) { d.Set(Page(0)->GetItem(0u)); }, "RENAME PATTERN"},
        {[this](CDialogRename& d) { d.Set(m_proxy->GetPlaybackManager()->GetItem(ptFader, 0)); }, "RENAME BANK"},
        {[](CDialogRename& d) { d.SetColourLibrary(nullptr); }, "RENAME COLOUR LIBRARY"},
        {[](CDialogRename& d) { d.SetColourItem(nullptr); }, "RENAME COLOUR"},
    };
    // The caption bar upper-cases through the translator, which this test
    // program has not loaded: the texts are compared upper-cased here.
    const auto upper = [](std::string text) {
        for (char& c : text) {
            // std::toupper is undefined for negative values other than EOF, and char may be
            // signed, hence the cast to unsigned char first.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return text;
    };
    for (const auto& [set, title] : rows) {
        // A local dialog that is never added as a popup, so it ends with each round and its title
        // starts again from the plain "RENAME".
        CDialogRename dialog(m_owner);
        EXPECT_EQ(upper(dialog.GetCaptionBar()->GetLabel()), "RENAME");
        set(dialog);
        EXPECT_EQ(upper(dialog.GetCaptionBar()->GetLabel()), title);
    }
}

TEST_F(DialogRename, OkRelabelsThroughTheEngineWithTheOldLabelAsUndo) {
    CDialogRename* dialog = Open(m_proxy->GetUniverseManager());
    dialog->Set(std::vector<CPrxUniverse*>{Universe(0)});
    Type(*dialog, "Deck");
    Press(*dialog, CDialog::c_key_return);
    // The result is set as soon as the key is handled. The owner hears of the close in the frame
    // further down.
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    // The mirror changes only on the engine's echo.
    EXPECT_EQ(Universe(0)->GetLabel(), "Stage");
    // Also hands the request to the engine. The mirror still reads "Stage" before this line and
    // "Deck" after it.
    EXPECT_EQ(Relabels(), std::vector<std::string>{"Deck <- Stage"});
    EXPECT_EQ(Universe(0)->GetLabel(), "Deck");
    Frame();
    ASSERT_EQ(m_owner->closes.size(), 1u);
    EXPECT_EQ(m_owner->closes[0].second, mrOk);
}

TEST_F(DialogRename, SeveralObjectsAreNumberedWithTheKindsSearch) {
    // Universes: a case-insensitive search skips "u02".
    m_engine->GetUniverseManager()->GetItem(5)->SetLabel("u02");
    // The dialog searches the mirrors, so the label set in the engine must reach them first.
    Settle();
    CDialogRename* universes = Open(m_proxy->GetUniverseManager());
    universes->Set(std::vector<CPrxUniverse*>{Universe(2), Universe(3), Universe(4)});
    Type(*universes, "U");
    Press(*universes, CDialog::c_key_return);
    Relabels();
    EXPECT_EQ(Universe(2)->GetLabel(), "U01");
    EXPECT_EQ(Universe(3)->GetLabel(), "U03");
    EXPECT_EQ(Universe(4)->GetLabel(), "U04");
    Frame();

    // Palettes: no search, an empty base.
    CDialogRename* palettes = Open(m_proxy->GetPaletteManager());
    // Palettes accept an empty base, so the number alone becomes the label: "01" and "02".
    palettes->Set(std::vector<CPrxPalette*>{Palette(1), Palette(2)});
    Press(*palettes, CDialog::c_key_return);
    Relabels();
    EXPECT_EQ(Palette(1)->GetLabel(), "01");
    EXPECT_EQ(Palette(2)->GetLabel(), "02");
    Frame();

    // Patterns: the first pattern's page is searched, case aside.
    CDialogRename* patterns = Open();
    // The two patterns lie on different pages. The first round gives them labels, and the second
    // renames them with a clash in place.
    patterns->Set(std::vector<CPrxPattern*>{Page(0)->GetItem(0u), Page(1)->GetItem(0u)});
    Type(*patterns, "grid");
    Press(*patterns, CDialog::c_key_return);
    Relabels();
    Frame();
    // Another pattern of page 0 now holds "grid01", so "Grid01" is passed over. The count runs on
    // across the pages: page 0's pattern gets Grid02 and page 1's gets Grid03.
    m_engine->GetPatternManager()->GetItem(0)->GetItem(1)->SetLabel("grid01");
    Settle();
    // Enter closed the first dialog, so the second round needs a new one.
    patterns = Open();
    patterns->Set(std::vector<CPrxPattern*>{Page(0)->GetItem(0u), Page(1)->GetItem(0u)});
    Type(*patterns, "Grid");
    Press(*patterns, CDialog::c_key_return);
    Relabels();
    EXPECT_EQ(Page(0)->GetItem(0u)->GetLabel(), "Grid02");
    EXPECT_EQ(Page(1)->GetItem(0u)->GetLabel(), "Grid03");
    Frame();

    // Layers and cuelists: "%s%02u", the cuelists searched.
    CDialogRename* layers = Open(m_proxy->GetMatrix());
    layers->Set(std::vector<CPrxMatrixLayer*>{Layer(0), Layer(1)});
    Type(*layers, "Front");
    Press(*layers, CDialog::c_key_return);
    Relabels();
    EXPECT_EQ(Layer(0)->GetLabel(), "Front01");
    EXPECT_EQ(Layer(1)->GetLabel(), "Front02");
    Frame();
    CDialogRename* cuelists = Open(m_proxy->GetCueManager());
    cuelists->Set(std::vector<CPrxCuelist*>{Cuelist("Show"), Cuelist("Other")});
    Type(*cuelists, "Oth");
    // Added after the text was typed. The numbers are chosen when OK is pressed, so "Oth01" is
    // found taken all the same and the cuelists become Oth02 and Oth03.
    m_engine->GetCueManager()->Add("OTH01", -1, false);
    Settle();
    Press(*cuelists, CDialog::c_key_return);
    Relabels();
    // Looks the cuelists up by their new labels, as the old ones no longer find them.
    EXPECT_NE(Cuelist("Oth02"), nullptr);
    EXPECT_NE(Cuelist("Oth03"), nullptr);
}

TEST_F(DialogRename, ActionsAreNumberedWithoutSearchAndActionlistsAskTheirManager) {
    CPrxAction* first = Cuelist("Show")->GetItemCue(0)->GetAction();
    CPrxAction* second = Cuelist("Show")->GetItemCue(1)->GetAction();
    CDialogRename* actions = Open();
    actions->Set(std::vector<CPrxAction*>{first, second});
    Type(*actions, "Go");
    Press(*actions, CDialog::c_key_return);
    // Actions take plain numbers, "Go1" and not "Go01". Nothing follows the arrow because these
    // actions had no label before, so the undo label is empty.
    EXPECT_EQ(Relabels(), (std::vector<std::string>{"Go1 <- ", "Go2 <- "}));
    Frame();

    // The actionlist shells: their manager lists none, so nothing clashes.
    CPrxActionlist list_a(m_proxy->GetActionManager());
    CPrxActionlist list_b(m_proxy->GetActionManager());
    CDialogRename* lists = Open(m_proxy->GetActionManager());
    lists->Set(std::vector<CPrxActionlist*>{&list_a});
    Type(*lists, "Main");
    EXPECT_EQ(Message(*lists), "");
    // A second Set on the same open dialog replaces its objects. One list would keep the typed
    // text as it is, two are numbered, so the queue holds List1 and List2.
    lists->Set(std::vector<CPrxActionlist*>{&list_a, &list_b});
    Type(*lists, "List");
    Press(*lists, CDialog::c_key_return);
    EXPECT_EQ(Relabels(), (std::vector<std::string>{"List1 <- ", "List2 <- "}));
}

TEST_F(DialogRename, AFileChangesNothing) {
    CDialogRename* dialog = Open();
    // A null file is enough for the kind. OK is accepted with mrOk, but there is nothing to
    // relabel and no request is queued.
    dialog->SetFile(nullptr);
    Type(*dialog, "show.xml");
    Press(*dialog, CDialog::c_key_return);
    EXPECT_EQ(dialog->GetModalResult(), mrOk);
    EXPECT_TRUE(m_engine->TakeMacros().empty());
}

TEST_F(DialogRename, CutCopyAndPasteUseTheProgramClipboard) {
    CDialogRename* dialog = Open(m_proxy->GetMatrix());
    dialog->Set(Layer(0));
    bool handled = false;
    // Event 5 copies: the new field's text, here the layer's own label "Back", becomes the one
    // clipboard item, and the field keeps it.
    dialog->OnUserEvent(5, handled);
    EXPECT_TRUE(handled);
    ASSERT_EQ(g_clipboard->GetCount(), 1u);
    EXPECT_EQ(g_clipboard->GetItem(0).GetType(), ctString);
    EXPECT_EQ(g_clipboard->GetItem(0).GetString(), "Back");
    EXPECT_EQ(dialog->GetNewField()->GetText(), "Back");

    Type(*dialog, "Middle");
    // Event 4 cuts: "Middle" replaces "Back" on the clipboard and the field is emptied. The label
    // is checked again at once, and a layer refuses an empty one.
    dialog->OnUserEvent(4, handled);
    EXPECT_EQ(g_clipboard->GetItem(0).GetString(), "Middle");
    EXPECT_EQ(dialog->GetNewField()->GetText(), "");
    EXPECT_EQ(Message(*dialog), "Invalid label");

    // Event 6 pastes into the emptied field and checks the label again, which takes the message
    // away.
    dialog->OnUserEvent(6, handled);
    EXPECT_EQ(dialog->GetNewField()->GetText(), "Middle");
    EXPECT_EQ(Message(*dialog), "");

    // A clipboard whose first item is no text changes nothing.
    g_clipboard->Clear();
    CPrxClip layer_clip;
    layer_clip = *Layer(1);
    // The layer clip goes first and the text second. Paste looks at the first item, so "Later"
    // must not reach the field.
    g_clipboard->Add(layer_clip);
    CPrxClip text_clip;
    text_clip = std::string("Later");
    g_clipboard->Add(text_clip);
    // Still true from the earlier events, so it is reset to show that a paste that changes nothing
    // still counts as handled.
    handled = false;
    dialog->OnUserEvent(6, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(dialog->GetNewField()->GetText(), "Middle");
    g_clipboard->Clear();
    // An empty clipboard also leaves the field as it was.
    dialog->OnUserEvent(6, handled);
    EXPECT_EQ(dialog->GetNewField()->GetText(), "Middle");
}

TEST_F(DialogRename, PostsOpenedAndClosedUserEvents) {
    // Throws away events posted during set-up, so that the lists below hold the dialog's own.
    TakeUserEvents();
    // Never added as a popup, so the test owns it and deletes it itself. Event 2 comes from
    // building the dialog, event 3 from destroying it.
    auto* dialog = new CDialogRename(m_owner);
    EXPECT_EQ(TakeUserEvents(), std::vector<int>{2});
    delete dialog;
    EXPECT_EQ(TakeUserEvents(), std::vector<int>{3});
}

TEST_F(DialogRename, ObjectsTheEngineDeletesAreDroppedAndTheLastClosesTheDialog) {
    CDialogRename* dialog = Open(m_proxy->GetCueManager());
    dialog->Set(std::vector<CPrxCuelist*>{Cuelist("Show"), Cuelist("Other")});
    Type(*dialog, "Set");
    m_engine->GetCueManager()->Remove("Show");
    // The dialog learns of the removal through the mirrors, so the engine's report has to be
    // delivered before the count is checked.
    Settle();
    ASSERT_EQ(Cuelist("Show"), nullptr);
    EXPECT_EQ(dialog->GetCountObjects(), 1u);
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    Press(*dialog, CDialog::c_key_return);
    // With one object left the label gets no number: "Set", not "Set01". This call also renames
    // the cuelist in the engine, and the second half looks it up under that label.
    EXPECT_EQ(Relabels(), std::vector<std::string>{"Set <- Other"});
    Frame();

    dialog = Open(m_proxy->GetCueManager());
    dialog->Set(std::vector<CPrxCuelist*>{Cuelist("Set")});
    m_engine->GetCueManager()->Remove("Set");
    Settle();
    EXPECT_EQ(dialog->GetCountObjects(), 0u);
    // The last object is gone, so the dialog cancels itself without any key being pressed.
    EXPECT_EQ(dialog->GetModalResult(), mrCancel);
    Frame();
    // The first entry is the Enter of the first dialog, the second is this cancel.
    ASSERT_EQ(m_owner->closes.size(), 2u);
    EXPECT_EQ(m_owner->closes[1].second, mrCancel);
    EXPECT_TRUE(m_engine->TakeMacros().empty());
}

} // namespace dialog_rename_test

namespace dialog_rename_test {

TEST_F(DialogRename, GroupsTakeEmptyLabelsAndAreNumberedWithACaseInsensitiveSearch) {
    CGroupManager* engine = m_engine->GetGroupManager();
    // The two labels differ in case, and both must count as taken: 01 and 02 are passed over and
    // the three groups get Spot03, Spot04 and Spot05.
    engine->GetItem(0)->SetLabel("Spot01");
    engine->GetItem(1)->SetLabel("spot02");
    Settle();
    CPrxGroupManager* groups = m_proxy->GetGroupManager();
    CDialogRename* dialog = Open(groups);
    dialog->SetGroup(std::vector<CPrxGroup*>{groups->GetItem(5), groups->GetItem(6), groups->GetItem(7)});
    // Unlike universes or cuelists, several groups open without a message, because an empty base
    // is allowed.
    EXPECT_EQ(Message(*dialog), "");
    EXPECT_EQ(dialog->GetNewField()->GetText(), "");
    Type(*dialog, "Spot");
    Press(*dialog, CDialog::c_key_return);
    Relabels();
    EXPECT_EQ(groups->GetItem(5)->GetLabel(), "Spot03");
    EXPECT_EQ(groups->GetItem(6)->GetLabel(), "Spot04");
    EXPECT_EQ(groups->GetItem(7)->GetLabel(), "Spot05");
    Frame();

    // An empty base gives the first free numbers.
    engine->GetItem(2)->SetLabel("02");
    Settle();
    dialog = Open(groups);
    dialog->SetGroup(std::vector<CPrxGroup*>{groups->GetItem(8), groups->GetItem(9)});
    Press(*dialog, CDialog::c_key_return);
    Relabels();
    EXPECT_EQ(groups->GetItem(8)->GetLabel(), "01");
    EXPECT_EQ(groups->GetItem(9)->GetLabel(), "03");
    Frame();

    // One group shows its label; null empties the list, keeping the fields.
    dialog = Open(groups);
    dialog->SetGroup(groups->GetItem(0));
    EXPECT_EQ(dialog->GetNewField()->GetText(), "Spot01");
    EXPECT_EQ(dialog->GetCountObjects(), 1u);
    Type(*dialog, "");
    EXPECT_EQ(Message(*dialog), "");
    // Takes the objects away from an open dialog. The current label stays in its field, and Enter
    // then has nothing to relabel and queues no request.
    dialog->SetGroup(nullptr);
    EXPECT_EQ(dialog->GetCountObjects(), 0u);
    EXPECT_EQ(dialog->GetCurrentField()->GetText(), "Spot01");
    Press(*dialog, CDialog::c_key_return);
    EXPECT_TRUE(m_engine->TakeMacros().empty());
}

} // namespace dialog_rename_test

namespace dialog_rename_test {

// Fixtures fed to the patch mirror as the engine would report them: the
// engine of these tests has no fixture library, so their relabel requests
// are read from the queue and not handed on.
class DialogRenameFixtures : public DialogRename {
protected:
    void SetUp() override {
        DialogRename::SetUp();
        CPrxFixtureManager* manager = m_proxy->GetFixtureManager();
        const std::vector<std::string> labels = {"Layer 1", "Spot01", "spot02", "Wash A", "Wash B", "Wash C"};
        // The count comes before the labels, because the mirror needs its fixtures in place before
        // a label can go to one of them by index.
        manager->Receive(Count(static_cast<unsigned>(labels.size())));
        for (unsigned i = 0; i < labels.size(); ++i) {
            manager->Receive(
                KitItem(TCmdRecepient::Fixture, TCmdCommand::GetLabel, {static_cast<int>(i)}, CArg(labels[i])));
        }
        // Drops whatever the mirror queued in answer to these reports, so Queued later sees the
        // dialog's requests alone.
        m_engine->TakeMacros();
    }
    CPrxFixture* Fixture(unsigned i) const { return m_proxy->GetFixtureManager()->GetItem(i, true); }
    // The count reply: `count` entries, the first a matrix layer's.
    static CCmdItem Count(unsigned count) {
        CCmdItem item = KitItem(TCmdRecepient::FixtureManager, TCmdCommand::GetCount, {}, CArg(count));
        // The second argument gives the number of matrix layers at the front. With 1, entry 0
        // ("Layer 1") is a layer and the fixtures proper begin at index 1.
        item.SetArgument2(CArg(1u));
        return item;
    }
    // "label <- undo label" of each relabel request queued since the last take.
    std::vector<std::string> Queued() {
        // The counterpart of Relabels for fixtures: the macros are read and dropped, not carried
        // out, so the mirrors keep their old labels after OK.
        std::vector<std::string> lines;
        for (const CCmdMacro& macro : m_engine->TakeMacros()) {
            const std::vector<CCmdItem> items = ItemsOf(macro);
            const std::vector<CCmdItem> undos = UndoItemsOf(macro);
            for (std::size_t i = 0; i < items.size(); ++i) {
                EXPECT_EQ(items[i].GetCommand(), TCmdCommand::SetLabel);
                lines.push_back(items[i].GetArgument1().GetString() + " <- " +
                                (i < undos.size() ? undos[i].GetArgument1().GetString() : std::string("?")));
            }
        }
        return lines;
    }
};

TEST_F(DialogRenameFixtures, OneFixtureIsCheckedAgainstEveryOtherFixtureLetterCaseAside) {
    CDialogRename* dialog = Open(m_proxy->GetFixtureManager());
    dialog->SetFixture(Fixture(1));
    EXPECT_EQ(dialog->GetNewField()->GetText(), "Spot01");
    EXPECT_EQ(Message(*dialog), "");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Spot01", ""},
        {"SPOT02", "Label already in use by a fixture"},
        {"layer 1", "Label already in use by a fixture"},
        {"Spot03", ""},
        {"", "Invalid label"},
    };
    // All rows use the same open dialog, so each also checks that the message of the row before is
    // replaced or taken away. "Spot01" passes as the fixture's own label, and "layer 1" clashes
    // with the matrix layer's entry.
    for (const auto& [text, message] : rows) {
        Type(*dialog, text);
        EXPECT_EQ(Message(*dialog), message) << text;
    }
    Type(*dialog, "Beam");
    Press(*dialog, CDialog::c_key_return);
    EXPECT_EQ(Queued(), std::vector<std::string>{"Beam <- Spot01"});
    // Without the context nothing clashes.
    CDialogRename* bare = Open();
    // Fixture 1 is still "Spot01" here, because the request for "Beam" never reached the engine.
    bare->SetFixture(Fixture(1));
    Type(*bare, "spot02");
    EXPECT_EQ(Message(*bare), "");
}

TEST_F(DialogRenameFixtures, SeveralFixturesAreNumberedWithTheExactLabelMap) {
    CDialogRename* dialog = Open(m_proxy->GetFixtureManager());
    dialog->Set(std::vector<CPrxFixture*>{Fixture(3), Fixture(4), Fixture(5)});
    EXPECT_EQ(dialog->GetCurrentField()->GetText(), "");
    EXPECT_EQ(Message(*dialog), "Invalid label");
    Type(*dialog, "Spot");
    EXPECT_EQ(Message(*dialog), "");
    Press(*dialog, CDialog::c_key_return);
    // "Spot01" is taken, so numbering starts at 02. "spot02" differs in case and does not block
    // "Spot02" here, although the check of a single fixture above would refuse it.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Spot02 <- Wash A", "Spot03 <- Wash B", "Spot04 <- Wash C"}));
}

TEST_F(DialogRenameFixtures, AFixtureReleasedWhileOpenIsDropped) {
    CDialogRename* dialog = Open(m_proxy->GetFixtureManager());
    dialog->Set(std::vector<CPrxFixture*>{Fixture(4), Fixture(5)});
    Type(*dialog, "Par");
    // Five entries instead of six release index 5, "Wash C", while the dialog still lists it.
    m_proxy->GetFixtureManager()->Receive(Count(5));
    // Clears what the mirror may have asked after the new count, so that it is not read as a
    // relabel request.
    m_engine->TakeMacros();
    EXPECT_EQ(dialog->GetCountObjects(), 1u);
    Press(*dialog, CDialog::c_key_return);
    // "Wash B" is the one fixture left, so it takes the typed text without a number.
    EXPECT_EQ(Queued(), std::vector<std::string>{"Par <- Wash B"});
}

} // namespace dialog_rename_test
