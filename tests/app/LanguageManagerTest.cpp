/*
 * Drives CLanguageManager against real folders: a test writes XML files, constructs a manager and
 * checks what it copies, lists, logs and translates. The constructor does the copying and loading,
 * so files must be in place before it runs, and a second manager in the same test plays the next
 * start of the program. Its flag chooses between the copied and user folders (false) and the
 * shipped folder alone (true). Paths, sample languages and access to the log come from the fixture
 * in language_test.
 */
#include "app/LanguageManager.h"
#include "app/LanguageTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace language_test;

namespace {

TEST_F(LanguageManager, CopiesTheShippedFilesOnlyWhenOutOfDate) {
    Write(Shipped() / "de.xml", c_german);
    // The extension matches in either case and keeps its spelling in the copy; readme.txt is left
    // behind.
    Write(Shipped() / "en.XML", c_english);
    Write(Shipped() / "readme.txt", "not a language");
    {
        // The inner block destroys this manager before the next one starts on the same folders.
        CLanguageManager manager(false);
        EXPECT_EQ(Names(Factory()), (std::vector<std::string>{"de.xml", "en.XML"}));
        EXPECT_TRUE(fs::is_directory(User()));
        std::ifstream version(Languages() / "version.txt");
        // The whole file is compared, so even a line break after the version would fail here.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(version), {}), "1.2.3");
        // After the slash stands the icon label, which is the file name without its extension:
        // en.XML gives "en".
        EXPECT_EQ(Labels(manager), (std::vector<std::string>{"Deutsch/de", "English/en"}));
    }

    // Up to date: a file gone from the shipped folder stays in effect.
    fs::remove(Shipped() / "en.XML");
    // A new shipped file is not picked up either while the recorded version equals the program's
    // 1.2.3.
    Write(Shipped() / "fr.xml", R"(<show><languages><l label="Français"/></languages></show>)");
    {
        CLanguageManager manager(false);
        EXPECT_EQ(Names(Factory()), (std::vector<std::string>{"de.xml", "en.XML"}));
        EXPECT_EQ(manager.GetCount(), 2u);
    }

    // A newer program empties and refills the copy.
    CApp::i_version = CVersion(1, 2, 4);
    // Nothing of this name is shipped, so its absence below shows that the folder is emptied, not
    // just written over. The en.XML removed from the shipped folder disappears the same way.
    Write(Factory() / "stale.xml", c_english);
    CLanguageManager manager(false);
    EXPECT_EQ(Names(Factory()), (std::vector<std::string>{"de.xml", "fr.xml"}));
    EXPECT_EQ(Labels(manager), (std::vector<std::string>{"Deutsch/de", "Français/fr"}));
}

// Both starts run as version 1.2.3. The second one copies de.xml only because the first, which
// found nothing to copy, left no version.txt behind.
TEST_F(LanguageManager, IncompleteCopyIsTriedAgainAtTheNextStart) {
    // Nothing shipped: the copy is not recorded as done.
    {
        CLanguageManager manager(false);
        EXPECT_EQ(manager.GetCount(), 0u);
        EXPECT_FALSE(fs::exists(Languages() / "version.txt"));
        EXPECT_TRUE(fs::is_directory(Factory()));
        EXPECT_TRUE(fs::is_directory(User()));
    }
    Write(Shipped() / "de.xml", c_german);
    CLanguageManager manager(false);
    EXPECT_EQ(Names(Factory()), (std::vector<std::string>{"de.xml"}));
    EXPECT_TRUE(fs::exists(Languages() / "version.txt"));
    EXPECT_EQ(manager.GetCount(), 1u);
    // The logger outlives both managers, so each start contributes its two lines, in order. The
    // path logged is the common data folder, not the "Languages" folder below it.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "LanguageManager] Loading from \"" + CApp::GetPathCommonData().string() + "\"",
                              "LanguageManager] 0 langauges loaded",
                              "LanguageManager] Loading from \"" + CApp::GetPathCommonData().string() + "\"",
                              "LanguageManager] 1 langauges loaded",
                          }));
}

TEST_F(LanguageManager, FilesInPlaceOfFolders) {
    Write(Shipped() / "de.xml", c_german);
    // A file named "Factory" is replaced by the folder.
    Write(Factory(), "x");
    {
        CLanguageManager manager(false);
        EXPECT_EQ(Names(Factory()), (std::vector<std::string>{"de.xml"}));
        EXPECT_EQ(manager.GetCount(), 1u);
    }
    // A file named "Languages" stays; nothing is copied or recorded, and nothing is loaded.
    fs::remove_all(Languages());
    // Until the removal above this path was a folder filled by the first manager, and a file could
    // not have been opened in its place.
    Write(Languages(), "x");
    CLanguageManager manager(false);
    EXPECT_TRUE(fs::is_regular_file(Languages()));
    EXPECT_EQ(manager.GetCount(), 0u);
    // LogLines returns a new vector on each call; find needs both of its iterators from the same
    // one.
    const std::vector<std::string> lines = LogLines();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "LanguageManager] Failed to create folder: " + Languages().string()),
        lines.end());
}

// Labels are matched without regard to case, so "DEUTSCH" and "deutsch" both add to the "Deutsch"
// of the factory copy, whose spelling of the label stays.
TEST_F(LanguageManager, MergesLanguagesByLabelFactoryFirst) {
    Write(Shipped() / "de.xml", c_german);
    // The user's file of the same name is read as well, after the factory copy.
    Write(User() / "de.xml", R"(<show><languages>
        <x label="DEUTSCH"><p ref="Open">Auf</p><p ref="Close">Zu</p></x>
        <x label="deutsch"><p ref="Exit">Ende</p></x>
        <x label="Zulu"><p ref="Open">Vula</p></x>
      </languages></show>)");
    CLanguageManager manager(false);
    // Zulu exists only in the user's file and takes its icon label from that file's name, de.xml.
    EXPECT_EQ(Labels(manager), (std::vector<std::string>{"Deutsch/de", "Zulu/de"}));
    const CLanguage* german = manager.GetItem("DEUTSCH");
    ASSERT_NE(german, nullptr);
    std::string text;
    // "Open" keeps the factory's "Öffnen" although the user's file says "Auf". "Close" and "Exit"
    // come from the two user elements, and "Save As" shows the line break and blanks inside its
    // text reduced to one blank.
    const struct {
        const char* phrase;
        const char* translation;
    } cases[] = {{"Open", "Öffnen"}, {"Close", "Zu"}, {"Exit", "Ende"}, {"Save As", "Speichern unter"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(german->Translate(c.phrase, text)) << c.phrase;
        EXPECT_EQ(text, c.translation);
    }
}

TEST_F(LanguageManager, BadFilesAreSkipped) {
    Write(User() / "a_broken.xml", "<show><languages><l label=\"Broken\"></languages>");
    // A UTF-8 byte order mark before the first element is accepted.
    Write(User() / "b_bom.xml", "\xEF\xBB\xBF<show><languages><l label=\"Bom\"><p ref=\"Yes\">Ja</p></l>"
                                "</languages></show>");
    Write(User() / "c_gaps.xml", R"(<show>
        <!-- comments and text are skipped -->
        <languages>text
          <l><p ref="Open">No label</p></l>
          <l label=""><p ref="Open">Empty label</p></l>
          <l label="Gaps">
            <p>no ref</p>
            <p ref="Empty"></p>
            <p ref="">empty ref</p>
            <p ref="Kept">kept</p>
          </l>
        </languages>
        <other><l label="Ignored"/></other>
      </show>)");
    Write(User() / "d_noshow.xml", R"(<root><languages><l label="NoShow"/></languages></root>)");
    Write(User() / "e_empty.xml", "");
    // The length is passed because the text starts with a zero byte, where a plain conversion
    // would stop: 3 bytes and the 6 of "<show>" make 9.
    Write(User() / "f_binary.xml", std::string("\0\xff\xfe<show>", 9));
    // A folder with a matching name is passed over without an error line, as the count of three
    // below shows.
    fs::create_directories(User() / "folder.xml");

    CLanguageManager manager(false);
    EXPECT_EQ(Labels(manager), (std::vector<std::string>{"Bom/b_bom", "Gaps/c_gaps"}));
    const CLanguage* gaps = manager.GetItem("Gaps");
    ASSERT_NE(gaps, nullptr);
    // Of the four phrases only "Kept" has both a ref and a text; the other three are dropped
    // without losing the language.
    EXPECT_EQ(gaps->GetCount(), 1u);
    EXPECT_EQ(gaps->GetItemPhrase(0), "Kept");
    manager.SetSelected("bom");
    // Both the selection by "bom" and the lookup of "yes" ignore case.
    EXPECT_EQ(manager.Translate("yes", false), "Ja");

    std::vector<std::string> errors;
    for (const std::string& line : LogLines()) {
        if (line.find("Error loading file") != std::string::npos) {
            errors.push_back(line);
        }
    }
    // Files are read in the folder's own order.
    std::sort(errors.begin(), errors.end());
    // The three are a_broken, e_empty and f_binary. d_noshow.xml is well-formed and merely yields
    // no language, so it logs no error.
    ASSERT_EQ(errors.size(), 3u) << testing::PrintToString(errors);
    // rfind with position 0 returns 0 only if the line starts with this text; the error's wording
    // after it is left open.
    EXPECT_EQ(errors[0].rfind(
                  "LanguageManager] Error loading file \"" + (User() / "a_broken.xml").string() + "\", error = \"", 0),
              0u)
        << errors[0];
    EXPECT_NE(errors[1].find("e_empty.xml"), std::string::npos);
    EXPECT_NE(errors[2].find("f_binary.xml"), std::string::npos);
}

// The user's en.xml lies ready but must not show up, and no factory copy may be made.
TEST_F(LanguageManager, SandboxReadsTheShippedFolderOnly) {
    Write(Shipped() / "de.xml", c_german);
    Write(User() / "en.xml", c_english);
    CLanguageManager manager(true);
    EXPECT_EQ(Labels(manager), (std::vector<std::string>{"Deutsch/de"}));
    EXPECT_FALSE(fs::exists(Factory()));
}

TEST_F(LanguageManager, ListIsSortedAndIndexed) {
    Write(User() / "x.xml", R"(<show><languages>
        <l label="english"/><l label="Eng"/><l label="Čeština"/><l label="Deutsch"/><l label="Español"/>
      </languages></show>)");
    CLanguageManager manager(false);
    // Case is ignored in sorting, so "english" falls between "Eng" and "Español"; "Č" starts with
    // a byte above ASCII and comes first.
    EXPECT_EQ(Labels(manager), (std::vector<std::string>{"Čeština/x", "Deutsch/x", "Eng/x", "english/x", "Español/x"}));
    EXPECT_EQ(manager.GetItem(4u)->GetLabel(), "Español");
    // Five languages take the positions 0 to 4, and the position after them gives null, not an
    // error.
    EXPECT_EQ(manager.GetItem(5u), nullptr);
    EXPECT_EQ(manager.GetItem("ENG")->GetLabel(), "Eng");
    // A beginning of "Eng" or "english" is no match; the whole label has to agree.
    EXPECT_EQ(manager.GetItem("En"), nullptr);
    EXPECT_EQ(manager.IndexOf(manager.GetItem(2u)), 2);
    // It has the same label and icon label as item 2, so the -1 shows that IndexOf looks for the
    // object itself, not for an equal one.
    const CLanguage foreign("Eng", "x");
    EXPECT_EQ(manager.IndexOf(&foreign), -1);
    EXPECT_EQ(manager.IndexOf(nullptr), -1);
}

TEST_F(LanguageManager, TranslatesIntoTheSelectedLanguage) {
    Write(Shipped() / "de.xml", c_german);
    Write(Shipped() / "en.xml", c_english);
    CLanguageManager manager(false);
    CRecordingObserver observer;
    // Attached before the first selection, so that codes holds every notification of the test.
    observer.AddSubject(&manager);

    // Nothing selected: the phrase itself, upper-cased when asked.
    EXPECT_EQ(manager.GetSelected(), "");
    EXPECT_EQ(manager.Translate("open", false), "open");
    EXPECT_EQ(manager.Translate("Open me", true), "OPEN ME");
    EXPECT_EQ(manager.Translate("", true), "");

    manager.SetSelected("deutsch");
    // The language's own spelling is returned, not the text passed to SetSelected.
    EXPECT_EQ(manager.GetSelected(), "Deutsch");
    EXPECT_TRUE(manager.IsSelected(manager.GetItem("Deutsch")));
    EXPECT_FALSE(manager.IsSelected(manager.GetItem("English")));
    EXPECT_EQ(manager.Translate("open", false), "Öffnen");
    // Only ASCII letters are upper-cased.
    EXPECT_EQ(manager.Translate("open", true), "ÖFFNEN");
    // A phrase without a translation falls back to itself and is still upper-cased.
    EXPECT_EQ(manager.Translate("Missing", true), "MISSING");
    EXPECT_EQ(manager.Translate("", false), "");

    // Another case of the selected label changes nothing.
    manager.SetSelected("DEUTSCH");
    // The one code comes from the change from nothing to Deutsch.
    EXPECT_EQ(observer.codes, (std::vector<unsigned>{0}));

    // An unmatched label clears the selection once.
    manager.SetSelected("Klingon");
    EXPECT_EQ(manager.GetSelected(), "");
    // Null does not count as selected, even now that no language is.
    EXPECT_FALSE(manager.IsSelected(nullptr));
    EXPECT_EQ(manager.Translate("open", false), "open");
    manager.SetSelected("Vulcan");
    // "Klingon" added the second code; "Vulcan" found the selection already empty and sent none.
    EXPECT_EQ(observer.codes, (std::vector<unsigned>{0, 0}));
}

} // namespace
