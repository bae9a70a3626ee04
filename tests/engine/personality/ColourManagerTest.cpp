#include "engine/personality/ColourManager.h"

#include "PersTestSupport.h"
#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "base/Colour16.h"
#include "engine/personality/ColourItem.h"
#include "engine/personality/ColourLibrary.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace colour_manager_test {

CColour8 Rgb(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    return CColour8(r, g, b, a);
}

const CColour8 c_black = Rgb(0, 0, 0, 255);
const CColour8 c_red = Rgb(255, 0, 0);
const CColour8 c_green = Rgb(0, 255, 0);
const CColour8 c_orange = Rgb(255, 128, 0);

// A data folder and a shipped-files folder of the test's own, the log kept.
class ColourManager : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        m_platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
        CApp::i_version = CVersion(1, 2, 3);
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_log = LogFolder() / CApp::i_logger->GetFileName();
    }
    void TearDown() override {
        m_manager.reset();
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    fs::path Shipped() const { return m_home / "bin" / "colours"; }
    static fs::path Colours() { return CApp::GetPathCommonData() / "Colours"; }
    static fs::path Factory() { return Colours() / "Factory"; }
    static fs::path User() { return Colours() / "User"; }

    static void Write(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The current version recorded: no copy at construction.
    static void MarkCurrent() { Write(Colours() / "version.txt", "1.2.3"); }

    CColourManager& Make() {
        m_manager = std::make_unique<CColourManager>(SPersonalityContext{});
        m_manager->SetEnginePartParent(&m_top);
        return *m_manager;
    }
    // Factory files as given, then loaded.
    CColourManager& Loaded(const std::vector<std::pair<std::string, std::string>>& files) {
        MarkCurrent();
        for (const auto& [name, content] : files) {
            Write(Factory() / name, content);
        }
        CColourManager& manager = Make();
        manager.Load();
        m_top.Clear();
        return manager;
    }

    // The messages of one source, in order, time stamps left out.
    std::vector<std::string> Log(const std::string& source = "ColourManager") const {
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        const std::string head = "[" + source + "] ";
        for (const std::string& line : ReadLines(m_log)) {
            const auto at = line.find(head);
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + head.size()));
            }
        }
        return messages;
    }

    static std::vector<std::string> Labels(const CColourLibrary* library) {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < library->GetCount(); ++i) {
            labels.push_back(library->GetItem(i)->GetLabel());
        }
        return labels;
    }
    static std::vector<unsigned> Sizes(const CColourManager& manager) {
        std::vector<unsigned> sizes;
        for (unsigned i = 0; i < manager.GetCountPalette(); ++i) {
            sizes.push_back(manager.GetItemPalette(i)->GetCount());
        }
        return sizes;
    }

    CRecorder m_top;
    std::unique_ptr<CColourManager> m_manager;
    fs::path m_log;
};

std::string Show(const std::string& libraries) {
    return "<?xml version=\"1.0\"?>\n<show><libraries>" + libraries + "</libraries></show>\n";
}

std::string Palette(const std::string& label, unsigned count) {
    std::string text = "<p label=\"" + label + "\" palette=\"true\">";
    for (unsigned i = 0; i < count; ++i) {
        text += "<c label=\"P" + std::to_string(i) + "\">#102030</c>";
    }
    return text + "</p>";
}

TEST_F(ColourManager, AnOutOfDateCopyIsReplacedByTheShippedFiles) {
    Write(Shipped() / "b.xml", Show("<l label=\"Basics\"><c label=\"Red\">0xFF0000</c></l>"));
    Write(Shipped() / "a.xml", Show("<l label=\"Tints\"><c label=\"Rose\">#FFC0C0</c></l>"));
    Write(Shipped() / "notes.txt", "not a colour file");
    Write(Colours() / "version.txt", "1.2.2");
    Write(Factory() / "old.xml", Show("<l label=\"Old\"><c label=\"Grey\">0x808080</c></l>"));

    CColourManager& manager = Make();
    EXPECT_EQ(manager.GetSourceFolder(), Shipped());
    EXPECT_TRUE(fs::exists(Factory() / "a.xml"));
    EXPECT_TRUE(fs::exists(Factory() / "b.xml"));
    EXPECT_FALSE(fs::exists(Factory() / "old.xml"));
    EXPECT_FALSE(fs::exists(Factory() / "notes.txt"));
    EXPECT_TRUE(fs::is_directory(User()));
    EXPECT_EQ(Read(Colours() / "version.txt"), "1.2.3");

    manager.Load();
    EXPECT_EQ(Log(), (std::vector<std::string>{"Copying files from " + Shipped().string(),
                                               "Loading from \"" + Colours().string() + "\"",
                                               "2 families loaded (2 colours)"}));
    ASSERT_EQ(manager.GetCount(), 2u);
    EXPECT_EQ(manager.GetItem(0u)->GetLabel(), "Tints");
    EXPECT_EQ(manager.GetItem(1u)->GetLabel(), "Basics");
}

TEST_F(ColourManager, ACurrentCopyIsLeftAsItIs) {
    Write(Shipped() / "a.xml", Show("<l label=\"Basics\"><c label=\"Red\">0xFF0000</c></l>"));
    MarkCurrent();
    Write(Factory() / "mine.xml", Show("<l label=\"Mine\"><c label=\"Grey\">0x808080</c></l>"));

    CColourManager& manager = Make();
    manager.Load();
    EXPECT_FALSE(fs::exists(Factory() / "a.xml"));
    EXPECT_TRUE(fs::exists(Factory() / "mine.xml"));
    EXPECT_EQ(Log(), (std::vector<std::string>{"Loading from \"" + Colours().string() + "\"",
                                               "1 families loaded (1 colours)"}));
}

TEST_F(ColourManager, AFailedCopyIsLoggedAndTriedAgain) {
    Write(m_home / "bin" / "Colours" / "a.xml", Show("<l label=\"Basics\"><c label=\"Red\">0xFF0000</c></l>"));
    // A file where the folder belongs: nothing can be created below it.
    Write(Colours(), "in the way");

    Make().Load();
    EXPECT_EQ(Make().GetCount(), 0u);
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "Copying files from " + (m_home / "bin" / "Colours").string());
    EXPECT_EQ(log[1], "Failed to create directory: " + Colours().string());
    EXPECT_NE(
        std::find(log.begin(), log.end(), "Failed to copy file: " + (m_home / "bin" / "Colours" / "a.xml").string()),
        log.end());
    // No version was recorded, so the second start copies again.
    EXPECT_EQ(std::count(log.begin(), log.end(), log[0]), 2);
}

TEST_F(ColourManager, FilesMergeLibrariesByLabelButNeverPalettes) {
    const CColourManager& manager = Loaded({
        {"b.xml", Show("<l label=\"basics\"><c label=\"Blue\">0x0000FF</c></l>" + Palette("Twins", 2) +
                       "<l label=\"TINTS\" palette=\"true\"><c label=\"Mint\">#C8FFD8</c></l>")},
        {"a.xml", Show("<l label=\"Basics\"><c label=\"Red\">0xFF0000</c></l>" + Palette("Twins", 3) +
                       "<l label=\"Tints\"><c label=\"Rose\">#FFC0C0</c></l>")},
    });

    ASSERT_EQ(manager.GetCount(), 2u);
    EXPECT_EQ(manager.GetItem(0u)->GetLabel(), "Basics");
    EXPECT_EQ(Labels(manager.GetItem(0u)), (std::vector<std::string>{"Red", "Blue"}));
    EXPECT_EQ(Labels(manager.GetItem("tints")), (std::vector<std::string>{"Rose", "Mint"}));
    EXPECT_FALSE(manager.GetItem("tints")->GetPalette());
    EXPECT_EQ(manager.GetCountPalette(), 2u);
    EXPECT_EQ(Sizes(manager), (std::vector<unsigned>{2, 3}));
    EXPECT_EQ(manager.GetItemPalette(0)->GetLabel(), "Twins");
    EXPECT_TRUE(manager.GetItemPalette(0)->GetPalette());
    EXPECT_EQ(manager.GetItemPalette(0)->GetIndex(), -1);
    EXPECT_EQ(manager.IndexOfPalette(manager.GetItemPalette(1)), 1);
    EXPECT_EQ(manager.GetCountColours(), 4u);
    EXPECT_EQ(manager.GetItemColour("mint")->GetColour(), Rgb(0xC8, 0xFF, 0xD8));
    EXPECT_EQ(manager.GetItemColour(Rgb(0, 0, 255))->GetLabel(), "Blue");
    // Palettes are not searched.
    EXPECT_EQ(manager.GetItemColour("P0"), nullptr);
}

TEST_F(ColourManager, UserFilesFollowTheFactoryFiles) {
    MarkCurrent();
    Write(User() / "0.xml", Show("<l label=\"BASICS\"><c label=\"Mine\">0x123456</c></l>"));
    Write(Factory() / "z.xml", Show("<l label=\"Basics\"><c label=\"Red\">0xFF0000</c></l>"));
    CColourManager& manager = Make();
    manager.Load();
    ASSERT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(manager.GetItem(0u)->GetLabel(), "Basics");
    EXPECT_EQ(Labels(manager.GetItem(0u)), (std::vector<std::string>{"Red", "Mine"}));
}

TEST_F(ColourManager, PalettesAreSortedBySize) {
    const CColourManager& manager = Loaded({{"p.xml", Show(Palette("A", 12) + Palette("B", 3) + Palette("C", 8))}});
    EXPECT_EQ(Sizes(manager), (std::vector<unsigned>{3, 8, 12}));
    EXPECT_EQ(manager.GetPalette(8), manager.GetItemPalette(1));
    EXPECT_EQ(manager.GetPalette(5), nullptr);
    EXPECT_EQ(manager.GetItemPalette(3), nullptr);
    EXPECT_EQ(manager.GetCount(), 0u);
    EXPECT_EQ(manager.GetCountColours(), 0u);
}

TEST_F(ColourManager, ColourTextsAndLabelsThatAreMissingOrUnreadable) {
    const CColourManager& manager = Loaded({
        {"a.xml", Show("<l label=\"A\"><c label=\"First\">#12345</c><c label=\"G\">0x00FF00</c>"
                       "<c label=\"Bad\">#00FF0</c><c label=\"\">#FF000080</c><c>#336699</c><c label=\"Empty\"/>"
                       "<!-- a comment -->text<c label=\"Colour 02\">0xFF0000</c><c label=\"x\">junk</c></l>"
                       "<l><c label=\"Nameless\">0x010203</c></l>")},
        // The file's value starts again at opaque black.
        {"b.xml", Show("<l label=\"B\"><c label=\"Bad\">nothing</c></l>")},
    });
    const CColourLibrary* a = manager.GetItem("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Labels(a),
              (std::vector<std::string>{"First", "G", "Bad", "Colour 01", "Colour 02", "Empty", "Colour 02", "x"}));
    EXPECT_EQ(a->GetItem(0u)->GetColour(), c_black);
    EXPECT_EQ(a->GetItem(2u)->GetColour(), c_green);
    EXPECT_EQ(a->GetItem(3u)->GetColour(), Rgb(255, 0, 0, 0x80));
    EXPECT_EQ(a->GetItem(5u)->GetColour(), Rgb(0x33, 0x66, 0x99));
    EXPECT_EQ(a->GetItem(7u)->GetColour(), c_red);
    EXPECT_EQ(manager.GetItem("")->GetCount(), 1u);
    EXPECT_EQ(manager.GetItem("B")->GetItem(0u)->GetColour(), c_black);
}

TEST_F(ColourManager, UnreadableFilesAreLoggedAndSkipped) {
    const CColourManager& manager = Loaded({
        {"1.xml", "<show><libraries><l label=\"Broken\"><c>0xFF0000</c></libraries></show>"},
        {"2.xml", "<other><libraries><l label=\"NoShow\"><c>0xFF0000</c></l></libraries></other>"},
        {"3.xml", "<show><Libraries><l label=\"WrongCase\"><c>0xFF0000</c></l></Libraries></show>"},
        {"4.xml", ""},
        {"5.xml", Show("<l label=\"Fine\"><c label=\"Red\">0xFF0000</c></l>")},
    });
    EXPECT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(manager.GetItem(0u)->GetLabel(), "Fine");
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1].rfind("Error loading file \"" + (Factory() / "1.xml").string() + "\", error = \"", 0), 0u);
    EXPECT_EQ(log[2].rfind("Error loading file \"" + (Factory() / "4.xml").string() + "\", error = \"", 0), 0u);
    EXPECT_EQ(log[3], "1 families loaded (1 colours)");
}

TEST_F(ColourManager, NamesAndColourTexts) {
    const CColourManager& manager =
        Loaded({{"a.xml", Show("<l label=\"Basics\"><c label=\"Red\">0xFE0000</c><c label=\"Red\">0xFF0000</c></l>" +
                               Palette("P", 1))}});
    struct Case {
        const char* text;
        CColour8 colour;
    } const cases[] = {
        {"RED", Rgb(0xFE, 0, 0)},
        {"red", Rgb(0xFE, 0, 0)},
        {"0xFF8000", c_orange},
        {"#ff8000", c_orange},
        {"#FF800080", Rgb(255, 128, 0, 128)},
        {"P0", c_black},
        {"purple-ish", c_black},
        {"", c_black},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager.StringToColour(c.text), c.colour) << c.text;
    }
    EXPECT_EQ(manager.ColourToString(c_red), "0xFF0000");
    EXPECT_EQ(manager.ColourToString(Rgb(1, 2, 3, 4)), "0x010203");
}

TEST_F(ColourManager, ManagerCommands) {
    CColourManager& manager =
        Loaded({{"a.xml", Show("<l label=\"Library01\"><c>0xFF0000</c></l><l label=\"library03\"/>")}});
    EXPECT_FALSE(manager.GetModified());

    CCmdItem count(TCmdRecepient::ColourManager, TCmdCommand::GetCount);
    count.SetArgument2(CArg("extra"));
    manager.Receive(count);
    ASSERT_EQ(m_top.macros.size(), 1u);
    const CCmdItem reply = m_top.macros[0].GetItem(0);
    EXPECT_EQ(reply.GetRecepient(), TCmdRecepient::ColourManager);
    EXPECT_EQ(reply.GetArgument1(), CArg(2u));
    EXPECT_EQ(reply.GetArgument2().GetType(), CArg().GetType());

    m_top.Clear();
    manager.Receive(CCmdItem(TCmdRecepient::ColourManager, TCmdCommand::Add));
    ASSERT_EQ(manager.GetCount(), 3u);
    EXPECT_EQ(manager.GetItem(2u)->GetLabel(), "Library02");
    EXPECT_EQ(manager.GetItem(2u)->GetCount(), 0u);
    EXPECT_TRUE(manager.GetModified());
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{3}));
    EXPECT_EQ(manager.Add()->GetLabel(), "Library04");

    // Ignored: commands the manager does not handle and kinds it does not own.
    m_top.Clear();
    manager.Receive(CCmdItem(TCmdRecepient::ColourManager, TCmdCommand::Reload));
    manager.Receive(CCmdItem(TCmdRecepient::PersManager, TCmdCommand::Clear));
    EXPECT_TRUE(m_top.items.empty());
    EXPECT_EQ(manager.GetCount(), 4u);

    manager.Receive(CCmdItem(TCmdRecepient::ColourManager, TCmdCommand::Clear));
    EXPECT_EQ(manager.GetCount(), 0u);
    manager.Receive(CCmdItem(TCmdRecepient::ColourManager, TCmdCommand::Clear));
    // One 6 from each deleted library, then one 3 for the list; none for the empty list.
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{6, 6, 6, 6, 3}));
}

TEST_F(ColourManager, LibraryAndColourCommands) {
    CColourManager& manager = Loaded(
        {{"a.xml", Show("<l label=\"Other\"/><l label=\"Basics\"><c label=\"Red\">0xFF0000</c><c label=\"Green\">"
                        "0x00FF00</c><c label=\"Blue\">0x0000FF</c></l>")}});
    const CColourLibrary* basics = manager.GetItem(1u);
    auto item = [](TCmdRecepient kind, TCmdCommand command, int colour = -1, const CArg& arg = CArg()) {
        CCmdItem i(kind, command);
        i.SetIndex(1);
        i.SetIndexSub(colour);
        i.SetArgument1(arg);
        return i;
    };
    struct Query {
        CCmdItem request;
        CArg first;
        CArg second;
    } const queries[] = {
        {item(TCmdRecepient::ColourLibrary, TCmdCommand::GetCount), CArg(3u), CArg()},
        {item(TCmdRecepient::ColourLibrary, TCmdCommand::GetLabel), CArg("Basics"), CArg()},
        {item(TCmdRecepient::Colour, TCmdCommand::GetLabel, 1), CArg("Green"), CArg()},
        {item(TCmdRecepient::Colour, TCmdCommand::GetColour, 2), CArg(Rgb(0, 0, 255)), CArg()},
        {item(TCmdRecepient::Colour, TCmdCommand::GetValue, 0), CArg(c_red), CArg("Red")},
    };
    for (const Query& q : queries) {
        m_top.Clear();
        manager.Receive(q.request);
        ASSERT_EQ(m_top.macros.size(), 1u);
        ASSERT_EQ(m_top.macros[0].GetCount(), 1u);
        const CCmdItem reply = m_top.macros[0].GetItem(0);
        EXPECT_EQ(reply.GetCommand(), q.request.GetCommand());
        EXPECT_EQ(reply.GetIndexSub(), q.request.GetIndexSub());
        EXPECT_EQ(reply.GetArgument1(), q.first);
        EXPECT_EQ(reply.GetArgument2(), q.second);
    }

    // Colour edits go to the mirror as values; an unchanged value sends nothing.
    m_top.Clear();
    manager.Receive(item(TCmdRecepient::Colour, TCmdCommand::SetLabel, 1, CArg("Lime")));
    manager.Receive(item(TCmdRecepient::Colour, TCmdCommand::SetLabel, 1, CArg("Lime")));
    manager.Receive(item(TCmdRecepient::Colour, TCmdCommand::SetLabel, 1, CArg(5u)));
    manager.Receive(item(TCmdRecepient::Colour, TCmdCommand::SetColour, 1, CArg(CColour16(c_orange))));
    manager.Receive(item(TCmdRecepient::Colour, TCmdCommand::SetColour, 1, CArg("0xFFFFFF")));
    manager.Receive(item(TCmdRecepient::Colour, TCmdCommand::SetColour, 9, CArg(CColour16(c_red))));
    ASSERT_EQ(m_top.items.size(), 2u);
    EXPECT_EQ(m_top.items[0].GetCommand(), TCmdCommand::GetLabel);
    EXPECT_EQ(m_top.items[0].GetArgument1(), CArg("Lime"));
    EXPECT_EQ(m_top.items[1].GetRecepient(), TCmdRecepient::Colour);
    EXPECT_EQ(m_top.items[1].GetCommand(), TCmdCommand::GetColour);
    EXPECT_EQ(m_top.items[1].GetIndex(), 1);
    EXPECT_EQ(m_top.items[1].GetIndexSub(), 1);
    EXPECT_EQ(m_top.items[1].GetArgument1(), CArg(c_orange));
    EXPECT_TRUE(basics->GetItem(1u)->GetModified());
    EXPECT_TRUE(manager.GetModified());
    EXPECT_TRUE(m_top.macros.empty());

    // Removal by position or label; anything else changes nothing.
    m_top.Clear();
    manager.Receive(item(TCmdRecepient::ColourLibrary, TCmdCommand::Remove, -1, CArg(7u)));
    manager.Receive(item(TCmdRecepient::ColourLibrary, TCmdCommand::Remove, -1, CArg("purple")));
    manager.Receive(item(TCmdRecepient::ColourLibrary, TCmdCommand::Remove, -1, CArg(0.0f)));
    EXPECT_EQ(basics->GetCount(), 3u);
    manager.Receive(item(TCmdRecepient::ColourLibrary, TCmdCommand::Remove, -1, CArg("LIME")));
    manager.Receive(item(TCmdRecepient::ColourLibrary, TCmdCommand::Remove, -1, CArg(0u)));
    EXPECT_EQ(Labels(basics), (std::vector<std::string>{"Blue"}));

    // A library or colour that does not exist.
    CCmdItem far = item(TCmdRecepient::ColourLibrary, TCmdCommand::Add);
    far.SetIndex(5);
    manager.Receive(far);
    far.SetIndex(-1);
    manager.Receive(far);
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{3, 3}));
}

TEST_F(ColourManager, AddingToALibraryMarksItModified) {
    CColourManager& manager = Loaded({{"a.xml", Show("<l label=\"Basics\"/>")}});
    EXPECT_FALSE(manager.GetModified());
    CCmdItem add(TCmdRecepient::ColourLibrary, TCmdCommand::Add);
    add.SetIndex(0);
    manager.Receive(add);
    manager.Receive(add);
    const CColourLibrary* library = manager.GetItem(0u);
    EXPECT_EQ(Labels(library), (std::vector<std::string>{"Colour 01", "Colour 02"}));
    EXPECT_EQ(library->GetItem(0u)->GetColour(), c_black);
    EXPECT_TRUE(library->GetModified());
    EXPECT_TRUE(manager.GetModified());
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{3, 3}));
    EXPECT_EQ(m_top.items[0].GetRecepient(), TCmdRecepient::ColourLibrary);
    EXPECT_EQ(m_top.items[0].GetIndex(), 0);

    manager.SetModified(false);
    EXPECT_FALSE(manager.GetModified());
    EXPECT_FALSE(library->GetModified());
}

TEST_F(ColourManager, MovingStopsAtTheEnds) {
    CColourManager& manager = Loaded({{"a.xml", Show("<l label=\"L1\"><c label=\"A\">#000001</c><c label=\"B\">"
                                                     "#000002</c><c label=\"C\">#000003</c></l><l label=\"L2\"/>")}});
    CColourLibrary* library = manager.GetItem(0u);
    library->Move(library->GetItem(2u), 3);
    library->Move(library->GetItem(0u), 0);
    library->Move(nullptr, 1);
    EXPECT_TRUE(m_top.items.empty());
    EXPECT_FALSE(manager.GetModified());

    library->Move(library->GetItem(0u), 5);
    EXPECT_EQ(Labels(library), (std::vector<std::string>{"B", "C", "A"}));
    library->Move(library->GetItem(1u), -1);
    EXPECT_EQ(Labels(library), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{3, 3}));
    EXPECT_TRUE(library->GetModified());

    manager.Move(manager.GetItem(1u), -9);
    EXPECT_EQ(manager.GetItem(0u)->GetLabel(), "L2");
    EXPECT_EQ(manager.IndexOf(library), 1);
    EXPECT_EQ(library->GetIndex(), 1);
}

// The commands of the library editor: a library's label and place, a
// colour's place, and the removal of a whole library.
TEST_F(ColourManager, LibraryEditorCommands) {
    CColourManager& manager =
        Loaded({{"a.xml", Show("<l label=\"L1\"><c label=\"A\">#000001</c><c label=\"B\">#000002</c><c "
                               "label=\"C\">#000003</c></l><l label=\"L2\"/><l label=\"L3\"/>")}});
    auto item = [](TCmdRecepient kind, TCmdCommand command, int library, int colour, const CArg& arg) {
        CCmdItem i(kind, command);
        i.SetIndex(library);
        i.SetIndexSub(colour);
        i.SetArgument1(arg);
        return i;
    };
    auto libraries = [&manager] {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < manager.GetCount(); ++i) {
            labels.push_back(manager.GetItem(i)->GetLabel());
        }
        return labels;
    };
    using R = TCmdRecepient;
    using C = TCmdCommand;

    // A new label goes to the mirror as a label reply; the same one, or no text, sends nothing.
    manager.Receive(item(R::ColourLibrary, C::SetLabel, 1, -1, CArg("Two")));
    manager.Receive(item(R::ColourLibrary, C::SetLabel, 1, -1, CArg("Two")));
    manager.Receive(item(R::ColourLibrary, C::SetLabel, 1, -1, CArg(3u)));
    ASSERT_EQ(m_top.items.size(), 1u);
    EXPECT_EQ(m_top.items[0].GetRecepient(), R::ColourLibrary);
    EXPECT_EQ(m_top.items[0].GetCommand(), C::GetLabel);
    EXPECT_EQ(m_top.items[0].GetIndex(), 1);
    EXPECT_EQ(m_top.items[0].GetArgument1(), CArg("Two"));
    EXPECT_EQ(libraries(), (std::vector<std::string>{"L1", "Two", "L3"}));
    EXPECT_TRUE(manager.GetModified());

    // Moves go to the position in argument 1, the last one beyond the end.
    m_top.Clear();
    manager.Receive(item(R::ColourLibrary, C::Move, 0, -1, CArg(2u)));
    EXPECT_EQ(libraries(), (std::vector<std::string>{"Two", "L3", "L1"}));
    manager.Receive(item(R::ColourLibrary, C::Move, 2, -1, CArg(9u)));
    manager.Receive(item(R::ColourLibrary, C::Move, 2, -1, CArg(0.0f)));
    manager.Receive(item(R::ColourLibrary, C::Move, 2, -1, CArg(0u)));
    EXPECT_EQ(libraries(), (std::vector<std::string>{"L1", "Two", "L3"}));
    manager.Receive(item(R::Colour, C::Move, 0, 0, CArg(1u)));
    manager.Receive(item(R::Colour, C::Move, 0, 2, CArg(7u)));
    manager.Receive(item(R::Colour, C::Move, 0, 5, CArg(0u)));
    EXPECT_EQ(Labels(manager.GetItem(0u)), (std::vector<std::string>{"B", "A", "C"}));
    manager.Receive(item(R::Colour, C::Move, 0, 2, CArg(0u)));
    EXPECT_EQ(Labels(manager.GetItem(0u)), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{3, 3, 3, 3}));

    // The manager removes a library by position or by label; anything else changes nothing.
    m_top.Clear();
    manager.Receive(item(R::ColourManager, C::Remove, -1, -1, CArg(3u)));
    manager.Receive(item(R::ColourManager, C::Remove, -1, -1, CArg("none")));
    manager.Receive(item(R::ColourManager, C::Remove, -1, -1, CArg(1.0f)));
    EXPECT_EQ(manager.GetCount(), 3u);
    manager.Receive(item(R::ColourManager, C::Remove, -1, -1, CArg("two")));
    manager.Receive(item(R::ColourManager, C::Remove, -1, -1, CArg(0u)));
    EXPECT_EQ(libraries(), (std::vector<std::string>{"L3"}));
    // The release of each library names no position; then the list changed.
    EXPECT_EQ(m_top.Codes(), (std::vector<unsigned>{6, 3, 6, 3}));

    // Reload stays unhandled.
    m_top.Clear();
    manager.Receive(item(R::ColourManager, C::Reload, -1, -1, CArg()));
    EXPECT_TRUE(m_top.items.empty());
    EXPECT_EQ(manager.GetCount(), 1u);
}

TEST_F(ColourManager, LookupsFromAnotherThreadWhileCommandsChangeTheLibraries) {
    CColourManager& manager = Loaded({{"a.xml", Show("<l label=\"Basics\"><c label=\"Red\">0xFF0000</c></l>")}});
    std::atomic<bool> stop{false};
    std::atomic<unsigned> wrong{0};
    std::thread reader([&] {
        while (!stop.load()) {
            if (manager.StringToColour("Red") != c_red) {
                ++wrong;
            }
        }
    });
    CCmdItem add(TCmdRecepient::ColourLibrary, TCmdCommand::Add);
    add.SetIndex(0);
    CCmdItem remove(TCmdRecepient::ColourLibrary, TCmdCommand::Remove);
    remove.SetIndex(0);
    remove.SetArgument1(CArg(1u));
    for (int i = 0; i < 500; ++i) {
        manager.Receive(add);
        manager.Receive(remove);
        manager.Receive(CCmdItem(TCmdRecepient::ColourManager, TCmdCommand::Add));
    }
    stop = true;
    reader.join();
    EXPECT_EQ(wrong.load(), 0u);
    EXPECT_EQ(manager.GetCount(), 501u);
}

TEST_F(ColourManager, TheShippedFilesLoad) {
    m_platform->DeterminePaths(m_home.string(), TestDataPath("../../resources/LantaraPro"), "LantaraPro");
    CColourManager& manager = Make();
    manager.Load();
    EXPECT_GT(manager.GetCount(), 0u);
    EXPECT_GT(manager.GetCountPalette(), 0u);
    EXPECT_EQ(manager.StringToColour("Red"), c_red);
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].rfind("Copying files from ", 0), 0u);
    EXPECT_EQ(Read(Colours() / "version.txt"), "1.2.3");
}

} // namespace colour_manager_test
