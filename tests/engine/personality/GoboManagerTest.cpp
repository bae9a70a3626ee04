#include "engine/personality/GoboManager.h"

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/GoboLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

CColour8 Rgb(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    return CColour8(r, g, b, a);
}

// A one-pixel GIF whose only colour is red.
const unsigned char c_red_gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                   0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                                   0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

// Libraries below a resources folder of the test's own.
class GoboManager : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        m_platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_log = LogFolder() / CApp::i_logger->GetFileName();
    }

    fs::path Gobos() const { return m_home / "bin" / "glyphs" / "gobo"; }

    static void Write(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // A library folder with its "library.txt" and empty image files.
    void Library(const std::string& name, const std::string& prefix, const std::vector<std::string>& files) {
        Write(Gobos() / name / "library.txt", "prefix = \"" + prefix + "\"\nnotes = \"" + name + " notes\"\n");
        for (const std::string& file : files) {
            Write(Gobos() / name / file, "");
        }
    }
    static void WriteBmp(const fs::path& file, const CColour8& colour) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGBA(surface->format, colour.GetRed(), colour.GetGreen(), colour.GetBlue(), 255));
        fs::create_directories(file.parent_path());
        EXPECT_EQ(SDL_SaveBMP(surface, file.string().c_str()), 0);
        SDL_FreeSurface(surface);
    }

    std::vector<std::string> Log(const std::string& source) const {
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        const std::string head = "[" + source + "] ";
        bool mine = false;
        for (const std::string& line : ReadLines(m_log)) {
            const auto at = line.find(head);
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + head.size()));
                mine = true;
            } else if (!line.empty() && line[0] == '[') {
                mine = false;
            } else if (mine) {
                // A message that holds a line feed goes on in the next line.
                messages.back() += "\n" + line;
            }
        }
        return messages;
    }

    static std::vector<std::string> Labels(const CGoboManager& manager) {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < manager.GetCount(); ++i) {
            labels.push_back(manager.GetItem(i)->GetLabel());
        }
        return labels;
    }

    fs::path m_log;
};

TEST_F(GoboManager, LibrariesLoadInCaseInsensitiveOrder) {
    Library("beta", "B_", {"b.gif"});
    Library("Alpha", "A_", {"a.bmp", "c.jpg"});
    Library("gamma", "G_", {});
    Write(Gobos() / "readme", "a plain file");
    fs::create_directories(Gobos() / ".svn");

    CGoboManager manager(SPersonalityContext{});
    EXPECT_EQ(manager.GetItemDefault(), nullptr);
    manager.Load();
    EXPECT_EQ(Labels(manager), (std::vector<std::string>{"Alpha", "beta", "gamma", "readme"}));
    EXPECT_EQ(manager.GetCountGobos(), 3u);
    EXPECT_EQ(manager.GetItem(3u)->GetCount(), 0u);
    EXPECT_EQ(manager.GetItem(4u), nullptr);
    EXPECT_EQ(manager.GetItem("BETA"), manager.GetItem(1u));
    EXPECT_EQ(manager.GetItem("delta"), nullptr);
    EXPECT_EQ(manager.IndexOf(manager.GetItem(2u)), 2);
    EXPECT_EQ(manager.GetItem(2u)->GetIndex(), 2);
    EXPECT_EQ(manager.GetItem(0u)->GetPrefix(), "A_");
    EXPECT_EQ(manager.GetItem(0u)->GetNotes(), "Alpha notes");
    EXPECT_EQ(Log("GoboManager"), (std::vector<std::string>{"Loading gobos from \"" + Gobos().string() + "\"",
                                                            "4 libraries loaded (3 gobos)"}));
    EXPECT_EQ(Log("GoboLibrary"), (std::vector<std::string>{"Could not find corresponding \"library.txt\"."}));
    EXPECT_EQ(manager.GetItemDefault(), nullptr);
    EXPECT_EQ(manager.GetGoboOpen(), nullptr);

    // Loading again starts over.
    fs::remove_all(Gobos() / "gamma");
    manager.Load();
    EXPECT_EQ(manager.GetCount(), 3u);
}

// The GUI's libraries sort alike: bytes above 127 taken as signed come first.
TEST_F(GoboManager, BytesAbove127SortBeforeEveryAsciiByte) {
    for (const char* name : {"zeta",
                             "\xC3\x9C"
                             "ber",
                             "Alpha", "_x", "0"}) {
        fs::create_directories(Gobos() / name);
    }
    CGoboManager manager(SPersonalityContext{});
    manager.Load();
    EXPECT_EQ(Labels(manager), (std::vector<std::string>{"\xC3\x9C"
                                                         "ber",
                                                         "0", "Alpha", "zeta", "_x"}));
}

TEST_F(GoboManager, AMissingFolderGivesNoLibraries) {
    CGoboManager manager(SPersonalityContext{});
    manager.Load();
    EXPECT_EQ(manager.GetCount(), 0u);
    EXPECT_EQ(manager.GetItemGobo("OPEN"), nullptr);
    EXPECT_EQ(Log("GoboManager").back(), "0 libraries loaded (0 gobos)");
}

TEST_F(GoboManager, TheLibraryFile) {
    struct Case {
        const char* text;
        const char* prefix;
        const char* notes;
        bool error;
    } const cases[] = {
        {"prefix = \"abc_\"\nnotes = \"Some notes\"\n", "abc_", "Some notes", false},
        {"prefix = \"abc_\"\n\n\n\nnotes = \"Some notes\"", "abc_", "Some notes", false},
        {"\"abc_\"\r\n\"Some notes\"\r\n", "abc_", "Some notes", false},
        {"a = \"x\" b = \"abc_\"\nnotes = only\"\nmore\n", "abc_", "notes = only", false},
        {"abc_\nSome notes\n", "", "", false},
        {"prefix = \"abc_\"\n", "", "", true},
        {"", "", "", true},
    };
    for (const Case& c : cases) {
        fs::remove_all(Gobos());
        Write(Gobos() / "L" / "library.txt", c.text);
        Write(Gobos() / "L" / "x.bmp", "");
        const size_t before = Log("GoboLibrary").size();
        CGoboManager manager(SPersonalityContext{});
        manager.Load();
        ASSERT_EQ(manager.GetCount(), 1u);
        EXPECT_EQ(manager.GetItem(0u)->GetPrefix(), c.prefix) << c.text;
        EXPECT_EQ(manager.GetItem(0u)->GetNotes(), c.notes) << c.text;
        EXPECT_EQ(manager.GetItem(0u)->GetCount(), 1u) << c.text;
        const std::vector<std::string> log = Log("GoboLibrary");
        EXPECT_EQ(log.size() - before, c.error ? 1u : 0u) << c.text;
        if (c.error) {
            EXPECT_EQ(log.back(), "Error reading \"library.txt\".");
        }
    }
}

TEST_F(GoboManager, TagsAndLookups) {
    Library("First", "abc_", {"open.gif", "my_gobo.jpg", "star.png", "Gobo.Two.BMP", "noext"});
    fs::create_directories(Gobos() / "First" / "folder.gif");
    Library("Second", "ABC_", {"open.gif", "other.gif"});
    Write(Gobos() / "Third" / "library.txt", "\"\"\n\"no prefix\"\n");
    Write(Gobos() / "Third" / "plain.bmp", "");

    CGoboManager manager(SPersonalityContext{});
    manager.Load();
    const CGoboLibrary* first = manager.GetItem(0u);
    ASSERT_EQ(first->GetCount(), 3u);
    std::vector<std::string> tags;
    for (unsigned i = 0; i < first->GetCount(); ++i) {
        tags.push_back(first->GetItem(i)->GetTag());
    }
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<std::string>{"ABC_GOBO.TWO", "ABC_MY_GOBO", "ABC_OPEN"}));

    CGobo* open = first->GetItem(std::string("OPEN"));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetLabel(), "open");
    EXPECT_EQ(open->GetLibrary(), first);
    EXPECT_EQ(open->GetIndex(), first->IndexOf(std::string("Open")));
    EXPECT_EQ(manager.GetItem(open), first);
    for (const char* tag : {"ABC_OPEN", "abc_open", "Abc_Open"}) {
        EXPECT_EQ(manager.GetItemGobo(tag), open) << tag;
    }
    EXPECT_EQ(manager.GetItemGobo("ABC_MY_GOBO"), first->GetItem(std::string("my_gobo")));
    EXPECT_EQ(manager.GetItemGobo("ABC_gobo.two"), first->GetItem(std::string("Gobo.Two")));
    // The first library with the prefix wins, even without the gobo.
    EXPECT_EQ(manager.GetItemGobo("ABC_OTHER"), nullptr);
    EXPECT_EQ(manager.GetItemGobo("ABC_STAR"), nullptr);
    EXPECT_EQ(manager.GetItemGobo("PLAIN"), manager.GetItem(2u)->GetItem(0u));
    EXPECT_EQ(manager.GetItemGobo(""), nullptr);
    EXPECT_EQ(manager.GetItemGobo("_"), nullptr);
    EXPECT_EQ(manager.GetItemPrefix("abc_"), first);
    EXPECT_EQ(manager.GetItem(static_cast<const CGobo*>(nullptr)), nullptr);
    EXPECT_EQ(first->IndexOf(static_cast<const CGobo*>(nullptr)), -1);
    EXPECT_EQ(first->GetItem(7u), nullptr);
}

TEST_F(GoboManager, TheStandardLibraryGivesOpenClosedAndUnknown) {
    Library("Standard", "STD_", {"OPEN.bmp", "Closed.gif", "unknown.jpg"});
    CGoboManager manager(SPersonalityContext{});
    manager.Load();
    const CGoboLibrary* standard = manager.GetItem(0u);
    EXPECT_EQ(manager.GetGoboOpen(), standard->GetItem(std::string("open")));
    EXPECT_NE(manager.GetGoboOpen(), nullptr);
    EXPECT_EQ(manager.GetGoboClosed(), standard->GetItem(std::string("closed")));
    EXPECT_NE(manager.GetGoboClosed(), nullptr);
    EXPECT_EQ(manager.GetGoboUnknown(), standard->GetItem(std::string("UNKNOWN")));
    EXPECT_NE(manager.GetGoboUnknown(), nullptr);
    EXPECT_EQ(manager.GetItemDefault(), manager.GetGoboOpen());

    // The search for "Standard" is exact.
    fs::rename(Gobos() / "Standard", Gobos() / "standard");
    manager.Load();
    EXPECT_EQ(manager.GetItem(0u)->GetCount(), 3u);
    EXPECT_EQ(manager.GetItemDefault(), nullptr);
    EXPECT_EQ(manager.GetGoboOpen(), nullptr);
    EXPECT_EQ(manager.GetGoboClosed(), nullptr);
    EXPECT_EQ(manager.GetGoboUnknown(), nullptr);
}

TEST_F(GoboManager, LimitsOfLibrariesAndGobos) {
    for (int i = 0; i < 65; ++i) {
        fs::create_directories(Gobos() / ((i < 10 ? "L0" : "L") + std::to_string(i)));
    }
    std::vector<std::string> files;
    for (int i = 0; i < 700; ++i) {
        files.push_back("j" + std::to_string(i) + ".jpg");
        files.push_back("g" + std::to_string(i) + ".GIF");
        files.push_back("b" + std::to_string(i) + ".bmp");
    }
    Library("L00", "big_", files);

    CGoboManager manager(SPersonalityContext{});
    manager.Load();
    ASSERT_EQ(manager.GetCount(), 64u);
    EXPECT_EQ(manager.GetItem(63u)->GetLabel(), "L63");
    EXPECT_EQ(Log("GoboManager")[1], "The maximum number of gobo libaries is 64.\nTherefor one or more libaries are "
                                     "not loaded from \"" +
                                         Gobos().string() + "\".");

    // 2100 images: every bmp, every gif, then jpg files up to 2048.
    const CGoboLibrary* big = manager.GetItem(0u);
    ASSERT_EQ(big->GetCount(), 2048u);
    std::string kinds;
    for (unsigned i = 0; i < big->GetCount(); ++i) {
        const char kind = big->GetItem(i)->GetLabel()[0];
        if (kinds.empty() || kinds.back() != kind) {
            kinds += kind;
        }
    }
    EXPECT_EQ(kinds, "bgj");
    EXPECT_EQ(Log("GoboLibrary").front(),
              (std::string{"The maximum number of gobos loaded per library is 2048.\nTherefor one or "
                           "more gobos are not loaded from \"" +
                           (Gobos() / "L00").string() + "\"."}));
}

TEST_F(GoboManager, ImagesAreDecodedOnceWhenFirstAskedFor) {
    Library("Test", "T_", {});
    WriteBmp(Gobos() / "Test" / "red.bmp", Rgb(255, 0, 0));
    Write(Gobos() / "Test" / "broken.jpg", "not a picture");
    Write(Gobos() / "Test" / "dot.gif", std::string(reinterpret_cast<const char*>(c_red_gif), sizeof c_red_gif));

    CGoboManager manager(SPersonalityContext{});
    manager.Load();
    CGobo* red = manager.GetItemGobo("T_RED");
    CGobo* broken = manager.GetItemGobo("T_BROKEN");
    CGobo* dot = manager.GetItemGobo("T_DOT");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(broken, nullptr);
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(red->GetLoaded());

    const COrvelImage first = red->GetImage();
    EXPECT_TRUE(red->GetLoaded());
    EXPECT_EQ(first.GetWidth(), 2);
    EXPECT_EQ(first.GetPixel(1, 1), Rgb(255, 0, 0));
    WriteBmp(Gobos() / "Test" / "red.bmp", Rgb(0, 0, 255));
    EXPECT_EQ(red->GetImage(), first);

    testing::internal::CaptureStdout();
    EXPECT_EQ(broken->GetImage().GetSize(), 0u);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.rfind("IMG_Load error for " + (Gobos() / "Test" / "broken.jpg").string() + ": ", 0), 0u);
    // Not read again, even once the file is readable.
    WriteBmp(Gobos() / "Test" / "broken.jpg", Rgb(0, 0, 255));
    EXPECT_EQ(broken->GetImage().GetSize(), 0u);

    EXPECT_EQ(dot->GetImage().GetPixel(0, 0), Rgb(255, 0, 0));
}

TEST_F(GoboManager, TheShippedStandardLibrary) {
    m_platform->DeterminePaths(m_home.string(), TestDataPath("../../resources/LantaraPro"), "LantaraPro");
    CGoboManager manager(SPersonalityContext{});
    manager.Load();
    ASSERT_NE(manager.GetItem("Standard"), nullptr);
    for (CGobo* gobo : {manager.GetGoboOpen(), manager.GetGoboClosed(), manager.GetGoboUnknown()}) {
        ASSERT_NE(gobo, nullptr);
        EXPECT_GT(gobo->GetImage().GetSize(), 0u) << gobo->GetTag();
        EXPECT_EQ(manager.GetItemGobo(gobo->GetTag()), gobo);
    }
    EXPECT_EQ(manager.GetItemDefault(), manager.GetGoboOpen());
    EXPECT_TRUE(Log("GoboLibrary").empty());
}

} // namespace
