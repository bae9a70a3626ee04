// The mode mirror and the change-log entry mirror under a model: change codes,
// count and value replies, routing, channel offsets, undo items; then the
// modes and change entries of the Acme test file mirrored through the subtree
// pump, digest for digest.

#include "PrxPersWheelTestSupport.h"
#include "engine/personality/PersChange.h"
#include "proxy/MirrorSubtreePump.h"
#include "proxy/personality/PrxPersChange.h"

#include <algorithm>

namespace prx_pers_mode_test {

using namespace prx_pers_wheel_kit;

// Two modes and two change entries in the kit's model 0 of manufacturer 0.
class PrxPersModeTree : public PrxPersTree {
protected:
    // Mode 0 and change entry 1 are the tests' subjects, so an entry's path ends in 1 and an
    // address that wrongly fell back to position 0 would show. The requests gathered here are
    // dropped with the local macro, and TakeMacros empties the engine's record, so a test's first
    // Sent() shows its own traffic alone.
    void SetUp() override {
        PrxPersTree::SetUp();
        CCmdMacro requests;
        m_model->SetCountMode(2, requests);
        m_model->SetCountChange(2, requests);
        m_engine.TakeMacros();
        m_first = m_model->GetItemMode(0);
        m_change = m_model->GetItemChange(1);
    }

    // An item on the path of m_first: manufacturer 0, model 0, mode 0. It serves as a
    // notification, as a reply from the engine and as the expected request, since these share one
    // address.
    CCmdItem Mode(C command, const CArg& first = CArg(), const CArg& second = CArg()) {
        return It(R::PersMode, command, {0, 0, 0}, first, second);
    }
    // The same for m_change. The last index must stay in step with the position SetUp fetches it
    // from.
    CCmdItem Change(C command, const CArg& first = CArg(), const CArg& second = CArg()) {
        return It(R::PersChange, command, {0, 0, 1}, first, second);
    }
    // The requests each of those items carries, in order.
    static std::vector<std::string> Asks(const CCmdItem& base, std::initializer_list<C> commands) {
        // Only the recipient and path of the base item count: it is copied, stripped of its
        // arguments and given each command in turn. That is why callers may pass a bare Notify
        // item as the base.
        std::vector<CCmdItem> items;
        for (C command : commands) {
            CCmdItem item(base);
            item.ClearArguments();
            item.SetCommand(command);
            items.push_back(item);
        }
        return Texts(items);
    }
    // A wheel appended to the parent, of that part, with one own range per
    // offset and `slots` empty slots.
    CPrxPersWheel* AddWheel(CPrxPersSub& parent, TPart part, std::vector<unsigned> offsets = {}, unsigned slots = 0) {
        // The new wheel is filled by feeding it the replies an engine would send, not by setters.
        // The counts must go in before the loop, because GetItemRange(i) needs the range to exist.
        // A mode can be the parent too, as it is passed here as a CPrxPersSub.
        CCmdMacro requests;
        parent.SetCountWheel(parent.GetCountWheel() + 1, requests);
        CPrxPersWheel* wheel = parent.GetItemWheel(parent.GetCountWheel() - 1);
        Reply(*wheel, C::ccGetPart, CArg(static_cast<unsigned>(part)));
        Reply(*wheel, C::ccGetCountRange, CArg(static_cast<unsigned>(offsets.size())));
        Reply(*wheel, C::ccGetCountSlot, CArg(slots));
        for (size_t i = 0; i < offsets.size(); ++i) {
            Fill(wheel->GetItemRange(static_cast<unsigned>(i)), rtControl, offsets[i]);
        }
        // Filling the wheel can make it ask for its new children. Those requests are thrown away
        // so they don't turn up in the next Sent() of the test.
        m_engine.TakeMacros();
        return wheel;
    }
    // Grows the list by one and returns the last child. Earlier sub-fixtures keep their place and
    // their objects, so pointers a test already holds stay usable.
    CPrxPersSub* AddSub(CPrxPersMode& mode) {
        CCmdMacro requests;
        mode.SetCountSub(mode.GetCountSub() + 1, requests);
        m_engine.TakeMacros();
        return mode.GetItemSub(mode.GetCountSub() - 1);
    }

    // Borrowed from the model's lists. m_change sits at position 1, so it leaves the list as soon
    // as a test cuts the change count to 1; m_first outlasts a mode count of 1.
    CPrxPersMode* m_first = nullptr;
    CPrxPersChange* m_change = nullptr;
};

// ---------------------------------------------------------------- the mode

TEST_F(PrxPersModeTree, ChangeCodesAndDigestRepliesAskForTheirValues) {
    // A code with a value of its own asks for that value alone, while ncModified and ncRelease ask
    // for nothing. ncUser is no code of a mode and ends up with the same four requests as ncAll:
    // an unfamiliar code leads to a full refresh, not to silence.
    const struct {
        unsigned code;
        std::initializer_list<C> asks;
    } cases[] = {
        {ncAll, {C::GetLabel, C::GetCountWheel, C::GetCountSub, C::ccGetMatrix}},
        {ncListSub, {C::GetCountSub}},
        {ncListWheel, {C::GetCountWheel}},
        {ncMatrixMapping, {C::ccGetMatrixMapping}},
        {ncMatrixWidth, {C::ccGetMatrixWidth}},
        {ncLabel, {C::GetLabel}},
        {ncModified, {}},
        {ncRelease, {}},
        {ncUser, {C::GetLabel, C::GetCountWheel, C::GetCountSub, C::ccGetMatrix}},
    };
    // Sent() hands over what has gathered since the last call, so each round compares the requests
    // of its own code.
    for (const auto& c : cases) {
        m_first->Receive(Mode(C::Notify, CArg(c.code)));
        EXPECT_EQ(Sent(), Asks(Mode(C::Notify), c.asks)) << c.code;
    }
    m_first->Receive(Mode(C::ccDigest, CArg(m_first->GetDigest())));
    EXPECT_TRUE(Sent().empty()) << "an equal digest";
    // A default digest differs from the mode's, and the mode can't tell from it which value is out
    // of step, so it asks for the same set as for ncAll.
    m_first->Receive(Mode(C::ccDigest, CArg(CDigest())));
    EXPECT_EQ(Sent(), Asks(Mode(C::Notify), {C::GetLabel, C::GetCountWheel, C::GetCountSub, C::ccGetMatrix}));
    m_first->Receive(Mode(C::ccGetPart, CArg(1u)));
    EXPECT_TRUE(Sent().empty()) << "an unknown command";
}

// A count or digest of another type is no count: the wheels and sub-fixtures
// stay, nothing is asked, and it is counted.
TEST_F(PrxPersModeTree, CountsAndDigestsOfAnotherTypeKeepTheListsAndAreCounted) {
    // One child in each list makes a misread visible: if "0" or 0.0f were taken as a count of
    // zero, the lists would be emptied and the counts below would read 0 instead of 1.
    AddWheel(*m_first, ptDimmer);
    AddSub(*m_first);
    const CCmdItem replies[] = {
        Mode(C::GetCountWheel, CArg("0")),
        Mode(C::GetCountSub, CArg(0.0f)),
        Mode(C::ccDigest, CArg(1u)),
    };
    for (const CCmdItem& reply : replies) {
        m_first->Receive(reply);
        EXPECT_TRUE(Sent().empty()) << ItemText(reply);
    }
    EXPECT_EQ(m_first->GetCountWheel(), 1u);
    EXPECT_EQ(m_first->GetCountSub(), 1u);
    // One for each of the three replies above.
    EXPECT_EQ(m_first->GetCounters().wrong_kind, 3u);
}

// A count reply trims or extends the list at its end and then asks every child that remains for
// its digest, so kept children are checked as well as new ones.
TEST_F(PrxPersModeTree, CountRepliesKeepTheFirstChildrenAndAskEachForItsDigest) {
    CPrxPersMode& mode = *m_first;
    CRecordingObserver observer;
    observer.AddSubject(&mode);
    // The position is the fourth path entry, below manufacturer, model and mode.
    const auto digests = [](R kind, std::initializer_list<int> positions) {
        std::vector<CCmdItem> items;
        for (int position : positions) {
            items.push_back(It(kind, C::ccDigest, {0, 0, 0, position}));
        }
        return Texts(items);
    };
    // Reading the channel count makes it valid again. Without this call the count would still be
    // stale, and the next change to the list would tell ncListWheel but not ncChannelsStale and
    // ncLevel. The same call is repeated before later steps for this reason.
    mode.GetCountChannel();
    EXPECT_EQ(KitFeed(mode, observer, {Mode(C::GetCountWheel, CArg(3u))}),
              (std::vector<unsigned>{ncChannelsStale, ncLevel, ncListWheel}));
    EXPECT_EQ(Sent(), digests(R::PersModeWheel, {0, 1, 2}));
    CPrxPersWheel* first = mode.GetItemWheel(0);
    CPrxPersWheel* second = mode.GetItemWheel(1);
    // Two observers keep the wheels that stay apart from the one that goes, so that a notice from
    // the wrong wheel can't hide among the others. Going from 3 to 2 drops position 2.
    CRecordingObserver on_kept;
    CRecordingObserver on_gone;
    on_kept.AddSubject(first);
    on_kept.AddSubject(second);
    on_gone.AddSubject(mode.GetItemWheel(2));
    mode.GetCountChannel();
    EXPECT_EQ(KitFeed(mode, observer, {Mode(C::GetCountWheel, CArg(2u))}),
              (std::vector<unsigned>{ncChannelsStale, ncLevel, ncListWheel}));
    // The same objects, not equal copies: whoever holds a pointer to a kept wheel or observes it
    // must not lose it through a count reply.
    EXPECT_EQ(mode.GetItemWheel(0), first);
    EXPECT_EQ(mode.GetItemWheel(1), second);
    EXPECT_TRUE(on_kept.Codes().empty());
    EXPECT_EQ(on_gone.Codes(), std::vector<unsigned>{6});
    EXPECT_EQ(Sent(), digests(R::PersModeWheel, {0, 1}));

    // Sub-fixtures: recipient 16; an equal count asks each and tells nobody.
    mode.GetCountChannel();
    EXPECT_EQ(KitFeed(mode, observer, {Mode(C::GetCountSub, CArg(2u))}),
              (std::vector<unsigned>{ncChannelsStale, ncLevel, ncListSub}));
    EXPECT_EQ(Sent(), digests(R::PersModeSub, {0, 1}));
    CPrxPersSub* sub = mode.GetItemSub(1);
    EXPECT_EQ(sub->GetMode(), &mode);
    EXPECT_EQ(sub->GetIndex(), 1);
    EXPECT_EQ(mode.IndexOfSub(sub), 1);
    EXPECT_TRUE(mode.Exists(sub));
    // Null and a sub-fixture that belongs elsewhere are valid questions with the answer no, and a
    // position past the end gives null.
    EXPECT_FALSE(mode.Exists(nullptr));
    EXPECT_FALSE(mode.Exists(m_model_sub.get()));
    EXPECT_EQ(mode.GetItemSub(2), nullptr);
    EXPECT_EQ(KitFeed(mode, observer, {Mode(C::GetCountSub, CArg(2u))}), std::vector<unsigned>{});
    EXPECT_EQ(Sent(), digests(R::PersModeSub, {0, 1}));
    // -1 counts as none; the count was stale already.
    EXPECT_EQ(KitFeed(mode, observer, {Mode(C::GetCountSub, CArg(0xFFFFFFFFu))}), std::vector<unsigned>{ncListSub});
    EXPECT_EQ(mode.GetCountSub(), 0u);
    EXPECT_TRUE(Sent().empty());
}

// Replies are compared with the stored value before anything is told, so a repeated reply is
// silent and observers don't redo work.
TEST_F(PrxPersModeTree, ValueRepliesTellOnlyWhatChanged) {
    CPrxPersMode& mode = *m_first;
    CRecordingObserver observer;
    observer.AddSubject(&mode);
    const struct {
        CCmdItem reply;
        std::vector<unsigned> codes;
    } cases[] = {
        {Mode(C::GetLabel, CArg("Basic")), {ncLabel}},
        {Mode(C::GetLabel, CArg("Basic")), {}},
        {Mode(C::ccGetMatrix, CArg(9u), CArg(4u)), {ncMatrixWidth}},
        {Mode(C::ccGetMatrix, CArg(2u), CArg(5u)), {ncMatrixMapping, ncMatrixWidth}},
        {Mode(C::ccGetMatrix, CArg(2u), CArg(5u)), {}},
        {Mode(C::ccGetMatrixMapping, CArg(3u)), {ncMatrixMapping}},
        {Mode(C::ccGetMatrixWidth, CArg(6u)), {ncMatrixWidth}},
        {Mode(C::ccGetMatrixWidth, CArg(6u)), {}},
    };
    // The rows build on one another and must run in this order. After (9, 4) only the width is
    // told as changed, to 4; (2, 5) then changes both values, so both codes come, mapping first;
    // the same pair again tells nothing.
    for (const auto& c : cases) {
        const CDigest before = mode.GetDigest();
        EXPECT_EQ(KitFeed(mode, observer, {c.reply}), c.codes) << ItemText(c.reply);
        // The digest must move exactly when a code is told. If it moved without a change, or stood
        // still through one, comparing it with the engine's would no longer show whether the
        // mirror is in step.
        EXPECT_EQ(mode.GetDigest() != before, !c.codes.empty()) << ItemText(c.reply);
    }
    EXPECT_EQ(mode.GetLabel(), "Basic");
    EXPECT_EQ(mode.GetMatrixMappingMethod(), static_cast<TMatrixMapping>(3));
    EXPECT_EQ(mode.GetMatrixWidth(), 6u);
    // Replies of another type read as that type's default.
    EXPECT_EQ(KitFeed(mode, observer, {Mode(C::GetLabel, CArg(7u))}), std::vector<unsigned>{ncLabel});
    EXPECT_EQ(mode.GetLabel(), "");
    EXPECT_EQ(KitFeed(mode, observer, {Mode(C::ccGetMatrixWidth, CArg("wide"))}), std::vector<unsigned>{ncMatrixWidth});
    EXPECT_EQ(mode.GetMatrixWidth(), 0u);
    EXPECT_TRUE(Sent().empty()) << "replies ask for nothing";
}

TEST_F(PrxPersModeTree, ItemsReachTheChildOfTheirFamilyAtLevelThree) {
    // One own wheel and one sub-fixture wheel, each with a slot holding a
    // colour and a range, and a range of its own.
    CPrxPersSub* sub = AddSub(*m_first);
    // The elements of a braced list are evaluated left to right, so the mode's own wheel is added
    // before the sub-fixture's. Each starts with one range and one slot, and the loop gives that
    // slot one colour item and one range, so there is a child at position 0 on every level that is
    // addressed below.
    for (CPrxPersWheel* wheel : {AddWheel(*m_first, ptColourFix, {0}, 1), AddWheel(*sub, ptColourFix, {1}, 1)}) {
        CCmdMacro requests;
        wheel->GetItemSlot(0)->SetCountItem(1, requests);
        wheel->GetItemSlot(0)->SetCountRange(1, requests);
    }
    m_engine.TakeMacros();
    // These recipient numbers must lead to a request; the others up to 40 must be dropped without
    // one.
    const std::vector<int> routed{7, 10, 11, 16, 17, 18, 23, 25, 27, 29, 31, 33};
    for (int kind = 0; kind <= 40; ++kind) {
        const bool expected = std::find(routed.begin(), routed.end(), kind) != routed.end();
        // The path is seven zeros long so that it reaches the deepest child; a kind that sits
        // higher up simply has unused levels behind it.
        m_first->Receive(It(static_cast<R>(kind), C::Notify, {0, 0, 0, 0, 0, 0, 0}, CArg(0u)));
        const std::vector<CCmdItem> sent = m_engine.TakeItems();
        EXPECT_EQ(!sent.empty(), expected) << "recipient " << kind;
        for (const CCmdItem& item : sent) {
            EXPECT_EQ(static_cast<int>(item.GetRecepient()), kind) << "the child of that kind asked";
        }
        // A position past a list, or none, is dropped.
        if (kind != 7) {
            m_first->Receive(It(static_cast<R>(kind), C::Notify, {0, 0, 0, 1, 0, 0, 0}, CArg(0u)));
            m_first->Receive(It(static_cast<R>(kind), C::Notify, {0, 0, 0, -1, 0, 0, 0}, CArg(0u)));
            EXPECT_TRUE(Sent().empty()) << "recipient " << kind;
        }
    }
    // From the library down: the model routes by level 2.
    CPrxPersManager* library = m_root->GetPersonalityManager();
    // Mode 1 is addressed here, not m_first, and the request must carry {0, 0, 1}: this shows that
    // the model picks by position and that the mode writes its own place into the path.
    library->Receive(It(R::PersMode, C::Notify, {0, 0, 1}, CArg(ncLabel)));
    EXPECT_EQ(Sent(), Texts({It(R::PersMode, C::GetLabel, {0, 0, 1})}));
    library->Receive(It(R::PersModeSub, C::Notify, {0, 0, 0, 0}, CArg(ncListWheel)));
    EXPECT_EQ(Sent(), Texts({It(R::PersModeSub, C::GetCountWheel, {0, 0, 0, 0})}));
    library->Receive(It(R::PersChange, C::Notify, {0, 0, 1}, CArg(ncUser)));
    EXPECT_EQ(Sent(), Texts({It(R::PersChange, C::GetUser, {0, 0, 1})}));
    // With two modes, position 2 is the first one past the end.
    library->Receive(It(R::PersMode, C::Notify, {0, 0, 2}, CArg(ncLabel)));
    library->Receive(It(R::PersChange, C::Notify, {0, 0, -1}, CArg(ncUser)));
    EXPECT_TRUE(Sent().empty()) << "no mode 2, no change -1";
}

// A mode's offsets are the union of its own wheels' and its sub-fixtures' offsets;
// GetOffsetsExcSubs leaves the latter out.
TEST_F(PrxPersModeTree, OwnWheelsAndSubFixturesShareOneChannelBlock) {
    CPrxPersMode& mode = *m_first;
    EXPECT_EQ(mode.GetCountChannel(), 0u);
    EXPECT_EQ(mode.GetCountChannelOwn(), 0u);
    AddWheel(mode, ptDimmer, {0});
    AddWheel(mode, ptFocus, {1});
    CPrxPersSub* first = AddSub(mode);
    AddWheel(*first, ptDimmer, {2});
    AddWheel(*first, ptShutter, {3});
    CPrxPersSub* second = AddSub(mode);
    CPrxPersWheel* moved = AddWheel(*second, ptCustom, {4, 5});
    EXPECT_EQ(mode.GetOffsets(), (std::set<unsigned>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mode.GetOffsetsExcSubs(), (std::set<unsigned>{0, 1}));
    // The two counts follow different rules. The highest offset of the whole block is 5 and is
    // returned as it is, while the highest own offset is 1 and gives 1 + 1 = 2. Code that uses
    // both must not assume the same base.
    EXPECT_EQ(mode.GetCountChannel(), 5u) << "the highest offset";
    EXPECT_EQ(mode.GetCountChannelOwn(), 2u) << "the highest own offset plus one";

    // A range moved in a sub-fixture's wheel: both hear it once until the
    // count is worked out again.
    CRecordingObserver on_mode;
    CRecordingObserver on_sub;
    on_mode.AddSubject(&mode);
    on_sub.AddSubject(second);
    // The ranges go from {4, 5} to {8, 9} in two steps. The first makes the count stale and is
    // told; the second finds it stale already and adds nothing, which is why one pair of codes is
    // expected from two moves.
    Fill(moved->GetItemRange(1), rtControl, 9);
    Fill(moved->GetItemRange(0), rtControl, 8);
    EXPECT_EQ(on_mode.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
    EXPECT_EQ(on_sub.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
    EXPECT_EQ(mode.GetCountChannel(), 9u);
    EXPECT_EQ(mode.GetOffsetsExcSubs(), (std::set<unsigned>{0, 1}));
    // Range 1 falls from 9 to 7, so the highest offset is now 8, held by range 0. The sub-fixture
    // tells its codes again although only the mode's count was read in between, so that read also
    // renews the sub-fixture's count.
    Fill(moved->GetItemRange(1), rtControl, 7);
    EXPECT_EQ(on_mode.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
    EXPECT_EQ(on_sub.TakeCodes(), (std::vector<unsigned>{ncChannelsStale, ncLevel}));
    EXPECT_EQ(mode.GetCountChannel(), 8u);
}

TEST_F(PrxPersModeTree, OnlyColourFixWheelsCountColours) {
    CPrxPersMode& mode = *m_first;
    EXPECT_EQ(mode.GetCountColours(), 0u);
    // The slots of the mode's two colour-fix wheels add up, 8 + 4 = 12. The 5 slots of the gobo
    // wheel are left out because of its part, and the 3 in the sub-fixture because of its place.
    AddWheel(mode, ptColourFix, {}, 8);
    AddWheel(mode, ptGobo, {}, 5);
    AddWheel(mode, ptColourFix, {}, 4);
    AddWheel(*AddSub(mode), ptColourFix, {}, 3);
    EXPECT_EQ(mode.GetCountColours(), 12u) << "the sub-fixture's wheel is not the mode's own";
}

// Undoing the removal of a mode means setting its values and rebuilding its children. The order
// matters: an add item has to come before the items that refill the child, and sub-fixtures are
// rebuilt before the mode's own wheels.
TEST_F(PrxPersModeTree, UndoItemsRestoreValuesThenReAddEachChild) {
    CPrxPersMode& mode = *m_first;
    mode.Receive(Mode(C::GetLabel, CArg("Basic")));
    mode.Receive(Mode(C::ccGetMatrix, CArg(3u), CArg(4u)));
    CPrxPersSub* sub = AddSub(mode);
    AddWheel(*sub, ptDimmer, {2});
    AddSub(mode);
    CPrxPersWheel* own = AddWheel(mode, ptFocus, {1});
    CCmdMacro undo;
    mode.AddUndos(undo);
    // The items go to the macro's undo side, so its count of forward items stays 0.
    EXPECT_EQ(undo.GetCount(), 0u) << "undo items only";
    std::vector<CCmdItem> expected{Mode(C::SetLabel, CArg("Basic")), Mode(C::ccSetMatrixMapping, CArg(3u)),
                                   Mode(C::ccSetMatrixWidth, CArg(4u))};
    const auto append = [&expected](const CCmdMacro& macro) {
        const std::vector<CCmdItem> items = UndoItemsOf(macro);
        expected.insert(expected.end(), items.begin(), items.end());
    };
    // The child's own AddUndos supplies the refill, so the expected list checks how the mode
    // strings the parts together and not what a sub-fixture writes. Sub 1 is empty and contributes
    // its add item alone.
    for (unsigned i = 0; i < mode.GetCountSub(); ++i) {
        expected.push_back(It(R::PersMode, C::AddSub, {0, 0, 0, -1}, CArg(1u)));
        CCmdMacro refill;
        mode.GetItemSub(i)->AddUndos(refill);
        append(refill);
    }
    expected.push_back(
        It(R::PersMode, C::ccAddWheel, {0, 0, 0, -1}, CArg(static_cast<unsigned>(ptFocus)), CArg(false)));
    CCmdMacro refill;
    own->AddUndos(refill);
    append(refill);
    const std::vector<CCmdItem> got = UndoItemsOf(undo);
    EXPECT_EQ(Texts(got), Texts(expected));
    // A wheel with one range refills label, time, the range and its three
    // values.
    EXPECT_EQ(got.size(), 3u + (1u + 1u + 6u) + 1u + (1u + 6u)) << "values, sub 0 with its wheel, sub 1, the own wheel";
}

TEST_F(PrxPersModeTree, WithoutAModelNothingIsAddressedOrSent) {
    // Without a model there is no path to write: the index is -1, and SetIndex returns 1 while
    // leaving the item as it was.
    CPrxPersMode mode(m_root.get(), nullptr);
    CPrxPersChange change(nullptr);
    EXPECT_EQ(mode.GetIndex(), -1);
    EXPECT_EQ(change.GetIndex(), -1);
    CCmdItem item(R::PersMode, C::GetLabel);
    EXPECT_EQ(mode.SetIndex(item), 1u);
    EXPECT_EQ(change.SetIndex(item), 1u);
    EXPECT_EQ(ItemText(item), ItemText(CCmdItem(R::PersMode, C::GetLabel))) << "no path written";
    // Requests are dropped but count replies still take effect, so the mode has two wheels and one
    // sub-fixture afterwards. The sub-fixture's index is its place in the mode, and is 0 even
    // though the mode itself has none.
    mode.Receive(It(R::PersMode, C::Notify, {}, CArg(0u)));
    mode.Receive(It(R::PersMode, C::GetCountWheel, {}, CArg(2u)));
    mode.Receive(It(R::PersMode, C::GetCountSub, {}, CArg(1u)));
    change.Receive(It(R::PersChange, C::ccDigest, {}, CArg(CDigest())));
    EXPECT_EQ(mode.GetCountWheel(), 2u);
    EXPECT_EQ(mode.GetItemSub(0)->GetIndex(), 0);
    EXPECT_TRUE(Sent().empty());
    // The kit's mode stands outside the model's list.
    EXPECT_EQ(m_mode->GetIndex(), -1);
    EXPECT_EQ(m_first->GetIndex(), 0);
    EXPECT_EQ(m_model->GetItemMode(1)->GetIndex(), 1);
}

// The model treats its modes and entries as a mode treats its children: the first ones stay as
// objects, and those that stay are asked for their digests.
TEST_F(PrxPersModeTree, TheModelKeepsItsFirstModesAndEntries) {
    CRecordingObserver observer;
    observer.AddSubject(m_model);
    CRecordingObserver on_kept;
    on_kept.AddSubject(m_first);
    on_kept.AddSubject(m_model->GetItemChange(0));
    const auto digests = [](R kind, std::initializer_list<int> positions) {
        std::vector<CCmdItem> items;
        for (int position : positions) {
            items.push_back(It(kind, C::ccDigest, {0, 0, position}));
        }
        return Texts(items);
    };
    // Makes the channel count valid, so that dropping a mode has something to make stale.
    m_model->GetCountChannel();
    CCmdMacro requests;
    m_model->SetCountMode(1, requests);
    m_model->SetCountChange(1, requests);
    // The setters only gather requests in the macro; it takes this call to send them. Mode 0 is
    // asked first and change entry 0 second, in the order of the two setters.
    m_model->Send(requests);
    std::vector<std::string> expected = digests(R::PersMode, {0});
    const std::vector<std::string> changes = digests(R::PersChange, {0});
    expected.insert(expected.end(), changes.begin(), changes.end());
    EXPECT_EQ(Sent(), expected);
    // Here the list code comes before the stale codes, the reverse of a mode's order for its
    // wheels. Change entries have no channels, so their list code comes alone.
    EXPECT_EQ(observer.TakeCodes(), (std::vector<unsigned>{ncListMode, ncChannelsStale, ncLevel, ncListChange}));
    EXPECT_TRUE(on_kept.Codes().empty());
    EXPECT_EQ(m_model->GetItemMode(0), m_first);
    EXPECT_EQ(m_model->GetItemMode(1), nullptr);
    EXPECT_EQ(m_model->IndexOf(m_first), 0);
    EXPECT_EQ(m_model->IndexOf(static_cast<const CPrxPersMode*>(nullptr)), -1);
    // An equal count asks again and tells nobody; -1 counts as none.
    CCmdMacro again;
    m_model->SetCountMode(1, again);
    EXPECT_EQ(again.GetCount(), 1u);
    EXPECT_TRUE(observer.TakeCodes().empty());
    CCmdMacro none;
    m_model->SetCountChange(0xFFFFFFFFu, none);
    EXPECT_EQ(none.GetCount(), 0u);
    EXPECT_EQ(m_model->GetCountChange(), 0u);
    // One notice for two observed objects: entry 0 left the list with the count of none, while
    // m_first is still there and silent.
    EXPECT_EQ(on_kept.Codes(), std::vector<unsigned>{6});
}

// ---------------------------------------------------------------- the change entry

TEST_F(PrxPersModeTree, ChangeEntryCodesAndRepliesTellOnlyWhatChanged) {
    CPrxPersChange& change = *m_change;
    const struct {
        unsigned code;
        std::initializer_list<C> asks;
    } cases[] = {
        {ncAll, {C::GetUser, C::ccGetNotes, C::ccGetDateTime}},
        {ncNotes, {C::ccGetNotes}},
        {ncTime, {C::ccGetTime}},
        {ncUser, {C::GetUser}},
        {ncDate, {C::ccGetDate}},
        {ncModified, {}},
        {ncRelease, {}},
        {ncLabel, {C::GetUser, C::ccGetNotes, C::ccGetDateTime}},
    };
    for (const auto& c : cases) {
        change.Receive(Change(C::Notify, CArg(c.code)));
        EXPECT_EQ(Sent(), Asks(Change(C::Notify), c.asks)) << c.code;
    }
    CRecordingObserver observer;
    observer.AddSubject(&change);
    const CTime noon(12, 0, 0);
    // The rows depend on one another. The first date-and-time reply brings noon, which is already
    // stored, so just ncDate is told; the next changes both. The single date after it repeats
    // March 6 and is silent.
    const struct {
        CCmdItem reply;
        std::vector<unsigned> codes;
    } replies[] = {
        {Change(C::GetUser, CArg("ann")), {ncUser}},
        {Change(C::ccGetNotes, CArg("Initial version")), {ncLabel}},
        {Change(C::ccGetNotes, CArg("Initial version")), {}},
        {Change(C::ccGetTime, CArg(noon)), {ncTime}},
        {Change(C::ccGetDateTime, CArg(CDate(2024, 3, 5)), CArg(noon)), {ncDate}},
        {Change(C::ccGetDateTime, CArg(CDate(2024, 3, 6)), CArg(CTime(1, 2, 3))), {ncDate, ncTime}},
        {Change(C::ccGetDate, CArg(CDate(2024, 3, 6))), {}},
        {Change(C::ccGetDate, CArg(CDate(2025, 1, 1))), {ncDate}},
        {Change(C::GetUser, CArg("ann")), {}},
    };
    for (const auto& c : replies) {
        EXPECT_EQ(KitFeed(change, observer, {c.reply}), c.codes) << ItemText(c.reply);
    }
    EXPECT_EQ(change.GetUserName(), "ann");
    EXPECT_EQ(change.GetNotes(), "Initial version");
    EXPECT_TRUE(change.GetDate() == CDate(2025, 1, 1));
    EXPECT_TRUE(change.GetTime() == CTime(1, 2, 3));
    EXPECT_TRUE(Sent().empty()) << "replies ask for nothing";

    // Digest replies: equal sends nothing, different asks for everything.
    change.Receive(Change(C::ccDigest, CArg(change.GetDigest())));
    EXPECT_TRUE(Sent().empty());
    change.Receive(Change(C::ccDigest, CArg(CDigest())));
    EXPECT_EQ(Sent(), Asks(Change(C::Notify), {C::GetUser, C::ccGetNotes, C::ccGetDateTime}));
    // The counter is compared with its earlier value because this entry has already taken other
    // replies in this test.
    const unsigned wrong_before = change.GetCounters().wrong_kind;
    change.Receive(Change(C::ccDigest, CArg(9u)));
    EXPECT_TRUE(Sent().empty()) << "a digest of another type";
    EXPECT_EQ(change.GetCounters().wrong_kind, wrong_before + 1);
    // Replies of another type read as the type's default; edits are ignored.
    EXPECT_EQ(KitFeed(change, observer, {Change(C::ccGetDateTime, CArg("x"), CArg(3u))}),
              (std::vector<unsigned>{ncDate, ncTime}));
    EXPECT_TRUE(change.GetDate() == CDate());
    EXPECT_TRUE(change.GetTime() == CTime());
    EXPECT_EQ(KitFeed(change, observer, {Change(C::SetUser, CArg("eve")), Change(C::ccSetNotes, CArg("x"))}),
              std::vector<unsigned>{});
    // An entry offers no undo: after the call the macro is not undoable and holds no items.
    CCmdMacro undo;
    change.AddUndos(undo);
    EXPECT_FALSE(undo.GetUndoable());
    EXPECT_EQ(undo.GetCount(), 0u);
    EXPECT_TRUE(Sent().empty());
}

// A reply of one value whose type is not its value's is counted and changes
// nothing; the notes keep telling the label's code when they change.
TEST_F(PrxPersModeTree, ChangeEntryRepliesOfAnotherTypeAreCountedAndKeepTheValue) {
    CPrxPersChange& change = *m_change;
    CRecordingObserver observer;
    observer.AddSubject(&change);
    const CTime noon(12, 0, 0);
    // Real values must be in place first, or a reply that wrongly reset one to its default would
    // change nothing and go unnoticed. A mismatch here ends the test, since the later checks rest
    // on it.
    ASSERT_EQ(KitFeed(change, observer,
                      {Change(C::GetUser, CArg("ann")), Change(C::ccGetNotes, CArg("First")),
                       Change(C::ccGetDate, CArg(CDate(2024, 3, 5))), Change(C::ccGetTime, CArg(noon))}),
              (std::vector<unsigned>{ncUser, ncLabel, ncDate, ncTime}));
    // One wrong type per value. The date is a well-formed string on purpose: text isn't parsed
    // into a date, it is refused for its type.
    const CCmdItem replies[] = {
        Change(C::GetUser, CArg(3u)),
        Change(C::ccGetNotes, CArg()),
        Change(C::ccGetDate, CArg("2024-03-06")),
        Change(C::ccGetTime, CArg(1.0f)),
    };
    for (const CCmdItem& reply : replies) {
        EXPECT_TRUE(KitFeed(change, observer, {reply}).empty()) << ItemText(reply);
    }
    EXPECT_EQ(change.GetUserName(), "ann");
    EXPECT_EQ(change.GetNotes(), "First");
    EXPECT_TRUE(change.GetDate() == CDate(2024, 3, 5));
    EXPECT_TRUE(change.GetTime() == noon);
    EXPECT_EQ(change.GetCounters().wrong_kind, 4u);
    EXPECT_TRUE(Sent().empty());
}

// ---------------------------------------------------------------- against the twins

class PrxPersModeTwins : public PrxPersModeTree {
protected:
    // The engine's own objects are loaded next to the mirror. A failed ASSERT here also keeps the
    // test body from running, so m_twin is never used as null.
    void SetUp() override {
        PrxPersModeTree::SetUp();
        CPersManufacturer* acme = LoadFactory("Acme", ReadFile(TestDataPath("personalities/Acme.xml")));
        // The mirror's paths start with manufacturer 0, so Acme must be the sole and therefore
        // first one, or the two sides would address different models.
        ASSERT_EQ(m_manager->GetCount(), 1u) << "the mirror's manufacturer 0";
        m_twin = acme->GetItem(0u);
        ASSERT_NE(m_twin, nullptr);
        ASSERT_EQ(m_twin->GetLabel(), "Beam 700");
        // Drops what loading the file recorded, so that the pumps start from an empty record.
        m_top.Clear();
    }

    // Mirrors every change entry and mode of the twin model, one pump each.
    void MirrorAll() {
        // The counts are copied straight from the twin, which leaves the mirror with the right
        // number of blank children. Feeding each one its twin's digest then shows a difference,
        // makes it ask for everything and sets the exchange going.
        CCmdMacro requests;
        m_model->SetCountMode(m_twin->GetCount(), requests);
        m_model->SetCountChange(m_twin->GetCountChange(), requests);
        m_engine.TakeMacros();
        for (unsigned i = 0; i < m_twin->GetCount(); ++i) {
            CPersMode& twin = *m_twin->GetItem(i);
            CPrxPersMode& mirror = *m_model->GetItemMode(i);
            CMirrorSubtreePump pump(m_top, twin, m_engine, mirror);
            mirror.Receive(It(R::PersMode, C::ccDigest, {0, 0, static_cast<int>(i)}, CArg(twin.GetDigest())));
            // An empty result would mean that nothing came back and the mirror had stayed blank.
            EXPECT_FALSE(pump.Run().empty());
        }
        for (unsigned i = 0; i < m_twin->GetCountChange(); ++i) {
            CPersChange& twin = *m_twin->GetItemChange(i);
            CPrxPersChange& mirror = *m_model->GetItemChange(i);
            CMirrorSubtreePump pump(m_top, twin, m_engine, mirror);
            mirror.Receive(It(R::PersChange, C::ccDigest, {0, 0, static_cast<int>(i)}, CArg(twin.GetDigest())));
            EXPECT_FALSE(pump.Run().empty());
        }
    }
    // The digest alone decides whether the two agree; the fields are compared as well so that a
    // failure names the value that differs.
    void ExpectSameMode(CPersMode& twin, CPrxPersMode& mirror) {
        EXPECT_EQ(mirror.GetDigest(), twin.GetDigest()) << twin.GetLabel();
        EXPECT_EQ(mirror.GetLabel(), twin.GetLabel());
        EXPECT_EQ(mirror.GetMatrixMappingMethod(), twin.GetMatrixMappingMethod());
        EXPECT_EQ(mirror.GetMatrixWidth(), twin.GetMatrixWidth());
        // The counts are asserted because the loops below index the mirror by the twin's counts
        // and would dereference null on a shorter list. An ASSERT in a helper leaves just the
        // helper, so the calling test goes on.
        ASSERT_EQ(mirror.GetCountSub(), twin.GetCountSub());
        ASSERT_EQ(mirror.GetCountWheel(), twin.GetCountWheel());
        for (unsigned s = 0; s < twin.GetCountSub(); ++s) {
            EXPECT_EQ(mirror.GetItemSub(s)->GetDigest(), twin.GetItemSub(s)->GetDigest()) << "sub " << s;
            EXPECT_EQ(mirror.GetItemSub(s)->GetCountWheel(), twin.GetItemSub(s)->GetCountWheel()) << "sub " << s;
        }
        for (unsigned w = 0; w < twin.GetCountWheel(); ++w) {
            EXPECT_EQ(mirror.GetItemWheel(w)->GetDigest(), twin.GetItemWheel(w)->GetDigest()) << "wheel " << w;
        }
    }

    CPersModel* m_twin = nullptr;
};

TEST_F(PrxPersModeTwins, ModesAndChangeEntriesMatchTheirTwins) {
    MirrorAll();
    ASSERT_EQ(m_model->GetCountMode(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectSameMode(*m_twin->GetItem(i), *m_model->GetItemMode(i));
    }
    CPrxPersMode& basic = *m_model->GetItemMode(0);
    EXPECT_EQ(basic.GetLabel(), "Basic");
    EXPECT_EQ(basic.GetCountWheel(), 1u);
    EXPECT_EQ(basic.GetCountSub(), 1u);
    // The wheel of the mode itself holds offset 14 and the sub-fixture adds 15, so the two sets
    // differ by that one entry.
    EXPECT_EQ(basic.GetOffsets(), (std::set<unsigned>{14, 15}));
    EXPECT_EQ(basic.GetOffsetsExcSubs(), (std::set<unsigned>{14}));
    CPrxPersMode& extended = *m_model->GetItemMode(1);
    EXPECT_EQ(extended.GetLabel(), "Extended");
    EXPECT_EQ(extended.GetMatrixWidth(), 2u);
    // Two unknown mappings would compare equal too; this makes sure that a real value was carried
    // over.
    EXPECT_NE(extended.GetMatrixMappingMethod(), mmUnknown);
    EXPECT_EQ(extended.GetCountWheel() + extended.GetCountSub(), 0u);

    ASSERT_EQ(m_model->GetCountChange(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        CPersChange& twin = *m_twin->GetItemChange(i);
        CPrxPersChange& mirror = *m_model->GetItemChange(i);
        EXPECT_EQ(mirror.GetDigest(), twin.GetDigest()) << i;
        EXPECT_EQ(mirror.GetUserName(), twin.GetUserName());
        EXPECT_EQ(mirror.GetNotes(), twin.GetNotes());
        EXPECT_TRUE(mirror.GetDate() == twin.GetDate()) << i;
        EXPECT_TRUE(mirror.GetTime() == twin.GetTime()) << i;
    }
    // Literal values from the file guard against a twin and a mirror that agree because both are
    // empty.
    EXPECT_EQ(m_model->GetItemChange(1)->GetUserName(), "bob");
    EXPECT_EQ(m_model->GetItemChange(1)->GetDate().Save(), "XXXX-XX-07") << "a day with unknown parts";

    // In step: a digest check costs one request and no reply.
    CMirrorSubtreePump pump(m_top, *m_twin->GetItem(0), m_engine, basic);
    basic.Receive(It(R::PersMode, C::ccDigest, {0, 0, 0}, CArg(m_twin->GetItem(0)->GetDigest())));
    EXPECT_TRUE(pump.Run().empty());
}

TEST_F(PrxPersModeTwins, EngineChangesComeBackThroughTheirChangeCodes) {
    MirrorAll();
    CPersMode& twin = *m_twin->GetItem(0);
    CPrxPersMode& mirror = *m_model->GetItemMode(0);
    CPrxPersSub& sub = *mirror.GetItemSub(0);
    // Both counts are read so that they are valid; otherwise the new wheel would not be told as
    // making them stale, and the expected notices would shrink to the list code.
    mirror.GetCountChannel();
    sub.GetCountChannel();
    CRecordingObserver observer;
    observer.AddSubject(&mirror);
    observer.AddSubject(&sub);
    // Set up before the edits and kept for both rounds, since it has to carry the engine's change
    // notices as they arise.
    CMirrorSubtreePump pump(m_top, twin, m_engine, mirror);

    ASSERT_NE(twin.GetItemSub(0)->AddWheel(ptShutter, -1, false), nullptr);
    pump.Run();
    // The mode tells its stale count before the sub-fixture does, and the sub-fixture's list code
    // comes last. The mode tells no list code, as its own wheels haven't changed.
    const std::vector<CRecordingObserver::SNotice> heard{
        {&mirror, ncChannelsStale}, {&mirror, ncLevel}, {&sub, ncChannelsStale}, {&sub, ncLevel}, {&sub, ncListWheel}};
    EXPECT_EQ(observer.notices, heard);
    ExpectSameMode(twin, mirror);

    // Two edits are made before one run, so the pump has to bring across both.
    twin.SetLabel("Basic 2", false);
    twin.SetMatrixWidth(3, false);
    pump.Run();
    ExpectSameMode(twin, mirror);
    EXPECT_EQ(mirror.GetLabel(), "Basic 2");

    CPersChange& entry = *m_twin->GetItemChange(0);
    CPrxPersChange& copy = *m_model->GetItemChange(0);
    // The first pump was built for the mode, so the entry gets its own, again before the edits it
    // is to carry.
    CMirrorSubtreePump change_pump(m_top, entry, m_engine, copy);
    entry.SetNotes("Checked", false);
    entry.SetTime(CTime(8, 9, 10), false);
    change_pump.Run();
    EXPECT_EQ(copy.GetNotes(), "Checked");
    EXPECT_EQ(copy.GetDigest(), entry.GetDigest());
}

} // namespace prx_pers_mode_test
