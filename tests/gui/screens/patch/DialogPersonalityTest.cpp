// The personality picker over the tests' own library, read by the real
// engine and mirrored through the real root proxy: its two forms, the
// lists and their loading, choosing and confirming, reopening, the
// type-ahead search, the keys and the folder button.

#include "gui/screens/patch/DialogPersonality.h"
#include "gui/screens/patch/PersPickerTestSupport.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "proxy/personality/PrxSelectionPersManufacturer.h"
#include "proxy/personality/PrxSelectionPersMode.h"
#include "proxy/personality/PrxSelectionPersModel.h"

#include <SDL.h>

namespace dialog_personality_test {

using L = CDialogPersonality::TList;
// These numbers serve both as rows of the manufacturer list and as indices in the mirrored
// manager. Zeta comes from the user folder and is listed before the others, so the order is not
// purely alphabetical.
constexpr unsigned c_zeta = 0;
constexpr unsigned c_acme = 1;
constexpr unsigned c_rondo = 2;
// Rondo's models.
constexpr unsigned c_bar = 0;
constexpr unsigned c_can = 1;
// Index 2 is Dot, which has no constant; the tests write it as a plain 2.
constexpr unsigned c_eye = 3;
constexpr unsigned c_fan = 4;

// The choices live in the selections of the root and not in the dialog, so they outlast a closed
// dialog. Most tests rely on this: they load Rondo once, then reopen the dialog for each case and
// set the selections they need beforehand or right after.
class DialogPersonalityTest : public CPersPickerTest {
protected:
    void TearDown() override {
        // The dialog has to leave m_top before the base class takes its own parts down.
        Close();
        CPersPickerTest::TearDown();
    }

    CDialogPersonality* Open(bool add = true) {
        // Closing first lets a test call Open in a loop without piling up dialogs on m_top.
        Close();
        m_dialog = new CDialogPersonality(m_top.get(), m_root.get(), add);
        m_top->AddArea(m_dialog, false);
        CDialog::Place(m_dialog, 100, 100);
        Pump();
        return m_dialog;
    }
    void Close() {
        if (m_dialog != nullptr) {
            m_top->RemoveArea(m_dialog);
            // The cleared pointer makes a second call do nothing, which TearDown needs when a test
            // has opened no dialog or closed it already.
            m_dialog = nullptr;
        }
    }
    CAreaGrid* List(L list) const { return m_dialog->GetList(list); }
    std::string Cell(L list, unsigned row, unsigned column = 0, bool* highlighted = nullptr) const {
        std::string text;
        CColour8 colour;
        bool marked = false;
        std::vector<COrvelImage> icons;
        // The text comes from the dialog's own cell callback, so a test reads what the grid would
        // show without painting it. Colour and icons are dropped, and the mark is handed out only
        // if the caller passed a pointer for it.
        CDialogPersonality::WrapperGetCell(m_dialog, List(list), column, row, text, colour, marked, icons);
        if (highlighted != nullptr) {
            *highlighted = marked;
        }
        return text;
    }
    std::vector<std::string> Column(L list, unsigned column = 0) const {
        std::vector<std::string> texts;
        // The row count comes from the grid itself, so comparing the result with a list checks the
        // number of rows as well as their texts.
        for (unsigned row = 0; row < List(list)->GetRows(); ++row) {
            texts.push_back(Cell(list, row, column));
        }
        return texts;
    }
    // Rondo chosen and its models loaded.
    void ChooseRondo() {
        ClickRow(List(L::plManufacturer), c_rondo);
        Pump();
        // State 1 stands for loaded. A failed ASSERT leaves this helper but not the test that
        // called it.
        ASSERT_EQ(Maker(c_rondo)->GetState(), 1);
        // The click's own load request is dropped, so that a test looks only at what it sends
        // afterwards.
        m_sent.clear();
    }
    // The three Chosen helpers read the first entry of the root's selection, and the tests expect
    // null from them when nothing is chosen.
    CPrxPersManufacturer* ChosenManufacturer() const { return m_root->GetSelectionManufacturer()->GetItem(0); }
    CPrxPersModel* ChosenModel() const { return m_root->GetSelectionModel()->GetItem(0); }
    CPrxPersMode* ChosenMode() const { return m_root->GetSelectionMode()->GetItem(0); }
    CPrxPersModel* Model(unsigned i) const { return Maker(c_rondo)->GetItem(i); }

    CDialogPersonality* m_dialog = nullptr;
};

TEST_F(DialogPersonalityTest, TheAddAndTheChangeForm) {
    // The two forms differ in what they hold: adding has a counter from 1 to 512 and no caption
    // bar, changing has a caption bar and no counter.
    Open(true);
    EXPECT_EQ(m_dialog->GetWidth(), 800u);
    EXPECT_EQ(m_dialog->GetHeight(), 300u);
    EXPECT_EQ(m_dialog->GetConfirmButton()->GetLabel(), "Add");
    EXPECT_EQ(m_dialog->GetCancelButton()->GetLabel(), "Cancel");
    EXPECT_EQ(m_dialog->GetFolderButton()->GetLabel(), "");
    EXPECT_EQ(m_dialog->GetCaptionBar(), nullptr);
    ASSERT_NE(m_dialog->GetCounter(), nullptr);
    EXPECT_EQ(m_dialog->GetCounter()->GetMin(), 1u);
    EXPECT_EQ(m_dialog->GetCounter()->GetMax(), 512u);
    EXPECT_EQ(m_dialog->GetCount(), 1u);
    EXPECT_EQ(SkinAsked("folder"), 1u);
    EXPECT_EQ(SkinAsked("folderr"), 0u);
    Open(false);
    ASSERT_NE(m_dialog->GetCaptionBar(), nullptr);
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetLabel(), "CHANGE FIXTURE");
    EXPECT_EQ(m_dialog->GetConfirmButton()->GetLabel(), "Ok");
    EXPECT_EQ(m_dialog->GetCounter(), nullptr);
    EXPECT_EQ(m_dialog->GetCount(), 0u);
    // Without a counter the number is ignored, and GetCount stays 0.
    m_dialog->SetCount(5);
    EXPECT_EQ(m_dialog->GetCount(), 0u);
    // A high-density display asks for the large icon.
    CApp::i_retina = true;
    // The icon is picked while the dialog is built, so the flag must be set before this call. It
    // is static and is put back at once, since it would otherwise carry over into later tests.
    Open(true);
    CApp::i_retina = false;
    EXPECT_EQ(SkinAsked("folderr"), 1u);
}

TEST_F(DialogPersonalityTest, ListsLoadAManufacturerOnceAndFillWithoutInput) {
    Open();
    EXPECT_EQ(Column(L::plManufacturer), (std::vector<std::string>{"[User]Zeta", "Acme", "Rondo"}));
    EXPECT_EQ(List(L::plModel)->GetRows(), 0u);
    EXPECT_EQ(List(L::plMode)->GetRows(), 0u);
    EXPECT_FALSE(m_dialog->GetConfirmButton()->GetEnabled());
    ClickRow(List(L::plManufacturer), c_rondo);
    // Until the pump delivers the models, the list holds one row of placeholder text. The
    // manufacturer is highlighted already.
    EXPECT_EQ(Column(L::plModel), std::vector<std::string>{"Loading..."});
    bool highlighted = false;
    Cell(L::plManufacturer, c_rondo, 0, &highlighted);
    EXPECT_TRUE(highlighted);
    Pump();
    EXPECT_EQ(SentLoads(c_rondo), 1u);
    EXPECT_EQ(Column(L::plModel), (std::vector<std::string>{"Bar", "Can", "Dot", "Eye", "Fan \xc3\x9cn\xc3\xaf"}));
    // The column sums up the channel counts of a model's modes: Bar has modes of 8 and 16 and
    // shows "8-16", while Can has several modes and one common count, "12". A question mark stands
    // for Eye, which has no modes, and for Dot, whose single mode shows no count either.
    EXPECT_EQ(Column(L::plModel, 1), (std::vector<std::string>{"8-16", "12", "?", "?", "1-3"}));
    ClickRow(List(L::plModel), c_bar);
    EXPECT_EQ(Column(L::plMode), (std::vector<std::string>{"Mode 1", "Mode 2"}));
    EXPECT_EQ(Column(L::plMode, 1), (std::vector<std::string>{"8", "16"}));
    ClickRow(List(L::plModel), 2);
    EXPECT_EQ(Column(L::plMode, 1), std::vector<std::string>{"?"});
    // Choosing it again, or another loaded one, loads nothing.
    ClickRow(List(L::plManufacturer), c_rondo);
    ClickRow(List(L::plManufacturer), c_acme);
    Pump();
    // Rondo's models came with the first click, so coming back to it by way of Acme must not ask
    // for them again.
    ClickRow(List(L::plManufacturer), c_rondo);
    Pump();
    EXPECT_EQ(SentLoads(c_rondo), 0u);
}

TEST_F(DialogPersonalityTest, CaptionsAndPensFollowTheFocus) {
    Open();
    EXPECT_EQ(List(L::plManufacturer)->GetCaption(0), "MANUFACTURER [search]");
    EXPECT_EQ(List(L::plModel)->GetCaption(0), "MODEL");
    EXPECT_EQ(List(L::plModel)->GetCaption(1), "CHN");
    EXPECT_EQ(List(L::plMode)->GetCaption(0), "MODE");
    EXPECT_EQ(List(L::plMode)->GetCaption(1), "CHN");
    const CColour8 white(255, 255, 255, 255);
    const CColour8 grey(208, 208, 208, 255);
    // The focus starts on the manufacturers and moves on by one list with each Tab. The third Tab
    // of the loop brings it back to the start, so the one after the loop lands on the models.
    for (const L focus : {L::plManufacturer, L::plModel, L::plMode}) {
        SCOPED_TRACE(focus);
        EXPECT_EQ(m_dialog->GetFocusList(), focus);
        for (const L list : {L::plManufacturer, L::plModel, L::plMode}) {
            EXPECT_EQ(List(list)->GetColourPen(), list == focus ? white : grey);
        }
        Key(SDLK_TAB);
    }
    Key(SDLK_TAB);
    EXPECT_EQ(List(L::plModel)->GetCaption(0), "MODEL [search]");
    EXPECT_EQ(List(L::plManufacturer)->GetCaption(0), "MANUFACTURER");
}

enum TConfirmAction { caButton, caEnter, caDoubleModel, caDoubleMode, caCancel, caEscape };

struct SConfirmCase {
    const char* what;
    int model; // in Rondo; -1 none
    int mode;  // -1 none
    TConfirmAction action;
    // mrOpen means that the action was refused and the dialog is still open.
    TModalResult result;
};

TEST_F(DialogPersonalityTest, ConfirmNeedsACompleteChoice) {
    // A choice is complete with a model and one of its modes, or with a model alone if it has no
    // modes. So Eye can be confirmed as it is, while Bar needs a mode, and a double click on Bar's
    // row confirms nothing.
    const std::vector<SConfirmCase> cases = {
        {"no model", -1, -1, caEnter, mrOpen},
        {"model with modes, no mode", static_cast<int>(c_bar), -1, caEnter, mrOpen},
        {"a mode chosen", static_cast<int>(c_bar), 1, caEnter, mrOk},
        {"the button", static_cast<int>(c_bar), 0, caButton, mrOk},
        {"a model without modes", static_cast<int>(c_eye), -1, caButton, mrOk},
        {"double click on a model without modes", static_cast<int>(c_eye), -1, caDoubleModel, mrOk},
        {"double click on a model with modes", static_cast<int>(c_bar), -1, caDoubleModel, mrOpen},
        {"double click on a mode", static_cast<int>(c_can), 1, caDoubleMode, mrOk},
        {"Cancel", static_cast<int>(c_can), 1, caCancel, mrCancel},
        {"Escape", -1, -1, caEscape, mrCancel},
    };
    // This first dialog serves to load Rondo. The cases reopen the dialog and find Rondo still
    // chosen and loaded.
    Open();
    ChooseRondo();
    for (const SConfirmCase& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // The model chosen by the case before is still in the root's selection and would make "no
        // model" pass as a choice.
        m_root->GetSelectionModel()->Clear(false);
        if (c.model >= 0) {
            ClickRow(List(L::plModel), static_cast<unsigned>(c.model));
        }
        if (c.mode >= 0) {
            ClickRow(List(L::plMode), static_cast<unsigned>(c.mode));
        }
        // Eye is the one model here that needs no mode; for the others the button waits for a
        // mode, whatever action follows.
        EXPECT_EQ(m_dialog->GetConfirmButton()->GetEnabled(), c.model == static_cast<int>(c_eye) || c.mode >= 0);
        switch (c.action) {
        case caButton:
            Click(m_dialog->GetConfirmButton());
            break;
        case caEnter:
            EXPECT_TRUE(Key(CArea2::c_key_return));
            break;
        case caDoubleModel:
            // The row has been clicked once above, so the model is already chosen when the double
            // click comes.
            DoubleClickRow(List(L::plModel), static_cast<unsigned>(c.model));
            break;
        case caDoubleMode:
            DoubleClickRow(List(L::plMode), static_cast<unsigned>(c.mode));
            break;
        case caCancel:
            Click(m_dialog->GetCancelButton());
            break;
        // caEscape is the one action left for this branch.
        default:
            EXPECT_TRUE(Key(CArea2::c_key_escape));
            break;
        }
        EXPECT_EQ(m_dialog->GetModalResult(), c.result);
        // The result is filled by confirming and not by choosing. After Cancel it holds no model,
        // although Can and its second mode were selected at that moment.
        const CPrxPersonality chosen = m_dialog->GetPersonality();
        if (c.result == mrOk) {
            EXPECT_EQ(chosen.GetManufacturer(), Maker(c_rondo));
            EXPECT_EQ(chosen.GetModel(), Model(static_cast<unsigned>(c.model)));
            EXPECT_EQ(chosen.GetMode(),
                      c.mode < 0 ? nullptr : Model(static_cast<unsigned>(c.model))->GetItemMode(c.mode));
        } else {
            EXPECT_EQ(chosen.GetModel(), nullptr);
        }
    }
}

TEST_F(DialogPersonalityTest, ReopensOnTheLastChoiceAndANewManufacturerStartsEmpty) {
    Open();
    ChooseRondo();
    ClickRow(List(L::plModel), c_fan);
    ClickRow(List(L::plMode), 2);
    // The dialog reopens in its other form, which shows that both forms start from the same
    // selections. Fan has three modes, so index 2 is the last row.
    Open(false);
    bool highlighted[3] = {false, false, false};
    Cell(L::plManufacturer, c_rondo, 0, &highlighted[0]);
    Cell(L::plModel, c_fan, 0, &highlighted[1]);
    Cell(L::plMode, 2, 0, &highlighted[2]);
    EXPECT_TRUE(highlighted[0] && highlighted[1] && highlighted[2]);
    EXPECT_EQ(List(L::plModel)->GetRows(), 5u);
    EXPECT_EQ(List(L::plMode)->GetRows(), 3u);
    EXPECT_TRUE(m_dialog->GetConfirmButton()->GetEnabled());
    // Another manufacturer drops the chosen model and mode, because they belong to Rondo. The mode
    // list empties and the button is disabled until a new choice is complete.
    ClickRow(List(L::plManufacturer), c_zeta);
    Pump();
    EXPECT_EQ(ChosenModel(), nullptr);
    EXPECT_EQ(ChosenMode(), nullptr);
    EXPECT_EQ(Column(L::plModel), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_EQ(List(L::plMode)->GetRows(), 0u);
    EXPECT_FALSE(m_dialog->GetConfirmButton()->GetEnabled());
}

// "\b" is Backspace; the expected index -1 leaves that selection as it was
// (manufacturers) or empty (models).
struct SSearchCase {
    L focus;
    // Each string is sent as one input of its own, so "ab" is a single input of two characters and
    // not two keystrokes.
    std::vector<std::string> inputs;
    int manufacturer;
    int model;
    std::string caption;
    // Kept apart from the caption, because the mode list stores the text without showing it.
    std::string search;
};

TEST_F(DialogPersonalityTest, TypeAheadSelectsAndShowsTheText) {
    // Case does not matter for the match, but the text is shown as typed. A text that begins no
    // model picks the next one in order: "dx" falls after Dot and gives Eye, and "zz" falls after
    // them all and gives the last, Fan. Backspace searches again with the shorter text, so "dx"
    // returns to "d" and Dot. The row starting with "#" lists inputs that are taken but add
    // nothing to the text.
    const std::vector<SSearchCase> cases = {
        {L::plManufacturer, {"r", "o"}, c_rondo, -1, "MANUFACTURER [ro...]", "ro"},
        {L::plManufacturer, {"a"}, c_acme, -1, "MANUFACTURER [a...]", "a"},
        {L::plManufacturer, {"Z"}, c_zeta, -1, "MANUFACTURER [Z...]", "Z"},
        // "z" finds Zeta; "zz" finds nothing and leaves it.
        {L::plManufacturer, {"z", "z"}, c_zeta, -1, "MANUFACTURER [zz...]", "zz"},
        {L::plManufacturer, {"a", "\b"}, c_acme, -1, "MANUFACTURER [search]", ""},
        {L::plManufacturer, {"#", "ab", "\xc3\xa9", "+", "-", "\t"}, -1, -1, "MANUFACTURER [search]", ""},
        {L::plModel, {"c"}, c_rondo, static_cast<int>(c_can), "MODEL [c...]", "c"},
        {L::plModel, {"z", "z"}, c_rondo, static_cast<int>(c_fan), "MODEL [zz...]", "zz"},
        {L::plModel, {"d", "x"}, c_rondo, static_cast<int>(c_eye), "MODEL [dx...]", "dx"},
        {L::plModel, {"d", "x", "\b"}, c_rondo, 2, "MODEL [d...]", "d"},
        // The mode list keeps the text and searches nothing.
        {L::plMode,
         {"(", ")", "*", ".", "/", "<", ">", "@", "[", "]", "_", "{", "}", " ", "7"},
         c_rondo,
         -1,
         "MODE",
         "()*./<>@[]_{} 7"},
    };
    Open();
    ChooseRondo();
    for (const SSearchCase& c : cases) {
        SCOPED_TRACE(c.caption);
        Open();
        // Each case starts with Rondo chosen and no model, so an index of -1 can be checked as
        // "still Rondo" and "still none".
        m_root->GetSelectionManufacturer()->Set(Maker(c_rondo), false);
        m_root->GetSelectionModel()->Clear(false);
        // A new dialog has its focus on the manufacturers, so this takes no Tab for them, one for
        // the models and two for the modes.
        while (m_dialog->GetFocusList() != c.focus) {
            Key(SDLK_TAB);
        }
        for (const std::string& input : c.inputs) {
            if (input == "\b") {
                // Backspace arrives as a key, with code 8, and not as text input like the other
                // characters.
                EXPECT_TRUE(KeyDown(8));
                KeyUp(8);
            } else {
                EXPECT_TRUE(Type(input));
            }
        }
        EXPECT_EQ(ChosenManufacturer(), Maker(c.manufacturer < 0 ? c_rondo : static_cast<unsigned>(c.manufacturer)));
        EXPECT_EQ(ChosenModel(), c.model < 0 ? nullptr : Model(static_cast<unsigned>(c.model)));
        EXPECT_EQ(List(c.focus)->GetCaption(0), c.caption);
        EXPECT_EQ(m_dialog->GetSearch(), c.search);
        // "+" and "-" in the list of refused inputs step the count up and down again, so it ends
        // at 1 in that case too.
        EXPECT_EQ(m_dialog->GetCount(), 1u);
    }
}

// Typed into the manufacturer list, a text that begins no manufacturer but
// exactly one model shown chooses that model, also once the models of the
// manufacturer the text led to arrive; the highlight follows.
TEST_F(DialogPersonalityTest, TheTextChoosesTheOneModelShownThatItBegins) {
    struct SCase {
        // If false, no manufacturer is chosen when the typing starts and no models are shown, so
        // the text must first lead to a manufacturer.
        bool rondo_first;
        const char* text;
        int manufacturer;
        int model;
        L focus;
    };
    // With nothing chosen, "f" begins no manufacturer and goes to the next one in order, Rondo,
    // where Fan is the only model that it begins. With Rondo shown, "s" begins neither a
    // manufacturer nor a model and falls after Rondo, which gives Zeta.
    const SCase cases[] = {
        {true, "e", c_rondo, static_cast<int>(c_eye), L::plModel},
        {false, "f", c_rondo, static_cast<int>(c_fan), L::plModel},
        // A manufacturer that the text begins comes first.
        {true, "a", c_acme, -1, L::plManufacturer},
        // No model shown begins "s": the manufacturers' order decides.
        {true, "s", c_zeta, -1, L::plManufacturer},
    };
    Open();
    ChooseRondo();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        m_root->GetSelectionModel()->Clear(false);
        if (c.rondo_first) {
            m_root->GetSelectionManufacturer()->Set(Maker(c_rondo), false);
        } else {
            m_root->GetSelectionManufacturer()->Clear(false);
        }
        // The selections are set before the dialog opens, so it starts from them.
        Open();
        ASSERT_EQ(m_dialog->GetFocusList(), L::plManufacturer);
        Type(c.text);
        Pump();
        EXPECT_EQ(ChosenManufacturer(), Maker(static_cast<unsigned>(c.manufacturer)));
        EXPECT_EQ(ChosenModel(), c.model < 0 ? nullptr : Model(static_cast<unsigned>(c.model)));
        // Choosing a model through the text moves the focus to the model list; otherwise it stays
        // where the typing began. The text is kept in both cases.
        EXPECT_EQ(m_dialog->GetFocusList(), c.focus);
        EXPECT_EQ(m_dialog->GetSearch(), c.text);
        bool highlighted = false;
        Cell(L::plManufacturer, static_cast<unsigned>(c.manufacturer), 0, &highlighted);
        EXPECT_TRUE(highlighted);
        if (c.model >= 0) {
            Cell(L::plModel, static_cast<unsigned>(c.model), 0, &highlighted);
            EXPECT_TRUE(highlighted);
        }
    }
}

TEST_F(DialogPersonalityTest, TheTextGoesAfterTwoSecondsOfTimerOrAClick) {
    Open();
    Type("r");
    // The second letter must restart the wait. Counted from "r", the next second would reach 2.5
    // and clear the text; counted from "o", two seconds make exactly 2.0 and keep it, and the
    // further 0.1 clears it.
    m_top->Timer(1.5f);
    Type("o");
    EXPECT_EQ(ChosenManufacturer(), Maker(c_rondo));
    m_top->Timer(1.0f);
    m_top->Timer(1.0f);
    EXPECT_EQ(m_dialog->GetSearch(), "ro");
    m_top->Timer(0.1f);
    EXPECT_EQ(m_dialog->GetSearch(), "");
    EXPECT_EQ(List(L::plManufacturer)->GetCaption(0), "MANUFACTURER [search]");
    // The old text is gone, so "a" is searched by itself and finds Acme. If it were added to "ro",
    // the search would be for "roa".
    Type("a");
    EXPECT_EQ(ChosenManufacturer(), Maker(c_acme));
    ClickRow(List(L::plManufacturer), c_zeta);
    EXPECT_EQ(m_dialog->GetSearch(), "");
    // "+" and "-" step the count and never enter the text.
    Type("+");
    Type("+");
    Type("-");
    // The count starts at 1 and goes to 2, 3 and back to 2.
    EXPECT_EQ(m_dialog->GetCount(), 2u);
    EXPECT_EQ(m_dialog->GetSearch(), "");
}

struct SKeyCase {
    L focus;
    int key;
    // Expected of both the press and the release of the key.
    bool handled;
    L focus_after;
    int manufacturer; // chosen after the key, in the manager
    int model;        // chosen after, in Rondo; -1 none
};

TEST_F(DialogPersonalityTest, KeysMoveTheFocusAndStepTheChoice) {
    // Tab wraps from the modes to the manufacturers, while Left and Right stop at the outer lists
    // and are still handled. Up and Down wrap: Rondo is the last of three, so Down gives Zeta at
    // 0, and Up gives Acme at 1. A new manufacturer also drops the model, hence the -1. In the
    // mode list Down leaves manufacturer and model alone.
    const std::vector<SKeyCase> cases = {
        {L::plManufacturer, SDLK_TAB, true, L::plModel, c_rondo, static_cast<int>(c_can)},
        {L::plMode, SDLK_TAB, true, L::plManufacturer, c_rondo, static_cast<int>(c_can)},
        {L::plManufacturer, SDLK_RIGHT, true, L::plModel, c_rondo, static_cast<int>(c_can)},
        {L::plMode, SDLK_RIGHT, true, L::plMode, c_rondo, static_cast<int>(c_can)},
        {L::plManufacturer, SDLK_LEFT, true, L::plManufacturer, c_rondo, static_cast<int>(c_can)},
        {L::plMode, SDLK_LEFT, true, L::plModel, c_rondo, static_cast<int>(c_can)},
        {L::plManufacturer, SDLK_DOWN, true, L::plManufacturer, c_zeta, -1},
        {L::plManufacturer, SDLK_UP, true, L::plManufacturer, c_acme, -1},
        {L::plModel, SDLK_DOWN, true, L::plModel, c_rondo, 2},
        {L::plModel, SDLK_UP, true, L::plModel, c_rondo, static_cast<int>(c_bar)},
        {L::plMode, SDLK_DOWN, true, L::plMode, c_rondo, static_cast<int>(c_can)},
        {L::plManufacturer, SDLK_x, false, L::plManufacturer, c_rondo, static_cast<int>(c_can)},
    };
    Open();
    ChooseRondo();
    for (const SKeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.focus << " " << c.key);
        Open();
        // Each case begins with Rondo and Can, whatever the key before has changed. Can has a
        // neighbour on both sides, so Up and Down among the models each have somewhere to go.
        m_root->GetSelectionManufacturer()->Set(Maker(c_rondo), false);
        m_root->GetSelectionModel()->Set(Model(c_can), false);
        while (m_dialog->GetFocusList() != c.focus) {
            Key(SDLK_TAB);
        }
        EXPECT_EQ(KeyDown(c.key), c.handled);
        // Nothing moves before the release.
        EXPECT_EQ(m_dialog->GetFocusList(), c.focus);
        EXPECT_EQ(ChosenModel(), Model(c_can));
        // The release does the work, so the focus and the choice are compared again only after it.
        EXPECT_EQ(KeyUp(c.key), c.handled);
        EXPECT_EQ(m_dialog->GetFocusList(), c.focus_after);
        EXPECT_EQ(ChosenManufacturer(), Maker(static_cast<unsigned>(c.manufacturer)));
        EXPECT_EQ(ChosenModel(), c.model < 0 ? nullptr : Model(static_cast<unsigned>(c.model)));
    }
    // Without a chosen manufacturer Down does nothing.
    m_root->GetSelectionManufacturer()->Clear(false);
    Open();
    // There is no row to step from, and the list does not jump to its first one.
    Key(SDLK_DOWN);
    EXPECT_EQ(ChosenManufacturer(), nullptr);
}

TEST_F(DialogPersonalityTest, TheFolderButtonOpensTheLibraryFolderAndStaysOpen) {
    Open();
    // Opening the dialog may already have left entries in the record, and the comparison below
    // expects the click's call alone.
    m_platform->calls.clear();
    Click(m_dialog->GetFolderButton());
    EXPECT_EQ(m_platform->calls, std::vector<std::string>{"OpenFolderCommon Personalities"});
    // The folder button is no answer to the dialog, so the result stays open.
    EXPECT_EQ(m_dialog->GetModalResult(), mrOpen);
}

TEST_F(DialogPersonalityTest, ReleasedModelsAreNoLongerRead) {
    Open();
    ChooseRondo();
    // Both a model and a mode are chosen, so the two selections point at mirrors that are about to
    // go.
    ClickRow(List(L::plModel), c_fan);
    ClickRow(List(L::plMode), 1);
    // The manufacturer's mirror drops its models, as on a count of 0.
    Maker(c_rondo)->Receive(
        KitItem(TCmdRecepient::PersManufacturer, TCmdCommand::GetCount, {static_cast<int>(c_rondo)}, CArg(0u)));
    // The selections must let go of the dropped models and modes, and the dialog must follow by
    // emptying the mode list and disabling the button.
    EXPECT_EQ(ChosenModel(), nullptr);
    EXPECT_EQ(ChosenMode(), nullptr);
    EXPECT_EQ(List(L::plMode)->GetRows(), 0u);
    EXPECT_FALSE(m_dialog->GetConfirmButton()->GetEnabled());
    CTextureAdapter view(m_screen);
    // Painting and stepping with Down make the dialog read its lists once more. There is nothing
    // to compare here; the steps would touch the dropped models if the dialog still held pointers
    // to them.
    m_top->PaintRecursive(view, CPoint(), true);
    Key(SDLK_DOWN);
}

TEST_F(DialogPersonalityTest, WithoutARootTheListsStayEmpty) {
    // This dialog is kept in a local variable, so Close in TearDown does not know of it and the
    // test removes it itself at the end.
    auto* dialog = new CDialogPersonality(m_top.get(), nullptr, true);
    m_top->AddArea(dialog, false);
    for (const L list : {L::plManufacturer, L::plModel, L::plMode}) {
        EXPECT_EQ(dialog->GetList(list)->GetRows(), 0u);
    }
    EXPECT_FALSE(dialog->GetConfirmButton()->GetEnabled());
    bool handled = false;
    // Typing, stepping, confirming and painting each would reach for the root's library or
    // selections, so each must cope with a null root. Return finds no complete choice and leaves
    // the dialog open.
    m_top->TextInput("a", handled);
    Key(SDLK_DOWN);
    Key(CArea2::c_key_return);
    EXPECT_EQ(dialog->GetModalResult(), mrOpen);
    CTextureAdapter view(m_screen);
    m_top->PaintRecursive(view, CPoint(), true);
    m_top->RemoveArea(dialog);
}

} // namespace dialog_personality_test
