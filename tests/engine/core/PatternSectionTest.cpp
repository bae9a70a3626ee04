/*
 * Checks that the pattern tree survives being written as XML and read back, and what is left when
 * the XML is damaged or very large. The fixture turns the tree into text and text into a tree, so
 * TinyXML's printer and parser take part in the round trip. Saving and loading both leave the
 * modified flag clear, and loading replaces the pages that were there. The last test sends the
 * same section through a show file on disk, where loading is spread over engine cycles.
 */
#include "engine/core/PatternTestSupport.h"

#include "TestSupport.h"
#include "app/App.h"
#include "base/Tvar.h"
#include "engine/common/Options.h"
#include "engine/core/FileBrowser.h"
#include "engine/core/FileManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class PatternSection : public PatternTest {
protected:
    // The section as the show file writes it.
    std::string Saved() {
        TiXmlElement section("patterns");
        // Fills an element that the test owns. Saving also clears the modified flag, so a test
        // that wants to see the flag set must look before calling this.
        Manager().Save(&section);
        TiXmlPrinter printer;
        section.Accept(&printer);
        return printer.CStr();
    }
    // Loads the text of a "patterns" element.
    void LoadText(const std::string& text) {
        // The document owns the section and is destroyed when this function returns, so nothing in
        // the loaded tree may point into it.
        TiXmlDocument document;
        document.Parse(text.c_str());
        TiXmlElement* section = document.FirstChildElement("patterns");
        // A failure here leaves just this helper and the calling test goes on. The message is cut
        // to 200 characters because some of the texts are a megabyte long.
        ASSERT_NE(section, nullptr) << text.substr(0, 200);
        Manager().Load(section);
    }
    std::vector<unsigned> Types(unsigned page) {
        std::vector<unsigned> types;
        for (unsigned i = 0; i < Manager().GetItem(page)->GetCount(); ++i) {
            types.push_back(Manager().GetItem(page)->GetItem(i)->GetType());
        }
        return types;
    }
    // Page and pattern must exist, since both are dereferenced on the way to the parameter.
    CPatternParameter* Parameter(unsigned page, unsigned pattern, const char* label) {
        return Manager().GetItem(page)->GetItem(pattern)->GetItem(std::string(label));
    }
};

TEST_F(PatternSection, SaveThenLoadGivesTheSameTree) {
    Manager().New();
    CPatternPage* second = Manager().Add(-1, true, false);
    second->SetLabel("Stage");
    second->Add(patTextScrolling, true)->SetLabel("Welcome");
    // An unrecognised kind name turns into type 31, which has to survive the round trip as well.
    second->Add(CBasePattern::StringToType("Bogus"), true);
    CPatternPage* first = Manager().GetItem(0u);
    // A default page keeps each pattern at the position of its type number, so 7 here is the
    // gradient scan.
    first->GetItem(7u)->GetItem("Bounce")->SetValue(CArg(true));
    first->GetItem(7u)->GetItem("Background")->SetValue(CArg(CColour8(10, 20, 30, 255)));
    first->GetItem(19u)->GetItem("Thickness")->SetValue(CArg(0.25f));
    first->GetItem(28u)->GetItem("Path")->SetValue(CArg(std::string("pictures/logo.png")));
    // Angle brackets, the ampersand and quotes have a meaning in XML, so this value comes back
    // intact only if it is escaped on the way out and unescaped on the way in.
    second->GetItem(0u)->GetItem("Text")->SetValue(CArg(std::string("Hello <&> \"there\"")));
    second->GetItem(0u)->GetItem("Orientation")->SetValue(CArg(3u));
    ASSERT_TRUE(Manager().GetModified());
    const std::string text = Saved();
    EXPECT_FALSE(Manager().GetModified());
    EXPECT_NE(text.find("<pattern type=\"Gradient Scan\" label=\"Gradient Scan\">"), std::string::npos) << text;
    // The expected spelling comes from CArg itself, so this checks the element around the value
    // without fixing how a bool is written.
    EXPECT_NE(text.find("<argument type=\"Bool\">" + CArg(true).SaveToString() + "</argument>"), std::string::npos);
    EXPECT_EQ(text.find("duration"), std::string::npos);

    Manager().Clear();
    Reports();
    // Replaces the opening tag of the section by a bare one: everything after the first closing
    // bracket is kept. Loading therefore has to work without any attributes on the section
    // element.
    LoadText("<patterns>" + text.substr(text.find('>') + 1));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Page01", "Stage"}));
    EXPECT_EQ(Types(1), (std::vector<unsigned>{23, 31}));
    EXPECT_EQ(Manager().GetItem(1u)->GetItem(0u)->GetLabel(), "Welcome");
    EXPECT_EQ(Manager().GetItem(1u)->GetItem(1u)->GetLabel(), "Unknown");
    EXPECT_EQ(Parameter(0, 7, "Bounce")->GetValue(), CArg(true));
    EXPECT_EQ(Parameter(0, 7, "Background")->GetValue(), CArg(CColour8(10, 20, 30, 255)));
    EXPECT_EQ(Parameter(0, 19, "Thickness")->GetValue(), CArg(0.25f));
    // Set as text above but compared as a path, because the parameter converts it.
    EXPECT_EQ(Parameter(0, 28, "Path")->GetValue(), CArg(std::filesystem::path("pictures/logo.png")));
    EXPECT_EQ(Parameter(1, 0, "Text")->GetValue(), CArg(std::string("Hello <&> \"there\"")));
    EXPECT_EQ(Parameter(1, 0, "Orientation")->GetValue(), CArg(3u));
    EXPECT_FALSE(Manager().GetModified());
    // Saving the loaded tree must give the identical text, which also covers whatever the single
    // checks above leave out.
    EXPECT_EQ(Saved(), text);
}

TEST_F(PatternSection, AnEmptySectionGivesTheDefaultPageUnmodified) {
    // Leaves a page with one pattern behind, so the 31 patterns expected below can only come from
    // a new default page.
    PageWith({patFire});
    LoadText("<patterns/>");
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Page01"}));
    EXPECT_EQ(Manager().GetItem(0u)->GetCount(), 31u);
    // The default page made by New marks the list as modified; the one made by loading must not.
    EXPECT_FALSE(Manager().GetModified());
    // A missing section changes nothing.
    Manager().Load(nullptr);
    EXPECT_EQ(Manager().GetCount(), 1u);
}

TEST_F(PatternSection, LoadReportsEachFilledPageAndTheList) {
    LoadText(R"(<patterns><page label="A"><pattern type="Fire"/></page><page label="B"/></patterns>)");
    const std::vector<CCmdItem> items = Reports();
    // Page A reports its label and then its content. Page B has no patterns, so it reports just
    // its label.
    EXPECT_EQ(Notes(items, TCmdRecepient::PatternPage), (std::vector<std::string>{"1100@0/-1", "3@0/-1", "1100@1/-1"}));
    EXPECT_EQ(Notes(items, TCmdRecepient::PatternManager), (std::vector<std::string>{"3@-1/-1"}));
}

TEST_F(PatternSection, PagesOfOneLabelKeepItAndTheNextPageTakesAFreeNumber) {
    LoadText(R"(<patterns><page label="Page01"/><page label="page01"/></patterns>)");
    // Loading takes labels as they stand, even when they are equal but for case. Unique numbers
    // are a matter for pages added later.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Page01", "page01"}));
    EXPECT_EQ(Manager().Add(-1, true, false)->GetLabel(), "Page02");
}

// One row per bad section: what it is, and what loading it leaves.
TEST_F(PatternSection, WorstSectionsLoadWhatTheyCan) {
    // Eight patterns more than a page can hold; the surplus is dropped and the first 32 stay.
    std::string forty = "<patterns><page label=\"Full\">";
    for (int i = 0; i < 40; ++i) {
        forty += "<pattern type=\"Sinus\"/>";
    }
    forty += "</page></patterns>";
    // The labels fill every number from 1 to 10000, so the search for a free one has to pass them
    // all.
    std::string many = "<patterns>";
    for (int i = 1; i <= 10000; ++i) {
        many += "<page label=\"" + tvar::Numbered("Page", i) + "\"><pattern type=\"Fire\"/></page>";
    }
    many += "</patterns>";
    // 1,048,576 characters.
    const std::string huge(1 << 20, 'x');
    // The pattern count applies to the last page of the loaded list. A page count of 0 marks a
    // text too broken to expect a definite result.
    struct Case {
        const char* name;
        std::string text;
        unsigned pages;
        unsigned patterns;
    } const cases[] = {
        {"truncated inside a page", R"(<patterns><page label="Cut"><pattern type="Fire"><paramet)", 0, 0},
        {"a page of 40 patterns", forty, 1, 32},
        {"10,000 pages", many, 10000, 1},
        {"children without type and other nodes",
         R"(<patterns><!-- note --><page><pattern/><pattern type="Matrix" label=""/><x type="Fire"/>text</page></patterns>)",
         2, 2},
        {"unknown argument type",
         R"(<patterns><page><pattern type="Matrix"><parameter label="overlap"><argument type="Wobble">false</argument></parameter></pattern></page></patterns>)",
         1, 1},
        {"argument of another type",
         R"(<patterns><page><pattern type="Matrix"><parameter label="Thickness"><argument type="Shape">x</argument></parameter><parameter label="Overlap"><argument type="Image">AAAA</argument></parameter></pattern></page></patterns>)",
         1, 1},
        {"1 MB text",
         "<patterns><page><pattern type=\"Text Static\"><parameter label=\"Text\"><argument type=\"String\">" + huge +
             "</argument></parameter></pattern></page></patterns>",
         1, 1},
    };
    // All rows load into the same manager without clearing it, so each also checks that loading
    // replaces what the row before left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiXmlDocument document;
        document.Parse(c.text.c_str());
        TiXmlElement* section = document.FirstChildElement("patterns");
        if (c.pages == 0) {
            // What TinyXML kept of the broken document loads without harm.
            if (section != nullptr) {
                Manager().Load(section);
                EXPECT_FALSE(Manager().GetModified());
            }
            continue;
        }
        ASSERT_NE(section, nullptr);
        const auto start = std::chrono::steady_clock::now();
        Manager().Load(section);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Reports();
        // Ends the test on a wrong count, because with an empty list the index below, count minus
        // one, would wrap around to a huge number.
        ASSERT_EQ(Manager().GetCount(), c.pages);
        EXPECT_EQ(Manager().GetItem(Manager().GetCount() - 1)->GetCount(), c.patterns);
        EXPECT_FALSE(Manager().GetModified());
        if (c.pages == 10000) {
            EXPECT_EQ(Manager().GetItem(9999u)->GetLabel(), "Page10000");
            // This adds a page and so changes the list. The next row does not suffer, since its
            // load replaces everything.
            EXPECT_EQ(Manager().Add(-1, true, false)->GetLabel(), "Page10001");
            // Only a guard against the old cubic label search, which took
            // minutes here; the figure itself is measured in the benchmark.
            EXPECT_LT(seconds, 30.0);
        }
    }
    // Of the bad arguments, the unknown type keeps the default and another
    // type is taken as the file says.
    LoadText(cases[4].text);
    // The file says false, so true can only be the default. The rows are picked by position in the
    // table, so a row inserted before them shifts the numbers used here.
    EXPECT_EQ(Parameter(0, 0, "Overlap")->GetValue(), CArg(true));
    LoadText(cases[5].text);
    // Loading sets the type along with the value, whereas SetValue on a live parameter ignores a
    // value of another type.
    EXPECT_EQ(Parameter(0, 0, "Thickness")->GetType(), arShape);
    LoadText(cases[6].text);
    EXPECT_EQ(Parameter(0, 0, "Text")->GetValue().GetString().size(), huge.size());
}

// The section through the real show-file manager: saved into a show file,
// then loaded over engine cycles.
TEST_F(PatternSection, TravelsThroughTheShowFileManager) {
    CFileBrowser browser(m_engine.get());
    CFileManager files(m_engine.get(), m_engine->GetOptions(), &browser, m_engine->GetProgrammer());
    files.SetManagers();
    const std::filesystem::path target = CApp::GetPathApplicationData() / "patterns01.xml";
    files.New();
    // A new show has no file name of its own.
    m_engine->GetOptions()->SetLastSaved(target);
    ASSERT_EQ(Manager().GetCount(), 1u);
    Manager().GetItem(0u)->SetLabel("Main");
    Manager().GetItem(0u)->GetItem(16u)->GetItem("Bounce")->SetValue(CArg(true));
    // The first page is called Main by now, so Page01 is free and goes to this page.
    Manager().Add(-1, false, false)->Add(patEqualizer, false);
    EXPECT_TRUE(Manager().GetModified());
    // Save takes no path and writes to the last saved one. That path is set after New, which would
    // otherwise leave the show without a name.
    ASSERT_TRUE(files.Save());
    EXPECT_FALSE(Manager().GetModified());
    const std::string text = ReadTextFile(target);
    EXPECT_NE(text.find("<page label=\"Main\">"), std::string::npos);

    // Replaces the tree with a default one, so the values found after loading must come from the
    // file.
    files.New();
    EXPECT_EQ(Manager().GetItem(0u)->GetLabel(), "Page01");
    files.Load(target, false);
    // Load merely starts the work, and each clock call carries it on. The limit of 200 cycles
    // keeps a load that never ends from hanging the test; the check after the loop then fails.
    for (unsigned cycle = 0; files.IsLoading() && cycle < 200; ++cycle) {
        // Waits for the document before the clock runs, so the number of cycles needed does not
        // depend on the speed of the disk.
        files.WaitForDocument();
        files.OnClock(0.025f);
        Reports();
    }
    ASSERT_FALSE(files.IsLoading());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Main", "Page01"}));
    EXPECT_EQ(Manager().GetItem(0u)->GetItem(16u)->GetItem("Bounce")->GetValue(), CArg(true));
    EXPECT_EQ(Manager().GetItem(1u)->GetItem(0u)->GetType(), patEqualizer);
    EXPECT_FALSE(Manager().GetModified());
    ASSERT_TRUE(files.Save());
    // A second save without changes must reproduce the file exactly, so nothing that differs from
    // one save to the next may be written into it.
    EXPECT_EQ(ReadTextFile(target), text);
}

} // namespace
