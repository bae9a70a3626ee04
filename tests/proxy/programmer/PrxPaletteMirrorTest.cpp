// The palette mirrors against an engine root that only records: the tests
// play the engine's messages into the manager mirror and compare what the
// mirrors ask for and send.

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/programmer/PrxPaletteManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_palette_mirror_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// A stand-in for a sub-fixture mirror: Add names streams by GetLabel().
struct SPaletteTestSub {
    std::string label;
    const std::string& GetLabel() const { return label; }
};

CCmdItem PaletteItem(int p, C command, const CArg& argument = CArg()) {
    return KitItem(R::Palette, command, {p}, argument);
}
CCmdItem StreamItem(int p, int s, C command, const CArg& argument = CArg()) {
    return KitItem(R::PaletteStream, command, {p, s}, argument);
}
CCmdItem ChangeItem(int p, int s, int c, C command, const CArg& argument = CArg()) {
    return KitItem(R::PaletteChange, command, {p, s, c}, argument);
}
CCmdItem WithSecond(CCmdItem item, const CArg& argument) {
    item.SetArgument2(argument);
    return item;
}
CArg Attr(TAttribute attribute) {
    return CArg(static_cast<unsigned>(attribute));
}

// One stream as the engine would report it.
struct SPaletteTestStream {
    std::string label;
    std::vector<std::pair<TAttribute, CArg>> changes;
};

class PrxPaletteMirror : public testing::Test {
protected:
    PrxPaletteMirror() : m_root(&m_engine), m_manager(*m_root.GetPaletteManager()) {
        m_engine.TakeMacros();
        m_observer.AddSubject(&m_manager);
    }

    // `count` palettes labelled "Palette"; what the mirrors asked meanwhile
    // is dropped.
    void Fill(unsigned count) {
        m_manager.Receive(KitItem(R::PaletteManager, C::GetCount, {}, CArg(count)));
        for (unsigned i = 0; i < count; ++i) {
            m_manager.Receive(PaletteItem(static_cast<int>(i), C::GetLabel, CArg("Palette")));
        }
        m_engine.TakeMacros();
    }

    // Palette p gets the streams, with their changes.
    void FillPalette(int p, const std::vector<SPaletteTestStream>& streams) {
        m_manager.Receive(PaletteItem(p, C::GetCount, CArg(static_cast<unsigned>(streams.size()))));
        for (size_t s = 0; s < streams.size(); ++s) {
            const int si = static_cast<int>(s);
            m_manager.Receive(StreamItem(p, si, C::GetLabel, CArg(streams[s].label)));
            m_manager.Receive(StreamItem(p, si, C::GetCount, CArg(static_cast<unsigned>(streams[s].changes.size()))));
            for (size_t c = 0; c < streams[s].changes.size(); ++c) {
                const int ci = static_cast<int>(c);
                m_manager.Receive(ChangeItem(p, si, ci, C::GetAttribute, Attr(streams[s].changes[c].first)));
                m_manager.Receive(ChangeItem(p, si, ci, C::GetArgument, streams[s].changes[c].second));
            }
        }
        m_engine.TakeMacros();
    }

    CPrxPalette& Palette(unsigned p) const { return *m_manager.GetItem(p); }

    // Every item sent, as texts, and how many macros carried them.
    std::vector<std::string> TakeTexts(size_t* macros = nullptr) {
        std::vector<std::string> texts;
        const std::vector<CCmdMacro> taken = m_engine.TakeMacros();
        for (const CCmdMacro& macro : taken) {
            EXPECT_FALSE(macro.GetUndoable()) << "requests never reach the undo list";
            for (const std::string& text : ItemTexts(ItemsOf(macro))) {
                texts.push_back(text);
            }
        }
        if (macros != nullptr) {
            *macros = taken.size();
        }
        return texts;
    }

    // The one macro that must have been sent, items and undo items apart.
    void ExpectOneMacro(const std::vector<CCmdItem>& items, const std::vector<CCmdItem>& undo_items) {
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts(items));
        EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), ItemTexts(undo_items));
    }

    void ExpectNothingSent() { EXPECT_TRUE(m_engine.TakeMacros().empty()); }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CPrxPaletteManager& m_manager;
    CRecordingObserver m_observer;
};

// The engine's count builds the bank once; every palette then asks for its
// label and count, all in one macro. The same count again changes nothing,
// is not told, and refreshes every palette.
TEST_F(PrxPaletteMirror, CountBuildsTheBankOnce) {
    size_t macros = 0;
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::PaletteManager, C::GetCount, {}, CArg(256u))}),
              std::vector<unsigned>{ncList});
    ASSERT_EQ(m_manager.GetCount(), 256u);
    std::vector<std::string> texts = TakeTexts(&macros);
    EXPECT_EQ(macros, 1u);
    ASSERT_EQ(texts.size(), 512u);
    EXPECT_EQ(texts[0], ItemText(PaletteItem(0, C::GetLabel)));
    EXPECT_EQ(texts[511], ItemText(PaletteItem(255, C::GetCount)));

    CPrxPalette* first = m_manager.GetItem(0);
    EXPECT_TRUE(KitFeed(m_manager, m_observer, {KitItem(R::PaletteManager, C::GetCount, {}, CArg(256u))}).empty());
    EXPECT_EQ(m_manager.GetItem(0), first);
    EXPECT_EQ(TakeTexts().size(), 512u);

    // A smaller count deletes from the end, and the deleted tell 6.
    CRecordingObserver last;
    last.AddSubject(m_manager.GetItem(255));
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::PaletteManager, C::GetCount, {}, CArg(255u))}),
              std::vector<unsigned>{ncList});
    EXPECT_EQ(last.Codes(), std::vector<unsigned>{ncRelease});
    EXPECT_EQ(m_manager.GetItem(0), first);
}

// What each change code asks for, at each level of the tree.
TEST_F(PrxPaletteMirror, RequestsPerCode) {
    Fill(2);
    FillPalette(1, {{"Spot 1", {{atDimmer, CArg(0.5f)}}}});
    struct SCase {
        CCmdItem report;
        std::vector<CCmdItem> asks;
    };
    const auto report = [](CCmdItem item, unsigned code) {
        item.SetCommand(C::Notify);
        item.SetArgument1(CArg(code));
        return item;
    };
    const CCmdItem palette = PaletteItem(1, C::Notify);
    const CCmdItem stream = StreamItem(1, 0, C::Notify);
    const CCmdItem change = ChangeItem(1, 0, 0, C::Notify);
    const std::vector<SCase> cases = {
        {report(palette, ncLabel), {PaletteItem(1, C::GetLabel)}},
        {report(palette, ncList), {PaletteItem(1, C::GetCount)}},
        {report(palette, ncAll), {PaletteItem(1, C::GetLabel), PaletteItem(1, C::GetCount)}},
        {report(palette, ncState), {PaletteItem(1, C::GetLabel), PaletteItem(1, C::GetCount)}},
        {report(palette, ncModified), {}},
        {report(palette, ncRelease), {}},
        {report(stream, ncLabel), {StreamItem(1, 0, C::GetLabel)}},
        {report(stream, ncList), {StreamItem(1, 0, C::GetCount)}},
        {report(stream, ncAll), {StreamItem(1, 0, C::GetLabel), StreamItem(1, 0, C::GetCount)}},
        {report(stream, ncModified), {}},
        {report(stream, ncRelease), {}},
        {report(change, ncArgument), {ChangeItem(1, 0, 0, C::GetArgument)}},
        {report(change, ncAttributeBase), {ChangeItem(1, 0, 0, C::GetAttribute)}},
        {report(change, ncAll), {ChangeItem(1, 0, 0, C::GetAttribute), ChangeItem(1, 0, 0, C::GetArgument)}},
        {report(change, ncModified), {}},
        {report(change, ncRelease), {}},
        {KitReport(R::PaletteManager, {}, ncList), {KitItem(R::PaletteManager, C::GetCount)}},
        {KitReport(R::PaletteManager, {}, ncModified), {}},
    };
    for (const SCase& one : cases) {
        m_manager.Receive(one.report);
        EXPECT_EQ(TakeTexts(), ItemTexts(one.asks)) << ItemText(one.report);
    }
    // The manager passes 6 on and deletes the palette a 113 names.
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitReport(R::PaletteManager, {}, ncRelease)}),
              std::vector<unsigned>{ncRelease});
    CPrxPalette* second = m_manager.GetItem(1);
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitReport(R::PaletteManager, {0}, ncRemoved)}),
              std::vector<unsigned>{ncList});
    EXPECT_EQ(m_manager.GetCount(), 1u);
    EXPECT_EQ(m_manager.GetItem(0), second);
    ExpectNothingSent();
}

// Replies are stored and told only when they differ; count changes tell
// the list code and mark the lists stale.
TEST_F(PrxPaletteMirror, RepliesAreStoredAndTold) {
    Fill(1);
    CPrxPalette& palette = Palette(0);
    CRecordingObserver watcher;
    watcher.AddSubject(&palette);
    m_manager.Receive(PaletteItem(0, C::GetLabel, CArg("Wash")));
    m_manager.Receive(PaletteItem(0, C::GetLabel, CArg("Wash")));
    EXPECT_EQ(watcher.TakeCodes(), std::vector<unsigned>{ncLabel});
    EXPECT_EQ(palette.GetLabel(), "Wash");

    // The fixture list is stale from the start: no 15 yet.
    m_manager.Receive(PaletteItem(0, C::GetCount, CArg(2u)));
    EXPECT_EQ(watcher.TakeCodes(), (std::vector<unsigned>{ncList, ncAttributeBase}));
    EXPECT_EQ(TakeTexts(), ItemTexts({StreamItem(0, 0, C::GetLabel), StreamItem(0, 0, C::GetCount),
                                      StreamItem(0, 1, C::GetLabel), StreamItem(0, 1, C::GetCount)}));
    m_manager.Receive(StreamItem(0, 0, C::GetLabel, CArg("Spot 1")));
    EXPECT_EQ(palette.GetCountFixture(), 2u) << "\"Spot 1\" and the unnamed second";
    // Fresh now: a label change tells 15 once.
    CRecordingObserver stream_watcher;
    stream_watcher.AddSubject(palette.GetItem(1));
    m_manager.Receive(StreamItem(0, 1, C::GetLabel, CArg("Spot 2")));
    m_manager.Receive(StreamItem(0, 0, C::GetLabel, CArg("Spot 3")));
    EXPECT_EQ(watcher.TakeCodes(), std::vector<unsigned>{ncFixtureList});
    EXPECT_EQ(stream_watcher.TakeCodes(), std::vector<unsigned>{ncLabel});

    // A change's attribute and value.
    m_manager.Receive(StreamItem(0, 1, C::GetCount, CArg(1u)));
    EXPECT_EQ(stream_watcher.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(TakeTexts(), ItemTexts({ChangeItem(0, 1, 0, C::GetAttribute), ChangeItem(0, 1, 0, C::GetArgument)}));
    CPrxPaletteChange* change = palette.GetItem(1)->GetItem(0);
    EXPECT_EQ(change->GetAttribute(), atParked);
    CRecordingObserver change_watcher;
    change_watcher.AddSubject(change);
    EXPECT_EQ(palette.GetItem(1)->GetCountAttribute(), 1u);
    watcher.TakeCodes();
    m_manager.Receive(ChangeItem(0, 1, 0, C::GetAttribute, Attr(atZoom)));
    m_manager.Receive(ChangeItem(0, 1, 0, C::GetArgument, CArg(0.25f)));
    m_manager.Receive(ChangeItem(0, 1, 0, C::GetArgument, CArg(0.25f)));
    EXPECT_EQ(change_watcher.TakeCodes(), (std::vector<unsigned>{ncAttributeBase, ncArgument}));
    EXPECT_EQ(stream_watcher.TakeCodes(), std::vector<unsigned>{ncAttributeBase});
    EXPECT_EQ(watcher.TakeCodes(), std::vector<unsigned>{ncAttributeBase});
    EXPECT_EQ(palette.GetAttribute(atZoom), CArg(0.25f));
    EXPECT_EQ(palette.GetAttribute(atIris), CArg());

    // A smaller count deletes the last stream, which tells 6.
    m_manager.Receive(PaletteItem(0, C::GetCount, CArg(1u)));
    EXPECT_EQ(stream_watcher.Codes(), std::vector<unsigned>{ncRelease});
    EXPECT_EQ(change_watcher.Codes(), std::vector<unsigned>{ncRelease});
    EXPECT_EQ(palette.GetCount(), 1u);
}

// The attribute and fixture lists: distinct, in order of first occurrence,
// rebuilt when asked for their counts after going stale.
TEST_F(PrxPaletteMirror, AttributeAndFixtureLists) {
    Fill(1);
    FillPalette(0, {{"Spot 1", {{atDimmer, CArg(1.0f)}, {atZoom, CArg(0.5f)}}},
                    {"Spot 2", {{atZoom, CArg(0.75f)}, {atIris, CArg(0.0f)}}},
                    {"Spot 1", {{atDimmer, CArg(0.0f)}}}});
    CPrxPalette& palette = Palette(0);
    ASSERT_EQ(palette.GetCountAttribute(), 3u);
    EXPECT_EQ(palette.GetListAttribute(), (std::vector<TAttribute>{atDimmer, atZoom, atIris}));
    EXPECT_EQ(palette.GetItemAttribute(99), atParked);
    ASSERT_EQ(palette.GetCountFixture(), 2u);
    EXPECT_EQ(palette.GetItemFixture(1), "Spot 2");
    EXPECT_EQ(palette.GetItemFixture(99), "");
    EXPECT_EQ(palette.GetItem(1)->GetCountAttribute(), 2u);
    EXPECT_EQ(palette.GetItem(1)->GetItemAttribute(99), atParked);
    EXPECT_EQ(palette.GetItem(1)->GetItemByAttribute(atIris), palette.GetItem(1)->GetItem(1));
    EXPECT_EQ(palette.GetAttribute(atZoom), CArg(0.5f));

    // A new attribute in the last stream shows after the next count.
    m_manager.Receive(ChangeItem(0, 2, 0, C::GetAttribute, Attr(atFocus)));
    EXPECT_EQ(palette.GetListAttribute().size(), 3u);
    ASSERT_EQ(palette.GetCountAttribute(), 4u);
    EXPECT_EQ(palette.GetItemAttribute(3), atFocus);
}

// Content, and the lookups of the manager.
TEST_F(PrxPaletteMirror, ContentAndLookups) {
    Fill(4);
    m_manager.Receive(PaletteItem(0, C::GetLabel, CArg("")));
    m_manager.Receive(PaletteItem(2, C::GetLabel, CArg("")));
    m_manager.Receive(PaletteItem(3, C::GetLabel, CArg("Blue")));
    FillPalette(2, {{"Spot 1", {}}});
    EXPECT_TRUE(Palette(0).Empty());
    EXPECT_FALSE(Palette(1).Empty()) << "the engine's \"Palette\" counts as content";
    EXPECT_FALSE(Palette(2).Empty());
    EXPECT_EQ(m_manager.GetCountWithContent(), 3u);
    EXPECT_EQ(m_manager.GetItemWithContent(0), &Palette(1));
    EXPECT_EQ(m_manager.GetItemWithContent(2), &Palette(3));
    EXPECT_EQ(m_manager.GetItemWithContent(3), nullptr);
    EXPECT_EQ(m_manager.GetItem("BLUE"), &Palette(3));
    EXPECT_EQ(m_manager.GetItem("Red"), nullptr);
    EXPECT_EQ(m_manager.GetItem(4), nullptr);
    EXPECT_EQ(m_manager.IndexOf(&Palette(3)), 3);
    EXPECT_EQ(Palette(2).GetItem(0)->GetIndex(), 0);
    EXPECT_EQ(Palette(2).GetItem(0)->GetPalette(), &Palette(2));
}

// Each edit sends the items and undo items of its table; a mirrored value
// sends nothing.
TEST_F(PrxPaletteMirror, EditsSendTheirItems) {
    Fill(3);
    FillPalette(2, {{"Spot 1", {{atDimmer, CArg(1.0f)}}}, {"Spot 2", {{atZoom, CArg(0.5f)}}}});
    CPrxPalette& palette = Palette(2);
    CPrxPaletteStream& stream = *palette.GetItem(1);
    CPrxPaletteChange& change = *stream.GetItem(0);

    palette.SetLabel("Palette");
    stream.SetLabel("Spot 2");
    change.SetArgument(CArg(0.5f));
    ExpectNothingSent();

    palette.SetLabel("Wash");
    ExpectOneMacro({PaletteItem(2, C::SetLabel, CArg("Wash"))}, {PaletteItem(2, C::SetLabel, CArg("Palette"))});
    stream.SetLabel("Wash 1");
    ExpectOneMacro({StreamItem(2, 1, C::SetLabel, CArg("Wash 1"))}, {StreamItem(2, 1, C::SetLabel, CArg("Spot 2"))});
    change.SetArgument(CArg(0.75f));
    ExpectOneMacro({ChangeItem(2, 1, 0, C::ccSetArgument, CArg(0.75f))},
                   {ChangeItem(2, 1, 0, C::ccSetArgument, CArg(0.5f))});

    // Add of an existing attribute sets its value; of a new one adds it.
    stream.Add(atZoom, CArg(0.25f));
    ExpectOneMacro({ChangeItem(2, 1, 0, C::ccSetArgument, CArg(0.25f))},
                   {ChangeItem(2, 1, 0, C::ccSetArgument, CArg(0.5f))});
    stream.Add(atZoom, CArg(0.5f));
    ExpectNothingSent();
    stream.Add(atIris, CArg(0.125f));
    ExpectOneMacro({WithSecond(StreamItem(2, 1, C::Add, Attr(atIris)), CArg(0.125f))}, {});

    palette.Add(atFocus);
    ExpectOneMacro({PaletteItem(2, C::AddAttribute, Attr(atFocus))},
                   {PaletteItem(2, C::RemoveAttribute, Attr(atFocus))});
    palette.Remove(atDimmer);
    ExpectOneMacro({PaletteItem(2, C::RemoveAttribute, Attr(atDimmer))},
                   {PaletteItem(2, C::AddAttribute, Attr(atDimmer))});
}

// Add of sub-fixtures appends streams by label; each undo item removes the
// old count's position, which each time is one of the new streams.
TEST_F(PrxPaletteMirror, AddOfSubFixtures) {
    Fill(1);
    FillPalette(0, {{"Spot 1", {}}, {"Spot 2", {}}});
    SPaletteTestSub wash{"Wash 1 - [01]"};
    SPaletteTestSub beam{"Beam 2"};
    Palette(0).Add(std::vector<SPaletteTestSub*>{&wash, nullptr, &beam});
    const CCmdItem remove = KitItem(R::Palette, C::Remove, {0, -1}, CArg(2u));
    ExpectOneMacro({KitItem(R::Palette, C::Add, {0, -1}, CArg("Wash 1 - [01]")),
                    KitItem(R::Palette, C::Add, {0, -1}, CArg("")),
                    KitItem(R::Palette, C::Add, {0, -1}, CArg("Beam 2"))},
                   {remove, remove, remove});
    Palette(0).Add(std::vector<SPaletteTestSub*>{});
    ExpectNothingSent();
}

// Clear and Remove bring the streams back on undo with their values: each
// stream re-added by label, then each of its changes at the position the
// stream takes.
TEST_F(PrxPaletteMirror, ClearAndRemoveUndoRestoreValues) {
    Fill(2);
    FillPalette(1, {{"Spot 1", {{atDimmer, CArg(1.0f)}, {atZoom, CArg(0.5f)}}},
                    {"Spot 2", {}},
                    {"Spot 3", {{atIris, CArg(0.25f)}}}});
    CPrxPalette& palette = Palette(1);
    palette.Clear();
    // Each stream added at its position: the palette's add and the stream's.
    const auto added = [](int s, const char* label) { return KitItem(R::Palette, C::Add, {1, s}, CArg(label)); };
    ExpectOneMacro({PaletteItem(1, C::Clear)},
                   {added(0, "Spot 1"), WithSecond(StreamItem(1, 0, C::Add, Attr(atDimmer)), CArg(1.0f)),
                    WithSecond(StreamItem(1, 0, C::Add, Attr(atZoom)), CArg(0.5f)), added(1, "Spot 2"),
                    added(2, "Spot 3"), WithSecond(StreamItem(1, 2, C::Add, Attr(atIris)), CArg(0.25f))});

    // Two of three go: they come back where they stood, lowest first.
    // Duplicates, nulls and streams of other palettes are left out.
    FillPalette(0, {{"Spot 3", {}}});
    palette.Remove({palette.GetItem(2), nullptr, palette.GetItem(0), palette.GetItem(2), Palette(0).GetItem(0)});
    ExpectOneMacro({PaletteItem(1, C::Remove, CArg(2u)), PaletteItem(1, C::Remove, CArg(0u))},
                   {added(0, "Spot 1"), WithSecond(StreamItem(1, 0, C::Add, Attr(atDimmer)), CArg(1.0f)),
                    WithSecond(StreamItem(1, 0, C::Add, Attr(atZoom)), CArg(0.5f)), added(2, "Spot 3"),
                    WithSecond(StreamItem(1, 2, C::Add, Attr(atIris)), CArg(0.25f))});
    palette.Remove(std::vector<CPrxPaletteStream*>{});
    palette.Remove({Palette(0).GetItem(0)});
    ExpectNothingSent();
}

// The screens' lists: a list of maximum 10 watches the first 10 only.
TEST_F(PrxPaletteMirror, SubjectListsKeepTheirMaximum) {
    Fill(20);
    CRecordingObserver screen;
    CSubjectList<CPrxPalette> palettes(10);
    m_manager.SubjectListBuild(&screen, &palettes);
    EXPECT_EQ(palettes.GetCount(), 10u);
    EXPECT_TRUE(palettes.IsListed(&Palette(9)));
    EXPECT_FALSE(palettes.IsListed(&Palette(10)));
    m_manager.Receive(PaletteItem(9, C::GetLabel, CArg("Nine")));
    m_manager.Receive(PaletteItem(10, C::GetLabel, CArg("Ten")));
    EXPECT_EQ(screen.notices, (std::vector<CRecordingObserver::SNotice>{{&Palette(9), ncLabel}}));
    m_manager.SubjectListBuild(nullptr, nullptr);
    m_manager.SubjectListBuild(&screen, &palettes);
    EXPECT_EQ(palettes.GetCount(), 10u) << "a rebuild lists each once";

    FillPalette(3, {{"Spot 1", {{atDimmer, CArg(1.0f)}, {atZoom, CArg(0.5f)}}}, {"Spot 2", {{atZoom, CArg(0.0f)}}}});
    CSubjectList<CPrxPaletteStream> streams;
    CPrxPalette::SubjectListBuild(&Palette(3), &screen, &streams);
    EXPECT_EQ(streams.GetCount(), 2u);
    CPrxPalette::SubjectListBuild(nullptr, &screen, &streams);
    EXPECT_EQ(streams.GetCount(), 0u);
    CSubjectList<CPrxPaletteChange> changes;
    CPrxPalette::SubjectListBuild(&Palette(3), &screen, &changes);
    EXPECT_EQ(changes.GetCount(), 3u);
    CPrxPalette::SubjectListBuild(&Palette(3), &screen, &changes, atZoom);
    EXPECT_EQ(changes.GetCount(), 2u);
    EXPECT_TRUE(changes.IsListed(Palette(3).GetItem(1)->GetItem(0)));
    CPrxPalette::SubjectListBuild(&Palette(3), nullptr, &changes);
    EXPECT_EQ(changes.GetCount(), 0u) << "without an observer nothing is listed";
}

// Engine items that name nothing, or carry arguments of another type, are
// dropped: nothing is asked, told or changed.
TEST_F(PrxPaletteMirror, BadItemsAreDropped) {
    Fill(2);
    FillPalette(1, {{"Spot 1", {{atDimmer, CArg(1.0f)}}}});
    CRecordingObserver watcher;
    watcher.AddSubject(&Palette(1));
    watcher.AddSubject(Palette(1).GetItem(0));
    watcher.AddSubject(Palette(1).GetItem(0)->GetItem(0));
    const std::vector<CCmdItem> bad = {
        PaletteItem(2, C::GetLabel, CArg("Out")),
        PaletteItem(-1, C::GetCount, CArg(3u)),
        StreamItem(1, 1, C::GetLabel, CArg("Out")),
        StreamItem(1, -1, C::Notify, CArg(0u)),
        ChangeItem(1, 0, 1, C::GetArgument, CArg(0.5f)),
        ChangeItem(1, 0, -1, C::Notify, CArg(0u)),
        KitItem(R::PaletteManager, C::GetCount, {}, CArg("many")),
        KitItem(R::PaletteManager, C::GetCount, {}, CArg(100000u)),
        KitItem(R::PaletteManager, C::Notify, {}, CArg(0.5f)),
        PaletteItem(1, C::GetLabel, CArg(7u)),
        PaletteItem(1, C::GetCount, CArg(2.0f)),
        PaletteItem(1, C::GetCount, CArg(257u)),
        StreamItem(1, 0, C::GetCount, CArg("two")),
        ChangeItem(1, 0, 0, C::GetAttribute, CArg(61u)),
        ChangeItem(1, 0, 0, C::GetAttribute, CArg("Zoom")),
        KitItem(R::Group, C::GetCount, {1}, CArg(5u)),
        KitItem(R::PaletteManager, C::SetLabel, {}, CArg("x")),
    };
    for (const CCmdItem& item : bad) {
        m_manager.Receive(item);
    }
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    EXPECT_TRUE(watcher.notices.empty());
    EXPECT_EQ(m_manager.GetCount(), 2u);
    EXPECT_EQ(Palette(1).GetLabel(), "Palette");
    EXPECT_EQ(Palette(1).GetCount(), 1u);
    EXPECT_EQ(Palette(1).GetItem(0)->GetLabel(), "Spot 1");
    EXPECT_EQ(Palette(1).GetItem(0)->GetItem(0)->GetAttribute(), atDimmer);
    EXPECT_EQ(Palette(1).GetItem(0)->GetItem(0)->GetArgument(), CArg(1.0f));
}

// The bad replies of a row are counted by the mirror that has the row; a
// label of another kind no longer passes unseen.
TEST_F(PrxPaletteMirror, RepliesOfAnotherKindAreCounted) {
    Fill(1);
    FillPalette(0, {{"Spot 1", {{atDimmer, CArg(1.0f)}}}});
    m_manager.Receive(PaletteItem(0, C::GetLabel, CArg(7u)));
    m_manager.Receive(StreamItem(0, 0, C::GetLabel, CArg(2.0f)));
    m_manager.Receive(ChangeItem(0, 0, 0, C::GetAttribute, CArg("Zoom")));
    EXPECT_EQ(Palette(0).GetCounters().wrong_kind, 1u);
    EXPECT_EQ(Palette(0).GetItem(0)->GetCounters().wrong_kind, 1u);
    EXPECT_EQ(Palette(0).GetItem(0)->GetItem(0)->GetCounters().wrong_kind, 1u);
    EXPECT_EQ(Palette(0).GetLabel(), "Palette");
    EXPECT_EQ(Palette(0).GetItem(0)->GetLabel(), "Spot 1");
    ExpectNothingSent();
}

// Mirrors without an owner have no road to the engine.
TEST_F(PrxPaletteMirror, OrphansSendNothing) {
    CPrxPalette palette(nullptr);
    palette.SetLabel("Lost");
    palette.Add(atDimmer);
    palette.Clear();
    palette.Receive(PaletteItem(-1, C::Notify, CArg(0u)));
    CPrxPaletteStream stream(nullptr);
    stream.Add(atZoom, CArg(1.0f));
    CPrxPaletteChange change(nullptr);
    change.SetArgument(CArg(1.0f));
    EXPECT_EQ(palette.GetIndex(), -1);
    EXPECT_EQ(stream.GetIndex(), -1);
    EXPECT_EQ(change.GetIndex(), -1);
    ExpectNothingSent();
}

} // namespace prx_palette_mirror_test
