// The patch mirrors against messages fed by hand: the fixture manager's
// count and filter replies, views and label maps; the fixture's and the
// cell's change tables, replies, cells and setters. The library mirror is
// filled by hand with one user manufacturer, "Acme", whose model "Bar" has
// the modes "Quad" (four cells) and "Single" (one).

#include "PrxPersWheelTestSupport.h"
#include "app/AttributeBlock.h"
#include "proxy/PrxFixture.h"
#include "proxy/PrxFixtureManager.h"
#include "proxy/PrxClip.h"
#include "proxy/PrxClipboard.h"
#include "proxy/PrxFixtureSub.h"
#include "proxy/PrxSelectionFixture.h"
#include "proxy/PrxSelectionFixtureItem.h"

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace prx_fixture_mirror_test {

using namespace prx_pers_wheel_kit;

// Feeds replies and notifications by hand into the patch mirrors, then checks what the mirrors
// hold, which codes their observers hear and which messages go out to the engine. PrxFixtureKit
// names a small library and builds the messages; the selection kit adds two patched fixtures, and
// the operation kit adds the texts of expected macros. A reply changes a mirror at once, whereas a
// setter sends a macro and leaves the mirror as it is until a reply comes. Taking sent macros or
// heard codes empties the recorder, so helpers and tests drain what earlier steps left before the
// step they check.
constexpr const char* c_quad = "\"Acme\" \"Bar\" \"Quad\" \"-1\"";
constexpr const char* c_single = "\"Acme\" \"Bar\" \"Single\" \"-1\"";

class PrxFixtureKit : public PrxPersTree {
protected:
    // The order matters. The base provides the tree and m_model, and SetCountMode() has to create
    // the modes before GetItemMode() can label them. The labels must match the names in c_quad and
    // c_single, since a fixture finds its cells through them. The last line drops the requests
    // that all this caused, so a test starts with nothing sent.
    void SetUp() override {
        PrxPersTree::SetUp();
        m_library = m_root->GetPersonalityManager();
        m_library->Receive(It(R::PersManufacturer, C::GetLabel, {0}, CArg("Acme")));
        m_library->Receive(It(R::PersManufacturer, C::GetUser, {0}, CArg(true)));
        m_model->Receive(It(R::PersModel, C::GetLabel, {0, 0}, CArg("Bar")));
        CCmdMacro requests;
        m_model->SetCountMode(2, requests);
        m_model->GetItemMode(0)->Receive(It(R::PersMode, C::GetLabel, {0, 0, 0}, CArg("Quad")));
        m_model->GetItemMode(0)->SetCountSub(4, requests);
        m_model->GetItemMode(1)->Receive(It(R::PersMode, C::GetLabel, {0, 0, 1}, CArg("Single")));
        m_model->GetItemMode(1)->SetCountSub(1, requests);
        m_manager = m_root->GetFixtureManager();
        m_manager->Attach(&m_observer);
        m_engine.TakeMacros();
    }
    // Detaches while the manager still exists; the base TearDown() follows last.
    void TearDown() override {
        m_manager->Detach(&m_observer);
        PrxPersTree::TearDown();
    }

    CCmdItem Manager(C command, const CArg& first = CArg(), const CArg& second = CArg()) {
        return It(R::FixtureManager, command, {}, first, second);
    }
    // The index counts matrix layers too. After Count(5, 2), the first real fixture is Entry(2,
    // ...).
    CCmdItem Entry(int index, C command, const CArg& first = CArg(), const CArg& second = CArg()) {
        return It(R::Fixture, command, {index}, first, second);
    }
    CCmdItem Cell(int index, int cell, C command, const CArg& first = CArg()) {
        return It(R::FixtureSub, command, {index, cell}, first);
    }
    // `count` entries, `leading` of them matrix layers; requests dropped.
    void Count(unsigned count, unsigned leading = 0) {
        m_manager->Receive(Manager(C::GetCount, CArg(count), CArg(leading)));
        m_engine.TakeMacros();
    }
    // The entry at `index` labelled and given a personality; requests dropped.
    CPrxFixture* Patch(int index, const std::string& label, const char* personality = c_quad) {
        // Needs a Count() that covers the index, because a reply for an entry the list lacks is
        // dropped and the lookup at the end then gives null. The label goes first, so the cells
        // that the personality builds can be entered in the label map under their names, such as
        // "Front - [02]".
        m_manager->Receive(Entry(index, C::GetLabel, CArg(label)));
        m_manager->Receive(Entry(index, C::ccGetPersonality, CArg(personality), CArg(true)));
        m_engine.TakeMacros();
        return m_manager->GetItem(static_cast<unsigned>(index), true);
    }

    CPrxPersManager* m_library = nullptr;
    CPrxFixtureManager* m_manager = nullptr;
    CRecordingObserver m_observer;
};

// ---------------------------------------------------------------- manager

TEST_F(PrxFixtureKit, ManagerChangeCodesAskForCountAndFilter) {
    // Codes 0 and 1100 ask for both values, the count before the filter, while 4 and 6 ask for
    // nothing. Sent() empties the recorder, so each row sees just its own requests.
    const std::string count = ItemText(Manager(C::GetCount));
    const std::string filter = ItemText(Manager(C::ccGetFilter));
    const struct {
        unsigned code;
        std::vector<std::string> asks;
    } rows[] = {
        {3, {count}}, {264, {filter}}, {4, {}}, {6, {}}, {0, {count, filter}}, {1100, {count, filter}},
    };
    for (const auto& row : rows) {
        m_manager->Receive(Manager(C::Notify, CArg(row.code)));
        EXPECT_EQ(Sent(), row.asks) << "code " << row.code;
    }
}

TEST_F(PrxFixtureKit, CountReplyResizesFromTheEndAndRefreshesEveryEntry) {
    // Sent directly and not through Count(), which would drop the very requests that are checked
    // here. Two entries with eight requests each fill places 0 to 7 and 8 to 15.
    m_manager->Receive(Manager(C::GetCount, CArg(2u), CArg(0u)));
    std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 16u) << "eight requests per entry";
    EXPECT_EQ(sent[0], ItemText(Entry(0, C::ccGetPersonality)));
    EXPECT_EQ(sent[7], ItemText(Entry(0, C::ccGetAttributes)));
    EXPECT_EQ(sent[8], ItemText(Entry(1, C::ccGetPersonality)));
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{3, 263}));

    // The pointer is kept to show later that shrinking the list leaves this object in place and
    // does not build it anew.
    CPrxFixture* first = Patch(0, "Front");
    Patch(1, "Back");
    m_manager->Receive(Manager(C::GetCount, CArg(2u), CArg(0u)));
    EXPECT_EQ(Sent().size(), 16u) << "an equal count still refreshes";
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{});

    // Going from two entries to one must also take the labels of the removed fixture and of its
    // cells out of the maps, or a lookup would return a freed object. The entry that stays is
    // asked for its eight values again.
    m_manager->Receive(Manager(C::GetCount, CArg(1u), CArg(0u)));
    EXPECT_EQ(m_manager->GetItem(0, true), first) << "the last entry goes";
    EXPECT_EQ(m_manager->GetItem("Back"), nullptr);
    EXPECT_EQ(m_manager->GetItemAll("Back - [02]"), nullptr);
    EXPECT_EQ(m_manager->GetItemAll("Front - [02]"), first->GetItem(1));
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{3, 263}));
    EXPECT_EQ(Sent().size(), 8u);

    // As signed 32-bit numbers these are -4 for the count and -1 for the leading layers. Both end
    // up as 0, so the last fixture goes, its labels leave the maps and no request is sent.
    m_manager->Receive(Manager(C::GetCount, CArg(0xFFFFFFFCu), CArg(0xFFFFFFFFu)));
    EXPECT_EQ(m_manager->GetCount(true), 0u) << "a negative count reads as 0";
    EXPECT_EQ(m_manager->GetCountLeading(), 0u);
    EXPECT_EQ(m_manager->GetItem("Front"), nullptr);
    EXPECT_EQ(m_manager->GetItemAll("Front - [01]"), nullptr);
    EXPECT_EQ(m_manager->GetCountAll(), 0u);
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{3, 263}));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(PrxFixtureKit, ViewsSkipTheMatrixLayersAndListCells) {
    // Entries 0 and 1 are layers, so position 0 of the view without layers is entry 2, and that
    // view ends after position 2.
    Count(5, 2);
    Patch(2, "A");
    Patch(3, "B", c_single);
    Patch(4, "C", c_single);
    EXPECT_EQ(m_manager->GetCount(true), 5u);
    EXPECT_EQ(m_manager->GetCount(false), 3u);
    EXPECT_EQ(m_manager->GetItem(0, false), m_manager->GetItem(2, true));
    EXPECT_EQ(m_manager->GetItem(3, false), nullptr);
    EXPECT_EQ(m_manager->GetItem(5, true), nullptr);
    EXPECT_EQ(m_manager->GetListFiltered(),
              (std::vector<CPrxFixture*>{m_manager->GetItem(2, true), m_manager->GetItem(3, true),
                                         m_manager->GetItem(4, true)}));
    // A layer has no place in the filtered view and gives -1. Entry 3 gives 1, its index less the
    // two layers before it.
    EXPECT_EQ(m_manager->IndexOfFiltered(m_manager->GetItem(0, true)), -1);
    EXPECT_EQ(m_manager->GetItem(1, true)->GetIndexFiltered(), -1);
    EXPECT_EQ(m_manager->GetItem(3, true)->GetIndexFiltered(), 1);

    // Flat: L0, L1, A, A1..A4, B, B1, C, C1.
    CPrxFixture* a = m_manager->GetItem(2, true);
    CPrxFixture* c = m_manager->GetItem(4, true);
    // Five entries plus 0 + 0 + 4 + 1 + 1 cells make 11. Each fixture is directly followed by its
    // own cells, so A is at 2, its cells at 3 to 6, and the last cell of all at 10.
    ASSERT_EQ(m_manager->GetCountAll(), 11u);
    EXPECT_EQ(m_manager->GetItemAll(2u), a);
    EXPECT_EQ(m_manager->GetItemAll(3u), a->GetItem(0));
    EXPECT_EQ(m_manager->GetItemAll(9u), c);
    EXPECT_EQ(m_manager->GetItemAll(10u), c->GetItem(0));
    EXPECT_EQ(m_manager->GetItemAll(11u), nullptr);
    EXPECT_EQ(m_manager->IndexOfAll(c->GetItem(0)), 10);
    EXPECT_EQ(m_manager->IndexOfAll(nullptr), -1);
    // Without the five entries, 11 - 5 = 6 cells remain: A's at 0 to 3, B's at 4 and C's at 5.
    ASSERT_EQ(m_manager->GetCountSubOnly(), 6u);
    EXPECT_EQ(m_manager->GetItemSubOnly(0), a->GetItem(0));
    EXPECT_EQ(m_manager->GetItemSubOnly(5), c->GetItem(0));
    EXPECT_EQ(m_manager->GetItemSubOnly(6), nullptr);
    EXPECT_EQ(m_manager->IndexOfSubOnly(a), -1) << "entries are not cells";
    EXPECT_EQ(m_manager->IndexOfSubOnly(a->GetItem(3)), 3);
}

TEST_F(PrxFixtureKit, LabelMapsFindFixturesThenCellsAndCompareObjects) {
    Count(2);
    CPrxFixture* a = Patch(0, "A");
    // This fixture bears exactly the text that A's second cell has as its label, so the lookup has
    // to choose between the two.
    CPrxFixture* b = Patch(1, "A - [02]", c_single);
    EXPECT_EQ(m_manager->GetItem(""), nullptr);
    EXPECT_EQ(m_manager->GetItemAll(""), nullptr);
    EXPECT_EQ(m_manager->GetItemAll("A - [02]"), b) << "a fixture bearing the text comes first";
    // The number in a cell label starts at 1 and is padded to two digits: the cell with index 2 is
    // "[03]".
    EXPECT_EQ(m_manager->GetItemAll("A - [03]"), a->GetItem(2));
    EXPECT_EQ(a->GetItem(2)->GetLabel(), "A - [03]");
    EXPECT_EQ(a->GetItem(2)->GetIndex(), 2);
    EXPECT_EQ(a->GetItemAll("A - [04]"), a->GetItem(3));
    // The fixture's own lookup covers itself and its cells, so the label of something else gives
    // null here.
    EXPECT_EQ(a->GetItemAll("A"), a);
    EXPECT_EQ(a->GetItemAll("B"), nullptr);

    // Removal names both the label and the object, and does nothing when the label leads to
    // another object. Without that comparison, one bearer of a label could wipe out the entry of
    // another.
    m_manager->RemoveFromMap("A", b);
    m_manager->RemoveFromMap("A - [03]", a->GetItem(0));
    EXPECT_EQ(m_manager->GetItem("A"), a) << "the label maps to another object";
    EXPECT_EQ(m_manager->GetItemAll("A - [03]"), a->GetItem(2));

    // Cell labels are made from the fixture's label, so one rename has to take the old fixture and
    // cell entries out and put the new ones in.
    m_manager->Receive(Entry(0, C::GetLabel, CArg("Z")));
    EXPECT_EQ(m_manager->GetItem("A"), nullptr);
    EXPECT_EQ(m_manager->GetItemAll("A - [03]"), nullptr);
    EXPECT_EQ(m_manager->GetItemAll("Z - [03]"), a->GetItem(2));
    EXPECT_EQ(a->GetItem(2)->GetLabel(), "Z - [03]");
}

TEST_F(PrxFixtureKit, DuplicateLabelsKeepTheLastEnteredAndNeverAFreedOne) {
    Count(2);
    CPrxFixture* a = Patch(0, "Same", c_single);
    CPrxFixture* b = Patch(1, "Same", c_single);
    // Both fixtures bear the label, and the one patched last holds the entry, for itself and for
    // its cell.
    EXPECT_EQ(m_manager->GetItem("Same"), b);
    EXPECT_EQ(m_manager->GetItemAll("Same - [01]"), b->GetItem(0));
    // Removes the fixture that holds the entry. The label must then lead to the one that is left,
    // not to nothing and not to the freed object.
    Count(1);
    EXPECT_EQ(m_manager->GetItem("Same"), a) << "the other fixture of that label takes the place";
    EXPECT_EQ(m_manager->GetItemAll("Same - [01]"), a->GetItem(0));

    Count(2);
    b = Patch(1, "Same", c_single);
    // The first fixture gives up a label whose entry belongs to the second, so the entry must stay
    // where it is.
    m_manager->Receive(Entry(0, C::GetLabel, CArg("Other")));
    EXPECT_EQ(m_manager->GetItem("Same"), b);
    EXPECT_EQ(m_manager->GetItem("Other"), a);
    // Both labels must be gone from the map with the last fixtures; an entry left behind would
    // point to freed memory.
    Count(0);
    EXPECT_EQ(m_manager->GetItem("Same"), nullptr);
    EXPECT_EQ(m_manager->GetItem("Other"), nullptr);
}

TEST_F(PrxFixtureKit, AnEmptyLabelEntersNoCellAndAReloadFreesNoMappedCell) {
    Count(1);
    CPrxFixture* fixture = Patch(0, "Quad");
    // With an empty label the second cell would read " - [02]". Neither that text nor the former
    // "Quad - [02]" may be found afterwards.
    m_manager->Receive(Entry(0, C::GetLabel, CArg("")));
    EXPECT_EQ(m_manager->GetItemAll(" - [02]"), nullptr);
    EXPECT_EQ(m_manager->GetItemAll("Quad - [02]"), nullptr);
    // Going from four cells to one frees three cells while the fixture has no label. The lookups
    // that follow would reach freed cells if any had stayed in the map.
    m_manager->Receive(Entry(0, C::ccGetPersonality, CArg(c_single), CArg(true)));
    ASSERT_EQ(fixture->GetCount(), 1u);
    EXPECT_EQ(m_manager->GetItemAll(" - [02]"), nullptr);
    EXPECT_EQ(m_manager->GetItemAll(" - [01]"), nullptr);
    // A label that arrives later enters the cell that was kept, so the time without a label has no
    // lasting effect.
    m_manager->Receive(Entry(0, C::GetLabel, CArg("Back")));
    EXPECT_EQ(m_manager->GetItemAll("Back - [01]"), fixture->GetItem(0));
}

TEST_F(PrxFixtureKit, FilterOperationsAndReplies) {
    // The mask starts with all 32 bits set, so toggling sends 0, and the undo brings back
    // 0xFFFFFFFF. No reply is fed in, so the mirror still has every bit set and
    // AllFilterUniverse() below has nothing to send.
    m_manager->ToggleAllFilterUniverse();
    std::vector<CCmdMacro> macros = SentMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), std::vector<std::string>{ItemText(Manager(C::ccSetFilter, CArg(0u)))});
    EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])),
              std::vector<std::string>{ItemText(Manager(C::ccSetFilter, CArg(0xFFFFFFFFu)))});
    m_manager->AllFilterUniverse();
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "all shown already";

    Count(3);
    Patch(0, "U1");
    Patch(1, "U2");
    Patch(2, "U3");
    m_manager->Receive(Entry(1, C::GetAddress, CArg(CDmxAddress{1, 1})));
    // Universe 33 uses bit 33 - 32 = 1 of the 32-bit mask, the same bit as universe 1.
    m_manager->Receive(Entry(2, C::GetAddress, CArg(CDmxAddress{33, 1})));
    m_observer.TakeCodes();
    m_manager->Receive(Manager(C::ccGetFilter, CArg(0xFFFFFFFFu)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{}) << "equal to the mask";
    // Ends in binary 1101, so bit 1 is clear. That hides the fixtures in universes 1 and 33 and
    // leaves the one in universe 0. Code 264 tells of the new mask, and 263 is sent as well
    // because the set of shown fixtures changed.
    m_manager->Receive(Manager(C::ccGetFilter, CArg(0xFFFFFFFDu)));
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{263, 264}));
    EXPECT_EQ(m_manager->GetCountFiltered(), 1u) << "universes 1 and 33 share a bit";
    // Ends in binary 1001: bit 2 is now clear too, but no fixture is in a universe that uses it.
    // The shown set stays the same, so 263 is not sent.
    m_manager->Receive(Manager(C::ccGetFilter, CArg(0xFFFFFFF9u)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{264}) << "the same fixtures shown";
    // Ends in binary 0011: bit 1 is set again, and bits 2 and 3 are clear without any fixture to
    // hide. All three fixtures are shown, so the set changed and 263 comes back.
    m_manager->Receive(Manager(C::ccGetFilter, CArg(0xFFFFFFF3u)));
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{263, 264}));
    EXPECT_EQ(m_manager->GetCountFiltered(), 3u);

    // With some bits clear, toggling sets them all. None of these three calls changes the mirror,
    // so both SetFilter undos carry the same last received mask, 0xFFFFFFF3. Toggling a single
    // universe is its own undo and repeats the same item.
    m_manager->ToggleAllFilterUniverse();
    m_manager->ToggleFilterUniverse(3);
    m_manager->ClearFilterUniverse();
    macros = SentMacros();
    ASSERT_EQ(macros.size(), 3u);
    EXPECT_EQ(ItemText(ItemsOf(macros[0])[0]), ItemText(Manager(C::ccSetFilter, CArg(0xFFFFFFFFu))));
    EXPECT_EQ(ItemText(UndoItemsOf(macros[0])[0]), ItemText(Manager(C::ccSetFilter, CArg(0xFFFFFFF3u))));
    EXPECT_EQ(ItemText(ItemsOf(macros[1])[0]), ItemText(Manager(C::ccToggleFilter, CArg(3u))));
    EXPECT_EQ(ItemText(UndoItemsOf(macros[1])[0]), ItemText(Manager(C::ccToggleFilter, CArg(3u))));
    EXPECT_EQ(ItemText(ItemsOf(macros[2])[0]), ItemText(Manager(C::ccSetFilter, CArg(0u))));
    EXPECT_EQ(ItemText(UndoItemsOf(macros[2])[0]), ItemText(Manager(C::ccSetFilter, CArg(0xFFFFFFF3u))));
}

TEST_F(PrxFixtureKit, AnEqualAddressNeitherNotifiesNorRefilters) {
    Count(1);
    CPrxFixture* fixture = Patch(0, "F");
    CRecordingObserver own;
    fixture->Attach(&own);
    m_observer.TakeCodes();
    // Equal to the address the fixture already has, universe 0 and address 1, so neither the
    // fixture nor the manager may tell its observers anything.
    m_manager->Receive(Entry(0, C::GetAddress, CArg(CDmxAddress{0, 1})));
    EXPECT_EQ(own.TakeCodes(), std::vector<unsigned>{});
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{});
    // Clears bit 0 and so hides the fixture, which is in universe 0. The move to universe 1 below
    // then makes it visible, and that is why the manager reports 263 in addition to the fixture's
    // own code 20.
    m_manager->Receive(Manager(C::ccGetFilter, CArg(0xFFFFFFFEu)));
    m_observer.TakeCodes();
    m_manager->Receive(Entry(0, C::GetAddress, CArg(CDmxAddress{1, 20})));
    EXPECT_EQ(own.TakeCodes(), std::vector<unsigned>{20});
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{263});
    EXPECT_EQ(fixture->GetAddress().universe, 1);
    EXPECT_EQ(fixture->GetAddress().address, 20);
    fixture->Detach(&own);
}

// ---------------------------------------------------------------- fixture

TEST_F(PrxFixtureKit, FixtureChangeCodesAskForTheirProperties) {
    Count(1);
    // Builds the expected request texts in the order given. An attribute of 0 or more is written
    // into the item's third index; the default of -1 leaves that index untouched.
    const auto asks = [&](std::initializer_list<C> commands, int attribute = -1) {
        std::vector<std::string> texts;
        for (C command : commands) {
            CCmdItem item = Entry(0, command);
            if (attribute >= 0) {
                item.SetIndexSubSub(attribute);
            }
            texts.push_back(ItemText(item));
        }
        return texts;
    };
    // Codes from 500 on name an attribute by their distance from 500: 503 asks for attribute 3 and
    // 599 for attribute 99. For a fixture the range ends there, so 600 asks for nothing.
    const struct {
        unsigned code;
        std::vector<std::string> asks;
    } rows[] = {
        {0,
         asks({C::ccGetPersonality, C::GetLabel, C::GetAddress, C::ccGetInvertPan, C::ccGetInvertTilt,
               C::ccGetSwapPanTilt, C::ccGetVirtualDimmer, C::ccGetAttributes})},
        {20, asks({C::GetAddress})},
        {21, asks({C::ccGetPersonality})},
        {32, asks({C::ccGetPersonality})},
        {24, asks({C::ccGetInvertPan, C::ccGetInvertTilt, C::ccGetSwapPanTilt})},
        {206, asks({C::ccGetVirtualDimmer})},
        {503, asks({C::GetAttribute}, 3)},
        {599, asks({C::GetAttribute}, 99)},
        {1100, asks({C::GetLabel})},
        {600, {}},
        {3, {}},
        {4, {}},
    };
    for (const auto& row : rows) {
        m_manager->Receive(Entry(0, C::Notify, CArg(row.code)));
        EXPECT_EQ(Sent(), row.asks) << "code " << row.code;
    }
}

TEST_F(PrxFixtureKit, APersonalityOfFourCellsBuildsThemInOrder) {
    Count(1);
    m_manager->Receive(Entry(0, C::GetLabel, CArg("L")));
    CPrxFixture* fixture = m_manager->GetItem(0, true);
    CRecordingObserver own;
    fixture->Attach(&own);
    // Sized once before any observer is attached, so the recorders never move in memory while the
    // cells know them.
    std::vector<CRecordingObserver> cells(4);
    // The cells do not exist before the personality arrives, so they are observed from inside the
    // list notification. That is early enough to hear code 32, which reaches them after the list
    // has changed.
    own.on_notice = [&](CSubject*, unsigned code) {
        if (code == ncList) {
            for (unsigned i = 0; i < fixture->GetCount(); ++i) {
                cells[i].AddSubject(fixture->GetItem(i));
            }
        }
    };
    m_engine.TakeMacros();
    m_manager->Receive(Entry(0, C::ccGetPersonality, CArg(c_quad), CArg(true)));
    ASSERT_EQ(fixture->GetCount(), 4u);
    std::vector<std::string> digests;
    // Each new cell sends one digest request, in cell order. Its label and its sub number are
    // checked along with it: cell index 0 is "L - [01]" with sub number 0.
    for (int i = 0; i < 4; ++i) {
        digests.push_back(ItemText(Cell(0, i, C::ccDigest)));
        EXPECT_EQ(m_manager->GetItemAll("L - [0" + std::to_string(i + 1) + "]"), fixture->GetItem(i));
        EXPECT_EQ(fixture->GetItem(i)->GetPersonality().GetSubNumber(), i);
        EXPECT_EQ(cells[i].TakeCodes(), std::vector<unsigned>{32});
    }
    EXPECT_EQ(Sent(), digests);
    EXPECT_EQ(own.TakeCodes(), (std::vector<unsigned>{3, 32, 20, 32}));

    // The same personality again must have no effect at all: no cells rebuilt, no requests and no
    // notifications.
    m_manager->Receive(Entry(0, C::ccGetPersonality, CArg(c_quad), CArg(true)));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_EQ(own.TakeCodes(), std::vector<unsigned>{});

    // Shrinking takes cells from the end, so the first cell has to remain the same object and keep
    // its label entry. Pointers to it held elsewhere stay valid.
    CPrxFixtureSub* kept = fixture->GetItem(0);
    m_manager->Receive(Entry(0, C::ccGetPersonality, CArg(c_single), CArg(true)));
    ASSERT_EQ(fixture->GetCount(), 1u);
    EXPECT_EQ(fixture->GetItem(0), kept);
    EXPECT_EQ(m_manager->GetItemAll("L - [01]"), kept);
    EXPECT_EQ(m_manager->GetItemAll("L - [02]"), nullptr);
    EXPECT_EQ(m_manager->GetItemAll("L - [04]"), nullptr);
    // A cell tells its observers code 6 when it goes away, which is their chance to forget it.
    EXPECT_EQ(cells[3].TakeCodes(), std::vector<unsigned>{6});
    fixture->Detach(&own);
}

TEST_F(PrxFixtureKit, ARenameMovesTheCellLabelsAndTellsEveryCell) {
    Count(1);
    CPrxFixture* fixture = Patch(0, "Old");
    CRecordingObserver cell;
    // The observer sits on a cell and not on the fixture, because the point is that a change to
    // the fixture's label or virtual dimmer is passed on to the cells, which show both values as
    // their own.
    fixture->GetItem(1)->Attach(&cell);
    m_manager->Receive(Entry(0, C::GetLabel, CArg("New")));
    EXPECT_EQ(cell.TakeCodes(), std::vector<unsigned>{1100});
    EXPECT_EQ(m_manager->GetItemAll("New - [02]"), fixture->GetItem(1));
    EXPECT_EQ(m_manager->GetItemAll("Old - [02]"), nullptr);
    EXPECT_EQ(fixture->GetItem(1)->GetLabel(), "New - [02]");
    m_manager->Receive(Entry(0, C::ccGetVirtualDimmer, CArg(true)));
    EXPECT_EQ(cell.TakeCodes(), std::vector<unsigned>{206});
    EXPECT_TRUE(fixture->GetItem(1)->GetVirtualDimmer());
    fixture->GetItem(1)->Detach(&cell);
}

TEST_F(PrxFixtureKit, AttributeRepliesNotifyEveryTime) {
    Count(1);
    CPrxFixture* fixture = Patch(0, "F");
    CPrxFixtureSub* third = fixture->GetItem(2);
    CRecordingObserver own;
    fixture->Attach(&own);
    CRecordingObserver cell;
    third->Attach(&cell);
    // Before any reply the cell answers with the default of its personality, and IndexOf() gives
    // -1 because no value is stored yet. The first reply stores one, at place 0.
    EXPECT_EQ(third->GetAttribute(atDimmer), third->GetPersonality().GetDefaultValue(atDimmer));
    EXPECT_EQ(third->IndexOf(atDimmer), -1);
    CCmdItem value = Entry(0, C::GetAttribute, CArg(0.5f));
    value.SetIndexSubSub(atDimmer);
    m_manager->Receive(value);
    // The same value is sent twice on purpose. Unlike an address, an attribute is not compared
    // with what is stored, so each reply notifies with 500 plus the attribute, here 503.
    m_manager->Receive(value);
    EXPECT_EQ(own.TakeCodes(), (std::vector<unsigned>{503, 503}));
    EXPECT_EQ(static_cast<float>(fixture->GetAttribute(atDimmer)), 0.5f);
    CCmdItem cell_value = Cell(0, 2, C::GetAttribute, CArg(0.25f));
    cell_value.SetIndexSubSub(atDimmer);
    m_manager->Receive(cell_value);
    m_manager->Receive(cell_value);
    EXPECT_EQ(cell.TakeCodes(), (std::vector<unsigned>{503, 503}));
    EXPECT_EQ(static_cast<float>(third->GetAttribute(atDimmer)), 0.25f);
    EXPECT_EQ(third->IndexOf(atDimmer), 0);
    // The fixture has cells 0 to 3, so index 4 is one past the end. That reply and the one for
    // entry 7 in a list of one must be dropped without a notification.
    CCmdItem stray = Cell(0, 4, C::GetAttribute, CArg(1.0f));
    stray.SetIndexSubSub(atDimmer);
    m_manager->Receive(stray);
    m_manager->Receive(Entry(7, C::GetLabel, CArg("nobody")));
    EXPECT_EQ(own.TakeCodes(), std::vector<unsigned>{}) << "a cell the fixture lacks, an entry the list lacks";
    fixture->Detach(&own);
    third->Detach(&cell);
}

TEST_F(PrxFixtureKit, CellChangeCodesAndDigestReplies) {
    Count(1);
    Patch(0, "F");
    const auto ask = [&](C command, int attribute, const CArg& argument) {
        CCmdItem item = Cell(0, 1, command, argument);
        item.SetIndexSubSub(attribute);
        return std::vector<std::string>{ItemText(item)};
    };
    m_manager->Receive(Cell(0, 1, C::Notify, CArg(0u)));
    EXPECT_EQ(Sent(), ask(C::ccGetAttributes, -1, CArg(0u)));
    // Here the code is 500 plus attribute 112. A cell accepts it although a fixture ignores 600
    // and above, and the request carries the code back as its argument. Code 499 lies below the
    // attribute range and asks for nothing.
    m_manager->Receive(Cell(0, 1, C::Notify, CArg(612u)));
    EXPECT_EQ(Sent(), ask(C::GetAttribute, 112, CArg(612u)));
    m_manager->Receive(Cell(0, 1, C::Notify, CArg(499u)));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    for (const CDigest& digest : {CDigest(), CHash().Get()}) {
        m_manager->Receive(Cell(0, 1, C::ccDigest, CArg(digest)));
        std::vector<std::string> sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].find("173"), std::string::npos) << sent[0];
    }
}

TEST_F(PrxFixtureKit, SettersCompareAndCarryTheirUndo) {
    // One layer stands in front, so the fixture has index 1, and the items sent must use that
    // index and not its position in the filtered view, which is 0.
    Count(2, 1);
    CPrxFixture* fixture = Patch(1, "F");
    // Each value given here equals the mirrored one, so no setter may send anything or leave an
    // empty step in the undo history.
    fixture->SetLabel("F");
    fixture->SetAddress(CDmxAddress{0, 1});
    fixture->SetInvertPan(false);
    fixture->SetInvertTilt(false);
    fixture->SetSwapPanTilt(false);
    fixture->SetVirtualDimmer(false);
    fixture->Reload(fixture->GetPersonality());
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "every value is the mirrored one";

    fixture->SetLabel("G");
    fixture->SetAddress(CDmxAddress{2, 5});
    fixture->SetInvertPan(true);
    fixture->SetInvertTilt(true);
    fixture->SetSwapPanTilt(true);
    fixture->SetVirtualDimmer(true);
    // Sends a macro even though the text is empty both before and after. The properties are the
    // exception to the comparison that the other setters make.
    fixture->SetProperties("");
    std::vector<CCmdMacro> macros = SentMacros();
    const std::vector<std::pair<CCmdItem, CCmdItem>> expected = {
        {Entry(1, C::SetLabel, CArg("G")), Entry(1, C::SetLabel, CArg("F"))},
        {Entry(1, C::SetAddress, CArg(CDmxAddress{2, 5})), Entry(1, C::SetAddress, CArg(CDmxAddress{0, 1}))},
        {Entry(1, C::ccSetInvertPan, CArg(true)), Entry(1, C::ccSetInvertPan, CArg(false))},
        {Entry(1, C::ccSetInvertTilt, CArg(true)), Entry(1, C::ccSetInvertTilt, CArg(false))},
        {Entry(1, C::ccSetSwapPanTilt, CArg(true)), Entry(1, C::ccSetSwapPanTilt, CArg(false))},
        {Entry(1, C::ccSetVirtualDimmer, CArg(true)), Entry(1, C::ccSetVirtualDimmer, CArg(false))},
        {Entry(1, C::ccSetProperties, CArg("")), Entry(1, C::ccSetProperties, CArg(""))},
    };
    ASSERT_EQ(macros.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ItemTexts(ItemsOf(macros[i])), std::vector<std::string>{ItemText(expected[i].first)});
        EXPECT_EQ(ItemTexts(UndoItemsOf(macros[i])), std::vector<std::string>{ItemText(expected[i].second)});
    }
    EXPECT_EQ(fixture->GetLabel(), "F") << "the mirror waits for the engine";

    CPrxPersonality single;
    single.Parse(c_single, m_library, true);
    // The personality travels as its text form together with a flag. The undo carries the text of
    // the personality the fixture still has, since no reply has changed the mirror.
    fixture->Reload(single);
    macros = SentMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemText(ItemsOf(macros[0])[0]), ItemText(Entry(1, C::ccSetReload, CArg(c_single), CArg(true))));
    EXPECT_EQ(ItemText(UndoItemsOf(macros[0])[0]), ItemText(Entry(1, C::ccSetReload, CArg(c_quad), CArg(true))));

    CCmdMacro undos;
    // Changes one mirrored value, so the list below proves that AddUndos() records what the mirror
    // holds now: the tilt undo says true, the others keep their first values. It fills in undo
    // items without sending a macro.
    m_manager->Receive(Entry(1, C::ccGetInvertTilt, CArg(true)));
    fixture->AddUndos(undos);
    EXPECT_EQ(ItemTexts(UndoItemsOf(undos)), (std::vector<std::string>{
                                                 ItemText(Entry(1, C::SetLabel, CArg("F"))),
                                                 ItemText(Entry(1, C::SetAddress, CArg(CDmxAddress{0, 1}))),
                                                 ItemText(Entry(1, C::ccSetInvertPan, CArg(false))),
                                                 ItemText(Entry(1, C::ccSetInvertTilt, CArg(true))),
                                                 ItemText(Entry(1, C::ccSetSwapPanTilt, CArg(false))),
                                                 ItemText(Entry(1, C::ccSetVirtualDimmer, CArg(false))),
                                             }));
    EXPECT_EQ(fixture->GetProperties(), "") << "no Position in the hand-fed model";
}

TEST_F(PrxFixtureKit, ALateModelBindsAndBuildsTheCells) {
    Count(1);
    // The text names a model "Strip" that the library does not hold yet. The fixture keeps the
    // reference, but has no cells until the model arrives.
    CPrxFixture* fixture = Patch(0, "Late", "\"Acme\" \"Strip\" \"Quad\" \"-1\"");
    EXPECT_EQ(fixture->GetCount(), 0u) << "the model is not mirrored yet";
    CCmdMacro requests;
    // Raises the number of models to two. The manufacturer creates the second one empty, and its
    // label, mode and cell count are then filled in as the replies of an engine would do it.
    m_library->GetItem(0u)->Receive(It(R::PersManufacturer, C::GetCount, {0}, CArg(2u)));
    CPrxPersModel* strip = m_library->GetItem(0u)->GetItem(1u);
    ASSERT_NE(strip, nullptr);
    strip->Receive(It(R::PersModel, C::GetLabel, {0, 1}, CArg("Strip")));
    strip->SetCountMode(1, requests);
    strip->GetItemMode(0)->Receive(It(R::PersMode, C::GetLabel, {0, 1, 0}, CArg("Quad")));
    strip->GetItemMode(0)->SetCountSub(4, requests);
    m_engine.TakeMacros();
    // Tells the fixture that this model has changed. Its stored reference now finds a mode with
    // four cells, so it builds them and enters their labels.
    fixture->Refresh(strip);
    ASSERT_EQ(fixture->GetCount(), 4u);
    EXPECT_EQ(m_manager->GetItemAll("Late - [04]"), fixture->GetItem(3));
    EXPECT_EQ(Sent().size(), 4u) << "the new cells are digest-checked";
}

TEST_F(PrxFixtureKit, SubjectListBuildObservesTheCellsOnce) {
    Count(2);
    CPrxFixture* quad = Patch(0, "Q");
    CPrxFixture* single = Patch(1, "S", c_single);
    CRecordingObserver screen;
    CSubjectList<CPrxFixtureSub> list(3);
    // The list takes at most three subjects, so the fourth cell of the quad is left out.
    CPrxFixture::SubjectListBuild(&screen, &list, quad);
    EXPECT_EQ(list.GetCount(), 3u) << "up to the limit";
    EXPECT_TRUE(list.IsListed(quad->GetItem(2)));
    EXPECT_FALSE(list.IsListed(quad->GetItem(3)));
    // A second call replaces the content: the list then holds the one cell of the new fixture, and
    // the observer no longer watches the former cells.
    CPrxFixture::SubjectListBuild(&screen, &list, single);
    EXPECT_EQ(list.GetCount(), 1u);
    EXPECT_TRUE(list.IsListed(single->GetItem(0)));
    EXPECT_FALSE(screen.IsSubject(quad->GetItem(0))) << "the old cells are let go";
    // A null fixture empties the list. A null list, as in the last call, has to be accepted as
    // well.
    CPrxFixture::SubjectListBuild(&screen, &list, nullptr);
    EXPECT_EQ(list.GetCount(), 0u);
    CPrxFixture::SubjectListBuild(&screen, nullptr, quad);
}

// The engine packs a cycle's attribute reports of a fixture and its cells
// into one report: unpacked, it must leave the mirrors exactly as the single
// reports do, with the same notifications in the same order.
TEST_F(PrxFixtureKit, APackedAttributeReportActsAsItsSingleReports) {
    // Two fixtures with the same personality get the same values: one through separate messages,
    // the other through one report. Whatever differs between them afterwards was changed by the
    // packing.
    Count(2);
    CPrxFixture* singles = Patch(0, "One");
    CPrxFixture* packed = Patch(1, "Two");
    // The bounds and the default are set apart from the value, so a report that carried 0.75 alone
    // would be noticed by the comparison of minimum, maximum and default.
    CArg ranged(0.75f);
    ranged.SetMin(-1.0f);
    ranged.SetMax(2.0f);
    ranged.SetDefault(0.25f);
    CArg two_colours(CColour16(255, 0, 0, 255));
    two_colours.AddColour(CColour16(0, 10, 20, 30));
    // Starts as a number and is then assigned a colour. Whatever the argument keeps of the number
    // has to come through the report too.
    CArg numbered_colour(0.5f);
    numbered_colour = CColour16(1, 2, 3, 255);
    // Holds the number 7 but is typed as a boolean. Packing it as a plain true would turn the 7
    // into 1, which the comparison of GetUnsigned() would show.
    CArg flag_byte(7u);
    flag_byte.SetType(arBool);
    // Thirteen rows, two of which must be dropped: cell 4 does not exist and attribute 99 is not
    // accepted, which leaves 11 notifications. Cell 2's colour and cell 1's shutter each occur
    // twice, so both reports must be heard in turn and the later value must win.
    const struct {
        int cell;
        int attribute;
        CArg value;
    } rows[] = {
        {-1, atDimmer, CArg(0.5f)},
        {0, atColourRgb, CArg(CColour16(0, 128, 255, 255))},
        {2, atColourRgb, two_colours},
        {2, atDimmer, ranged},
        {1, atShutter, CArg(true)},
        {-1, atShutter, CArg(false)},
        {3, atColourCmy, numbered_colour},
        {3, atDimmer, CArg(0.0f)},
        {2, atColourRgb, CArg(CColour16(9, 9, 9, 255))},
        {1, atShutter, flag_byte},
        {4, atDimmer, CArg(1.0f)},
        {0, 99, CArg(1.0f)},
        {0, atCustom8, CArg(0.125f)},
    };
    // Who heard what, by place (-1 the fixture), in order.
    const auto listen = [](CPrxFixture* fixture, std::vector<std::pair<int, unsigned>>& heard) {
        auto observer = std::make_unique<CRecordingObserver>();
        observer->on_notice = [fixture, &heard](CSubject* subject, unsigned code) {
            // Compares with the fixture first; the cast to a cell happens just for the other
            // subjects, which are all cells because nothing else is attached below.
            const int place = subject == fixture ? -1 : fixture->IndexOf(static_cast<CPrxFixtureSub*>(subject));
            heard.emplace_back(place, code);
        };
        fixture->Attach(observer.get());
        for (unsigned i = 0; i < fixture->GetCount(); ++i) {
            fixture->GetItem(i)->Attach(observer.get());
        }
        return observer;
    };
    std::vector<std::pair<int, unsigned>> heard_singles;
    std::vector<std::pair<int, unsigned>> heard_packed;
    const std::unique_ptr<CRecordingObserver> one = listen(singles, heard_singles);
    const std::unique_ptr<CRecordingObserver> two = listen(packed, heard_packed);

    CAttributeBlock block;
    for (const auto& row : rows) {
        // The same row goes to the first fixture as a message of its own and into the block for
        // the second, in the same order, so the two lists of notifications can be compared
        // directly.
        CCmdItem single = row.cell < 0 ? Entry(0, C::GetAttribute, row.value) : Cell(0, row.cell, C::GetAttribute, row.value);
        single.SetIndexSubSub(row.attribute);
        m_manager->Receive(single);
        ASSERT_TRUE(block.Add(row.cell, static_cast<TAttribute>(row.attribute), row.value)) << row.attribute;
    }
    // The block stores cells and attributes but no fixture; the index given here, 1, addresses the
    // report to the second fixture.
    const CCmdItem& report = block.MakeReport(1);
    ASSERT_TRUE(CAttributeBlock::IsReport(report));
    m_manager->Receive(report);

    EXPECT_EQ(heard_packed, heard_singles);
    EXPECT_EQ(heard_singles.size(), 11u) << "the cell past the four and attribute 99 are dropped";
    // Place -1 stands for the fixture itself, which can be read through the same base type as its
    // cells.
    for (int place = -1; place < 4; ++place) {
        const CPrxFixtureSub* a = place < 0 ? singles : singles->GetItem(static_cast<unsigned>(place));
        const CPrxFixtureSub* b = place < 0 ? packed : packed->GetItem(static_cast<unsigned>(place));
        for (int attribute = atPosition; attribute <= atCustom8; ++attribute) {
            SCOPED_TRACE(testing::Message() << "place " << place << " attribute " << attribute);
            const TAttribute at = static_cast<TAttribute>(attribute);
            // Compares where each attribute is stored, not just its value, so the report must also
            // create the entries in the same order. An attribute that neither side holds gives -1
            // on both.
            ASSERT_EQ(b->IndexOf(at), a->IndexOf(at));
            const CArg x = a->GetAttribute(at);
            const CArg y = b->GetAttribute(at);
            EXPECT_EQ(y.GetType(), x.GetType());
            EXPECT_EQ(y, x);
            EXPECT_EQ(static_cast<float>(y), static_cast<float>(x));
            EXPECT_EQ(y.GetMin(), x.GetMin());
            EXPECT_EQ(y.GetMax(), x.GetMax());
            EXPECT_EQ(y.GetDefault(), x.GetDefault());
            EXPECT_EQ(y.GetUnsigned(), x.GetUnsigned());
            EXPECT_EQ(y.GetCountColour(), x.GetCountColour());
            for (unsigned c = 0; c < 4; ++c) {
                EXPECT_TRUE(y.GetColour(c) == x.GetColour(c)) << "colour " << c;
            }
        }
    }
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "values ask nothing";
    // The recorders are locals of this test, while the fixtures live on until TearDown(), so every
    // attached subject has to let go of them first.
    singles->Detach(one.get());
    packed->Detach(two.get());
    for (unsigned i = 0; i < 4; ++i) {
        singles->GetItem(i)->Detach(one.get());
        packed->GetItem(i)->Detach(two.get());
    }
}

// ---------------------------------------------------------------- selection

class PrxSelectionFixtureKit : public PrxFixtureKit {
protected:
    // The fixtures are patched before the selection is used, because a selection entry is resolved
    // by label when that label arrives. Entry 0 is "A" with four cells and entry 1 is "B" with
    // one.
    void SetUp() override {
        PrxFixtureKit::SetUp();
        Count(2);
        m_a = Patch(0, "A");
        m_b = Patch(1, "B", c_single);
        m_selection = m_root->GetSelectionFixture();
        m_selection->Attach(&m_selected);
    }
    void TearDown() override {
        m_selection->Detach(&m_selected);
        PrxFixtureKit::TearDown();
    }
    CCmdItem Selection(C command, const CArg& first = CArg(), int index = -1) {
        return It(R::SelectionFixture, command, {index}, first);
    }
    CCmdItem Item(int index, C command, const CArg& first = CArg()) {
        return It(R::SelectionFixtureItem, command, {index}, first);
    }
    // The engine's selection of these labels, its requests answered.
    void Select(const std::vector<std::string>& labels) {
        // The count has to come first, as it creates the entries that the labels then fill. A
        // label that no mirror bears, such as "nobody", leaves its entry in the list with a null
        // fixture. The requests and codes of this setup are dropped.
        m_selection->Receive(Selection(C::GetCount, CArg(static_cast<unsigned>(labels.size()))));
        for (size_t i = 0; i < labels.size(); ++i) {
            m_selection->Receive(Item(static_cast<int>(i), C::GetLabel, CArg(labels[i])));
        }
        m_engine.TakeMacros();
        m_selected.TakeCodes();
    }
    static CDigest Sha1(const std::string& text) {
        CHash hash;
        hash.Input(text);
        return hash.Get();
    }

    CPrxFixture* m_a = nullptr;
    CPrxFixture* m_b = nullptr;
    CPrxSelectionFixture* m_selection = nullptr;
    CRecordingObserver m_selected;
};

TEST_F(PrxSelectionFixtureKit, CountRepliesDropFromTheEndAndDigestCheckEveryEntry) {
    m_selection->Receive(Selection(C::Notify, CArg(3u)));
    EXPECT_EQ(Sent(), std::vector<std::string>{ItemText(Selection(C::GetCount))});
    // A new count creates empty entries and asks for a digest for each one, not for a label; the
    // label is requested later if the digest does not match.
    m_selection->Receive(Selection(C::GetCount, CArg(2u)));
    EXPECT_EQ(Sent(), (std::vector<std::string>{ItemText(Item(0, C::ccDigest)), ItemText(Item(1, C::ccDigest))}));
    EXPECT_EQ(m_selected.TakeCodes(), std::vector<unsigned>{3});
    EXPECT_EQ(m_selection->GetCount(), 2u);
    EXPECT_EQ(m_selection->GetItem(0), nullptr) << "empty until its label comes";

    m_selection->Receive(Item(0, C::GetLabel, CArg("A")));
    m_selection->Receive(Item(1, C::GetLabel, CArg("A - [02]")));
    // The list mixes whole fixtures and cells: "A - [02]" becomes the cell with index 1. Each
    // label that changes what an entry holds notifies once.
    EXPECT_EQ(m_selection->GetList(), (std::vector<CPrxFixtureSub*>{m_a, m_a->GetItem(1)}));
    EXPECT_EQ(m_selected.TakeCodes(), (std::vector<unsigned>{3, 3}));
    m_selection->Receive(Item(1, C::GetLabel, CArg("A - [02]")));
    EXPECT_EQ(m_selected.TakeCodes(), std::vector<unsigned>{}) << "resolves to what it holds";

    m_selection->Receive(Selection(C::GetCount, CArg(2u)));
    EXPECT_EQ(Sent().size(), 2u) << "an equal count still checks every entry";
    EXPECT_EQ(m_selected.TakeCodes(), std::vector<unsigned>{});
    m_selection->Receive(Selection(C::GetCount, CArg(1u)));
    EXPECT_EQ(m_selection->GetList(), std::vector<CPrxFixtureSub*>{m_a}) << "the last entry goes";
    m_engine.TakeMacros();
    // The smallest signed 32-bit number. It empties the list, and the two codes checked below
    // belong to the two steps from two entries to one and from one to none.
    m_selection->Receive(Selection(C::GetCount, CArg(0x80000000u)));
    EXPECT_EQ(m_selection->GetCount(), 0u) << "a negative count reads as 0";
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_EQ(m_selected.TakeCodes(), (std::vector<unsigned>{3, 3}));
    // The list is empty, so this label has no entry to go to and must be ignored. If it notified,
    // a code 3 would appear before the 6 below.
    m_selection->Receive(Item(0, C::GetLabel, CArg("A")));
    m_selection->Receive(Selection(C::Notify, CArg(6u)));
    EXPECT_EQ(m_selected.TakeCodes(), std::vector<unsigned>{6});
    EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(PrxSelectionFixtureKit, EntryDigestsAreTheSha1OfTheResolvedLabel) {
    Select({"A - [02]", "nobody"});
    CPrxSelectionFixtureItem* entry = m_selection->GetItemInternal(m_a->GetItem(1));
    ASSERT_NE(entry, nullptr);
    // printf '%s' 'A - [02]' | sha1sum
    EXPECT_EQ(entry->GetDigest().GetString(), "248E4D0399848389D2A00E335BCB6F6BA61ACBD7");
    // The digest matches the label of the mirror this entry holds, so no label needs to be asked
    // for.
    m_selection->Receive(Item(0, C::ccDigest, CArg(Sha1("A - [02]"))));
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "resolved right";
    // The digest of the label is right, but the entry found no mirror for it. The label is
    // therefore requested again, which gives the entry another chance to find one.
    m_selection->Receive(Item(1, C::ccDigest, CArg(Sha1("nobody"))));
    EXPECT_EQ(Sent(), std::vector<std::string>{ItemText(Item(1, C::GetLabel))}) << "unresolved";
    EXPECT_EQ(m_selection->GetCount(), 2u);
    EXPECT_EQ(m_selection->GetItem(1), nullptr);

    // The entry computes its digest from the current label of its mirror, "Z - [02]" after this
    // rename. The digest of the former label then no longer matches and leads to a request.
    m_manager->Receive(Entry(0, C::GetLabel, CArg("Z")));
    m_selection->Receive(Item(0, C::ccDigest, CArg(Sha1("Z - [02]"))));
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "the digest follows a rename of the mirror";
    m_selection->Receive(Item(0, C::ccDigest, CArg(Sha1("A - [02]"))));
    EXPECT_EQ(Sent(), std::vector<std::string>{ItemText(Item(0, C::GetLabel))});
}

TEST_F(PrxSelectionFixtureKit, LeastChangeSet) {
    Select({"A", "A - [01]"});
    const std::string clear_all = ItemText(Selection(C::ccClearRange, CArg(0u)));
    const auto add = [&](const std::string& label) { return ItemText(Selection(C::Add, CArg(label))); };
    // The mirror holds A and its first cell for all rows, since no reply follows. Entries equal
    // from the front are kept, the rest is cleared from the first difference on, and what is
    // missing is added. In the fourth row the first entry differs, so the cell is sent again
    // although it was selected. In the last row the null is skipped, and clearing starts at 1.
    const struct {
        std::vector<CPrxFixtureSub*> wanted;
        std::vector<std::string> items;
    } rows[] = {
        {{m_a, m_a->GetItem(0)}, {}},
        {{m_a, m_a->GetItem(0), m_b}, {add("B")}},
        {{}, {clear_all}},
        {{m_b, m_a->GetItem(0)}, {clear_all, add("B"), add("A - [01]")}},
        {{m_a, nullptr, m_b}, {ItemText(Selection(C::ccClearRange, CArg(1u))), add("B")}},
    };
    for (const auto& row : rows) {
        m_selection->Set(row.wanted);
        EXPECT_EQ(Sent(), row.items);
    }
    m_selection->Receive(Selection(C::GetCount, CArg(0u)));
    m_engine.TakeMacros();
    m_selection->Set(std::vector<CPrxFixture*>{m_a, nullptr, m_b});
    EXPECT_EQ(Sent(), (std::vector<std::string>{add("A"), add("B")})) << "no Clear on an empty mirror";
    Select({"B"});
    // The overload for whole fixtures replaces the selection with a plain Clear and then adds,
    // where the overload above would clear a range.
    m_selection->Set(std::vector<CPrxFixture*>{m_a});
    EXPECT_EQ(Sent(), (std::vector<std::string>{ItemText(Selection(C::Clear)), add("A")}));
}

TEST_F(PrxSelectionFixtureKit, OperationsSendTheirItemsWithoutUndo) {
    // Builds the expected text for calls that send a single item. The index stays -1 except for
    // the two calls on the cells of a fixture, which name the fixture by its index and not by its
    // label.
    const auto one = [&](C command, const CArg& argument = CArg(), int index = -1) {
        return std::vector<std::string>{ItemText(Selection(command, argument, index))};
    };
    // The last rows pass null, alone or inside a list, and expect no item. The cast in one of them
    // picks the overload, as a bare nullptr would also fit the others.
    const struct {
        std::function<void()> call;
        std::vector<std::string> items;
    } rows[] = {
        {[&] { m_selection->Clear(); }, one(C::Clear)},
        {[&] { m_selection->ClearSubs(); }, one(C::ccClearSubs)},
        {[&] { m_selection->All(); }, one(C::All)},
        {[&] { m_selection->AllFixtures(); }, one(C::AllFixtures)},
        {[&] { m_selection->AllSubs(); }, one(C::AllSubs)},
        {[&] { m_selection->Next(); }, one(C::Next)},
        {[&] { m_selection->Previous(); }, one(C::Previous)},
        {[&] { m_selection->NextFixture(); }, one(C::ccNextFixture)},
        {[&] { m_selection->PreviousFixture(); }, one(C::ccPreviousFixture)},
        {[&] { m_selection->Set(m_a->GetItem(2)); }, one(C::Set, CArg("A - [03]"))},
        {[&] { m_selection->Add(m_b); }, one(C::Add, CArg("B"))},
        {[&] { m_selection->Toggle(m_b); }, one(C::Toggle, CArg("B"))},
        {[&] { m_selection->Remove(m_b); }, one(C::Remove, CArg("B"))},
        {[&] { m_selection->SetSubs(m_b); }, one(C::ccSetSubs, CArg(), 1)},
        {[&] { m_selection->ToggleSubs(m_b); }, one(C::ccToggleSubs, CArg(), 1)},
        {[&] { m_selection->Add(std::vector<CPrxFixture*>{m_a, nullptr, m_b}); },
         {ItemText(Selection(C::Add, CArg("A"))), ItemText(Selection(C::Add, CArg("B")))}},
        {[&] { m_selection->Toggle(std::vector<CPrxFixtureSub*>{m_a->GetItem(0), m_b}); },
         {ItemText(Selection(C::Toggle, CArg("A - [01]"))), ItemText(Selection(C::Toggle, CArg("B")))}},
        {[&] { m_selection->Set(static_cast<CPrxFixtureSub*>(nullptr)); }, {}},
        {[&] { m_selection->SetSubs(nullptr); }, {}},
        {[&] { m_selection->ToggleSubs(nullptr); }, {}},
        {[&] { m_selection->Add(std::vector<CPrxFixtureSub*>{nullptr}); }, {}},
    };
    for (const auto& row : rows) {
        row.call();
        std::vector<CCmdMacro> macros = SentMacros();
        std::vector<std::string> items;
        // The items are joined across all macros, so the rows fix which items are sent and in what
        // order, but not how they are divided into macros.
        for (const CCmdMacro& macro : macros) {
            EXPECT_EQ(UndoItemsOf(macro).size(), 0u);
            for (const std::string& text : ItemTexts(ItemsOf(macro))) {
                items.push_back(text);
            }
        }
        EXPECT_EQ(items, row.items);
    }
    EXPECT_FALSE(m_root->CanUndo());
}

TEST_F(PrxSelectionFixtureKit, ReadingRemoveDirectAndDeletedMirrors) {
    Select({"A - [02]", "B", "nobody"});
    // Counts whole fixtures alone. The cell in front and the unresolved entry are passed over, so
    // B is fixture 0 although it stands second in the selection.
    EXPECT_EQ(m_selection->GetItemFixture(0), m_b);
    EXPECT_EQ(m_selection->GetItemFixture(1), nullptr);
    EXPECT_EQ(m_selection->GetCountFixture(), 1u);
    EXPECT_EQ(m_selection->GetListFixture(), std::vector<CPrxFixture*>{m_b});
    EXPECT_TRUE(m_selection->IsSelected(m_a->GetItem(1)));
    EXPECT_FALSE(m_selection->IsSelected(m_a));
    EXPECT_FALSE(m_selection->IsSelected(nullptr));

    // A itself is not selected, just its second cell, so nothing is removed and nobody is told.
    m_selection->RemoveDirect(m_a);
    EXPECT_EQ(m_selection->GetCount(), 3u);
    EXPECT_EQ(m_selected.TakeCodes(), std::vector<unsigned>{});
    // Takes the entry out of the mirror at once. Observers hear code 0, but no message goes to the
    // engine.
    m_selection->RemoveDirect(m_a->GetItem(1));
    EXPECT_EQ(m_selection->GetList(), (std::vector<CPrxFixtureSub*>{m_b, nullptr}));
    EXPECT_EQ(m_selected.TakeCodes(), std::vector<unsigned>{0});
    EXPECT_EQ(Sent(), std::vector<std::string>{});

    // A mirror deleted without a clean-up observer leaves no entry on it.
    Count(1);
    // The entry of B went with its mirror; the null that remains is the entry of "nobody".
    EXPECT_EQ(m_selection->GetList(), std::vector<CPrxFixtureSub*>{nullptr});
    m_engine.TakeMacros();
    m_selection->Receive(Item(0, C::GetLabel, CArg("B")));
    EXPECT_EQ(m_selection->GetItem(0), nullptr) << "B is gone";
    m_b = Patch(1, "B", c_single);
    EXPECT_EQ(m_selection->GetItem(0), nullptr) << "a new mirror waits for Refresh";
    Count(2);
    m_b = Patch(1, "B", c_single);
    // Looks up the stored labels again. Entry 0 received "B" while no such fixture existed, and
    // now finds the one just patched.
    m_selection->Refresh();
    EXPECT_EQ(m_selection->GetItem(0), m_b);
}

// ---------------------------------------------------------------- operations

class PrxPatchOperationKit : public PrxFixtureKit {
protected:
    CPrxPersonality Quad() {
        CPrxPersonality personality;
        personality.Parse(c_quad, m_library, true);
        return personality;
    }
    // The one macro sent since the last take: its items and undo items.
    std::pair<std::vector<std::string>, std::vector<std::string>> Macro() {
        std::vector<CCmdMacro> macros = SentMacros();
        EXPECT_EQ(macros.size(), 1u);
        if (macros.size() != 1) {
            return {};
        }
        return {ItemTexts(ItemsOf(macros[0])), ItemTexts(UndoItemsOf(macros[0]))};
    }
    // The position counts fixtures without the matrix layers, and -1 means the end. RemoveAt()
    // below uses the index with the layers, so with one layer Add(1) is undone by RemoveAt(2).
    std::string Add(int position, const CArg& properties = CArg()) {
        CCmdItem item = It(R::FixtureManager, C::Add, {position, 1}, CArg(c_quad), properties);
        return ItemText(item);
    }
    std::string RemoveAt(unsigned index) { return ItemText(Manager(C::Remove, CArg(index))); }
};

TEST_F(PrxPatchOperationKit, AddingRecordsRemovalsWhereTheFirstNewFixtureLands) {
    Count(3, 1);
    // One layer and two fixtures are present, so the first new one lands at index 3. All three
    // undos remove at 3, because after each removal the next new fixture moves down to that index.
    m_manager->Add(Quad(), 3, -1);
    auto [items, undos] = Macro();
    EXPECT_EQ(items, (std::vector<std::string>{Add(-1), Add(-1), Add(-1)}));
    EXPECT_EQ(undos, (std::vector<std::string>{RemoveAt(3), RemoveAt(3), RemoveAt(3)}));
    // Position 1 is index 2 behind the one layer. The items count upwards to keep the new fixtures
    // in order, while the undos stay at the index of the first.
    m_manager->Add(Quad(), 2, 1);
    std::tie(items, undos) = Macro();
    EXPECT_EQ(items, (std::vector<std::string>{Add(1), Add(2)}));
    EXPECT_EQ(undos, (std::vector<std::string>{RemoveAt(2), RemoveAt(2)}));
    m_manager->Add(Quad(), 1, 40);
    std::tie(items, undos) = Macro();
    EXPECT_EQ(undos, std::vector<std::string>{RemoveAt(3)}) << "beyond the end lands at the end";
    EXPECT_TRUE(m_root->CanUndo());

    m_manager->Add(Quad(), 0, -1);
    m_manager->Add(CPrxPersonality(), 2, -1);
    EXPECT_EQ(SentMacros().size(), 0u) << "nothing to add, a reference the engine refuses";
    // The limit applies to fixtures without the layer, so one entry more than the maximum is
    // exactly a full patch.
    Count(CBaseFixtureManager::c_max_fixtures + 1, 1);
    m_manager->Add(Quad(), 1, -1);
    EXPECT_EQ(SentMacros().size(), 0u) << "the patch is full";
    // One entry fewer leaves room for a single fixture, so of the three asked for one is sent.
    Count(CBaseFixtureManager::c_max_fixtures, 1);
    m_manager->Add(Quad(), 3, 0);
    std::tie(items, undos) = Macro();
    EXPECT_EQ(items, std::vector<std::string>{Add(0)}) << "only what still fits";
}

TEST_F(PrxPatchOperationKit, RemovingByPositionRestoresFromTheLowestOldPositionUp) {
    Count(4, 1);
    CPrxFixture* first = Patch(1, "First");
    Patch(2, "Second");
    CPrxFixture* third = Patch(3, "Third", c_single);
    m_manager->Receive(Entry(3, C::GetAddress, CArg(CDmxAddress{1, 100})));
    m_manager->Receive(Entry(3, C::ccGetVirtualDimmer, CArg(true)));
    m_engine.TakeMacros();
    // The argument holds a null, a duplicate and a matrix layer, all to be skipped. Removing the
    // highest index first keeps the lower ones valid while the engine works through the items.
    m_manager->Remove({third, nullptr, first, third, m_manager->GetItem(0, true)});
    auto [items, undos] = Macro();
    EXPECT_EQ(items, (std::vector<std::string>{RemoveAt(3), RemoveAt(1)}))
        << "highest first, each once, never a matrix layer";
    // Each fixture takes seven undo items, one Add and six values, so the second fixture's begin
    // at 7. The first returns at position 0 and the other at 2. Going upwards, every fixture that
    // belongs in front is already there, and the six values can address the old index.
    ASSERT_EQ(undos.size(), 14u);
    EXPECT_EQ(undos[0], Add(0));
    EXPECT_EQ(undos[1], ItemText(Entry(1, C::SetLabel, CArg("First"))));
    EXPECT_EQ(undos[7], ItemText(It(R::FixtureManager, C::Add, {2, 1}, CArg(c_single))));
    EXPECT_EQ(undos[8], ItemText(Entry(3, C::SetLabel, CArg("Third"))));
    EXPECT_EQ(undos[9], ItemText(Entry(3, C::SetAddress, CArg(CDmxAddress{1, 100}))));
    EXPECT_EQ(undos[13], ItemText(Entry(3, C::ccSetVirtualDimmer, CArg(true))));

    m_manager->Remove(std::vector<CPrxFixture*>{});
    m_manager->Remove(static_cast<CPrxFixture*>(nullptr));
    EXPECT_EQ(SentMacros().size(), 0u);
    // No reply has changed the mirror since the removal above, so all three fixtures are still
    // there to be removed; the layer at index 0 is left out.
    m_manager->Clear();
    std::tie(items, undos) = Macro();
    EXPECT_EQ(items, (std::vector<std::string>{RemoveAt(3), RemoveAt(2), RemoveAt(1)}));
    Count(1, 1);
    m_manager->Clear();
    EXPECT_EQ(SentMacros().size(), 0u) << "only matrix layers left";
}

TEST_F(PrxPatchOperationKit, MovingUndoesFromWhereItLands) {
    Count(3);
    // The argument is a distance, not a target: from 0 by +2 lands at 2, so the undo starts at 2
    // and moves by -2.
    m_manager->Move(m_manager->GetItem(0, true), 2);
    auto [items, undos] = Macro();
    EXPECT_EQ(items, std::vector<std::string>{ItemText(It(R::FixtureManager, C::Move, {0}, CArg(2.0f)))});
    EXPECT_EQ(undos, std::vector<std::string>{ItemText(It(R::FixtureManager, C::Move, {2}, CArg(-2.0f)))});
    m_manager->Move(nullptr, 1);
    EXPECT_EQ(SentMacros().size(), 0u);
}

TEST_F(PrxPatchOperationKit, PastingSendsFixtureSnapshotsInClipboardOrder) {
    Count(3, 1);
    CPrxClipboard clipboard;
    CPrxClip clip;
    clip = CPrxClipFixture(Quad(), "PD");
    clipboard.Add(clip);
    // Of the four clips, this empty one and the next, whose personality is blank, must be skipped
    // without leaving a gap: the two usable ones get positions 1 and 2.
    clipboard.Add(CPrxClip());
    clip = CPrxClipFixture(CPrxPersonality(), "");
    clipboard.Add(clip);
    clip = CPrxClipFixture(Quad(), "");
    clipboard.Add(clip);
    m_manager->Add(&clipboard, 1u);
    auto [items, undos] = Macro();
    EXPECT_EQ(items, (std::vector<std::string>{Add(1, CArg("PD")), Add(2, CArg(""))}));
    EXPECT_EQ(undos, (std::vector<std::string>{RemoveAt(2), RemoveAt(2)}));
    // As a signed number this is -1, the end of the list, and both items carry it. The mirror
    // still has three entries, so the undos remove at 3.
    m_manager->Add(&clipboard, 0xFFFFFFFFu);
    std::tie(items, undos) = Macro();
    EXPECT_EQ(items, (std::vector<std::string>{Add(-1, CArg("PD")), Add(-1, CArg(""))}));
    EXPECT_EQ(undos, (std::vector<std::string>{RemoveAt(3), RemoveAt(3)}));
    // A clipboard without a usable clip, like a null clipboard, must send no macro, not even an
    // empty one.
    CPrxClipboard empty;
    empty.Add(CPrxClip());
    m_manager->Add(&empty, 0u);
    m_manager->Add(static_cast<const CPrxClipboard*>(nullptr), 0u);
    EXPECT_EQ(SentMacros().size(), 0u);
}

} // namespace prx_fixture_mirror_test
