// The programmer keys, the command keypad and the programmer host against
// the real engine dashboards and root proxy.

#include "ConsoleTestSupport.h"

#include "app/LanguageManager.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "gui/screens/console/AreaProgrammer.h"
#include "gui/screens/console/AreaProgrammerButtons.h"
#include "gui/screens/console/AreaProgrammerKeypad.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/toolkit/AreaButtonLed.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/dashboard/PrxDashboardCommand.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"

#include <fstream>

namespace area_programmer_test {

class AreaProgrammerButtons : public CConsoleTest {
protected:
    // The language manager is a static pointer that outlives the test, so it is deleted and set to
    // null for the next one to start without a language. In tests that never made one the delete
    // gets a null pointer and does nothing.
    void TearDown() override {
        delete CApp::i_language_man;
        CApp::i_language_man = nullptr;
        CConsoleTest::TearDown();
    }
    // The default size is that of the block which the mid-section keeps for these keys when it is
    // not compact.
    CAreaProgrammerButtons* Buttons(int width = 162, int height = 204) {
        return Place(new CAreaProgrammerButtons(m_top.get(), m_root.get()), 400, 800, width, height);
    }
};

TEST_F(AreaProgrammerButtons, CreatedInTableOrderAsWideLedKeys) {
    CAreaProgrammerButtons* buttons = Buttons();
    // The order of the rows is the order in which the keys are created. It is neither the order of
    // the button numbers nor that of the layout: Record is the second child, but its number in the
    // commands is 7.
    const std::pair<const char*, TDashProgButton> rows[] = {
        {"Load", dpbLoad},   {"Record", dpbRecord},   {"Blind", dpbBlind},       {"Highlight", dpbHighlight},
        {"Shift", dpbShift}, {"Dump", dpbDump},       {"Knockout", dpbKnockout}, {"Rename", dpbRename},
        {"Edit", dpbEdit},   {"Release", dpbRelease},
    };
    ASSERT_EQ(buttons->GetCountArea(), 10u);
    for (unsigned i = 0; i < 10; ++i) {
        EXPECT_EQ(buttons->GetItemArea(i), buttons->GetButton(rows[i].second)) << i;
        EXPECT_EQ(buttons->GetItemButton(i)->GetLabel(), rows[i].first);
    }
    // The numbers run from 0 to 9, so 10 is the first one outside and has to give null instead of
    // a neighbouring key.
    EXPECT_EQ(buttons->GetButton(static_cast<TDashProgButton>(10)), nullptr);
}

TEST_F(AreaProgrammerButtons, RecordSendsPressAndReleaseAndFollowsOnlyItsOwnReports) {
    CAreaProgrammerButtons* buttons = Buttons();
    CAreaButtonLed* record = buttons->GetButton(dpbRecord);
    const auto recipient = TCmdRecepient::DashboardProgrammer;
    Press(record);
    // 7 is Record's button number. Its notices are built from it: 607 for the lamp and 707 for the
    // pressed look.
    EXPECT_EQ(Sent(), std::vector<std::string>{Down(recipient, 7, true)});
    Release(record);
    EXPECT_EQ(Sent(), std::vector<std::string>{Down(recipient, 7, false)});
    // After the press and release the mirror has Record on but no longer down. The next part
    // depends on this, because it forces the key to the opposite of both.
    ASSERT_TRUE(m_root->GetDashboardProgrammer()->GetOn(dpbRecord));

    // The lamp moves on 607 alone, the pressed look on 707 alone.
    CAreaProgrammerButtons* fresh = Buttons();
    CAreaButtonLed* lamp = fresh->GetButton(dpbRecord);
    lamp->SetOn(false);
    lamp->SetDown(true);
    // 606, 608 and 706 belong to neighbouring buttons, and 610 and 710 lie just past the ten
    // numbers of each range. None of them may bring the key back up to match the mirror.
    for (unsigned code : {38u, 606u, 608u, 610u, 706u, 710u, 900u}) {
        fresh->UpdateObserver(m_root->GetDashboardProgrammer(), code);
    }
    EXPECT_TRUE(lamp->GetDown());
    fresh->UpdateObserver(m_root->GetDashboardProgrammer(), 707);
    EXPECT_FALSE(lamp->GetDown());
    // The key is pushed down once more to show that the lamp's own notice leaves the pressed look
    // as it is.
    lamp->SetDown(true);
    fresh->UpdateObserver(m_root->GetDashboardProgrammer(), 607);
    EXPECT_TRUE(lamp->GetDown());
}

TEST_F(AreaProgrammerButtons, DeleteHoldsKnockoutOncePerKeyDown) {
    CAreaProgrammerButtons* buttons = Buttons();
    const auto recipient = TCmdRecepient::DashboardProgrammer;
    bool handled = false;
    // The key enters at the top area and has to find its way to the programmer keys. The second
    // key-down comes without a key-up in between, as a repeating keyboard would send it.
    m_top->KeyDown(127, handled);
    EXPECT_TRUE(handled);
    handled = false;
    m_top->KeyDown(127, handled);
    EXPECT_TRUE(handled);
    handled = false;
    m_top->KeyUp(127, handled);
    EXPECT_TRUE(handled);
    // Every key-down sends a press of its own, repeats included, and the single key-up sends one
    // release. 1 is Knockout's number.
    EXPECT_EQ(Sent(), std::vector<std::string>(
                          {Down(recipient, 1, true), Down(recipient, 1, true), Down(recipient, 1, false)}));
    // These go straight to the area, so nothing else can take them first. 126 and 128 are the
    // direct neighbours of 127.
    for (int key : {100, 8, 13, 126, 128}) {
        handled = false;
        buttons->OnKeyDown(key, handled);
        buttons->OnKeyUp(key, handled);
        EXPECT_FALSE(handled) << key;
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AreaProgrammerButtons, EightyFourWideIsOneColumnEightyFiveTheTwoColumnBlock) {
    // 84 is the width the keys get in the compact mid-section, a third of 252, and still gives one
    // column.
    CAreaProgrammerButtons* buttons = Buttons(84, 306);
    for (CArea2* button : buttons->GetColumnOrder()) {
        EXPECT_EQ(button->GetLeft(), 0);
        EXPECT_EQ(button->GetWidth(), 84u);
    }
    buttons->SetRect(RectOf(400, 800, 85, 306));
    // The two lists are read side by side, one pair to a row: Dump beside Release, Blind beside
    // Record, and so on down to Shift beside Knockout.
    const TDashProgButton left[] = {dpbDump, dpbBlind, dpbHighlight, dpbRename, dpbShift};
    const TDashProgButton right[] = {dpbRelease, dpbRecord, dpbLoad, dpbEdit, dpbKnockout};
    const CAreaButtonLed* dump = buttons->GetButton(dpbDump);
    EXPECT_EQ(dump->GetTopLeft(), CPoint(0, 0));
    int top = 0;
    for (unsigned row = 0; row < 5; ++row) {
        const CAreaButtonLed* l = buttons->GetButton(left[row]);
        const CAreaButtonLed* r = buttons->GetButton(right[row]);
        EXPECT_EQ(l->GetTopLeft(), CPoint(0, top)) << row;
        EXPECT_EQ(r->GetTopLeft(), CPoint(static_cast<int>(dump->GetWidth()), top)) << row;
        // In two columns the keys have their fixed width and are not fitted to the 85 pixels of
        // the area. The extra pixel only chooses the layout.
        EXPECT_EQ(l->GetWidth(), CAreaProgrammerButtons::c_key_width);
        EXPECT_EQ(r->GetHeight(), l->GetHeight());
        // The bottom of one row is the top expected of the next, so the loop proves that the rows
        // join without a gap. After the last row it holds the height of the whole block, used
        // below.
        top = l->GetBottom();
    }
    // The block fills the mid-section's programmer block.
    EXPECT_LE(2 * dump->GetWidth(), 162u);
    EXPECT_LE(static_cast<unsigned>(top), 204u);
    // Sizes of nothing lay out without harm.
    buttons->SetRect(RectOf(400, 800, 0, 0));
    // This size takes the one-column path with no height to share out among ten keys. The area
    // before it has neither width nor height.
    buttons->SetRect(RectOf(400, 800, 84, 0));
    EXPECT_EQ(buttons->GetCountArea(), 10u);
}

TEST_F(AreaProgrammerButtons, ALanguageChangeRelabelsTheTenKeys) {
    // HOME has to be set, since a path cannot be built from the null pointer that getenv returns
    // for a missing variable.
    const std::filesystem::path file = std::filesystem::path(std::getenv("HOME")) / "programmer-language.xml";
    // The stream is a temporary, so it is flushed and closed at the end of this statement. That
    // has to happen before LoadFile reads the file.
    std::ofstream(file) << R"(<show><languages><language label="Test">)"
                           R"(<phrase ref="Record">Aufnahme</phrase><phrase ref="Knockout">Raus</phrase>)"
                           R"(</language></languages></show>)";
    CApp::i_language_man = new CLanguageManager(true);
    CApp::i_language_man->LoadFile(file);
    CAreaProgrammerButtons* buttons = Buttons();
    // The language is loaded but not yet selected, so the key shows the phrase itself.
    ASSERT_EQ(buttons->GetButton(dpbRecord)->GetLabel(), "Record");
    CApp::i_language_man->SetSelected("Test");
    // Other codes of the settings leave the labels.
    buttons->UpdateObserver(m_root->GetOptions(), 119);
    // Selecting a language does not touch keys that already exist, and neither does another code
    // from the settings. Only the language notice below makes the area look its labels up again.
    EXPECT_EQ(buttons->GetButton(dpbRecord)->GetLabel(), "Record");
    m_root->GetOptions()->Notify(ncLanguage);
    EXPECT_EQ(buttons->GetButton(dpbRecord)->GetLabel(), "Aufnahme");
    EXPECT_EQ(buttons->GetButton(dpbKnockout)->GetLabel(), "Raus");
    // A phrase the language lacks stays itself.
    EXPECT_EQ(buttons->GetButton(dpbHighlight)->GetLabel(), "Highlight");
}

class AreaProgrammerKeypad : public CConsoleTest {
protected:
    // The keypad tests install a language manager too, and it is removed here before the base
    // class takes the console down.
    void TearDown() override {
        delete CApp::i_language_man;
        CApp::i_language_man = nullptr;
        CConsoleTest::TearDown();
    }
    CAreaProgrammerKeypad* Keypad() {
        auto* keypad = new CAreaProgrammerKeypad(m_top.get(), m_root.get());
        // The keypad sets its own size when it is made, so it is built first and then placed at
        // the size it reports.
        return Place(keypad, 300, 700, static_cast<int>(keypad->GetWidth()), static_cast<int>(keypad->GetHeight()));
    }
};

TEST_F(AreaProgrammerKeypad, NineteenKeysInTheGridAndSymbolsNeverTranslated) {
    const std::filesystem::path file = std::filesystem::path(std::getenv("HOME")) / "keypad-language.xml";
    std::ofstream(file) << R"(<show><languages><language label="Test">)"
                           R"(<phrase ref="Full">Voll</phrase><phrase ref="-">minus</phrase>)"
                           R"(<phrase ref="1">eins</phrase><phrase ref="@">bei</phrase><phrase ref=".">Punkt</phrase>)"
                           R"(</language></languages></show>)";
    CApp::i_language_man = new CLanguageManager(true);
    CApp::i_language_man->LoadFile(file);
    // The language is selected before the keypad is made, so the labels are looked up as the keys
    // are created and no notice is needed.
    CApp::i_language_man->SetSelected("Test");
    CAreaProgrammerKeypad* keypad = Keypad();
    ASSERT_EQ(keypad->GetCountArea(), 19u);
    const CAreaButtonLed* back = keypad->GetKey(dcbBack);
    // One ordinary key serves as the measure of a cell, and every position is checked as a
    // multiple of it. The pixel size of a key can change without touching the table below.
    const int w = static_cast<int>(back->GetWidth());
    const int h = static_cast<int>(back->GetHeight());
    EXPECT_EQ(keypad->GetWidth(), static_cast<unsigned>(4 * w));
    EXPECT_EQ(keypad->GetHeight(), static_cast<unsigned>(5 * h));
    struct SKeypadCell {
        TDashCommandButton key;
        const char* label;
        int column;
        int row;
    };
    // Columns and rows count from 0. The language file has phrases for "-", "1", "@" and "." as
    // well, but among these keys only Full changes, to "Voll". Enter and Thru have no phrase there
    // and keep their names.
    const SKeypadCell cells[] = {
        {dcbBack, "Bkspc", 0, 0},
        {dcbAll, "All", 1, 0},
        {dcbMinus, "-", 2, 0},
        {dcbPlus, "+", 3, 0},
        {TDashCommandButton(7), "7", 0, 1},
        {TDashCommandButton(8), "8", 1, 1},
        {TDashCommandButton(9), "9", 2, 1},
        {dcbThru, "Thru", 3, 1},
        {TDashCommandButton(4), "4", 0, 2},
        {TDashCommandButton(5), "5", 1, 2},
        {TDashCommandButton(6), "6", 2, 2},
        {dcbFull, "Voll", 3, 2},
        {TDashCommandButton(1), "1", 0, 3},
        {TDashCommandButton(2), "2", 1, 3},
        {TDashCommandButton(3), "3", 2, 3},
        {dcbAt, "@", 3, 3},
        {TDashCommandButton(0), "0", 0, 4},
        {dcbPeriod, ".", 1, 4},
        {dcbEnter, "Enter", 2, 4},
    };
    for (const SKeypadCell& cell : cells) {
        const CAreaButtonLed* key = keypad->GetKey(cell.key);
        ASSERT_NE(key, nullptr) << cell.label;
        EXPECT_EQ(key->GetLabel(), cell.label);
        EXPECT_EQ(key->GetTopLeft(), CPoint(cell.column * w, cell.row * h)) << cell.label;
    }
    // Enter spans columns 3 and 4.
    EXPECT_EQ(keypad->GetKey(dcbEnter)->GetWidth(), static_cast<unsigned>(2 * w));
    EXPECT_EQ(keypad->GetKey(TDashCommandButton(19)), nullptr);
    // Both ends are tried, one number past the last key and one below the first. A negative number
    // must give null too and not be used as an index.
    EXPECT_EQ(keypad->GetKey(TDashCommandButton(-1)), nullptr);
    // Digits are created first, in order.
    for (unsigned digit = 0; digit < 10; ++digit) {
        // The numbers 0 to 9 of the command buttons are the digits themselves, so a digit is at
        // once its enum value and its index among the children.
        EXPECT_EQ(keypad->GetItemArea(digit), keypad->GetKey(TDashCommandButton(digit)));
    }
    bool handled = false;
    // A digit typed on the keyboard is not taken by the keypad, although it has a key with that
    // label.
    keypad->OnKeyDown('1', handled);
    keypad->OnKeyUp('1', handled);
    EXPECT_FALSE(handled);
}

TEST_F(AreaProgrammerKeypad, FullTypesFullAndTheEngineExecutesTheLine) {
    CAreaProgrammerKeypad* keypad = Keypad();
    const auto recipient = TCmdRecepient::DashboardCommand;
    CAreaButtonLed* full = keypad->GetKey(dcbFull);
    // The mirror learns the engine's lines, as at the start of the program.
    m_root->GetCommandLine()->Receive(KitReport(TCmdRecepient::CommandLine, {}, ncAll));
    Settle();
    // Item 0 is the line being typed. What stands there now, prompt included, is kept so that the
    // later checks can tell what the keys have added.
    const unsigned lines_before = m_engine->GetCommandLine()->GetCount();
    const std::string input_before = m_engine->GetCommandLine()->GetItem(0);
    Press(keypad->GetKey(TDashCommandButton(1)));
    Release(keypad->GetKey(TDashCommandButton(1)));
    Sent();
    EXPECT_EQ(m_engine->GetCommandLine()->GetItem(0), input_before + "1");
    Press(full);
    // 15 is Full's number in the command dashboard. Only the button goes out; the word is put into
    // the line by the engine.
    EXPECT_EQ(Sent(), std::vector<std::string>{Down(recipient, 15, true)});
    EXPECT_TRUE(m_root->GetDashboardCommand()->GetDown(dcbFull));
    EXPECT_TRUE(full->GetDown());
    Release(full);
    EXPECT_EQ(Sent(), std::vector<std::string>{Down(recipient, 15, false)});
    EXPECT_FALSE(full->GetDown());
    // "FULL" was typed after the digit and the line executed: a fresh
    // prompt stands in front of it, and the mirror shows the same.
    const CCommandLine& line = *m_engine->GetCommandLine();
    // Executing the line pushes it down by one: item 0 is now a bare prompt, and what was typed is
    // found at item 1.
    EXPECT_EQ(line.GetItem(0), CCommandLine::c_prompt);
    ASSERT_GE(line.GetCount(), 2u);
    // A result of 0 means that the executed line begins with the old input followed by the digit.
    // The word FULL is looked for separately, so the spacing between the two is left open.
    EXPECT_EQ(line.GetItem(1).rfind(input_before + "1"), 0u) << line.GetItem(1);
    EXPECT_NE(line.GetItem(1).find("FULL"), std::string::npos) << line.GetItem(1);
    EXPECT_GE(line.GetCount(), lines_before);
    for (unsigned i = 0; i < line.GetCount(); ++i) {
        EXPECT_EQ(m_root->GetCommandLine()->GetItem(i), line.GetItem(i)) << i;
    }
}

TEST_F(AreaProgrammerKeypad, AHiddenKeypadIsDetachedAndShownAgainFollowsTheMirror) {
    CAreaProgrammerKeypad* keypad = Keypad();
    EXPECT_TRUE(keypad->IsListening());
    keypad->SetVisible(false);
    EXPECT_FALSE(keypad->IsListening());
    // Held down in the engine while hidden: no notice reaches the keys.
    m_root->GetDashboardCommand()->SetDown(dcbThru, true);
    Sent();
    // The mirror has to know about the press, or the key staying up would prove nothing about the
    // keypad being detached.
    ASSERT_TRUE(m_root->GetDashboardCommand()->GetDown(dcbThru));
    EXPECT_FALSE(keypad->GetKey(dcbThru)->GetDown());
    keypad->SetVisible(true);
    EXPECT_TRUE(keypad->IsListening());
    // No new notice has been sent since the press. The key can only be down because the keypad
    // reads the mirror's state when it is shown again.
    EXPECT_TRUE(keypad->GetKey(dcbThru)->GetDown());
    // The repeated calls show an already visible keypad and then hide and show it once more.
    // Afterwards it still has to be attached, which the release sent next proves by reaching the
    // key.
    keypad->SetVisible(true);
    keypad->SetVisible(false);
    keypad->SetVisible(true);
    m_root->GetDashboardCommand()->SetDown(dcbThru, false);
    Sent();
    EXPECT_FALSE(keypad->GetKey(dcbThru)->GetDown());
    // Any code: the pressed looks follow the mirror.
    keypad->GetKey(dcbAt)->SetDown(true);
    // The key is forced down while the mirror says it is up. The code belongs to no button, so the
    // keypad must be reading all its pressed looks from the mirror and not choosing a key by the
    // code.
    keypad->UpdateObserver(m_root->GetDashboardCommand(), 99999);
    EXPECT_FALSE(keypad->GetKey(dcbAt)->GetDown());
}

class AreaProgrammer : public CConsoleTest {};

TEST_F(AreaProgrammer, TheProgrammerViewCoversTheHost) {
    // The host stands at 1000, 700, but its view is expected at 0, 0, because a child's position
    // is counted from its parent. The view follows the host on every resize, down to an empty one.
    auto* host = Place(new CAreaProgrammer(m_top.get(), m_root.get()), 1000, 700, 500, 380);
    ASSERT_EQ(host->GetCountArea(), 1u);
    EXPECT_EQ(host->GetView()->GetRect(), RectOf(0, 0, 500, 380));
    EXPECT_EQ(host->GetView()->GetMyClassName(), "CAreaViewProgrammer");
    EXPECT_EQ(host->GetView()->GetRoot(), m_root.get());
    host->SetRect(RectOf(0, 0, 0, 0));
    EXPECT_EQ(host->GetView()->GetRect(), RectOf(0, 0, 0, 0));
    host->SetRect(RectOf(0, 0, 300, 200));
    // The panel's frame is built for its size.
    EXPECT_EQ(host->GetView()->GetBezelImage().GetWidth(), 300u);
    // The host was empty just before this size, so the frame cannot be left over from the empty
    // layout or from the 500x380 one.
    EXPECT_EQ(host->GetView()->GetBezelImage().GetHeight(), 200u);
}

} // namespace area_programmer_test

namespace area_programmer_test {

// The console keys are smaller than the skin's: their face is the skin's
// stretched to the key, made again after a new size, pressed or not.
TEST_F(AreaProgrammerButtons, StretchedKeysPaintTheSkinFaceAtEverySize) {
    CAreaProgrammerButtons* buttons = Buttons();
    CAreaButtonLed* key = buttons->GetButton(dpbLoad);
    // Each call paints into a fresh transparent image of the key's present size, so nothing from
    // an earlier size or state can show through.
    const auto paint = [](CAreaButtonLed& button) {
        COrvelImage image(button.GetWidth(), button.GetHeight(), CColour8(0, 0, 0, 0));
        CTextureAdapter view(image);
        button.OnPaint(view);
        return image;
    };
    // The expected face is stretched from the skin here, apart from the key, so the test compares
    // the key's result with the source and not with its own earlier painting.
    const auto expected = [](const char* skin, unsigned width, unsigned height) {
        COrvelImage face(width, height, CColour8(0, 0, 0, 0));
        face.StretchDraw(CToolkitPages::i_skin_man.Get(skin, 32), true);
        return face;
    };
    key->SetLabel("", false, false);
    // The first size comes back after a different one. A key that kept the face it had made for
    // 84x29 would be caught in the last pass.
    for (const auto& [width, height] : {std::pair{81u, 40u}, std::pair{84u, 29u}, std::pair{81u, 40u}}) {
        key->SetWidthAndHeight(width, height, false);
        // Going up, down and up again at each size shows that the pressed face replaces the other
        // one and gives way to it again.
        for (bool down : {false, true, false}) {
            key->SetDown(down);
            // The LED is drawn over the face; compare the row above it.
            const COrvelImage painted = paint(*key);
            const COrvelImage face = expected(down ? "button_wide_down" : "button_wide_up", width, height);
            for (unsigned x = 0; x < width; ++x) {
                // Rows 0 and 5 both lie above the LED, so the whole width can be compared there
                // without leaving out any pixels.
                for (unsigned y : {0u, 5u}) {
                    // ASSERT ends the test at the first wrong pixel. Otherwise one wrong face
                    // could report a failure for each of its columns, twice over.
                    ASSERT_EQ(painted.GetPixel(x, y), face.GetPixel(x, y)) << width << "x" << height << " " << x;
                }
            }
        }
    }
}

} // namespace area_programmer_test
