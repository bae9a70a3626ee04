#include "TestSupport.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/common/Options.h"
#include "engine/core/FakeTime.h"
#include "engine/core/File.h"
#include "engine/core/FileBrowser.h"
#include "engine/core/FileManager.h"
#include "engine/core/PaletteTestSupport.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/CueTarget.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A whole show built through the managers, written and read back through the
// show-file manager over engine cycles.
class ShowRoundTrip : public PaletteTest {
protected:
    void SetUp() override {
        PaletteTest::SetUp();
        m_browser = std::make_unique<CFileBrowser>(m_engine.get());
        m_files = std::make_unique<CFileManager>(m_engine.get(), m_engine->GetOptions(), m_browser.get(),
                                                 m_engine->GetProgrammer());
        m_files->SetManagers();
        m_target = CApp::GetPathApplicationData() / "show01.xml";
        m_engine->GetOptions()->SetLastSaved(m_target);
        Reports();
    }
    void TearDown() override {
        m_files.reset();
        m_browser.reset();
        PaletteTest::TearDown();
    }

    CGroupManager& Groups() { return *m_engine->GetGroupManager(); }
    CCueManager& Cues() { return *m_engine->GetCueManager(); }
    CPlaybackManager& Playbacks() { return *m_engine->GetPlaybackManager(); }

    bool AnyModified() {
        return Fixtures().GetModified() || Groups().GetModified() || Cues().GetModified() || Palettes().GetModified() ||
               Playbacks().GetModified() || Universes().GetModified();
    }

    void RunLoad(const fs::path& file) {
        m_files->Load(file, false);
        for (unsigned cycle = 0; m_files->IsLoading() && cycle < 100; ++cycle) {
            m_files->WaitForDocument();
            m_files->OnClock(0.025f);
            Reports();
        }
        ASSERT_FALSE(m_files->IsLoading());
    }

    // Two fixtures, a group, a cuelist with values in two cues on a fader, a
    // second one on a button, and a palette.
    void BuildShow() {
        // A fresh engine has no banks until a show is cleared or loaded.
        Playbacks().Clear();
        // Nor a pattern page until a show is cleared or loaded.
        m_engine->GetPatternManager()->New();
        CFixture* spot = AddAt("Dim4", 0, 10);
        CFixture* bar = AddAt("Bar", 1, 1);
        spot->SetLabel("Spot left");
        spot->SetInvertPan(true, true);
        bar->SetVirtualDimmer(true, true);

        CGroup& group = *Groups().GetItem(3u);
        group.SetLabel("All");
        group.Set({spot, bar, bar->GetItem(1u)});
        group.Add("Missing", -1, true);

        CCuelist* intro = Cues().Add("Intro", -1, true);
        intro->AddTarget(spot, true);
        intro->AddTarget(bar, true);
        intro->AddTarget(bar->GetItem(1u), true);
        intro->SetRepeat(rpBounce);
        intro->SetPrecedence(prHtp);
        intro->SetReleaseTime(CTime(0.5), true);
        CCue* first = intro->AddCue(0, false, true);
        first->SetLabel("Open");
        first->SetFadeIn(CTime(1.5), true);
        first->GetItem(0u)->Add(atDimmer, true)->SetArgument(CArg(0.75f));
        first->GetItem(1u)->Add(atDimmer, true)->SetArgument(CArg(0.25f));
        CCue* second = intro->AddCue(1, false, true);
        second->SetWait(CTime(2.0));
        second->SetCondition(ccFollow);
        CCueChange* linked = second->GetItem(0u)->Add(atDimmer, true);
        linked->SetArgument(CArg(0.0f));
        // Takes the warm palette's value.
        linked->SetPaletteIndex(1);
        CCuelist* chase = Cues().Add("Chase", -1, true);
        chase->SetChase(true);
        chase->AddTarget(spot, true);
        chase->AddCue(0, false, true)->GetItem(0u)->Add(atDimmer, true)->SetArgument(CArg(1.0f));

        Playbacks().GetItemPlayback(ptFader, 2)->Assign(intro);
        Playbacks().GetItemPlayback(ptFader, 2)->SetSpeed(0.25f);
        Playbacks().GetItemPlayback(ptFader, 2)->SetIntensity(0.5f);
        Playbacks().GetItemPlayback(ptFader, 7)->SetBundle(3);
        Playbacks().GetItemPlayback(ptButton, 5)->Assign(chase);
        Playbacks().GetItemPlayback(ptButton, 5)->SetBackground(true);

        Slot(1).SetLabel("Warm");
        Stream(1, "Spot left", {atDimmer, atZoom});
        Reports();
    }

    std::unique_ptr<CFileBrowser> m_browser;
    std::unique_ptr<CFileManager> m_files;
    fs::path m_target;
};

TEST_F(ShowRoundTrip, AFullShowReadsBackToTheSameDocument) {
    BuildShow();
    ASSERT_TRUE(AnyModified());
    ASSERT_TRUE(m_files->Save());
    EXPECT_FALSE(AnyModified());
    const std::string first = ReadTextFile(m_target);

    // Another show in between, so that nothing survives from before.
    m_files->New();
    ASSERT_EQ(Fixtures().GetCountPatched(), 0u);
    RunLoad(m_target);
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), m_target);
    EXPECT_FALSE(AnyModified());

    // What the engine holds again, not only what it writes.
    ASSERT_EQ(Fixtures().GetCountPatched(), 2u);
    CGroup* group = Groups().GetItem("All");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetCount(), 4u);
    ASSERT_NE(Cues().GetItem("Intro"), nullptr);
    EXPECT_EQ(Cues().GetItem("Intro")->GetCountCue(), 2u);
    EXPECT_EQ(Playbacks().GetItemPlayback(ptFader, 2)->GetCuelist(), Cues().GetItem("Intro"));
    EXPECT_EQ(Playbacks().GetItemPlayback(ptButton, 5)->GetCuelist(), Cues().GetItem("Chase"));
    EXPECT_EQ(Slot(1).GetLabel(), "Warm");

    ASSERT_TRUE(m_files->Save());
    const std::string second = ReadTextFile(m_target);
    EXPECT_EQ(second, first);
}

// The engine's own show-file manager, driven by commands and full engine
// cycles: the loaded show runs (its background cuelist starts) and is still
// unmodified, and saving it again gives the same document.
TEST_F(ShowRoundTrip, TheRunningEngineLoadsAndSavesTheSameDocument) {
    BuildShow();
    const fs::path copy = CApp::GetPathApplicationData() / "copy.xml";
    CFakeTime time;
    CSchedular schedular = time.Make();
    float save_timer = 0.0f;
    auto command = [this](TCmdCommand number, const fs::path& path) {
        CCmdItem item(TCmdRecepient::FileManager, number);
        item.SetArgument1(CArg(path.string()));
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
    };
    // Parsing and writing run on threads of their own: each is waited for.
    auto cycles = [&](unsigned n) {
        for (unsigned i = 0; i < n; ++i) {
            m_engine->GetFileManager()->WaitForDocument();
            m_engine->Cycle(schedular, save_timer);
            m_engine->GetFileManager()->WaitForSave();
            Reports();
        }
    };
    command(TCmdCommand::SaveAs, m_target);
    cycles(1);
    EXPECT_FALSE(AnyModified());
    const std::string first = ReadTextFile(m_target);
    ASSERT_NE(first.find("<cuelist label=\"Chase\""), std::string::npos);

    command(TCmdCommand::New, fs::path());
    command(TCmdCommand::Load, m_target);
    // A load takes about forty cycles; the show then runs for a second.
    cycles(80);
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), m_target);
    ASSERT_EQ(Fixtures().GetCountPatched(), 2u);
    EXPECT_NE(Cues().GetItem("Chase")->GetState(), psStopped);
    EXPECT_FALSE(Fixtures().GetModified());
    EXPECT_FALSE(Groups().GetModified());
    EXPECT_FALSE(Cues().GetModified());
    EXPECT_FALSE(Palettes().GetModified());
    EXPECT_FALSE(Playbacks().GetModified());
    EXPECT_FALSE(Universes().GetModified());

    command(TCmdCommand::SaveAs, copy);
    cycles(1);
    EXPECT_EQ(ReadTextFile(copy), first);
}

// Values that only some edits set, each read from the engine before a save
// and after the show was loaded again; an earlier version's file, which kept
// no cuelist's attack, gives the playbacks theirs.
TEST_F(ShowRoundTrip, WhatTheUserSetSurvivesASaveAndALoad) {
    BuildShow();
    CCuelist* spare = Cues().Add("Spare", -1, true);
    auto change = [this] { return Cues().GetItem("Intro")->GetItemCue(0)->GetItem(0u)->GetItem(0u); };
    auto attack = [this](const char* label) { return std::to_string(Cues().GetItem(label)->GetAttack()); };
    const struct {
        const char* what;
        std::function<void()> set;
        std::function<std::string()> read;
        // After a load of the file without the cuelists' attacks.
        const char* older;
    } rows[] = {
        {"a change's own times",
         [&] {
             change()->SetDelay(CTime(0.25));
             change()->SetFadeIn(CTime(2.5));
             change()->SetFadeOut(CTime(0.0));
         },
         [&] {
             return change()->GetOwnDelay().GetString() + " " + change()->GetOwnFadeIn().GetString() + " " +
                    change()->GetOwnFadeOut().GetString();
         },
         "00-00-00-25 00-00-02-50 00-00-00-00"},
        {"the own value of a change on a palette",
         [&] {
             // A value drops the palette: the palette comes after it.
             CCueChange* linked = Cues().GetItem("Intro")->GetItemCue(1)->GetItem(0u)->GetItem(0u);
             linked->SetArgument(CArg(0.5f));
             linked->SetPaletteIndex(1);
         },
         [&] {
             const CCueChange* linked = Cues().GetItem("Intro")->GetItemCue(1)->GetItem(0u)->GetItem(0u);
             return linked->GetArgument().SaveToString() + " " + std::to_string(linked->GetPaletteIndex());
         },
         "0.5000 1"},
        {"the default attack of a playback", [&] { Playbacks().GetItemPlayback(ptFader, 2)->SetAttack(0.5f); },
         [&] { return attack("Intro") + " " + std::to_string(Playbacks().GetItemPlayback(ptFader, 2)->GetAttack()); },
         "0.500000 0.500000"},
        {"another attack of a playback", [&] { Playbacks().GetItemPlayback(ptButton, 5)->SetAttack(0.75f); },
         [&] { return attack("Chase") + " " + std::to_string(Playbacks().GetItemPlayback(ptButton, 5)->GetAttack()); },
         "0.750000 0.750000"},
        {"the attack of a cuelist on no playback", [&] { spare->SetAttack(0.25f); }, [&] { return attack("Spare"); },
         "0.000000"},
    };
    for (const auto& row : rows) {
        row.set();
    }
    std::vector<std::string> before;
    for (const auto& row : rows) {
        before.push_back(row.read());
    }
    ASSERT_TRUE(m_files->Save());
    m_files->New();
    RunLoad(m_target);
    EXPECT_FALSE(AnyModified());
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(rows[i].read(), before[i]) << rows[i].what;
    }

    TiXmlDocument older;
    ASSERT_TRUE(older.LoadFile(m_target.c_str()));
    for (TiXmlElement* cuelist = older.RootElement()->FirstChildElement("cuelists")->FirstChildElement("cuelist");
         cuelist != nullptr; cuelist = cuelist->NextSiblingElement("cuelist")) {
        cuelist->RemoveAttribute("attack");
    }
    ASSERT_TRUE(older.SaveFile(m_target.c_str()));
    m_files->New();
    RunLoad(m_target);
    for (const auto& row : rows) {
        EXPECT_EQ(row.read(), row.older) << row.what;
    }
}

// What lies under the path, byte for byte, folders by their entries.
std::string Snapshot(const fs::path& path) {
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        return fs::is_regular_file(path, error) ? ReadTextFile(path) : "none";
    }
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(path, error)) {
        entries.push_back(entry.path().string() + "=" + Snapshot(entry.path()));
    }
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& entry : entries) {
        text += entry + ";";
    }
    return text;
}

// A show that fills every section, loaded twice by the running engine and
// then stopped: no section is left modified, so neither the file nor its
// history copies are written again.
TEST_F(ShowRoundTrip, ALoadedShowIsNotSavedAgainWithoutAnEdit) {
    BuildShow();
    CActionlist* list = m_engine->GetActionManager()->Add(asPennant);
    list->Add()->Add(attGpo);
    m_engine->GetPatternManager()->GetItem(0u)->Add(patFire, true);
    Matrix().AddLayer();
    Matrix().AddMember("Spot left", true);
    CFakeTime time;
    CSchedular schedular = time.Make();
    float save_timer = 0.0f;
    auto command = [this](TCmdCommand number, const fs::path& path) {
        CCmdItem item(TCmdRecepient::FileManager, number);
        item.SetArgument1(CArg(path.string()));
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
    };
    CFileManager& files = *m_engine->GetFileManager();
    auto cycles = [&](unsigned n) {
        for (unsigned i = 0; i < n; ++i) {
            files.WaitForDocument();
            m_engine->Cycle(schedular, save_timer);
            files.WaitForSave();
            Reports();
        }
    };
    command(TCmdCommand::SaveAs, m_target);
    cycles(1);
    const std::string saved = ReadTextFile(m_target);
    for (const char* section : {"<universe ", "<fixture ", "<member ", "<palette ", "<cuelist ", "<playback ",
                                "<actionlist ", "<pattern ", "<group "}) {
        ASSERT_NE(saved.find(section), std::string::npos) << section;
    }
    const struct {
        const char* section;
        std::function<bool()> modified;
    } sections[] = {
        {"universes", [&] { return Universes().GetModified(); }},
        {"fixtures", [&] { return Fixtures().GetModified(); }},
        {"matrix", [&] { return Matrix().GetModified(); }},
        {"palettes", [&] { return Palettes().GetModified(); }},
        {"cuelists", [&] { return Cues().GetModified(); }},
        {"playbacks", [&] { return Playbacks().GetModified(); }},
        {"actions", [&] { return m_engine->GetActionManager()->GetModified(); }},
        {"patterns", [&] { return m_engine->GetPatternManager()->GetModified(); }},
        {"groups", [&] { return Groups().GetModified(); }},
    };
    const fs::path history = files.GetHistoryPath();
    const std::string before = Snapshot(m_target) + Snapshot(history);
    for (unsigned start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        command(TCmdCommand::Load, m_target);
        // A load takes about forty cycles; the show then runs for a second.
        cycles(80);
        for (const auto& row : sections) {
            EXPECT_FALSE(row.modified()) << row.section;
        }
        save_timer = 10.0f;
        cycles(1);
    }
    m_engine->ShutDown();
    // Not compared by value: a diff of two whole shows says nothing more.
    EXPECT_TRUE(Snapshot(m_target) + Snapshot(history) == before);
}

// The sections of the filter from another show replace the current ones; the
// rest of the show and its file stay, and the result counts as unsaved.
TEST_F(ShowRoundTrip, AnImportReplacesOnlyTheSectionsOfItsFilter) {
    BuildShow();
    const fs::path other = CApp::GetPathApplicationData() / "other.xml";
    m_engine->GetOptions()->SetLastSaved(other);
    ASSERT_TRUE(m_files->Save());
    m_engine->GetOptions()->SetLastSaved(m_target);

    // The current show: one fixture of its own, its own cuelist, a group.
    m_files->New();
    AddAt("Dim1", 2, 100)->SetLabel("House");
    Cues().Add("Own", -1, true);
    Groups().GetItem(0u)->SetLabel("Kept");
    Playbacks().GetItemPlayback(ptFader, 4)->SetBundle(2);
    ASSERT_TRUE(m_files->Save());
    ASSERT_FALSE(AnyModified());

    m_files->SetImportFilter("fc");
    m_files->Import(other, false);
    for (unsigned cycle = 0; m_files->IsLoading() && cycle < 100; ++cycle) {
        m_files->WaitForDocument();
        m_files->OnClock(0.025f);
    }
    Reports();
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), m_target);
    ASSERT_EQ(Fixtures().GetCountPatched(), 2u);
    EXPECT_EQ(Fixtures().GetItem("House"), nullptr);
    EXPECT_NE(Fixtures().GetItem("Spot left"), nullptr);
    EXPECT_EQ(Cues().GetItem("Own"), nullptr);
    ASSERT_NE(Cues().GetItem("Intro"), nullptr);
    EXPECT_EQ(Cues().GetItem("Intro")->GetCountCue(), 2u);
    EXPECT_EQ(Groups().GetItem(0u)->GetLabel(), "Kept");
    EXPECT_EQ(Groups().GetItem("All"), nullptr);
    EXPECT_EQ(Playbacks().GetItemPlayback(ptFader, 4)->GetBundle(), 2u);
    EXPECT_EQ(Slot(1).GetLabel(), "Palette");
    // So the next automatic save writes the result.
    EXPECT_TRUE(Fixtures().GetModified());

    // Saved, the current file holds the imported patch and the kept group.
    ASSERT_TRUE(m_files->Save());
    const std::string saved = ReadTextFile(m_target);
    EXPECT_NE(saved.find("label=\"Spot left\""), std::string::npos);
    EXPECT_NE(saved.find("label=\"Kept\""), std::string::npos);
    EXPECT_EQ(saved.find("label=\"House\""), std::string::npos);

    // Universes and palettes: each manager replaces its own; nothing else goes.
    Universes().GetItem(0u)->SetLabel("Renamed");
    Slot(4).SetLabel("Own palette");
    ASSERT_TRUE(m_files->Save());
    m_files->SetImportFilter("ul");
    m_files->Import(other, false);
    for (unsigned cycle = 0; m_files->IsLoading() && cycle < 100; ++cycle) {
        m_files->WaitForDocument();
        m_files->OnClock(0.025f);
    }
    Reports();
    EXPECT_EQ(Universes().GetCount(), c_universes);
    EXPECT_EQ(Universes().GetItem(0u)->GetLabel(), "universe01");
    EXPECT_EQ(Slot(1).GetLabel(), "Warm");
    EXPECT_EQ(Slot(4).GetLabel(), "Palette");
    EXPECT_EQ(Fixtures().GetCountPatched(), 2u);
    EXPECT_NE(Cues().GetItem("Intro"), nullptr);
    EXPECT_EQ(Groups().GetItem(0u)->GetLabel(), "Kept");
    EXPECT_TRUE(Fixtures().GetModified());
}

// A load that clears the patch and the cuelists: the objects they delete send
// no removal report that no mirror could route, while the managers still
// announce the clear; the cuelists read back reach the new subs.
TEST_F(ShowRoundTrip, AClearingLoadSendsNoUnroutableRemovalReports) {
    BuildShow();
    ASSERT_TRUE(m_files->Save());
    Reports();
    m_files->Load(m_target, false);
    std::vector<CCmdItem> items;
    for (unsigned cycle = 0; m_files->IsLoading() && cycle < 100; ++cycle) {
        m_files->WaitForDocument();
        m_files->OnClock(0.025f);
        for (const CCmdItem& item : Reports()) {
            items.push_back(item);
        }
    }
    ASSERT_FALSE(m_files->IsLoading());
    const auto count = [&items](TCmdRecepient recipient, unsigned code, bool unindexed) {
        return std::count_if(items.begin(), items.end(), [&](const CCmdItem& item) {
            return (recipient == TCmdRecepient::Engine || item.GetRecepient() == recipient) &&
                   item.GetCommand() == TCmdCommand::Notify && item.GetArgument1().GetType() == arUnsigned &&
                   item.GetArgument1().GetUnsigned() == code && (!unindexed || item.GetIndex() < 0);
        });
    };
    EXPECT_EQ(count(TCmdRecepient::Engine, ncRelease, true), 0);
    EXPECT_EQ(count(TCmdRecepient::CueManager, ncClear, false), 1);
    ASSERT_EQ(Cues().GetCount(), 2u);
    const CCuelist& intro = *Cues().GetItem(0u);
    ASSERT_EQ(intro.GetCountTarget(), 3u);
    for (unsigned i = 0; i < intro.GetCountTarget(); ++i) {
        CFixtureSub* sub = intro.GetItemTarget(i)->GetFixtureSub();
        ASSERT_NE(sub, nullptr) << i;
        EXPECT_EQ(sub->GetFixtureHandle(), Fixtures().GetItem(i == 0 ? 0u : 1u)) << i;
    }
    EXPECT_EQ(intro.GetItemCue(0u)->GetCountAttribute(), 1u);
}

// A new show asked for while a load runs gets nothing of the file being read.
TEST_F(ShowRoundTrip, ANewShowDuringALoadStopsTheLoad) {
    BuildShow();
    ASSERT_TRUE(m_files->Save());
    m_files->Load(m_target, false);
    // Universes, fixtures, matrix and palettes are read by now.
    for (unsigned cycle = 0; cycle < 12; ++cycle) {
        m_files->WaitForDocument();
        m_files->OnClock(0.025f);
    }
    ASSERT_TRUE(m_files->IsLoading());
    m_browser->SetPath(CApp::GetPathApplicationData());
    m_files->New();
    const fs::path fresh = m_engine->GetOptions()->GetLastSaved();
    ASSERT_NE(fresh, m_target);
    for (unsigned cycle = 0; m_files->IsLoading() && cycle < 100; ++cycle) {
        m_files->WaitForDocument();
        m_files->OnClock(0.025f);
    }
    EXPECT_FALSE(m_files->IsLoading());
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), fresh);
    EXPECT_EQ(Cues().GetCount(), 0u);
    EXPECT_EQ(Groups().GetItem("All"), nullptr);
    EXPECT_EQ(Playbacks().GetItemPlayback(ptFader, 2)->GetCuelist(), nullptr);
    EXPECT_FALSE(AnyModified());
    // Ended without a sound: nothing failed that the user asked for.
    for (const CCmdItem& item : Reports()) {
        EXPECT_NE(item.GetCommand(), TCmdCommand::ccBeepFailure);
        EXPECT_NE(item.GetCommand(), TCmdCommand::ccBeepSuccess);
    }
}

// A patch read one fixture a cycle, as a budget spent after each one makes
// it: the fixtures arrive one by one, the sections after wait for the last,
// and the show reads back to the same document.
TEST_F(ShowRoundTrip, APatchReadInSlicesReadsBackToTheSameDocument) {
    BuildShow();
    ASSERT_TRUE(m_files->Save());
    const std::string first = ReadTextFile(m_target);
    m_files->New();
    const auto budget = CFileManager::i_slice_budget;
    CFileManager::i_slice_budget = std::chrono::nanoseconds{1};
    m_files->Load(m_target, false);
    std::vector<unsigned> counts;
    for (unsigned cycle = 0; m_files->IsLoading() && cycle < 100; ++cycle) {
        m_files->WaitForDocument();
        m_files->OnClock(0.025f);
        Reports();
        const unsigned count = Fixtures().GetCountPatched();
        if (count > 0 && (counts.empty() || counts.back() != count)) {
            counts.push_back(count);
        }
    }
    CFileManager::i_slice_budget = budget;
    ASSERT_FALSE(m_files->IsLoading());
    EXPECT_EQ(counts, (std::vector<unsigned>{1u, 2u}));
    ASSERT_NE(Groups().GetItem("All"), nullptr);
    EXPECT_EQ(Groups().GetItem("All")->GetCount(), 4u);
    EXPECT_FALSE(AnyModified());
    ASSERT_TRUE(m_files->Save());
    EXPECT_EQ(ReadTextFile(m_target), first);
}

// One step of a save's document per slice, as a budget spent after each
// one makes it: sections and cuelists arrive a cycle apart.
class SaveInSlices : public ShowRoundTrip {
protected:
    void SetUp() override {
        ShowRoundTrip::SetUp();
        m_budget = CFileManager::i_slice_budget;
        CFileManager::i_slice_budget = std::chrono::nanoseconds{1};
        g_captured.clear();
        CEngine::i_trace = &RecordCapture;
    }
    void TearDown() override {
        CEngine::i_trace = nullptr;
        CFileManager::i_slice_budget = m_budget;
        ShowRoundTrip::TearDown();
    }

    static void RecordCapture(const char* step) {
        if (std::string(step).rfind("file save ", 0) == 0) {
            g_captured.emplace_back(step + 10);
        }
    }

    // An automatic save of the cuelists alone, clocked until their section
    // has begun.
    void SaveCuesUntilTheyBegin() {
        g_captured.clear();
        Cues().SetModified(true);
        m_files->SaveIfModified();
        ClockUntil("CueManager");
    }

    // Clocks the manager until `section` has begun (null: until the
    // document is complete); how many cycles that took.
    unsigned ClockUntil(const char* section) { return ClockUntil(*m_files, section); }
    unsigned ClockUntil(CFileManager& files, const char* section) {
        unsigned cycles = 0;
        auto reached = [&] {
            return section == nullptr ? !files.IsBuilding()
                                      : std::find(g_captured.begin(), g_captured.end(), section) != g_captured.end();
        };
        while (!reached() && cycles < 100) {
            files.OnClock(0.025f);
            Reports();
            ++cycles;
        }
        EXPECT_TRUE(reached()) << (section != nullptr ? section : "the end");
        return cycles;
    }

    static std::vector<std::string> CuelistLabels(const std::string& file) {
        std::vector<std::string> labels;
        const std::string key = "<cuelist label=\"";
        for (size_t at = file.find(key); at != std::string::npos; at = file.find(key, at + 1)) {
            const size_t start = at + key.size();
            labels.push_back(file.substr(start, file.find('"', start) - start));
        }
        return labels;
    }

    static inline std::vector<std::string> g_captured;
    std::chrono::steady_clock::duration m_budget{};
};

TEST_F(SaveInSlices, WritesTheSameFileAsASaveBuiltAtOnce) {
    BuildShow();
    CFileManager::i_slice_budget = m_budget;
    ASSERT_TRUE(m_files->Save());
    const std::string whole = ReadTextFile(m_target);
    CFileManager::i_slice_budget = std::chrono::nanoseconds{1};
    g_captured.clear();

    Cues().SetModified(true);
    m_files->SaveIfModified();
    EXPECT_TRUE(m_files->IsBuilding());
    EXPECT_TRUE(m_files->IsSaving());
    // Universes, two fixtures, groups, the two cuelists' heads and their
    // three cues, and five whole sections; the cycle right after the first
    // slice builds none.
    EXPECT_EQ(ClockUntil(nullptr), 14u);
    m_files->WaitForSave();
    EXPECT_FALSE(m_files->IsSaving());
    EXPECT_EQ(g_captured, (std::vector<std::string>{"UniverseManager", "FixtureManager", "GroupManager", "CueManager",
                                                    "PaletteManager", "PatternManager", "Matrix", "PlaybackManager",
                                                    "ActionManager"}));
    EXPECT_EQ(ReadTextFile(m_target), whole);
    EXPECT_FALSE(AnyModified());
}

// A change the engine makes itself between two slices: a list half captured
// is captured again whole, a section already captured stays as it was in
// the file and is marked for the next save.
TEST_F(SaveInSlices, AShowChangedBetweenSlicesIsWrittenWholeOrMarkedForTheNextSave) {
    BuildShow();
    ASSERT_TRUE(m_files->Save());
    SaveCuesUntilTheyBegin();
    ASSERT_TRUE(m_files->IsBuilding());
    Groups().GetItem("All")->SetLabel("Everything");
    // Ahead of the cuelist already captured, which would come again.
    Cues().Move(Cues().GetItem("Chase"), -1);
    ClockUntil(nullptr);
    m_files->WaitForSave();
    const std::string written = ReadTextFile(m_target);
    EXPECT_EQ(CuelistLabels(written), (std::vector<std::string>{"Chase", "Intro"}));
    EXPECT_NE(written.find("label=\"All\""), std::string::npos);
    EXPECT_EQ(written.find("label=\"Everything\""), std::string::npos);
    EXPECT_TRUE(Groups().GetModified());
    EXPECT_FALSE(Cues().GetModified());

    m_files->SaveIfModified();
    m_files->WaitForSave();
    EXPECT_NE(ReadTextFile(m_target).find("label=\"Everything\""), std::string::npos);
    EXPECT_FALSE(AnyModified());
}

// Edits between the cues of a cuelist half captured, deep in a cue already
// written and in one still to come: the list is written again whole, as a
// save built at once writes it.
TEST_F(SaveInSlices, ACuelistEditedBetweenItsCuesIsWrittenWhole) {
    BuildShow();
    ASSERT_TRUE(m_files->Save());
    SaveCuesUntilTheyBegin();
    // The head of the first list, then its first cue.
    m_files->OnClock(0.025f);
    ASSERT_TRUE(m_files->IsBuilding());
    CCuelist& intro = *Cues().GetItem("Intro");
    intro.GetItemCue(0u)->GetItem(0u)->GetItem(0u)->SetArgument(CArg(0.5f));
    intro.GetItemCue(1u)->SetLabel("Later");
    ClockUntil(nullptr);
    m_files->WaitForSave();
    const std::string sliced = ReadTextFile(m_target);
    EXPECT_EQ(CuelistLabels(sliced), (std::vector<std::string>{"Intro", "Chase"}));
    EXPECT_FALSE(AnyModified());

    CFileManager::i_slice_budget = m_budget;
    Cues().SetModified(true);
    ASSERT_TRUE(m_files->Save());
    EXPECT_EQ(ReadTextFile(m_target), sliced);
}

// Every kind of edit is seen by the automatic save and written, and the save
// leaves nothing modified behind it: the next one writes nothing.
TEST_F(ShowRoundTrip, EveryKindOfEditIsWrittenByTheNextAutomaticSave) {
    BuildShow();
    ASSERT_TRUE(m_files->Save());
    CCuelist& intro = *Cues().GetItem("Intro");
    CCue& first = *intro.GetItemCue(0u);
    struct SEdit {
        const char* kind;
        std::function<void()> edit;
    };
    const std::vector<SEdit> edits = {
        {"cue change", [&] { first.GetItem(0u)->GetItem(0u)->SetArgument(CArg(0.5f)); }},
        {"change added quietly", [&] { first.GetItem(2u)->Add(atZoom, true); }},
        {"stream", [&] { first.GetItem(1u)->Remove(atDimmer); }},
        {"cue", [&] { first.SetLabel("Opening"); }},
        {"cue's action", [&] { first.GetAction()->Add(attGpo); }},
        {"cue added quietly", [&] { intro.AddCue(2, false, true); }},
        {"cuelist", [&] { intro.SetLabel("Overture"); }},
        {"cuelist's target",
         [&] {
             CCmdItem retarget(TCmdRecepient::CueTarget, TCmdCommand::SetLabel);
             retarget.SetArgument1(CArg(std::string("Spot right")));
             intro.GetItemTarget(0u)->Receive(retarget);
         }},
        {"fixture", [&] { Fixtures().GetItem("Spot left")->SetLabel("Spot right", false); }},
        {"playback", [&] { Playbacks().GetItemPlayback(ptFader, 2)->SetSpeed(0.75f); }},
        {"action", [&] { m_engine->GetActionManager()->Add(asPennant); }},
        {"group", [&] { Groups().GetItem("All")->SetLabel("Everything"); }},
        {"palette", [&] { Slot(1).SetLabel("Cold"); }},
    };
    std::string last = ReadTextFile(m_target);
    for (const SEdit& row : edits) {
        SCOPED_TRACE(row.kind);
        fs::remove(m_target);
        row.edit();
        Reports();
        m_files->SaveIfModified();
        m_files->WaitForSave();
        ASSERT_TRUE(fs::exists(m_target));
        const std::string written = ReadTextFile(m_target);
        EXPECT_NE(written, last);
        last = written;
        fs::remove(m_target);
        m_files->SaveIfModified();
        m_files->WaitForSave();
        EXPECT_FALSE(fs::exists(m_target));
    }
}

// A new show asked for while the document is half built: the old show is
// written whole to its own file before it is emptied.
TEST_F(SaveInSlices, ANewShowDuringTheBuildWritesTheOldShowFirst) {
    BuildShow();
    CFileManager::i_slice_budget = m_budget;
    ASSERT_TRUE(m_files->Save());
    const std::string whole = ReadTextFile(m_target);
    CFileManager::i_slice_budget = std::chrono::nanoseconds{1};
    g_captured.clear();
    Cues().SetModified(true);
    m_files->SaveIfModified();
    ClockUntil("CueManager");
    ASSERT_TRUE(m_files->IsBuilding());
    m_browser->SetPath(CApp::GetPathApplicationData());
    m_files->New();
    EXPECT_FALSE(m_files->IsSaving());
    EXPECT_NE(m_engine->GetOptions()->GetLastSaved(), m_target);
    EXPECT_EQ(ReadTextFile(m_target), whole);
    EXPECT_EQ(Cues().GetCount(), 0u);
}

// The program quits while the document is half built: the engine's last
// save completes it, then writes what changed after its section was taken.
TEST_F(SaveInSlices, AQuitDuringTheBuildLosesNothing) {
    BuildShow();
    CFileManager& files = *m_engine->GetFileManager();
    files.SaveIfModified();
    ClockUntil(files, "CueManager");
    ASSERT_TRUE(files.IsBuilding());
    Groups().GetItem("All")->SetLabel("Everything");
    m_engine->ShutDown();
    EXPECT_FALSE(files.IsSaving());
    const std::string written = ReadTextFile(m_target);
    EXPECT_EQ(CuelistLabels(written), (std::vector<std::string>{"Intro", "Chase"}));
    EXPECT_NE(written.find("label=\"Everything\""), std::string::npos);
    EXPECT_NE(written.find("label=\"Spot left\""), std::string::npos);
}

// Through the engine's queue: what the GUI sends after a Save As waits
// until the document is complete, then goes through in order.
TEST_F(SaveInSlices, TheGuisCommandsWaitForTheDocument) {
    BuildShow();
    const fs::path copy = CApp::GetPathApplicationData() / "copy.xml";
    CFakeTime time;
    CSchedular schedular = time.Make();
    float save_timer = 0.0f;
    auto send = [this](const CCmdItem& item) {
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
    };
    CCmdItem save(TCmdRecepient::FileManager, TCmdCommand::SaveAs);
    save.SetArgument1(CArg(copy.string()));
    send(save);
    for (const char* label : {"First", "Second"}) {
        CCmdItem rename(TCmdRecepient::CueList, TCmdCommand::SetLabel);
        rename.SetIndex(1);
        rename.SetArgument1(CArg(std::string(label)));
        send(rename);
    }
    CFileManager& files = *m_engine->GetFileManager();
    unsigned cycles = 0;
    do {
        m_engine->Cycle(schedular, save_timer);
        Reports();
        EXPECT_EQ(Cues().GetItem(1u)->GetLabel(), "Chase") << cycles;
        ++cycles;
    } while (files.IsBuilding() && cycles < 100);
    EXPECT_GT(cycles, 5u);
    // The next cycle hands the held commands on.
    m_engine->Cycle(schedular, save_timer);
    EXPECT_EQ(Cues().GetItem(1u)->GetLabel(), "Second");
    files.WaitForSave();
    EXPECT_EQ(CuelistLabels(ReadTextFile(copy)), (std::vector<std::string>{"Intro", "Chase"}));
    EXPECT_EQ(m_engine->GetOptions()->GetLastSaved(), copy);
    EXPECT_TRUE(Cues().GetModified());
}

} // namespace
