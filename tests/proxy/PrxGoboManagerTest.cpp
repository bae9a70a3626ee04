// The GUI's gobo picture libraries over real folders and pictures written by
// the test, and against the engine's libraries over the same folders.

#include "proxy/PrxGoboManager.h"

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "engine/fixture/Gobo.h"
#include "engine/fixture/GoboLibrary.h"
#include "engine/fixture/GoboManager.h"
#include "gui/toolkit/Gif.h"
#include "proxy/PrxGobo.h"
#include "proxy/PrxGoboLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace prx_gobo_manager_test {

namespace fs = std::filesystem;

// A resources folder of the test's own, the log kept.
class PrxGoboManager : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        // The program path given here places the resources in "bin" under the test's home folder,
        // which is where Gobos() writes. A manager built after this call therefore sees the test's
        // folders.
        m_platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_log = LogFolder() / CApp::i_logger->GetFileName();
    }

public:
    // Public: the case tables build their folders through them.
    fs::path Gobos() const { return m_home / "bin" / "glyphs" / "gobo"; }

    // The folders above the file are made on demand, so a case needs no set-up of its own. Binary
    // mode keeps "\r\n" and bytes such as 0xFF exactly as given, which the library text cases
    // depend on. The stream is a temporary, so the file is closed before the next statement reads
    // it.
    static void Write(const fs::path& file, const std::string& content) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // A library folder with its "library.txt" and empty picture files.
    void Library(const std::string& name, const std::string& prefix, const std::vector<std::string>& files) const {
        Write(Gobos() / name / "library.txt", "prefix = \"" + prefix + "\"\nnotes = \"" + name + " notes\"\n");
        for (const std::string& file : files) {
            Write(Gobos() / name / file, "");
        }
    }

protected:
    // Messages of the mirror's log source, in order.
    std::vector<std::string> Log() const {
        // The messages are read back from the file on disk, so the logger has to save first. The
        // file grows through the whole test: a test that builds several managers gets the messages
        // of all of them and should look at the last one.
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        const std::string head = "[PrxGoboManager] ";
        for (const std::string& line : ReadLines(m_log)) {
            const auto at = line.find(head);
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + head.size()));
            }
        }
        return messages;
    }

    // "library: file file ..." per library, the files by their names.
    static std::vector<std::string> Contents(const CPrxGoboManager& manager) {
        std::vector<std::string> contents;
        for (unsigned i = 0; i < manager.GetCount(); ++i) {
            const CPrxGoboLibrary* library = manager.GetItem(i);
            std::string text = library->GetLabel() + ":";
            for (unsigned j = 0; j < library->GetCount(); ++j) {
                // The file name is used because labels leave out the extension: "flat.bmp" and
                // "flat.jpg" would look the same. A library without gobos ends at its colon, as in
                // "L:".
                text += " " + library->GetItem(j)->GetPath().filename().string();
            }
            contents.push_back(text);
        }
        return contents;
    }

    fs::path m_log;
};

TEST_F(PrxGoboManager, FoldersGiveLibrariesAndPicturesInPathOrder) {
    struct SCase {
        const char* name;
        std::function<void(const PrxGoboManager&)> make;
        std::vector<std::string> contents;
    };
    // Kept apart from the text that follows it: written as one literal, the "be" of "ber" would be
    // read as further digits of the hex escape. As a signed char 0xC3 is -61, which is below every
    // ASCII code.
    const std::string high = "\xC3\x9C"; // Ü: bytes above 127 sort before every ASCII byte
    const SCase cases[] = {
        {"letter case aside",
         [](const PrxGoboManager& t) {
             t.Library("Standard", "STD_", {"OPEN.bmp"});
             t.Library("custom", "C_", {});
         },
         {"custom:", "Standard: OPEN.bmp"}},
        {"extensions decide between equal names",
         [](const PrxGoboManager& t) { t.Library("L", "L_", {"b.JPG", "A.gif", "a.bmp"}); },
         {"L: a.bmp A.gif b.JPG"}},
        {"not numeric", [](const PrxGoboManager& t) { t.Library("L", "L_", {"Gobo2.gif", "Gobo10.gif"}); },
         {"L: Gobo10.gif Gobo2.gif"}},
        {"bytes above 127",
         [&high](const PrxGoboManager& t) {
             // "star" comes before "_x" because letters compare as capitals: 'S' is 83 and '_' is
             // 95, while a small 's' would be 115 and sort last. The digit '0', 48, precedes both.
             t.Library("Alpha", "A_", {"star.gif", high + "ber.gif", "_x.gif", "0.gif"});
             t.Library(high + "ber", "U_", {});
             t.Library("_x", "X_", {});
         },
         {high + "ber:", "Alpha: " + high + "ber.gif 0.gif star.gif _x.gif", "_x:"}},
        {".svn is no library, a plain file one without gobos",
         [](const PrxGoboManager& t) {
             fs::create_directories(t.Gobos() / ".svn");
             t.Write(t.Gobos() / "readme.txt", "not a library");
         },
         {"readme.txt:"}},
        {"only bmp, gif and jpg files, sub-folders skipped",
         [](const PrxGoboManager& t) {
             // Only "e.Bmp" survives: letter case in the extension does not matter, "jpeg" is not
             // taken for "jpg", and "d" has no extension at all.
             t.Library("L", "L_", {"a.png", "b.txt", "c.jpeg", "d", "e.Bmp"});
             fs::create_directories(t.Gobos() / "L" / "folder.gif");
         },
         {"L: e.Bmp"}},
        {"a folder without library.txt has no gobos",
         [](const PrxGoboManager& t) { t.Write(t.Gobos() / "L" / "a.gif", ""); },
         {"L:"}},
        {"no gobo folder", [](const PrxGoboManager&) {}, {}},
    };
    for (const SCase& c : cases) {
        // Each case starts without a gobo folder. The last case adds nothing, so its manager loads
        // from a folder that does not exist and must still log "0 libraries loaded".
        fs::remove_all(Gobos());
        c.make(*this);
        // The constructor loads the libraries by itself, whereas the engine's manager in the later
        // tests stays to be loaded by an explicit Load().
        const CPrxGoboManager manager(nullptr);
        EXPECT_EQ(Contents(manager), c.contents) << c.name;
        EXPECT_EQ(Log().back(), std::to_string(c.contents.size()) + " libraries loaded") << c.name;
        if (manager.GetCount() != 0) {
            EXPECT_EQ(manager.GetItem(0u)->GetManager(), &manager);
            EXPECT_EQ(manager.GetItem(manager.GetCount() - 1)->GetIndex(), static_cast<int>(manager.GetCount()) - 1);
        }
    }
}

TEST_F(PrxGoboManager, TheLimitsKeepWhatTheEngineKeeps) {
    // Starting at 100 gives all names three digits, so text order is also number order: "L100" to
    // "L169", of which the first 64 end at "L163".
    for (int i = 0; i < 70; ++i) {
        fs::create_directories(Gobos() / ("L" + std::to_string(100 + i)));
    }
    std::vector<std::string> files;
    for (int i = 0; i < 3000; ++i) {
        files.push_back("g" + std::to_string(i) + ".gif");
    }
    // The folder "L100" exists already; this adds the library text and 3000 pictures to it, well
    // over the 2048 that a library keeps.
    Library("L100", "big_", files);

    const CPrxGoboManager manager(nullptr);
    ASSERT_EQ(manager.GetCount(), 64u);
    EXPECT_EQ(manager.GetItem(63u)->GetLabel(), "L163");
    // The whole log is compared, so going over either limit must not add a message of its own.
    EXPECT_EQ(Log(), (std::vector<std::string>{"64 libraries loaded"}));
    const CPrxGoboLibrary* big = manager.GetItem(0u);
    ASSERT_EQ(big->GetCount(), 2048u);

    CGoboManager engine(nullptr);
    engine.Load();
    ASSERT_EQ(engine.GetCount(), 64u);
    const CGoboLibrary* twin = engine.GetItem(0u);
    ASSERT_EQ(twin->GetCount(), 2048u);
    // Sets, because the two sides need only keep the same files here. Which 2048 of the 3000 they
    // are is left open, and the mirror's own order is checked separately below.
    std::set<fs::path> mine;
    std::set<fs::path> theirs;
    for (unsigned i = 0; i < 2048; ++i) {
        mine.insert(big->GetItem(i)->GetPath());
        theirs.insert(twin->GetItem(i)->GetPath());
        // Loading a library only lists its pictures; none of the files is read yet.
        EXPECT_FALSE(big->GetItem(i)->GetLoaded());
    }
    EXPECT_EQ(mine, theirs);
    for (unsigned i = 1; i < 2048; ++i) {
        // The comparison is strict, so besides the order it also rules out the same path appearing
        // twice in a row.
        EXPECT_TRUE(CBaseGoboManager::SortPathLT(big->GetItem(i - 1)->GetPath(), big->GetItem(i)->GetPath()));
    }
}

// Names at the edges of the extension rule, a link and a folder: both sides
// take the same files.
TEST_F(PrxGoboManager, OddNamesGiveTheEnginesGobos) {
    // The bare name "gif" is taken although it has no dot, while ".gif" is not. In "a.b.GIF" and
    // "c.gif.txt" only the part after the last dot decides, so the first is in and the second out.
    Library("L", "L_", {"gif", ".gif", "a.b.GIF", "c.gif.txt", "d.", "e.JpG", "f.bmp"});
    fs::create_directories(Gobos() / "L" / "g.gif");
    // A link counts by what it leads to but is listed under its own name: "link.jpg" is a gobo,
    // while the links to a folder and to a missing file are skipped despite their good extensions.
    fs::create_symlink(Gobos() / "L" / "f.bmp", Gobos() / "L" / "link.jpg");
    fs::create_symlink(Gobos() / "L" / "g.gif", Gobos() / "L" / "folder.jpg");
    fs::create_symlink(Gobos() / "L" / "missing.gif", Gobos() / "L" / "dangling.gif");

    const CPrxGoboManager manager(nullptr);
    CGoboManager engine(nullptr);
    engine.Load();
    ASSERT_EQ(manager.GetCount(), 1u);
    ASSERT_EQ(engine.GetCount(), 1u);
    std::set<fs::path> theirs;
    for (unsigned i = 0; i < engine.GetItem(0u)->GetCount(); ++i) {
        theirs.insert(engine.GetItem(0u)->GetItem(i)->GetPath());
    }
    std::set<fs::path> mine;
    for (unsigned i = 0; i < manager.GetItem(0u)->GetCount(); ++i) {
        mine.insert(manager.GetItem(0u)->GetItem(i)->GetPath());
    }
    EXPECT_EQ(mine, theirs);
    // Agreement alone would also hold if both sides were wrong in the same way, so the expected
    // files are spelled out as well.
    EXPECT_EQ(Contents(manager), (std::vector<std::string>{"L: a.b.GIF e.JpG f.bmp gif link.jpg"}));
}

TEST_F(PrxGoboManager, TheLibraryText) {
    struct SCase {
        std::string text;
        const char* prefix;
        const char* notes;
    };
    // The first two lines that are not blank give prefix and notes by position; the words before
    // the quotes do not matter. A value ends at the last quote of its line and starts after the
    // quote before it, or at the line's start if there is none: a = "x" b = "gb_" gives gb_, and
    // notes = only" gives notes = only. A line without quotes gives an empty value, and with fewer
    // than two lines both stay empty.
    const SCase cases[] = {
        {"prefix = \"gb_\"\nnotes = \"Some notes\"\n", "gb_", "Some notes"},
        {"\n\nprefix = \"gb_\"\n\n\nnotes = \"Some notes\"", "gb_", "Some notes"},
        {"prefix = \"gb_\"\r\nnotes = \"Some notes\"\r\n", "gb_", "Some notes"},
        {"a = \"x\" b = \"gb_\"\nnotes = only\"\n", "gb_", "notes = only"},
        {"gb_\nSome notes\n", "", ""},
        // A 0xFF is an ordinary byte: Latin-1 text keeps its prefix.
        {"\"gb_\" \xFF\n\"caf\xE9 \xFF\"\n", "gb_", "caf\xE9 \xFF"},
        {"prefix = \"gb_\"\n", "", ""},
        {"", "", ""},
        {std::string(1 << 20, 'x'), "", ""},
        {std::string(1 << 20, '"'), "", ""},
    };
    for (const SCase& c : cases) {
        fs::remove_all(Gobos());
        Write(Gobos() / "L" / "library.txt", c.text);
        Write(Gobos() / "L" / "x.bmp", "");
        const CPrxGoboManager manager(nullptr);
        ASSERT_EQ(manager.GetCount(), 1u);
        // Two of the texts are a megabyte long, so a failure message shows only the first 40
        // characters.
        const std::string shown = c.text.substr(0, 40);
        EXPECT_EQ(manager.GetItem(0u)->GetPrefix(), c.prefix) << shown;
        EXPECT_EQ(manager.GetItem(0u)->GetNotes(), c.notes) << shown;
        // Even an empty "library.txt" is enough for the pictures to be listed; only its absence
        // leaves a library without gobos.
        EXPECT_EQ(manager.GetItem(0u)->GetCount(), 1u) << shown;
    }
}

// In path order the libraries are First, Fourth, Second, Third. First and Fourth have the same
// prefix apart from letter case, so the order decides which of them answers.
TEST_F(PrxGoboManager, TagsResolveBackToTheirGobo) {
    Library("First", "gb_", {"Open.gif", "my_gobo.jpg"});
    Library("Second", "GB", {"Open.gif"});
    Library("Third", "", {"plain.bmp"});
    Library("Fourth", "GB_", {"other.gif"});

    const CPrxGoboManager manager(nullptr);
    const CPrxGoboLibrary* first = manager.GetItem("FIRST");
    ASSERT_NE(first, nullptr);
    CPrxGobo* open = first->GetItem("OPEN");
    ASSERT_NE(open, nullptr);
    // A tag is the library's prefix followed by the file's label, all in capitals: "gb_" and
    // "Open" give "GB_OPEN".
    EXPECT_EQ(open->GetTag(), "GB_OPEN");
    EXPECT_EQ(manager.GoboToString(open), "GB_OPEN");
    EXPECT_EQ(manager.GoboToString(nullptr), "");
    EXPECT_EQ(open->GetLibrary(), first);
    EXPECT_EQ(open->GetIndex(), first->IndexOf(open));
    EXPECT_EQ(manager.GetItemPrefix("GB_"), first);

    struct SCase {
        const char* tag;
        const CPrxGobo* gobo;
    };
    const CPrxGoboLibrary* second = manager.GetItem("second");
    const CPrxGoboLibrary* third = manager.GetItem("third");
    // The table below calls through these pointers while it is being built, so a failed lookup has
    // to end the test here.
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    // A tag is split after its first underscore: "GB_MY_GOBO" asks for prefix "GB_" and label
    // "MY_GOBO". "GB_OTHER" goes to First, which has no such gobo, and Fourth is not tried.
    // "GBOPEN" has no underscore and is looked for in Third, not in Second, where the tag came
    // from.
    const SCase cases[] = {
        {"GB_OPEN", open},
        {"gb_open", open},
        {"GB_MY_GOBO", first->GetItem("my_gobo")},
        // The first library with the prefix answers, even without the gobo.
        {"GB_OTHER", nullptr},
        // A prefix without underscore makes tags that resolve to nothing.
        {"GBOPEN", nullptr},
        // Without underscore the library with the empty prefix is asked.
        {"PLAIN", third->GetItem(0u)},
        {"", nullptr},
        {"_", nullptr},
    };
    EXPECT_EQ(second->GetItem(0u)->GetTag(), "GBOPEN");
    for (const SCase& c : cases) {
        EXPECT_EQ(manager.StringToGobo(c.tag), c.gobo) << c.tag;
    }
    // A library's IndexOf wants the complete tag, prefix included, in any letter case. The bare
    // label is not found, and neither is "g", which is shorter than the prefix. "my_gobo.jpg" is 0
    // because it sorts before "Open.gif".
    EXPECT_EQ(first->IndexOf(std::string("gb_my_gobo")), 0);
    EXPECT_EQ(first->IndexOf(std::string("GB_OPEN")), 1);
    EXPECT_EQ(first->IndexOf(std::string("MY_GOBO")), -1);
    EXPECT_EQ(first->IndexOf(std::string("g")), -1);
    // First holds two gobos and the manager four libraries, so these indices are the first ones
    // past the end; they give null.
    EXPECT_EQ(first->GetItem(2u), nullptr);
    EXPECT_EQ(manager.GetItem(4u), nullptr);
    EXPECT_EQ(manager.GetItem("Fifth"), nullptr);
    EXPECT_EQ(manager.IndexOf(nullptr), -1);

    // Without a library there is no prefix and no position, so the tag is empty and the index -1,
    // even though the path names an existing picture.
    CPrxGobo loose(nullptr, Gobos() / "First" / "Open.gif");
    EXPECT_EQ(loose.GetTag(), "");
    EXPECT_EQ(loose.GetIndex(), -1);
}

TEST_F(PrxGoboManager, APictureIsReadOnItsFirstUseOnly) {
    // Called without pictures just to make the folder and its library text: the SDL functions
    // below create no folders, and without the text no gobo would be listed.
    Library("Test", "T_", {});
    const fs::path folder = Gobos() / "Test";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 120, 200, 255));
    ASSERT_EQ(SDL_SaveBMP(surface, (folder / "flat.bmp").string().c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(surface, (folder / "flat.jpg").string().c_str(), 95), 0);
    SDL_FreeSurface(surface);
    CGif gif(nullptr, 2, 1);
    gif.SetPaletteColour(1, CColour8(255, 0, 0, 255));
    gif.SetPaletteColour(2, CColour8(0, 255, 0, 255));
    CGifImage* frame = gif.Insert(0, -1);
    frame->SetPixel(0, 0, CColour8(255, 0, 0, 255));
    frame->SetPixel(1, 0, CColour8(0, 255, 0, 255));
    ASSERT_TRUE(gif.Save(folder / "two.gif"));
    // This one starts with a valid GIF signature and then breaks off, while the next has no
    // picture header at all.
    Write(folder / "broken.gif", "GIF89a and nothing else");
    Write(folder / "broken.jpg", "not a picture");

    const CPrxGoboManager manager(nullptr);
    struct SCase {
        const char* tag;
        int width;
        int height;
        CColour8 first;
    };
    const SCase cases[] = {
        {"T_FLAT", 4, 2, CColour8(40, 120, 200, 255)},
        {"T_TWO", 2, 1, CColour8(255, 0, 0, 255)},
        {"T_BROKEN", 0, 0, CColour8()},
    };
    // Both flat pictures share one label; the tag finds the bmp, path order's first.
    EXPECT_EQ(Contents(manager), (std::vector<std::string>{"Test: broken.gif broken.jpg flat.bmp flat.jpg two.gif"}));
    for (const SCase& c : cases) {
        CPrxGobo* gobo = manager.StringToGobo(c.tag);
        ASSERT_NE(gobo, nullptr) << c.tag;
        EXPECT_FALSE(gobo->GetLoaded()) << c.tag;
        // A failed read prints to standard output; the capture keeps that out of the test's own
        // output, and the text is dropped here.
        testing::internal::CaptureStdout();
        const COrvelImage first = gobo->GetImage();
        testing::internal::GetCapturedStdout();
        // Also true for the broken picture: a failed read counts as the first use and leaves an
        // empty image, so it is not tried again.
        EXPECT_TRUE(gobo->GetLoaded()) << c.tag;
        EXPECT_EQ(first.GetWidth(), c.width) << c.tag;
        EXPECT_EQ(first.GetHeight(), c.height) << c.tag;
        if (first.GetSize() != 0) {
            EXPECT_EQ(first.GetPixel(0, 0), c.first) << c.tag;
        }
        // Later calls read nothing: the file may go, or become readable.
        fs::remove(gobo->GetPath());
        EXPECT_EQ(gobo->GetImage(), first) << c.tag;
        // A good 2 by 1 GIF now lies under the path. A second read of the broken gobo would
        // succeed and return it, so an image that is still empty shows that no read took place.
        ASSERT_TRUE(gif.Save(gobo->GetPath()));
        EXPECT_EQ(gobo->GetImage(), first) << c.tag;
    }
    // Taken by index, as its tag leads to "flat.bmp". The loop has not touched this file, so this
    // is its first read.
    CPrxGobo* jpeg = manager.GetItem(0u)->GetItem(3u);
    const COrvelImage picture = jpeg->GetImage();
    ASSERT_EQ(picture.GetWidth(), 4);
    // JPEG is lossy even at quality 95, so the blue of 200 may be off by up to 3.
    EXPECT_NEAR(picture.GetPixel(0, 0).GetBlue(), 200, 3);
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager.GetItem(0u)->GetItem(1u)->GetImage().GetSize(), 0u);
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
}

TEST_F(PrxGoboManager, TheShippedLibrariesMatchTheEngine) {
    // Moves the resources from the test's own folder to the shipped ones; it has to come before
    // both managers, which read the folders as they load.
    m_platform->DeterminePaths(m_home.string(), TestDataPath("../../resources/LantaraPro"), "LantaraPro");
    const CPrxGoboManager manager(nullptr);
    CGoboManager engine(nullptr);
    engine.Load();
    ASSERT_NE(manager.GetItem("Standard"), nullptr);
    ASSERT_NE(manager.GetItem("Patterns"), nullptr);
    for (const char* tag : {"STD_OPEN", "STD_CLOSED", "STD_UNKNOWN", "PAT_DOTS"}) {
        CPrxGobo* gobo = manager.StringToGobo(tag);
        ASSERT_NE(gobo, nullptr) << tag;
        EXPECT_GT(gobo->GetImage().GetSize(), 0u) << tag;
    }
    unsigned count = 0;
    for (unsigned i = 0; i < engine.GetCount(); ++i) {
        const CGoboLibrary* library = engine.GetItem(i);
        for (unsigned j = 0; j < library->GetCount(); ++j) {
            const CGobo* gobo = library->GetItem(j);
            const CPrxGobo* mirror = manager.StringToGobo(gobo->GetTag());
            ASSERT_NE(mirror, nullptr) << gobo->GetTag();
            // Equal paths mean that the tag led to the very same file. Two shipped gobos sharing
            // one tag would fail here, since a tag resolves to just one of them.
            EXPECT_EQ(mirror->GetPath(), gobo->GetPath());
            EXPECT_EQ(mirror->GetTag(), gobo->GetTag());
            ++count;
        }
    }
    // Guards against an empty resources folder, with which the loops above would pass without
    // comparing anything.
    EXPECT_GE(count, 10u);
    unsigned mine = 0;
    for (unsigned i = 0; i < manager.GetCount(); ++i) {
        mine += manager.GetItem(i)->GetCount();
    }
    // The loop went only from the engine to the mirror; equal totals show that the mirror has no
    // further gobos of its own.
    EXPECT_EQ(mine, count);
}

TEST_F(PrxGoboManager, LoadingAgainStartsOver) {
    Library("A", "A_", {"x.gif"});
    CPrxGoboManager manager(nullptr);
    ASSERT_EQ(manager.GetCount(), 1u);
    Library("B", "B_", {"y.gif"});
    fs::remove(Gobos() / "A" / "x.gif");
    manager.Load();
    // Library A is listed once and without its deleted picture, so the second load replaces the
    // old content rather than adding to it.
    EXPECT_EQ(Contents(manager), (std::vector<std::string>{"A:", "B: y.gif"}));
    manager.GetItem(0u)->Load();
    EXPECT_EQ(manager.GetItem(0u)->GetCount(), 0u);
    // A library with neither manager nor folder is still usable: it holds no gobos and its index
    // is -1.
    CPrxGoboLibrary empty(nullptr, fs::path());
    EXPECT_EQ(empty.GetCount(), 0u);
    EXPECT_EQ(empty.GetIndex(), -1);
}

} // namespace prx_gobo_manager_test
