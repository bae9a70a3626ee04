// The colour-library mirrors on their own: the engine's messages in, the
// requests and command macros out, through a root on a recording engine.

#include "proxy/personality/PrxColourManager.h"

#include "base/Colour16.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/personality/PrxColourItem.h"
#include "proxy/personality/PrxColourLibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace prx_colour_manager_test {

using R = TCmdRecepient;
using C = TCmdCommand;

// The two colours share their alpha and differ in red and blue. Fill gives its colours c_red, so a
// case that needs a real change of colour uses c_blue and a case that needs an equal value uses
// c_red again.
const CColour8 c_red(255, 0, 0, 255);
const CColour8 c_blue(0, 0, 255, 255);

// "command@level0,level1" per item, each macro's items joined by blanks.
std::string PrxColourShape(const CCmdMacro& macro) {
    std::string text;
    // The recipient and the arguments are left out of the shape. Two levels of the path are
    // printed, so a request to library 1 that has no colour level reads "1@1,-1", and one to its
    // colour 2 reads "130@1,2".
    for (const CCmdItem& item : ItemsOf(macro)) {
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(item.GetCommand())) + "@" +
                std::to_string(item.GetIndex()) + "," + std::to_string(item.GetIndexSub());
    }
    return text;
}

// Public: the case tables reach the mirrors through the fixture.
class PrxColourMirror : public testing::Test {
public:
    // The engine's messages, one after the other; the macros the mirror
    // sent meanwhile, as shapes.
    std::vector<std::string> Feed(std::initializer_list<CCmdItem> items) {
        // Macros left from earlier calls are thrown away first, so the result holds what these
        // items caused and nothing older.
        m_engine.TakeMacros();
        for (const CCmdItem& item : items) {
            // Items go in at the manager, even those meant for a library or a colour, so the
            // routing down the path is tested along with the reply.
            m_mirror.Receive(item);
        }
        // One string per macro keeps the grouping visible: two requests in one macro give one
        // string with a blank in it, two macros give two strings.
        std::vector<std::string> shapes;
        for (const CCmdMacro& macro : m_engine.TakeMacros()) {
            shapes.push_back(PrxColourShape(macro));
        }
        return shapes;
    }
    static CCmdItem Count(R recipient, std::initializer_list<int> path, unsigned count) {
        // The count travels as an unsigned argument. The type matters: the mirror refuses the text
        // "2" as a count.
        return KitItem(recipient, C::GetCount, path, CArg(count));
    }
    // Libraries with the labels and colour counts given, all colours red
    // and labelled "c<n>".
    void Fill(const std::vector<std::pair<std::string, unsigned>>& libraries) {
        // Counts go first because they create the children. The libraries exist after this
        // message, and the colours of a library after its own count below; labels and values sent
        // earlier would find nobody to take them.
        m_mirror.Receive(Count(R::ColourManager, {}, static_cast<unsigned>(libraries.size())));
        for (size_t i = 0; i < libraries.size(); ++i) {
            const int at = static_cast<int>(i);
            m_mirror.Receive(KitItem(R::ColourLibrary, C::GetLabel, {at}, CArg(libraries[i].first)));
            m_mirror.Receive(Count(R::ColourLibrary, {at}, libraries[i].second));
            for (unsigned j = 0; j < libraries[i].second; ++j) {
                // A GetValue reply carries two things: the colour in the first argument and the
                // label in the second.
                CCmdItem value = KitItem(R::Colour, C::GetValue, {at, static_cast<int>(j)}, CArg(c_red));
                value.SetArgument2(CArg("c" + std::to_string(j)));
                m_mirror.Receive(value);
            }
        }
        // The counts above made the mirrors send refresh requests. They are dropped here so that a
        // test starts with an empty record.
        m_engine.TakeMacros();
    }
    CPrxColourLibrary* Library(unsigned index) const { return m_mirror.GetItem(index); }
    // The library is used without a null check, so its index must be one that exists. The colour
    // index may be out of range; the result is then whatever GetItem gives.
    CPrxColourItem* Colour(unsigned library, unsigned colour) const { return Library(library)->GetItem(colour); }

    // The order of these members matters. The root takes a pointer to the engine and the mirror
    // one to the root, and members are destroyed in reverse, so the observer goes first, then the
    // mirror, the root and the engine.
    CRecordingEngine m_engine;
    CProxy m_root{&m_engine};
    CPrxColourManager m_mirror{&m_root};
    CRecordingObserver m_observer;
};

TEST_F(PrxColourMirror, CountRepliesRefreshEveryChildEachInItsOwnMacro) {
    m_observer.AddSubject(&m_mirror);
    // Two libraries appear and both ask for their contents, in position order, with their two
    // requests joined in one macro.
    EXPECT_EQ(Feed({Count(R::ColourManager, {}, 2)}), (std::vector<std::string>{"1@0,-1 15@0,-1", "1@1,-1 15@1,-1"}));
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncList}));
    // An unchanged count still refreshes, and tells nobody.
    EXPECT_EQ(Feed({Count(R::ColourManager, {}, 2)}), (std::vector<std::string>{"1@0,-1 15@0,-1", "1@1,-1 15@1,-1"}));
    EXPECT_TRUE(m_observer.TakeCodes().empty());

    CRecordingObserver first;
    CRecordingObserver last;
    first.AddSubject(Library(1));
    // Colours need a single request each, addressed by library and colour, so three new colours
    // give three macros of one item.
    EXPECT_EQ(Feed({Count(R::ColourLibrary, {1}, 3)}), (std::vector<std::string>{"130@1,0", "130@1,1", "130@1,2"}));
    EXPECT_EQ(first.TakeCodes(), (std::vector<unsigned>{ncList}));
    // The pointer is kept to prove that shrinking leaves this very object in place and does not
    // rebuild the list.
    CPrxColourItem* kept = Colour(1, 0);
    CRecordingObserver on_kept;
    on_kept.AddSubject(kept);
    last.AddSubject(Colour(1, 2));
    // Shrinking deletes from the end; the first colour stays, observed, and refreshes.
    EXPECT_EQ(Feed({Count(R::ColourLibrary, {1}, 1)}), (std::vector<std::string>{"130@1,0"}));
    EXPECT_EQ(Colour(1, 0), kept);
    EXPECT_TRUE(on_kept.Codes().empty());
    // The observer outlives the colour it watched. It hears the release when the colour is
    // deleted, and no other code before that.
    EXPECT_EQ(last.Codes(), (std::vector<unsigned>{ncRelease}));
    EXPECT_EQ(first.TakeCodes(), (std::vector<unsigned>{ncList}));

    // Counts of another type, and those that read negative, are no counts.
    EXPECT_TRUE(Feed({KitItem(R::ColourManager, C::GetCount, {}, CArg("2"))}).empty());
    // The mirror held 2 already, so the count alone would look the same had the text been
    // accepted. The missing requests and the counter on the next line show that it was refused.
    EXPECT_EQ(m_mirror.GetCount(), 2u);
    EXPECT_EQ(m_mirror.GetCounters().wrong_kind, 1u);
    // As a signed 32-bit number 0xFFFFFFFF is -1. The library ends with no colours and does not
    // try to make over four thousand million of them.
    Feed({Count(R::ColourLibrary, {1}, 0xFFFFFFFFu)});
    EXPECT_EQ(Library(1)->GetCount(), 0u);
    // With zero libraries no child is left to refresh, so nothing is sent, yet the manager's
    // observers hear of the change from 2 to 0.
    EXPECT_TRUE(Feed({Count(R::ColourManager, {}, 0)}).empty());
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncList}));
}

TEST_F(PrxColourMirror, ChangeReportsAskForWhatTheyName) {
    // One library with one colour makes {}, {0} and {0, 0} the paths that exist; the last rows of
    // the table use paths beside them.
    Fill({{"A", 1}});
    struct SCase {
        R recipient;
        std::vector<int> path;
        unsigned code;
        std::vector<std::string> requests;
    };
    // A code that names one property asks for that property, while ncModified and ncRelease ask
    // for nothing. A code the recipient has no narrower request for falls back to the full
    // refresh: a library told of a colour change asks the same as for ncAll, and so does a colour
    // told of ncList.
    const SCase cases[] = {
        {R::ColourManager, {}, ncAll, {"1@-1,-1"}},
        {R::ColourManager, {}, ncList, {"1@-1,-1"}},
        {R::ColourManager, {}, ncLabel, {"1@-1,-1"}},
        {R::ColourManager, {}, ncModified, {}},
        {R::ColourManager, {}, ncRelease, {}},
        {R::ColourLibrary, {0}, ncList, {"1@0,-1"}},
        {R::ColourLibrary, {0}, ncLabel, {"15@0,-1"}},
        {R::ColourLibrary, {0}, ncModified, {}},
        {R::ColourLibrary, {0}, ncRelease, {}},
        {R::ColourLibrary, {0}, ncAll, {"1@0,-1 15@0,-1"}},
        {R::ColourLibrary, {0}, CPrxColourItem::c_code_colour, {"1@0,-1 15@0,-1"}},
        {R::Colour, {0, 0}, CPrxColourItem::c_code_colour, {"53@0,0"}},
        {R::Colour, {0, 0}, ncLabel, {"15@0,0"}},
        {R::Colour, {0, 0}, ncModified, {}},
        {R::Colour, {0, 0}, ncRelease, {}},
        {R::Colour, {0, 0}, ncAll, {"130@0,0"}},
        {R::Colour, {0, 0}, ncList, {"130@0,0"}},
        // Positions out of range, and kinds of others, are dropped.
        {R::ColourLibrary, {1}, ncAll, {}},
        {R::ColourLibrary, {-1}, ncAll, {}},
        {R::Colour, {0, 1}, ncAll, {}},
        {R::Colour, {3, 0}, ncAll, {}},
        {R::PersManager, {}, ncAll, {}},
    };
    for (const SCase& c : cases) {
        CCmdItem report(c.recipient, C::Notify);
        // Just the levels named in the path are set, so a report to the manager goes out without
        // any position.
        for (size_t level = 0; level < c.path.size(); ++level) {
            report.SetIndex(static_cast<unsigned>(level), c.path[level]);
        }
        report.SetArgument1(CArg(c.code));
        // A report makes the mirror ask and changes nothing it holds, and the recording engine
        // does not answer. The rows therefore do not depend on each other.
        EXPECT_EQ(Feed({report}), c.requests) << static_cast<int>(c.recipient) << " " << c.code;
    }
    // The number is pinned here because the next test writes 517 literally in its expected codes.
    EXPECT_EQ(CPrxColourItem::c_code_colour, 517u);
}

TEST_F(PrxColourMirror, RepliesAreStoredAndToldOnlyWhenTheyDiffer) {
    Fill({{"A", 1}});
    CPrxColourItem* colour = Colour(0, 0);
    CRecordingObserver on_library;
    on_library.AddSubject(Library(0));
    m_observer.AddSubject(colour);
    // Builds the reply with both arguments. Either may be an empty CArg, which is how the row
    // without arguments is made.
    auto value = [](const CArg& first, const CArg& second) {
        CCmdItem item = KitItem(R::Colour, C::GetValue, {0, 0}, first);
        item.SetArgument2(second);
        return item;
    };
    struct SCase {
        const char* name;
        CCmdItem reply;
        std::vector<unsigned> codes;
        CColour8 colour;
        std::string label;
    };
    // The rows build on each other and must keep their order: the mirror carries its colour and
    // label from one to the next. It starts with red and "c0", so the first row changes the label
    // alone; the second changes both, and the colour is told before the label; the third repeats
    // the second and is silent. An argument of the colour type without a value counts as a colour
    // of four zeros, so it is stored and told, while an argument of another type leaves the held
    // value alone.
    const SCase cases[] = {
        {"held colour, new label", value(CArg(c_red), CArg("Lime")), {ncLabel}, c_red, "Lime"},
        {"both new", value(CArg(c_blue), CArg("Sky")), {517, ncLabel}, c_blue, "Sky"},
        {"both held", value(CArg(c_blue), CArg("Sky")), {}, c_blue, "Sky"},
        {"colour alone", KitItem(R::Colour, C::GetColour, {0, 0}, CArg(c_red)), {517}, c_red, "Sky"},
        {"label alone", KitItem(R::Colour, C::GetLabel, {0, 0}, CArg("Red")), {ncLabel}, c_red, "Red"},
        {"a label that is no text", KitItem(R::Colour, C::GetLabel, {0, 0}, CArg(3u)), {}, c_red, "Red"},
        {"a colour that is no colour", KitItem(R::Colour, C::GetColour, {0, 0}, CArg("0xFF0000")), {}, c_red, "Red"},
        {"a colour value without a colour",
         KitItem(R::Colour, C::GetColour, {0, 0}, CArg(arColour)),
         {517},
         CColour8(0, 0, 0, 0),
         "Red"},
        {"a value without arguments", value(CArg(), CArg()), {}, CColour8(0, 0, 0, 0), "Red"},
        {"a command colours ignore",
         KitItem(R::Colour, C::SetColour, {0, 0}, CArg(c_red)),
         {},
         CColour8(0, 0, 0, 0),
         "Red"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(KitFeed(m_mirror, m_observer, {c.reply}), c.codes) << c.name;
        EXPECT_EQ(colour->GetColour(), c.colour) << c.name;
        EXPECT_EQ(colour->GetLabel(), c.label) << c.name;
    }
    // Replies, whether stored, refused or unknown, do not make the mirror ask for more.
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    // The label and the colour of the wrong kind, and both of the value
    // without arguments; the command is no reply.
    EXPECT_EQ(colour->GetCounters().wrong_kind, 4u);
    EXPECT_EQ(colour->GetCounters().unknown, 1u);

    // Libraries follow the same rule as colours: a new label is told once, its repetition is
    // silent, and a number in place of the text is dropped with the old label kept.
    EXPECT_EQ(KitFeed(m_mirror, on_library, {KitItem(R::ColourLibrary, C::GetLabel, {0}, CArg("Basics"))}),
              (std::vector<unsigned>{ncLabel}));
    EXPECT_TRUE(KitFeed(m_mirror, on_library, {KitItem(R::ColourLibrary, C::GetLabel, {0}, CArg("Basics"))}).empty());
    EXPECT_TRUE(KitFeed(m_mirror, on_library, {KitItem(R::ColourLibrary, C::GetLabel, {0}, CArg(1u))}).empty());
    EXPECT_EQ(Library(0)->GetLabel(), "Basics");
}

TEST_F(PrxColourMirror, LookupsByLabelIgnoreLetterCase) {
    Fill({{"Tints", 0}, {"Basics", 2}, {"BASICS", 0}});
    // Both library 1 and library 2 match when letter case is ignored, and the lower position wins.
    // The explicit std::string picks the lookup by label; the unsigned numbers elsewhere pick the
    // one by position.
    EXPECT_EQ(m_mirror.GetItem(std::string("basics")), Library(1));
    // The whole label has to match. Neither a shorter beginning nor a longer text finds "Basics".
    EXPECT_EQ(m_mirror.GetItem(std::string("basic")), nullptr);
    EXPECT_EQ(m_mirror.GetItem(std::string("basicss")), nullptr);
    // There are three libraries, so 3 is the first position past the end; it gives null.
    EXPECT_EQ(m_mirror.GetItem(3u), nullptr);
    EXPECT_EQ(m_mirror.IndexOf(Library(2)), 2);
    EXPECT_EQ(Library(1)->GetIndex(), 1);
    EXPECT_EQ(Colour(1, 1)->GetIndex(), 1);
    EXPECT_EQ(Colour(1, 1)->GetLibrary(), Library(1));
    EXPECT_EQ(Library(1)->GetItem(2u), nullptr);
    EXPECT_EQ(Library(1)->IndexOf(nullptr), -1);

    // Without a parent a mirror has no position and sends nothing.
    CPrxColourLibrary orphan(nullptr);
    CPrxColourItem loose(nullptr);
    EXPECT_EQ(orphan.GetIndex(), -1);
    EXPECT_EQ(loose.GetIndex(), -1);
    // The values differ from what fresh mirrors hold, so it is the absence of a parent that stops
    // the macros and not the check for an equal value.
    orphan.SetLabel("x");
    orphan.Add();
    loose.SetColour(c_red);
    CPrxColourManager rootless(nullptr);
    rootless.Add();
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxColourMirror, SettersSendTheHeldValueAsUndo) {
    // The counts 5 and 2 come back below as the positions that the undo of an addition removes.
    Fill({{"A", 5}, {"B", 0}});
    // An empty list of items means that no macro at all is expected, not a macro without items.
    struct SCase {
        const char* name;
        std::function<void(PrxColourMirror&)> call;
        std::vector<std::string> items;
        std::vector<std::string> undo;
    };
    const auto item = [](R recipient, C command, std::initializer_list<int> path, const CArg& arg) {
        return ItemText(KitItem(recipient, command, path, arg));
    };
    // An addition goes to the end, so its undo removes the position equal to the present count:
    // library 0 holds colours 0 to 4, and the undo removes 5. A reload has no undo. A setter given
    // the held value sends nothing, and a difference of one in alpha is enough to send.
    const SCase cases[] = {
        {"colour label held", [](auto& t) { t.Colour(0, 2)->SetLabel("c2"); }, {}, {}},
        {"colour label",
         [](auto& t) { t.Colour(0, 2)->SetLabel("Lime"); },
         {item(R::Colour, C::SetLabel, {0, 2}, CArg("Lime"))},
         {item(R::Colour, C::SetLabel, {0, 2}, CArg("c2"))}},
        {"colour held", [](auto& t) { t.Colour(0, 2)->SetColour(c_red); }, {}, {}},
        {"colour",
         [](auto& t) { t.Colour(0, 2)->SetColour(c_blue); },
         {item(R::Colour, C::SetColour, {0, 2}, CArg(c_blue))},
         {item(R::Colour, C::SetColour, {0, 2}, CArg(c_red))}},
        {"alpha counts",
         [](auto& t) { t.Colour(0, 2)->SetColour(CColour8(255, 0, 0, 254)); },
         {item(R::Colour, C::SetColour, {0, 2}, CArg(CColour8(255, 0, 0, 254)))},
         {item(R::Colour, C::SetColour, {0, 2}, CArg(c_red))}},
        {"library label held", [](auto& t) { t.Library(1)->SetLabel("B"); }, {}, {}},
        {"library label",
         [](auto& t) { t.Library(1)->SetLabel("Bee"); },
         {item(R::ColourLibrary, C::SetLabel, {1}, CArg("Bee"))},
         {item(R::ColourLibrary, C::SetLabel, {1}, CArg("B"))}},
        {"add a colour",
         [](auto& t) { t.Library(0)->Add(); },
         {item(R::ColourLibrary, C::Add, {0}, CArg())},
         {item(R::ColourLibrary, C::Remove, {0}, CArg(5u))}},
        {"add a library",
         [](auto& t) { t.m_mirror.Add(); },
         {item(R::ColourManager, C::Add, {}, CArg())},
         {item(R::ColourManager, C::Remove, {}, CArg(2u))}},
        {"reload", [](auto& t) { t.m_mirror.Reload(); }, {item(R::ColourManager, C::Reload, {}, CArg())}, {}},
    };
    for (const SCase& c : cases) {
        // The calls run on one mirror without a reset between them. That works because a setter
        // sends its request and leaves the held value as it was, so the undo still reads "c2" or
        // red in later rows.
        c.call(*this);
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // This must stop the test on a mismatch, since the first macro is read right after it.
        ASSERT_EQ(macros.size(), c.items.empty() ? 0u : 1u) << c.name;
        if (!macros.empty()) {
            EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), c.items) << c.name;
            EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), c.undo) << c.name;
        }
    }
    // The mirror waits for the engine's reports.
    EXPECT_EQ(Colour(0, 2)->GetLabel(), "c2");
    EXPECT_EQ(m_mirror.GetCount(), 2u);
}

TEST_F(PrxColourMirror, RemovalsGoFromTheHighestPositionAndComeBackFromTheLowest) {
    Fill({{"A", 5}, {"B", 2}, {"C", 0}});
    // Colour 3 is made blue, unlike its neighbours, so the undo list shows whether the restored
    // colour came from the right position.
    Colour(0, 3)->Receive(KitItem(R::Colour, C::GetColour, {0, 3}, CArg(c_blue)));
    const auto item = [](R recipient, C command, std::initializer_list<int> path, const CArg& arg = CArg()) {
        return ItemText(KitItem(recipient, command, path, arg));
    };

    // The list is out of order and holds a duplicate, a colour of another library and a null. What
    // remains is 3 and 1, sent in that order: removing 3 first leaves position 1 valid, while the
    // other way round 3 would have become 2.
    Library(0)->Remove({Colour(0, 3), Colour(0, 1), Colour(0, 3), Colour(1, 0), nullptr});
    std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), (std::vector<std::string>{
                                                 item(R::ColourLibrary, C::Remove, {0}, CArg(3u)),
                                                 item(R::ColourLibrary, C::Remove, {0}, CArg(1u)),
                                             }));
    // Traced through: the removals leave c0, c2, c4. Add puts a new colour at 3, Move takes it to
    // 1 and it becomes c1, giving c0, c1, c2, c4. The next Add lands at 4, Move takes it to 3 and
    // it becomes c3 in blue. Going upwards means that the positions below are already filled when
    // a colour is put back.
    EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), (std::vector<std::string>{
                                                     item(R::ColourLibrary, C::Add, {0}),
                                                     item(R::Colour, C::Move, {0, 3}, CArg(1u)),
                                                     item(R::Colour, C::SetLabel, {0, 1}, CArg("c1")),
                                                     item(R::Colour, C::SetColour, {0, 1}, CArg(c_red)),
                                                     item(R::ColourLibrary, C::Add, {0}),
                                                     item(R::Colour, C::Move, {0, 4}, CArg(3u)),
                                                     item(R::Colour, C::SetLabel, {0, 3}, CArg("c3")),
                                                     item(R::Colour, C::SetColour, {0, 3}, CArg(c_blue)),
                                                 }));

    // The engine has not confirmed the first removal, so the mirror still holds its three
    // libraries with all their colours.
    m_mirror.Remove({Library(2), Library(1), Library(2)});
    macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), (std::vector<std::string>{
                                                 item(R::ColourManager, C::Remove, {}, CArg(2u)),
                                                 item(R::ColourManager, C::Remove, {}, CArg(1u)),
                                             }));
    // A library comes back with its contents: Add, Move, label, then its colours. The Move is sent
    // even where it leads to the same position, as from 1 to 1. The colours need no Move because
    // the library returns empty and they are added in order. C has no colours, so its part ends
    // with the label.
    EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), (std::vector<std::string>{
                                                     item(R::ColourManager, C::Add, {}),
                                                     item(R::ColourLibrary, C::Move, {1}, CArg(1u)),
                                                     item(R::ColourLibrary, C::SetLabel, {1}, CArg("B")),
                                                     item(R::ColourLibrary, C::Add, {1}),
                                                     item(R::Colour, C::SetLabel, {1, 0}, CArg("c0")),
                                                     item(R::Colour, C::SetColour, {1, 0}, CArg(c_red)),
                                                     item(R::ColourLibrary, C::Add, {1}),
                                                     item(R::Colour, C::SetLabel, {1, 1}, CArg("c1")),
                                                     item(R::Colour, C::SetColour, {1, 1}, CArg(c_red)),
                                                     item(R::ColourManager, C::Add, {}),
                                                     item(R::ColourLibrary, C::Move, {2}, CArg(2u)),
                                                     item(R::ColourLibrary, C::SetLabel, {2}, CArg("C")),
                                                 }));

    // Nothing of the mirror's own, nothing sent.
    Library(0)->Remove({});
    // Once foreign and null entries are sorted out these lists are empty, and no macro is sent for
    // an empty list.
    Library(0)->Remove({Colour(1, 0)});
    m_mirror.Remove({nullptr});
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxColourMirror, DestructionTellsTheManagersObserversFirst) {
    // The mirror lives on the heap so that the test can destroy it while both observers are still
    // there.
    auto mirror = std::make_unique<CPrxColourManager>(&m_root);
    mirror->Receive(Count(R::ColourManager, {}, 1));
    std::vector<std::string> heard;
    CRecordingObserver on_manager;
    CRecordingObserver on_library;
    // Both observers write to one list, which records the order between them; their own records
    // could not show it. The list is declared before the observers because their callbacks refer
    // to it.
    on_manager.on_notice = [&heard](CSubject*, unsigned code) { heard.push_back("manager " + std::to_string(code)); };
    on_library.on_notice = [&heard](CSubject*, unsigned code) { heard.push_back("library " + std::to_string(code)); };
    on_manager.AddSubject(mirror.get());
    on_library.AddSubject(mirror->GetItem(0u));
    mirror.reset();
    // Further notices may follow, so the size is a lower bound. The check also guards the two
    // reads below.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "manager 6");
    EXPECT_EQ(heard[1], "library 6");
}

} // namespace prx_colour_manager_test
