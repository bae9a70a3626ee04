// The cue family's snapshots as plain values: the item lists their pastes
// give, the stream map of a cue paste and the getters past the counts.

#include "proxy/MirrorTestSupport.h"
#include "proxy/clipboard/PrxClipAction.h"
#include "proxy/clipboard/PrxClipCueList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace prx_clip_cue_test {

using R = TCmdRecepient;
using C = TCmdCommand;

// Checks which command items the cue snapshots write when pasted, and what their getters return
// beyond their counts. Item builds one expected item on top of KitItem, adding the second
// argument, and the helpers below combine such items into the list for a change, a stream, a cue,
// a task or a cuelist. The paste test runs SetCommands into a macro and compares the recorded
// items with that list as texts, so both the order and the paths count. The snapshots are built
// directly, with no engine or mirror involved.
CCmdItem Item(R recipient, C command, std::initializer_list<int> path, const CArg& first = CArg(),
              const CArg& second = CArg()) {
    CCmdItem item = KitItem(recipient, command, path, first);
    item.SetArgument2(second);
    return item;
}

// The change's own four items at that path.
std::vector<CCmdItem> ChangeItems(std::initializer_list<int> path, double delay, double in, double out, float palette) {
    // The order here is part of the check: delay, fade in, fade out, then palette. The palette
    // index goes out as a float argument, so palette 3 is expected as 3.0 and a change without a
    // palette as -1.0.
    return {Item(R::CueChange, C::SetDelay, path, CArg(CTime(delay))),
            Item(R::CueChange, C::SetFadeIn, path, CArg(CTime(in))),
            Item(R::CueChange, C::SetFadeOut, path, CArg(CTime(out))),
            Item(R::CueChange, C::ccSetPaletteIndex, path, CArg(palette))};
}

// Concatenates in the order given, so the nesting of a paste can be written down as it happens: an
// Add, the items of what was added, the next Add.
std::vector<CCmdItem> Join(std::initializer_list<std::vector<CCmdItem>> parts) {
    std::vector<CCmdItem> all;
    for (const std::vector<CCmdItem>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Derives all three times from one delay so that they always differ: a delay of 0.5 gives fade in
// 1.5 and fade out 2.5. A paste that swapped two of them would not match.
CPrxClipCueChange TimedChange(TAttribute attribute, float value, int palette, double delay) {
    CPrxClipCueChange change(attribute, CArg(value), palette);
    change.SetTimes(CTime(delay), CTime(delay + 1.0), CTime(delay + 2.0));
    return change;
}

// A stream of a dimmer at 0.5 with delay 1 and a zoom on palette 3 with
// delay 0.
CPrxClipCueStream TwoChanges(const std::string& label) {
    return CPrxClipCueStream(label, {TimedChange(atDimmer, 0.5f, -1, 1.0), TimedChange(atZoom, 0.25f, 3, 0.0)});
}

// The expected paste of TwoChanges with the stream at cuelist l, cue c, position s. The values are
// written out by hand and must follow any edit of TwoChanges.
std::vector<CCmdItem> TwoChangeItems(int l, int c, int s, const std::string& label) {
    // The label comes first. Each change is then an Add on the stream's path, carrying attribute
    // and value, followed by its four items one level deeper. The last index counts the Adds, 0
    // for the dimmer and 1 for the zoom, so an Add has to precede the items that address its
    // change.
    return Join({{Item(R::CueStream, C::SetLabel, {l, c, s}, CArg(label)),
                  Item(R::CueStream, C::Add, {l, c, s}, CArg(static_cast<unsigned>(atDimmer)), CArg(0.5f))},
                 ChangeItems({l, c, s, 0}, 1.0, 2.0, 3.0, -1.0f),
                 {Item(R::CueStream, C::Add, {l, c, s}, CArg(static_cast<unsigned>(atZoom)), CArg(0.25f))},
                 ChangeItems({l, c, s, 1}, 0.0, 1.0, 2.0, 3.0f)});
}

// The base keeps its construction to its heirs.
struct STrigger : CBaseActionTrigger {};

// A cue action of two tasks of their own types.
CPrxClipAction TwoTasks() {
    // The two tasks have different types, so a paste that exchanged them would show in the Add
    // items, which carry the type.
    return CPrxClipAction(
        CBaseAction(), STrigger(),
        {CPrxClipActionTask(CBaseActionTask(attPlaybackFader)), CPrxClipActionTask(CBaseActionTask(attTempo))});
}

// The label contains quotes, and wait, delay, fade in and fade out are four different times, so
// neither a mangled text nor a mix-up of times can pass unnoticed.
CPrxClipCue Cue() {
    CPrxClipCue cue;
    cue.SetLabel("Verse \"A\"");
    cue.SetCondition(ccFollow);
    cue.SetLink(CCueNumber(2, 0));
    cue.SetTimes(CTime(0.5), CTime(1.0), CTime(2.0), CTime(3.0));
    return cue;
}

// The items Cue() must paste, with its values repeated by hand. Link and label come after the
// times, although Cue() sets them before.
std::vector<CCmdItem> CueSettingItems(int l, int c) {
    return {Item(R::Cue, C::SetCondition, {l, c}, CArg(ccFollow)),
            Item(R::Cue, C::SetWait, {l, c}, CArg(CTime(0.5))),
            Item(R::Cue, C::SetDelay, {l, c}, CArg(CTime(1.0))),
            Item(R::Cue, C::SetFadeIn, {l, c}, CArg(CTime(2.0))),
            Item(R::Cue, C::SetFadeOut, {l, c}, CArg(CTime(3.0))),
            Item(R::Cue, C::ccSetLink, {l, c}, CArg(CCueNumber(2, 0))),
            Item(R::Cue, C::SetLabel, {l, c}, CArg("Verse \"A\""))};
}

std::vector<CCmdItem> TaskItems(int l, int c, int t, const CPrxClipActionTask& task) {
    // The Add addresses the cue, while the task's own settings go to the path with t as well.
    // Tasks are therefore expected at 0, 1 and so on, in the order they are added.
    std::vector<CCmdItem> items{Item(R::CueAction, C::Add, {l, c}, CArg(static_cast<unsigned>(task.GetType())))};
    CCmdMacro macro;
    // The settings are recorded from the task itself instead of being spelled out. The cue case
    // thus proves that each task is added and filled at the right place and in the right order,
    // but not what a task's settings contain.
    task.SetCommands(macro, R::CueActionTask, static_cast<unsigned>(l), static_cast<unsigned>(c),
                     static_cast<unsigned>(t));
    const std::vector<CCmdItem> settings = ItemsOf(macro);
    items.insert(items.end(), settings.begin(), settings.end());
    return items;
}

// Five settings on the cuelist's own path, in paste order. The label is not among them: the
// snapshots named "Show" are expected to paste without it.
std::vector<CCmdItem> CuelistSettingItems(int l, const CTime& release, unsigned repeat, unsigned precedence, bool chase,
                                          TTempoDivider divider) {
    return {
        Item(R::CueList, C::ccSetReleaseTime, {l}, CArg(release)), Item(R::CueList, C::ccSetRepeat, {l}, CArg(repeat)),
        Item(R::CueList, C::ccSetPrecedence, {l}, CArg(precedence)), Item(R::CueList, C::ccSetChase, {l}, CArg(chase)),
        Item(R::CueList, C::ccSetTempoDivider, {l}, CArg(divider))};
}

// Each paste into a fresh macro against the items it must give, in order,
// with no undo items.
TEST(PrxClipCue, PastesGiveTheirItemsInOrder) {
    // Kept outside the cue because the expected list asks the same tasks for their items again.
    const CPrxClipAction tasks = TwoTasks();
    CPrxClipCue with_action = Cue();
    with_action.SetAction(tasks);
    CPrxClipCue with_streams = Cue();
    with_streams.AddStream(TwoChanges("Spot 1"));
    with_streams.AddStream(CPrxClipCueStream("Spot 2"));
    // Entry i is the position that stream i is pasted to: "Spot 1" goes to 2 and "Spot 2" to 0.
    // The streams are still written in their own order, so the items for position 2 come first.
    const std::vector<unsigned> swapped{2, 0};
    CPrxClipCueList settings("Show");
    // Every setting differs from what a new snapshot pastes, which the case "a new cuelist
    // snapshot" pins down, so a setting that was dropped or left at its default would be seen.
    settings.SetReleaseTime(CTime(4.5));
    settings.SetRepeat(rpBounce);
    settings.SetPrecedence(prHtp);
    settings.SetChase(true);
    settings.SetTempoDivider(td1_4);
    CPrxClipCueList one("Show");
    // Targets are expected ahead of the first cue. The cue's stream then starts directly with its
    // label, with no item before it that adds a stream.
    one.AddTarget("Spot 1");
    CPrxClipCue single = Cue();
    single.AddStream(CPrxClipCueStream("Spot 1", {CPrxClipCueChange(atDimmer, CArg(1.0f))}));
    one.AddCue(single);
    // The second cue has neither streams nor an action, so after its Add only the seven cue
    // settings at index 1 may follow.
    one.AddCue(Cue());

    const struct {
        const char* name;
        // Some of these lambdas hold references to the snapshots above, which therefore have to
        // stay alive and unchanged until the loop has run.
        std::function<void(CCmdMacro&)> paste;
        std::vector<CCmdItem> items;
    } cases[] = {
        {"a change on a palette", [](CCmdMacro& m) { TimedChange(atZoom, 0.25f, 3, 0.5).SetCommands(m, 1, 2, 3, 4); },
         ChangeItems({1, 2, 3, 4}, 0.5, 1.5, 2.5, 3.0f)},
        {"a plain change sends -1", [](CCmdMacro& m) { CPrxClipCueChange().SetCommands(m, 0, 0, 0, 0); },
         ChangeItems({0, 0, 0, 0}, 0.0, 0.0, 0.0, -1.0f)},
        {"a stream of two changes", [](CCmdMacro& m) { TwoChanges("Spot 1").SetCommands(m, 1, 2, 3); },
         TwoChangeItems(1, 2, 3, "Spot 1")},
        {"a stream without changes",
         [](CCmdMacro& m) { CPrxClipCueStream("Spot 2").SetCommands(m, 1, 2, 3); },
         {Item(R::CueStream, C::SetLabel, {1, 2, 3}, CArg("Spot 2"))}},
        {"a cue with its action's tasks", [&](CCmdMacro& m) { with_action.SetCommands(m, 1, 2); },
         Join({CueSettingItems(1, 2), TaskItems(1, 2, 0, tasks.GetItem(0)), TaskItems(1, 2, 1, tasks.GetItem(1))})},
        {"a cue's streams at their own positions", [&](CCmdMacro& m) { with_streams.SetCommands(m, 1, 2); },
         Join({CueSettingItems(1, 2),
               TwoChangeItems(1, 2, 0, "Spot 1"),
               {Item(R::CueStream, C::SetLabel, {1, 2, 1}, CArg("Spot 2"))}})},
        {"a cue's streams where the map puts them", [&](CCmdMacro& m) { with_streams.SetCommands(m, 1, 2, swapped); },
         Join({CueSettingItems(1, 2),
               TwoChangeItems(1, 2, 2, "Spot 1"),
               {Item(R::CueStream, C::SetLabel, {1, 2, 0}, CArg("Spot 2"))}})},
        {"a cuelist without targets and cues", [&](CCmdMacro& m) { settings.SetCommands(m, 4); },
         CuelistSettingItems(4, CTime(4.5), rpBounce, prHtp, true, td1_4)},
        {"a new cuelist snapshot", [](CCmdMacro& m) { CPrxClipCueList().SetCommands(m, 0); },
         CuelistSettingItems(0, CTime(), rpLoop, prLtp, false, td1_1)},
        {"a cuelist of a target and two cues", [&](CCmdMacro& m) { one.SetCommands(m, 4); },
         Join({CuelistSettingItems(4, CTime(), rpLoop, prLtp, false, td1_1),
               {Item(R::CueList, C::AddTarget, {4}, CArg("Spot 1")), Item(R::CueList, C::Add, {4}, CArg(false))},
               CueSettingItems(4, 0),
               {Item(R::CueStream, C::SetLabel, {4, 0, 0}, CArg("Spot 1")),
                Item(R::CueStream, C::Add, {4, 0, 0}, CArg(static_cast<unsigned>(atDimmer)), CArg(1.0f))},
               ChangeItems({4, 0, 0, 0}, 0.0, 0.0, 0.0, -1.0f),
               {Item(R::CueList, C::Add, {4}, CArg(false))},
               CueSettingItems(4, 1)})},
    };
    for (const auto& c : cases) {
        // A macro per case, since the items of an earlier paste would otherwise stand in front of
        // the next one's.
        CCmdMacro macro;
        c.paste(macro);
        EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts(c.items)) << c.name;
        EXPECT_TRUE(UndoItemsOf(macro).empty()) << c.name;
    }
}

TEST(PrxClipCue, GettersPastTheCountsGiveNullAndNewSnapshotsTheDefaults) {
    const CPrxClipCueStream stream = TwoChanges("Spot 1");
    // The stream holds two changes, at 0 and 1, so 2 is the first index beyond them.
    EXPECT_EQ(stream.GetItem(2), nullptr);
    const CPrxClipCue cue;
    EXPECT_EQ(cue.GetItem(0), nullptr);
    // A cue that was never given an action still returns one, with a count of 0, so callers need
    // no null check here, unlike with GetItem.
    EXPECT_EQ(cue.GetAction().GetCount(), 0u);
    EXPECT_EQ(cue.GetNumber(), CCueNumber());
    const CPrxClipCueChange change;
    // No palette is -1 and not 0; it is the same value a plain change pastes.
    EXPECT_EQ(change.GetPaletteIndex(), -1);
    EXPECT_EQ(change.GetDelay(), CTime());
    EXPECT_EQ(change.GetArgument().GetType(), arUnknown);
    const CPrxClipCueList list;
    EXPECT_EQ(list.GetTempoDivider(), td1_1);
    EXPECT_TRUE(list.GetTargets().empty());
}

} // namespace prx_clip_cue_test
