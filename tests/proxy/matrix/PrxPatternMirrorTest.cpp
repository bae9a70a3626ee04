// The pattern mirrors following the engine's reports: count replies, change
// notices, replies, routing, lookups and subject lists.

#include "PrxPatternTestSupport.h"
#include "proxy/SubjectList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_pattern_test {

using PrxPatternFollowing = PatternMirrorTest;

// Surplus pages go from the front; the two left ask for and take the state
// of engine pages 0 and 1, and the list code is told once.
TEST_F(PrxPatternFollowing, AShrinkingCountDropsTheFirstPage) {
    Fill(SmallShow());
    // These pointers are taken before the count reply because positions shift afterwards.
    // Comparing them later shows that the mirrors themselves moved, not that new ones were built
    // in their place.
    CPrxPatternPage* second = Page(1);
    CPrxPatternPage* third = Page(2);
    CRecordingObserver dropped;
    // The page that will go gets an observer of its own, so its release does not mix with the
    // codes told by the manager.
    dropped.AddSubject(Page(0));
    m_observer.AddSubject(&m_manager);

    // Three mirrors against a count of 2 leave one surplus, so the mirror at position 0 goes, and
    // the old positions 1 and 2 become 0 and 1.
    m_manager.Receive(KitItem(R::PatternManager, C::GetCount, {}, CArg(2u)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(dropped.TakeCodes(), std::vector<unsigned>{ncRelease});
    // Stops the test here on a wrong count, because GetItem gives null past the end and the checks
    // below dereference Page(0) and Page(1).
    ASSERT_EQ(m_manager.GetCount(), 2u);
    EXPECT_EQ(Page(0), second);
    EXPECT_EQ(Page(1), third);
    const std::vector<std::vector<std::string>> expected = {
        ItemTexts({KitItem(R::PatternPage, C::GetLabel, {0}), KitItem(R::PatternPage, C::GetCount, {0})}),
        ItemTexts({KitItem(R::PatternPage, C::GetLabel, {1}), KitItem(R::PatternPage, C::GetCount, {1})}),
    };
    // One macro per remaining page, addressed by its new position: the mirror that was page 2 now
    // asks with index 1.
    EXPECT_EQ(TakeMacroTexts(), expected);

    // The replies of engine pages 0 and 1 land in the two mirrors.
    m_manager.Receive(KitItem(R::PatternPage, C::GetLabel, {0}, CArg("Page02")));
    // A count of 0 matches the empty list this mirror already had, so nothing is added or dropped.
    m_manager.Receive(KitItem(R::PatternPage, C::GetCount, {0}, CArg(0u)));
    m_manager.Receive(KitItem(R::PatternPage, C::GetLabel, {1}, CArg("Page03")));
    EXPECT_EQ(Page(0)->GetLabel(), "Page02");
    EXPECT_EQ(Page(0)->GetCount(), 0u);
    EXPECT_EQ(Page(1)->GetLabel(), "Page03");
    // No count reply came for position 1. The one pattern is the "Fill" from the old page 2, which
    // moved along with its page.
    EXPECT_EQ(Page(1)->GetCount(), 1u);
}

// A growing count appends empty pages; every page asks for its state. The
// same count again changes nothing but asks again; a negative one is 0.
TEST_F(PrxPatternFollowing, CountsAppendAndTreatNegativeAsZero) {
    m_observer.AddSubject(&m_manager);
    // The manager starts without pages here, so both mirrors are appended by this one reply.
    m_manager.Receive(KitItem(R::PatternManager, C::GetCount, {}, CArg(2u)));
    EXPECT_EQ(m_manager.GetCount(), 2u);
    EXPECT_EQ(Page(1)->GetLabel(), "");
    // The size counts macros, not items: one for each of the two pages.
    EXPECT_EQ(TakeMacroTexts().size(), 2u);
    m_manager.Receive(KitItem(R::PatternManager, C::GetCount, {}, CArg(2u)));
    EXPECT_EQ(TakeMacroTexts().size(), 2u);
    // The codes of both replies are taken together. One ncList for the two shows that the repeated
    // count told nothing.
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});

    // As an unsigned, -3 is 4294967293. Taken at face value it would mean billions of pages to
    // append, so the sign has to be read back before the count is compared.
    m_manager.Receive(KitItem(R::PatternManager, C::GetCount, {}, CArg(static_cast<unsigned>(-3))));
    EXPECT_EQ(m_manager.GetCount(), 0u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    // With the last page gone there is no mirror left to ask for its state.
    EXPECT_TRUE(TakeMacroTexts().empty());
}

// One notice and what must follow from it. The length of the path chooses the mirror to observe:
// none for the manager, one index for a page, two for a pattern, three for a parameter.
struct SNoticeCase {
    const char* name;
    TCmdRecepient recipient;
    // Positions from the outermost inwards, so {0, 0, 1} is page 0, its pattern 0 and that
    // pattern's parameter 1, "Colour" in the small show.
    std::vector<int> path;
    // Sent as the notice's first argument. It need not be a code the mirrors know.
    unsigned code;
    std::vector<TCmdCommand> requests; // one macro of these, or none
    std::vector<unsigned> told;        // what the notified mirror tells
};

// Each change code asks for what it concerns, in one macro, from a copy of
// the notice.
TEST_F(PrxPatternFollowing, ChangeNoticesAskForWhatTheirCodeConcerns) {
    // The rows share one tree, so a notice may ask and tell but must not change the tree. After
    // "page 6" the later rows still find page 2: a release notice is passed on to observers and
    // deletes no mirror. For a pattern it is not even passed on. The code 4711 stands for codes
    // without a rule of their own, which ask for the mirror's whole state.
    const SNoticeCase cases[] = {
        {"manager 0", R::PatternManager, {}, ncAll, {C::GetCount}, {}},
        {"manager 3", R::PatternManager, {}, ncList, {C::GetCount}, {}},
        {"manager 1100", R::PatternManager, {}, ncLabel, {C::GetCount}, {}},
        {"manager 4", R::PatternManager, {}, ncModified, {}, {}},
        {"manager 6", R::PatternManager, {}, ncRelease, {}, {ncRelease}},
        {"page 0", R::PatternPage, {2}, ncAll, {C::GetLabel, C::GetCount}, {}},
        {"page 3", R::PatternPage, {2}, ncList, {C::GetCount}, {}},
        {"page 4", R::PatternPage, {2}, ncModified, {}, {}},
        {"page 6", R::PatternPage, {2}, ncRelease, {}, {ncRelease}},
        {"page 113", R::PatternPage, {2}, ncRemoved, {C::GetLabel, C::GetCount}, {}},
        {"page 1100", R::PatternPage, {2}, ncLabel, {C::GetLabel}, {}},
        {"page other", R::PatternPage, {2}, 4711, {C::GetLabel, C::GetCount}, {}},
        {"pattern 0", R::Pattern, {0, 1}, ncAll, {C::GetLabel, C::GetCount, C::ccGetType}, {}},
        {"pattern 22", R::Pattern, {0, 1}, ncType, {C::ccGetType}, {}},
        {"pattern 3", R::Pattern, {0, 1}, ncList, {C::GetCount}, {}},
        {"pattern 4", R::Pattern, {0, 1}, ncModified, {}, {}},
        {"pattern 6", R::Pattern, {0, 1}, ncRelease, {}, {}},
        {"pattern 1100", R::Pattern, {0, 1}, ncLabel, {C::GetLabel}, {}},
        {"pattern other", R::Pattern, {0, 1}, 4711, {C::GetLabel, C::GetCount, C::ccGetType}, {}},
        {"parameter 0", R::PatternParameter, {0, 0, 1}, ncAll, {C::GetLabel, C::GetValue}, {}},
        {"parameter 84", R::PatternParameter, {0, 0, 1}, ncValue, {C::GetValue}, {}},
        {"parameter 1100", R::PatternParameter, {0, 0, 1}, ncLabel, {C::GetLabel}, {}},
    };
    // FillTree also discards the macros sent while the tree was built, so the first row starts
    // with none waiting.
    Fill(SmallShow());
    for (const SNoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSubject* mirror = &m_manager;
        if (c.path.size() == 1) {
            mirror = Page(static_cast<unsigned>(c.path[0]));
        } else if (c.path.size() == 2) {
            mirror = Pattern(static_cast<unsigned>(c.path[0]), static_cast<unsigned>(c.path[1]));
        } else if (c.path.size() == 3) {
            mirror = Parameter(static_cast<unsigned>(c.path[0]), static_cast<unsigned>(c.path[1]),
                               static_cast<unsigned>(c.path[2]));
        }
        // A new observer for each row begins with no codes, which is why Codes() is enough below
        // and nothing has to be taken.
        CRecordingObserver observer;
        observer.AddSubject(mirror);
        CCmdItem notice(c.recipient, C::Notify);
        // An empty path sets no index, and the notice then concerns the manager itself.
        for (unsigned level = 0; level < c.path.size(); ++level) {
            notice.SetIndex(level, c.path[level]);
        }
        notice.SetArgument1(CArg(c.code));
        m_manager.Receive(notice);

        // Stays empty for a row without requests. The comparison then demands that no macro was
        // sent, not even an empty one.
        std::vector<std::vector<std::string>> expected;
        if (!c.requests.empty()) {
            std::vector<CCmdItem> requests;
            for (TCmdCommand command : c.requests) {
                // Copying the notice keeps its recipient and indices. The argument must go because
                // it holds the change code, which is no part of a request. For "page 3" this gives
                // GetCount for page 2 without an argument.
                CCmdItem request(notice);
                request.ClearArguments();
                request.SetCommand(command);
                requests.push_back(request);
            }
            // The requests go in as one inner list, so the same items spread over two macros would
            // fail.
            expected.push_back(ItemTexts(requests));
        }
        EXPECT_EQ(TakeMacroTexts(), expected);
        EXPECT_EQ(observer.Codes(), c.told);
        // Ends the link before the observer goes out of scope, while the mirror lives on for the
        // next row.
        observer.RemoveAllSubjects();
    }
}

// Code 113 for the manager drops the page its index names at once.
TEST_F(PrxPatternFollowing, ARemovedNoticeDropsThatPage) {
    Fill(SmallShow());
    // Kept from before the removal, to show that the neighbours on both sides of the dropped page
    // survive.
    CPrxPatternPage* first = Page(0);
    CPrxPatternPage* third = Page(2);
    m_observer.AddSubject(&m_manager);
    // Index 1 names "Page02" in the middle. A count reply of 2 would have dropped "Page01"
    // instead, so the notice's index has to decide here.
    m_manager.Receive(KitReport(R::PatternManager, {1}, ncRemoved));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    ASSERT_EQ(m_manager.GetCount(), 2u);
    EXPECT_EQ(Page(0), first);
    EXPECT_EQ(Page(1), third);
    // Two pages are left, so index 7 names none. Like the null page in the next call, it must
    // leave the list alone and tell nothing.
    m_manager.Receive(KitReport(R::PatternManager, {7}, ncRemoved));
    m_manager.RemoveDirect(nullptr);
    EXPECT_EQ(m_manager.GetCount(), 2u);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // Covers the successful removal as well: the page that moved from position 2 to 1 does not ask
    // for its state again, unlike after a count reply.
    EXPECT_TRUE(TakeMacroTexts().empty());
}

// A parameter count of 2 on three mirrors drops position 0; the two left
// are told a notice each and ask for label and value.
TEST_F(PrxPatternFollowing, AParameterCountDropsFromTheFrontAndRefreshes) {
    Fill(SmallShow());
    CPrxPattern* fill = Pattern(2, 0);
    // The parameters are "A", "B" and "C". The mirrors of the last two are remembered, since "A"
    // is the one to go.
    CPrxPatternParameter* b = fill->GetItem(1);
    CPrxPatternParameter* c = fill->GetItem(2);
    m_observer.AddSubject(fill);
    m_manager.Receive(KitItem(R::Pattern, C::GetCount, {2, 0}, CArg(2u)));
    // The pattern tells its list change once, however many parameters are dropped or refreshed.
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    ASSERT_EQ(fill->GetCount(), 2u);
    EXPECT_EQ(fill->GetItem(0), b);
    EXPECT_EQ(fill->GetItem(1), c);
    const std::vector<std::vector<std::string>> expected = {
        ItemTexts({KitItem(R::PatternParameter, C::GetLabel, {2, 0, 0}),
                   KitItem(R::PatternParameter, C::GetValue, {2, 0, 0})}),
        ItemTexts({KitItem(R::PatternParameter, C::GetLabel, {2, 0, 1}),
                   KitItem(R::PatternParameter, C::GetValue, {2, 0, 1})}),
    };
    // The requests carry the new positions: "B", until now {2, 0, 1}, asks as {2, 0, 0}. Each
    // parameter sends a macro of its own.
    EXPECT_EQ(TakeMacroTexts(), expected);
}

// A new pattern mirror asks for label, count and kind, addressed by its
// page's position and its own.
TEST_F(PrxPatternFollowing, ANewPatternAsksForItsWholeState) {
    Fill(SmallShow());
    // Page 1 is the empty "Page02", so a count of 1 appends one pattern at position 0.
    m_manager.Receive(KitItem(R::PatternPage, C::GetCount, {1}, CArg(1u)));
    const std::vector<std::vector<std::string>> expected = {
        ItemTexts({KitItem(R::Pattern, C::GetLabel, {1, 0}), KitItem(R::Pattern, C::GetCount, {1, 0}),
                   KitItem(R::Pattern, C::ccGetType, {1, 0})}),
    };
    EXPECT_EQ(TakeMacroTexts(), expected);
    // Until the replies arrive the new mirror holds these starting values, which readers must
    // expect in the meantime.
    EXPECT_EQ(Pattern(1, 0)->GetType(), patUnknown);
    EXPECT_EQ(Pattern(1, 0)->GetLabel(), "");
    EXPECT_EQ(Pattern(1, 0)->GetCount(), 0u);
}

// A reply and the codes it must bring from the observed mirrors, none where nothing changes.
struct SReplyCase {
    const char* name;
    CCmdItem reply;
    std::vector<unsigned> told;
};

// Replies are stored and told only when they differ; a value of another
// type is a change even where the number is the same.
TEST_F(PrxPatternFollowing, RepliesStoreWhatDiffers) {
    Fill(SmallShow());
    // One observer watches a page, a pattern and a parameter together, so a code told by the wrong
    // one of them as an extra would show up too.
    CRecordingObserver observer;
    observer.AddSubject(Page(0));
    observer.AddSubject(Pattern(0, 0));
    observer.AddSubject(Parameter(0, 0, 0));
    // The order of the rows matters, as each stores into the same tree. "new value" leaves the
    // float 0.25 behind, which "other type" then replaces by the text "0.25". Labels are compared
    // with case, so "waves" replaces "Waves", although lookups ignore case. The last row carries
    // SetValue, which is not taken as a reply.
    const SReplyCase cases[] = {
        {"same page label", KitItem(R::PatternPage, C::GetLabel, {0}, CArg("Page01")), {}},
        {"new page label", KitItem(R::PatternPage, C::GetLabel, {0}, CArg("Intro")), {ncLabel}},
        {"same pattern label", KitItem(R::Pattern, C::GetLabel, {0, 0}, CArg("Waves")), {}},
        {"new pattern label", KitItem(R::Pattern, C::GetLabel, {0, 0}, CArg("waves")), {ncLabel}},
        {"same kind", KitItem(R::Pattern, C::ccGetType, {0, 0}, CArg(static_cast<unsigned>(patSinus))), {}},
        {"new kind", KitItem(R::Pattern, C::ccGetType, {0, 0}, CArg(static_cast<unsigned>(patFire))), {ncType}},
        {"same value", KitItem(R::PatternParameter, C::GetValue, {0, 0, 0}, CArg(0.5f)), {}},
        {"new value", KitItem(R::PatternParameter, C::GetValue, {0, 0, 0}, CArg(0.25f)), {ncValue}},
        {"other type", KitItem(R::PatternParameter, C::GetValue, {0, 0, 0}, CArg(std::string("0.25"))), {ncValue}},
        {"parameter label", KitItem(R::PatternParameter, C::GetLabel, {0, 0, 0}, CArg("Pace")), {ncLabel}},
        {"unknown command", KitItem(R::PatternParameter, C::SetValue, {0, 0, 0}, CArg(9.0f)), {}},
    };
    for (const SReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_manager.Receive(c.reply);
        // Taking the codes also empties the list, so each row sees just its own.
        EXPECT_EQ(observer.TakeCodes(), c.told);
    }
    EXPECT_EQ(Page(0)->GetLabel(), "Intro");
    EXPECT_EQ(Pattern(0, 0)->GetLabel(), "waves");
    EXPECT_EQ(Pattern(0, 0)->GetType(), patFire);
    // Still the text from "other type": the 9.0 sent with SetValue was not stored.
    EXPECT_EQ(Parameter(0, 0, 0)->GetValue(), CArg(std::string("0.25")));
    EXPECT_EQ(Parameter(0, 0, 0)->GetLabel(), "Pace");
    EXPECT_TRUE(TakeMacroTexts().empty());
}

// A label, kind or count of another kind than its row's is counted by the
// mirror it reaches and stores nothing; a parameter's value takes any kind.
TEST_F(PrxPatternFollowing, RepliesOfAnotherKindAreCountedAndStoreNothing) {
    Fill(SmallShow());
    // Taken as text lines before the first row, so one comparison covers labels, kinds, values and
    // the number of objects at each level.
    const std::vector<std::string> before = StateLines(TreeState(m_manager));
    CRecordingObserver observer;
    observer.AddSubject(Page(0));
    observer.AddSubject(Pattern(0, 0));
    observer.AddSubject(Parameter(0, 0, 0));
    // The counters are pointers into the mirrors, so those must outlive the loop. They do because
    // the replies are refused: a page count of 0.0 read as 0 would drop the patterns whose
    // counters later rows use.
    const struct {
        const char* name;
        CCmdItem reply;
        const SMirrorCounters* counters;
    } cases[] = {
        {"manager count", KitItem(R::PatternManager, C::GetCount, {}, CArg(0.0f)), &m_manager.GetCounters()},
        {"page label", KitItem(R::PatternPage, C::GetLabel, {0}, CArg(3u)), &Page(0)->GetCounters()},
        {"page count", KitItem(R::PatternPage, C::GetCount, {0}, CArg(0.0f)), &Page(0)->GetCounters()},
        {"pattern label", KitItem(R::Pattern, C::GetLabel, {0, 0}, CArg(1.0f)), &Pattern(0, 0)->GetCounters()},
        {"pattern kind", KitItem(R::Pattern, C::ccGetType, {0, 0}, CArg("Fire")), &Pattern(0, 0)->GetCounters()},
        {"pattern count", KitItem(R::Pattern, C::GetCount, {0, 0}, CArg("0")), &Pattern(0, 0)->GetCounters()},
        {"parameter label", KitItem(R::PatternParameter, C::GetLabel, {0, 0, 0}, CArg(true)),
         &Parameter(0, 0, 0)->GetCounters()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Read just before the reply, so the check is for a step of one and does not depend on
        // earlier counts.
        const unsigned counted = c.counters->wrong_kind;
        m_manager.Receive(c.reply);
        EXPECT_EQ(c.counters->wrong_kind, counted + 1);
        // Compared after each row, so a reply that did store something is named by the trace.
        EXPECT_EQ(StateLines(TreeState(m_manager)), before);
    }
    EXPECT_TRUE(observer.TakeCodes().empty());
    EXPECT_TRUE(TakeMacroTexts().empty());
}

// Indices past the count or negative, other recipients and unknown
// commands change nothing, send nothing and tell nothing.
TEST_F(PrxPatternFollowing, BadAddressesAreIgnored) {
    Fill(SmallShow());
    const std::vector<std::string> before = StateLines(TreeState(m_manager));
    m_observer.AddSubject(&m_manager);
    // The indices lie just outside the small show: 3 with three pages, {0, 2} with two patterns on
    // page 0, {1, 0} on the empty page, {0, 1, 1} with one parameter. {9, 9, 9} already fails at
    // the page. The other rows have a recipient outside the tree or a command that is no reply to
    // the mirror addressed, such as Remove, which must not delete page 0.
    const CCmdItem bad[] = {
        KitItem(R::PatternPage, C::GetLabel, {3}, CArg("x")),
        KitItem(R::PatternPage, C::GetLabel, {-1}, CArg("x")),
        KitItem(R::Pattern, C::GetLabel, {0, 2}, CArg("x")),
        KitItem(R::Pattern, C::GetLabel, {1, 0}, CArg("x")),
        KitItem(R::Pattern, C::GetLabel, {0, -5}, CArg("x")),
        KitItem(R::PatternParameter, C::GetValue, {0, 1, 1}, CArg(1u)),
        KitItem(R::PatternParameter, C::GetValue, {0, 1, -1}, CArg(1u)),
        KitItem(R::PatternParameter, C::GetValue, {9, 9, 9}, CArg(1u)),
        KitItem(R::Matrix, C::GetCount, {}, CArg(0u)),
        KitItem(R::PatternManager, C::GetLabel, {}, CArg("x")),
        KitItem(R::PatternManager, C::Move, {0}, CArg(1.0f)),
        KitItem(R::PatternPage, C::Remove, {0}, CArg(0u)),
        KitItem(R::Pattern, C::SetLabel, {0, 0}, CArg("x")),
        KitReport(R::PatternPage, {99}, ncAll),
    };
    for (const CCmdItem& item : bad) {
        m_manager.Receive(item);
    }
    // The whole batch is checked at once, since no item in it may leave a trace.
    EXPECT_EQ(StateLines(TreeState(m_manager)), before);
    EXPECT_TRUE(TakeMacroTexts().empty());
    EXPECT_TRUE(m_observer.TakeCodes().empty());
}

// Labels are found ignoring case, the first match winning; the unique label
// skips every number taken in any case.
TEST_F(PrxPatternFollowing, LookupsIgnoreCase) {
    Fill(SmallShow());
    EXPECT_EQ(m_manager.GetItem("page01"), Page(0));
    EXPECT_EQ(m_manager.GetItem("PAGE03"), Page(2));
    // The whole label has to match. "Page0" is merely the start of all three labels and finds
    // nothing.
    EXPECT_EQ(m_manager.GetItem("Page0"), nullptr);
    // Position 3 is one past the last of three pages and gives null.
    EXPECT_EQ(m_manager.GetItem(3u), nullptr);
    EXPECT_EQ(Page(0)->GetItem("FLAMES"), Pattern(0, 1));
    EXPECT_EQ(Pattern(2, 0)->GetItem("b"), Parameter(2, 0, 1));
    EXPECT_EQ(Pattern(2, 0)->GetItem("D"), nullptr);
    EXPECT_EQ(m_manager.IndexOf(Page(2)), 2);
    // The index is signed so that -1 can say "not found".
    EXPECT_EQ(m_manager.IndexOf(nullptr), -1);
    EXPECT_EQ(Page(2)->GetIndex(), 2);
    // A position counts within the parent: "Flames" is 1 on its page.
    EXPECT_EQ(Pattern(0, 1)->GetIndex(), 1);
    EXPECT_EQ(Parameter(2, 0, 2)->GetIndex(), 2);
    EXPECT_EQ(Pattern(0, 1)->GetPage(), Page(0));
    EXPECT_EQ(Parameter(2, 0, 2)->GetPattern(), Pattern(2, 0));

    // The pages are still called "Page01" to "Page03", so no number is taken and counting starts
    // at 01.
    EXPECT_EQ(m_manager.CreateUniqueLabel(), "PatternList01");
    m_manager.Receive(KitItem(R::PatternPage, C::GetLabel, {0}, CArg("PatternList01")));
    m_manager.Receive(KitItem(R::PatternPage, C::GetLabel, {1}, CArg("patternlist02")));
    // 01 is taken exactly and 02 in lower case, which leaves 03 as the first free number.
    EXPECT_EQ(m_manager.CreateUniqueLabel(), "PatternList03");
    // Two pages of one label: the first is found.
    m_manager.Receive(KitItem(R::PatternPage, C::GetLabel, {2}, CArg("PATTERNLIST01")));
    // Pages 0 and 2 now both match when case is ignored, and the lower position wins.
    EXPECT_EQ(m_manager.GetItem("patternList01"), Page(0));
}

// Subject lists: each object once, in order, up to the bound, observed;
// with no list nothing happens, with no observer or no parent the list ends
// empty.
TEST_F(PrxPatternFollowing, SubjectListsFollowTheTree) {
    Fill(SmallShow());
    CRecordingObserver observer;

    CSubjectList<CPrxPatternPage> pages;
    m_manager.SubjectListBuild(&observer, &pages);
    EXPECT_EQ(pages.GetCount(), 3u);
    EXPECT_TRUE(observer.IsSubject(Page(2)));

    // The show has three patterns over two pages. With a bound of 2, "Waves" and "Flames" fill the
    // list and "Fill" is neither listed nor observed.
    CSubjectList<CPrxPattern> all(2);
    m_manager.SubjectListBuild(&observer, &all);
    EXPECT_EQ(all.GetCount(), 2u);
    EXPECT_TRUE(all.IsListed(Pattern(0, 0)));
    EXPECT_TRUE(all.IsListed(Pattern(0, 1)));
    EXPECT_FALSE(observer.IsSubject(Pattern(2, 0)));

    CSubjectList<CPrxPattern> unbounded;
    m_manager.SubjectListBuild(&observer, &unbounded);
    EXPECT_EQ(unbounded.GetCount(), 3u);
    // Building again replaces the contents: the count goes from 3 to 1, not to 4.
    CPrxPatternPage::SubjectListBuild(Page(2), &observer, &unbounded);
    EXPECT_EQ(unbounded.GetCount(), 1u);
    EXPECT_TRUE(unbounded.IsListed(Pattern(2, 0)));
    // The bounded list still holds it: its link stands.
    EXPECT_TRUE(observer.IsSubject(Pattern(0, 0)));
    CPrxPatternPage::SubjectListBuild(nullptr, &observer, &unbounded);
    EXPECT_EQ(unbounded.GetCount(), 0u);
    // "Fill" was never in the bounded list, so emptying this one removes its last holder and with
    // it the link.
    EXPECT_FALSE(observer.IsSubject(Pattern(2, 0)));

    CSubjectList<CPrxPatternParameter> parameters;
    CPrxPattern::SubjectListBuild(Pattern(2, 0), &observer, &parameters);
    EXPECT_EQ(parameters.GetCount(), 3u);
    CPrxPattern::SubjectListBuild(Pattern(2, 0), nullptr, &parameters);
    EXPECT_EQ(parameters.GetCount(), 0u);
    CPrxPattern::SubjectListBuild(Pattern(2, 0), &observer, nullptr);
    // The manager builds lists of pages and of patterns, so the cast has to say which is meant. A
    // bare nullptr would not.
    m_manager.SubjectListBuild(&observer, static_cast<CSubjectList<CPrxPatternPage>*>(nullptr));
    // The calls without a list left the earlier page list as it was.
    EXPECT_EQ(pages.GetCount(), 3u);
}

// The manager tells 6 first when it goes; its pages tell theirs as they go.
TEST(PrxPatternManagerLife, TellsReleaseFirstWhenDestroyed) {
    CRecordingEngine engine;
    CProxy root(&engine);
    CRecordingObserver observer;
    // Plain addresses for comparing with the recorded notices. The objects are gone by then, so
    // these must not be dereferenced.
    const CSubject* manager_address = nullptr;
    const CSubject* page_address = nullptr;
    const CSubject* parameter_address = nullptr;
    {
        // Lives in an inner scope so that its destruction happens while the observer is still
        // there to record it.
        CPrxPatternManager manager(&root);
        FillTree(manager, engine, SmallShow());
        manager_address = &manager;
        page_address = manager.GetItem(0);
        parameter_address = manager.GetItem(0)->GetItem(0)->GetItem(1);
        observer.AddSubject(&manager);
        observer.AddSubject(manager.GetItem(0));
        observer.AddSubject(manager.GetItem(0)->GetItem(0)->GetItem(1));
        // Runs inside the manager's destructor. The notice is recorded before this is called, so a
        // size of 1 means the first one. At that point the manager must still have its three
        // pages, so observers can read the tree when told. The lambda refers to the local manager
        // and is meant for notices within this scope.
        observer.on_notice = [&manager, &observer](CSubject* subject, unsigned code) {
            if (observer.notices.size() == 1) {
                EXPECT_EQ(subject, &manager);
                EXPECT_EQ(code, static_cast<unsigned>(ncRelease));
                EXPECT_EQ(manager.GetCount(), 3u);
            }
        };
    }
    // A page deleted by its owner tells its release before its patterns go;
    // the manager, a local here, tells its own and then its base's.
    using N = CRecordingObserver::SNotice;
    // Four notices from three observed objects. The pattern between page and parameter goes too,
    // but it is not observed and so does not appear.
    const std::vector<N> expected = {{manager_address, ncRelease},
                                     {page_address, ncRelease},
                                     {parameter_address, ncRelease},
                                     {manager_address, ncRelease}};
    // Comparing the full list fixes the order as well, and rules out further notices.
    EXPECT_EQ(observer.notices, expected);
}

} // namespace prx_pattern_test
