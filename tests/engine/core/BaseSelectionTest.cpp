/*
 * Checks the engine's selection objects by sending them commands and comparing both the replies
 * and the exact order of the selected objects afterwards. Tables of cases drive most tests: each
 * row clears the selection, fills it, sends one command and compares the results, so one table can
 * run over several kinds of selection. A parameter names the command recipient, and the fixtures
 * map a row's small numbers to real objects of that kind. Single tests then cover what the tables
 * cannot express, such as cue actions, foreign or empty containers and the destruction of selected
 * objects. The engine lives in the fixture, so rows of one table share its state.
 */
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/ActionTaskDmx.h"
#include "engine/action/Actionlist.h"
#include "engine/action/SelectionAction.h"
#include "engine/action/SelectionActionTask.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/core/SelectionTestSupport.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/SelectionLayer.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/SelectionGroup.h"
#include "engine/programmer/SelectionPalette.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace base_selection_test {

using TOut = std::vector<std::string>;

// ---------------------------------------------------------------- groups and palettes

// One command to a group or palette selection that holds `before` (positions
// in the manager) and is left holding `after`.
struct STwinCase {
    const char* name;
    std::vector<int> before;
    TCmdCommand command;
    // At most the first entry is sent; an empty vector sends the command without levels.
    std::vector<int> levels;
    // Compared in order, so this is the sequence of the selection and not just its members.
    std::vector<int> after;
    TOut out;
};

// Valid positions run from 0 to 255, so 256 and 300 are ignored, as is -1. A replacement of a
// filled selection is told twice, that of an empty one once: Set 7 on {1, 2} gives two replies, on
// {} one. With several selected, stepping does not move but shrinks the selection to one end in
// selection order: {3, 1, 2} becomes {3} for Next and {2} for Previous, whatever the positions
// are.
const STwinCase c_twin_cases[] = {
    {"count", {1, 2}, TCmdCommand::GetCount, {}, {1, 2}, {"count 2"}},
    {"clear", {1, 2}, TCmdCommand::Clear, {}, {}, {"code 3"}},
    {"clear empty", {}, TCmdCommand::Clear, {}, {}, {}},
    {"add", {1}, TCmdCommand::Add, {5}, {1, 5}, {"code 3"}},
    {"add selected", {1}, TCmdCommand::Add, {1}, {1}, {}},
    {"add negative", {1}, TCmdCommand::Add, {-1}, {1}, {}},
    {"add beyond", {1}, TCmdCommand::Add, {256}, {1}, {}},
    {"remove", {1, 5}, TCmdCommand::Remove, {1}, {5}, {"code 3"}},
    {"remove unselected", {1, 5}, TCmdCommand::Remove, {2}, {1, 5}, {}},
    {"set replaces twice told", {1, 2}, TCmdCommand::Set, {7}, {7}, {"code 3", "code 3"}},
    {"set on empty", {}, TCmdCommand::Set, {7}, {7}, {"code 3"}},
    {"set beyond", {1}, TCmdCommand::Set, {300}, {1}, {}},
    {"toggle off", {1, 2}, TCmdCommand::Toggle, {1}, {2}, {"code 3"}},
    {"toggle on", {1, 2}, TCmdCommand::Toggle, {3}, {1, 2, 3}, {"code 3"}},
    {"next from none", {}, TCmdCommand::Next, {}, {0}, {"code 3"}},
    {"previous from none", {}, TCmdCommand::Previous, {}, {255}, {"code 3"}},
    {"next wraps", {255}, TCmdCommand::Next, {}, {0}, {"code 3", "code 3"}},
    {"previous wraps", {0}, TCmdCommand::Previous, {}, {255}, {"code 3", "code 3"}},
    {"next of several keeps first", {3, 1, 2}, TCmdCommand::Next, {}, {3}, {"code 3", "code 3"}},
    {"previous of several keeps last", {3, 1, 2}, TCmdCommand::Previous, {}, {2}, {"code 3", "code 3"}},
    {"index", {4, 9}, TCmdCommand::ccGetIndex, {1}, {4, 9}, {"at 1: 9"}},
    {"index at count", {4, 9}, TCmdCommand::ccGetIndex, {2}, {4, 9}, {}},
    {"index negative", {4, 9}, TCmdCommand::ccGetIndex, {-1}, {4, 9}, {}},
    {"other command", {4}, TCmdCommand::ccClearSubs, {}, {4}, {}},
};

// Groups and palettes are the same class over another manager.
struct STwin {
    const char* name;
    TCmdRecepient recipient;
};

// Runs the same rows against both managers. The helpers hide which one is meant, so a test body
// must go through them instead of naming groups or palettes itself.
class TwinSelectionTest : public SelectionTest, public testing::WithParamInterface<STwin> {
protected:
    bool Groups() const { return GetParam().recipient == TCmdRecepient::SelectionGroup; }
    // Returned as an untyped pointer so that groups and palettes fit one vector type; the
    // comparison is then by object address.
    void* Object(int n) const {
        return Groups() ? static_cast<void*>(m_engine->GetGroupManager()->GetItem(static_cast<unsigned>(n)))
                        : static_cast<void*>(m_engine->GetPaletteManager()->GetItem(static_cast<unsigned>(n)));
    }
    std::vector<void*> Selected() const {
        std::vector<void*> list;
        if (Groups()) {
            for (CGroup* group : m_engine->GetSelectionGroup()->GetList()) {
                list.push_back(group);
            }
        } else {
            for (CPalette* palette : m_engine->GetSelectionPalette()->GetList()) {
                list.push_back(palette);
            }
        }
        return list;
    }
    // Adds straight to the selection object, without a command. The rows need this to be silent:
    // CommandTable expects an empty drain right after it, so that the replies it compares come
    // from the tested command alone.
    void Select(const std::vector<int>& positions) {
        for (int n : positions) {
            if (Groups()) {
                m_engine->GetSelectionGroup()->Add(m_engine->GetGroupManager()->GetItem(static_cast<unsigned>(n)),
                                                   true);
            } else {
                m_engine->GetSelectionPalette()->Add(m_engine->GetPaletteManager()->GetItem(static_cast<unsigned>(n)),
                                                     true);
            }
        }
    }
};

TEST_P(TwinSelectionTest, CommandTable) {
    for (const STwinCase& c : c_twin_cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous row left behind, because all rows run in one test on one
        // engine. The replies to this command are ignored.
        Command(GetParam().recipient, TCmdCommand::Clear, {});
        Select(c.before);
        EXPECT_EQ(Drain(GetParam().recipient), TOut{});
        std::vector<int> levels = c.levels;
        TOut out;
        // The level list is written out in braces at the call, so its length is fixed per branch.
        // A row with two or more levels would have the later ones dropped here.
        switch (levels.size()) {
        case 0:
            out = Command(GetParam().recipient, c.command, {});
            break;
        default:
            out = Command(GetParam().recipient, c.command, {levels[0]});
            break;
        }
        EXPECT_EQ(out, c.out);
        std::vector<void*> expected;
        for (int n : c.after) {
            expected.push_back(Object(n));
        }
        EXPECT_EQ(Selected(), expected);
    }
}

// Starting with position 9 selected shows that All replaces the selection: had 9 stayed in front,
// the first object would be wrong, and a second copy would make the size 257.
TEST_P(TwinSelectionTest, AllTakesTheWholeManagerInOrder) {
    Select({9});
    EXPECT_EQ(Command(GetParam().recipient, TCmdCommand::All, {}), TOut{"code 3"});
    const std::vector<void*> selected = Selected();
    // Stops the test on a wrong size, since front and back must not be called on an empty vector.
    ASSERT_EQ(selected.size(), 256u);
    EXPECT_EQ(selected.front(), Object(0));
    EXPECT_EQ(selected.back(), Object(255));
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Twins, TwinSelectionTest,
                         testing::Values(STwin{"Groups", TCmdRecepient::SelectionGroup},
                                         STwin{"Palettes", TCmdRecepient::SelectionPalette}),
                         [](const testing::TestParamInfo<STwin>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- template members

// Three layers, three actionlists, three actions in the first actionlist and
// three tasks in its first action. The action selection works in the first
// actionlist, the task selection in its first action.
class MemberSelectionTest : public SelectionTest {
protected:
    // The base set-up comes first because the helpers below reach everything through the engine.
    // Sizes of three matter to the tables: 0 to 2 are valid objects, 3 is the first one beyond,
    // and 2 is where stepping back from 0 arrives.
    void SetUp() override {
        SelectionTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            Matrix().AddLayer();
            Actions().Add();
        }
        for (int i = 0; i < 3; ++i) {
            List(0)->Add();
        }
        for (int i = 0; i < 3; ++i) {
            List(0)->GetItem(0u)->Add(attDmx);
        }
        // Action commands such as Add, Toggle and Next work inside the selected actionlist, and
        // the task rows inside the selected action. Without these two lines the tables for those
        // members would have no container to work on.
        m_engine->GetSelectionActionlist()->Set(List(0));
        m_engine->GetSelectionAction()->Set(List(0)->GetItem(0u));
        // Takes away the replies raised by the set-up, so that a test which drains later sees its
        // own changes.
        Reports();
    }
    CMatrix& Matrix() { return *m_engine->GetMatrix(); }
    CActionManager& Actions() { return *m_engine->GetActionManager(); }
    CActionlist* List(unsigned n) { return Actions().GetItem(n); }
    CCueManager& Manager() { return *m_engine->GetCueManager(); }
};

// How one member names its objects.
struct SMember {
    const char* name;
    TCmdRecepient recipient;
    // The levels that name object n for a command.
    std::function<std::vector<int>(TCmdCommand, int)> address;
    // The levels after level 0 of the position reply for object n.
    std::function<std::string(int)> reply;
};

// Layer has to stay first: the stepping suite at the end of its table picks its members by offset
// from this array and skips the first entry.
const SMember c_members[] = {
    {"Layer", TCmdRecepient::SelectionLayer, [](TCmdCommand, int n) { return std::vector<int>{n}; },
     [](int n) { return std::to_string(n); }},
    {"Actionlist", TCmdRecepient::SelectionActionlist, [](TCmdCommand, int n) { return std::vector<int>{n}; },
     [](int n) { return std::to_string(n); }},
    {"Action", TCmdRecepient::SelectionAction,
     [](TCmdCommand command, int n) {
         // For an action the levels are 0 for "in an actionlist", the list and the action; Toggle
         // alone takes the action in level 0. Action 2 is therefore {2} for Toggle and {0, 0, 2}
         // for Add, Remove and Set.
         return command == TCmdCommand::Toggle ? std::vector<int>{n} : std::vector<int>{0, 0, n};
     },
     [](int n) { return "0 0 " + std::to_string(n); }},
    {"ActionTask", TCmdRecepient::SelectionActionTask,
     [](TCmdCommand, int n) {
         // The first three levels are constant because the tested tasks all belong to the first
         // action of the first list; the last one picks the task.
         return std::vector<int>{0, 0, 0, n};
     },
     [](int n) { return "0 0 0 " + std::to_string(n); }},
};

// A command naming object `object` (-1 for none) to a selection holding
// `before`; `reply` is the object the position reply names.
struct SMemberCase {
    const char* name;
    std::vector<int> before;
    TCmdCommand command;
    int object;
    std::vector<int> after;
    // For ccGetIndex a non-empty value just says that a reply is expected; CommandTable builds its
    // text from position and reply.
    TOut out;
    // Place within the selection, sent as level 0 of ccGetIndex. It is not the object's place in
    // its container.
    int position = -1;
    int reply = -1;
};

// Changes are told as the new size, and Set tells its replacement once, unlike the table for
// groups. In the "index" row the selection is {2, 0}, so place 1 holds object 0: a layer answers
// "at 1: 0", a task "at 1: 0 0 0 0". The negative Add uses -5 because -1 in the object column
// stands for no object.
const SMemberCase c_member_cases[] = {
    {"count", {0, 2}, TCmdCommand::GetCount, -1, {0, 2}, {"count 2"}},
    {"clear", {0, 2}, TCmdCommand::Clear, -1, {}, {"count 0"}},
    {"clear empty", {}, TCmdCommand::Clear, -1, {}, {}},
    {"add", {0}, TCmdCommand::Add, 1, {0, 1}, {"count 2"}},
    {"add selected", {0}, TCmdCommand::Add, 0, {0}, {}},
    {"add beyond", {0}, TCmdCommand::Add, 3, {0}, {}},
    {"add negative", {0}, TCmdCommand::Add, -5, {0}, {}},
    {"remove", {0, 1}, TCmdCommand::Remove, 0, {1}, {"count 1"}},
    {"remove unselected", {0, 1}, TCmdCommand::Remove, 2, {0, 1}, {}},
    {"set replaces once told", {0, 1}, TCmdCommand::Set, 2, {2}, {"count 1"}},
    {"set beyond", {0, 1}, TCmdCommand::Set, 7, {0, 1}, {}},
    {"toggle off", {0, 1}, TCmdCommand::Toggle, 0, {1}, {"count 1"}},
    {"toggle on", {0, 1}, TCmdCommand::Toggle, 2, {0, 1, 2}, {"count 3"}},
    {"index", {2, 0}, TCmdCommand::ccGetIndex, -1, {2, 0}, {"at 1: "}, 1, 0},
    {"index at count", {2, 0}, TCmdCommand::ccGetIndex, -1, {2, 0}, {}, 2},
    {"index negative", {2, 0}, TCmdCommand::ccGetIndex, -1, {2, 0}, {}, -1},
    {"other command", {1}, TCmdCommand::ccClearSubs, -1, {1}, {}},
};

// Adds the member parameter to the fixture with three of everything. Object and Selected must
// cover the same recipients, with the task as the default branch in both; a new member needs a
// case in each.
class TemplateSelectionTest : public MemberSelectionTest, public testing::WithParamInterface<SMember> {
protected:
    void* Object(int n) {
        const unsigned u = static_cast<unsigned>(n);
        switch (GetParam().recipient) {
        case TCmdRecepient::SelectionLayer:
            return Matrix().GetItemLayer(u);
        case TCmdRecepient::SelectionActionlist:
            return List(u);
        case TCmdRecepient::SelectionAction:
            return List(0)->GetItem(u);
        default:
            return List(0)->GetItem(0u)->GetItem(u);
        }
    }
    // Through the template's own operations, quietly for the test.
    std::vector<void*> Selected() {
        std::vector<void*> list;
        // Generic because the four lists hold different pointer types.
        const auto copy = [&list](const auto& items) {
            for (auto* item : items) {
                list.push_back(item);
            }
        };
        switch (GetParam().recipient) {
        case TCmdRecepient::SelectionLayer:
            copy(m_engine->GetSelectionLayer()->GetList());
            break;
        case TCmdRecepient::SelectionActionlist:
            copy(m_engine->GetSelectionActionlist()->GetList());
            break;
        case TCmdRecepient::SelectionAction:
            copy(m_engine->GetSelectionAction()->GetList());
            break;
        default:
            copy(m_engine->GetSelectionActionTask()->GetList());
            break;
        }
        return list;
    }
    // Fills the selection by commands, in the given order, so {2, 0} puts object 2 at place 0. Add
    // has to work for the other rows to mean anything. The final drain drops the replies of the
    // filling.
    void Select(const std::vector<int>& positions) {
        Command(GetParam().recipient, TCmdCommand::Clear, {});
        for (int n : positions) {
            const std::vector<int> levels = GetParam().address(TCmdCommand::Add, n);
            Send(levels, TCmdCommand::Add);
        }
        Drain(GetParam().recipient);
    }
    TOut Send(const std::vector<int>& levels, TCmdCommand command) {
        std::vector<int> padded = levels;
        // Unused levels are sent as -1, so {2} goes out as {2, -1, -1, -1} and an empty list as
        // four times -1. Anything past four levels would be cut off.
        padded.resize(4, -1);
        return Command(GetParam().recipient, command, {padded[0], padded[1], padded[2], padded[3]});
    }
};

TEST_P(TemplateSelectionTest, CommandTable) {
    for (const SMemberCase& c : c_member_cases) {
        SCOPED_TRACE(c.name);
        Select(c.before);
        std::vector<int> levels;
        // This command takes a place in the selection, so the member's own addressing is bypassed.
        // Other rows with an object are translated by address, and rows without one keep empty
        // levels.
        if (c.command == TCmdCommand::ccGetIndex) {
            levels = {c.position};
        } else if (c.object != -1 || c.command == TCmdCommand::Add) {
            levels = GetParam().address(c.command, c.object);
        }
        TOut expected = c.out;
        // The reply text differs per member, so it is rebuilt here; rows that expect silence keep
        // their empty list.
        if (c.command == TCmdCommand::ccGetIndex && !expected.empty()) {
            expected = {"at " + std::to_string(c.position) + ": " + GetParam().reply(c.reply)};
        }
        EXPECT_EQ(Send(levels, c.command), expected);
        std::vector<void*> after;
        for (int n : c.after) {
            after.push_back(Object(n));
        }
        EXPECT_EQ(Selected(), after);
    }
}

INSTANTIATE_TEST_SUITE_P(Members, TemplateSelectionTest, testing::ValuesIn(c_members),
                         [](const testing::TestParamInfo<SMember>& info) { return std::string(info.param.name); });

// Stepping and All over the member's container (layers have none).
struct SSelectionStepCase {
    const char* name;
    std::vector<int> before;
    TCmdCommand command;
    std::vector<int> after;
    TOut out;
};

// Stepping wraps within the three objects: from 2, Next gives 0, and from 0, Previous gives 2.
// With nothing selected it starts at the near end, 0 for Next and 2 for Previous. All tells "code
// 3" instead of a size and leaves the container's order, whatever was selected before.
const SSelectionStepCase c_step_cases[] = {
    {"next from none", {}, TCmdCommand::Next, {0}, {"count 1"}},
    {"previous from none", {}, TCmdCommand::Previous, {2}, {"count 1"}},
    {"next steps", {1}, TCmdCommand::Next, {2}, {"count 1"}},
    {"next wraps", {2}, TCmdCommand::Next, {0}, {"count 1"}},
    {"previous wraps", {0}, TCmdCommand::Previous, {2}, {"count 1"}},
    {"next of several keeps first", {2, 0, 1}, TCmdCommand::Next, {2}, {"count 1"}},
    {"previous of several keeps last", {2, 0, 1}, TCmdCommand::Previous, {1}, {"count 1"}},
    {"all", {1}, TCmdCommand::All, {0, 1, 2}, {"code 3"}},
};

// A type of its own, so that its table can be instantiated for fewer members than the command
// table while sharing the helpers.
class StepSelectionTest : public TemplateSelectionTest {};

TEST_P(StepSelectionTest, StepTable) {
    for (const SSelectionStepCase& c : c_step_cases) {
        SCOPED_TRACE(c.name);
        Select(c.before);
        EXPECT_EQ(Send({}, c.command), c.out);
        std::vector<void*> after;
        for (int n : c.after) {
            after.push_back(Object(n));
        }
        EXPECT_EQ(Selected(), after);
    }
}

// The end is exclusive: offsets 1 to 3 are the actionlist, action and task members.
INSTANTIATE_TEST_SUITE_P(Members, StepSelectionTest, testing::ValuesIn(c_members + 1, c_members + 4),
                         [](const testing::TestParamInfo<SMember>& info) { return std::string(info.param.name); });

TEST_F(MemberSelectionTest, LayersIgnoreSteppingAndAcceptMoreThanTheirMaximum) {
    CSelectionLayer& layers = *m_engine->GetSelectionLayer();
    layers.Add(Matrix().GetItemLayer(1u));
    Reports();
    for (TCmdCommand command : {TCmdCommand::All, TCmdCommand::Next, TCmdCommand::Previous}) {
        EXPECT_EQ(Command(TCmdRecepient::SelectionLayer, command, {0}), TOut{});
    }
    EXPECT_EQ(layers.GetCount(), 1u);
    // The matrix has to hold one layer more than the selection's maximum, so that index 512 exists
    // for the Add below.
    while (Matrix().GetCountLayer() < 513) {
        Matrix().AddLayer();
    }
    layers.Clear();
    for (unsigned i = 0; i < 512; ++i) {
        layers.Add(Matrix().GetItemLayer(i));
    }
    Reports();
    EXPECT_EQ(layers.GetMaximum(), 512u);
    // The selection is already at its reported maximum of 512, yet the next Add is taken and the
    // size told is 513.
    EXPECT_EQ(Command(TCmdRecepient::SelectionLayer, TCmdCommand::Add, {512}), TOut{"count 513"});
    // The reply names the layer by its place in the matrix.
    EXPECT_EQ(Command(TCmdRecepient::SelectionLayer, TCmdCommand::ccGetIndex, {512}), TOut{"at 512: 512"});
    // Destroying the layers must also empty the selection, or it would keep pointers to deleted
    // objects.
    Matrix().Clear();
    EXPECT_EQ(layers.GetCount(), 0u);
}

TEST_F(MemberSelectionTest, ActionsAreNamedByTheLevelsOfEachCommand) {
    const TCmdRecepient actions = TCmdRecepient::SelectionAction;
    Command(actions, TCmdCommand::Clear, {});
    // Toggle reads level 0; Add and Remove read level 2.
    Command(actions, TCmdCommand::Toggle, {1, 0, 2});
    EXPECT_EQ(m_engine->GetSelectionAction()->GetList(), std::vector<CAction*>{List(0)->GetItem(1u)});
    Command(actions, TCmdCommand::Add, {1, 0, 2});
    Command(actions, TCmdCommand::Remove, {2, 0, 1});
    EXPECT_EQ(m_engine->GetSelectionAction()->GetList(), std::vector<CAction*>{List(0)->GetItem(2u)});
    // Set of an actionlist's action is addressed in full, any list.
    List(2)->Add();
    // List 2 is not the selected actionlist, which is still list 0; Set does not depend on that
    // selection.
    EXPECT_EQ(Command(actions, TCmdCommand::Set, {0, 2, 0}), TOut{"count 1"});
    EXPECT_EQ(Command(actions, TCmdCommand::ccGetIndex, {0}), TOut{"at 0: 0 2 0"});
    // Level 0 says where the action lives: 0 is an actionlist and 1 a cue, as the cue test shows.
    // Other values are ignored without a reply.
    for (int kind : {-1, 2, 7}) {
        EXPECT_EQ(Command(actions, TCmdCommand::Set, {kind, 0, 0}), TOut{}) << kind;
    }
    EXPECT_EQ(Command(actions, TCmdCommand::Set, {0, 0, -1}), TOut{});
    EXPECT_EQ(Command(actions, TCmdCommand::Set, {0, 9, 0}), TOut{});
}

TEST_F(MemberSelectionTest, ACueActionIsSetWithNoActionlistSelected) {
    CCuelist* cuelist = Manager().Add("Show", -1, true);
    cuelist->AddCue(0, false, true);
    cuelist->AddCue(1, false, true);
    Manager().Add("Other", 0, true);
    m_engine->GetSelectionActionlist()->Clear();
    Reports();
    const TCmdRecepient actions = TCmdRecepient::SelectionAction;
    // The commands below name the cuelist by position, so it must still be at 0 after the second
    // one was added.
    ASSERT_EQ(Manager().IndexOf(cuelist), 0);
    ASSERT_EQ(cuelist->GetCountCue(), 2u);
    EXPECT_EQ(Command(actions, TCmdCommand::Set, {1, 0, 1}), TOut{"count 1"});
    EXPECT_EQ(m_engine->GetSelectionAction()->GetItem(0), cuelist->GetItemCue(1)->GetAction());
    // The action's own index is 0 although its cue is at 1, so the last level of the reply that
    // follows is the place of the cue and not that of the action.
    EXPECT_EQ(cuelist->GetItemCue(1)->GetAction()->GetIndex(), 0);
    EXPECT_EQ(Command(actions, TCmdCommand::ccGetIndex, {0}), TOut{"at 0: 1 0 1"});
    EXPECT_EQ(Command(actions, TCmdCommand::Set, {1, 0, 2}), TOut{});
    // Without an actionlist the commands that need one do nothing.
    for (TCmdCommand command : {TCmdCommand::All, TCmdCommand::Next, TCmdCommand::Previous}) {
        EXPECT_EQ(Command(actions, command, {}), TOut{});
    }
    // The address names an existing action, but Add looks in the selected actionlist and there is
    // none.
    EXPECT_EQ(Command(actions, TCmdCommand::Add, {0, 0, 0}), TOut{});
    // Deleting the cue takes its action out of the selection.
    cuelist->Remove(cuelist->GetItemCue(1));
    EXPECT_EQ(Drain(actions), TOut{"count 0"});
}

TEST_F(MemberSelectionTest, StepsFromAnObjectOutsideTheContainerAndOverAnEmptyOne) {
    const TCmdRecepient actions = TCmdRecepient::SelectionAction;
    List(1)->Add();
    List(1)->Add();
    // The action of another list counts as not found: first, or last.
    m_engine->GetSelectionAction()->Set(List(1)->GetItem(1u));
    EXPECT_EQ(Command(actions, TCmdCommand::Next, {}), TOut{"count 1"});
    EXPECT_EQ(m_engine->GetSelectionAction()->GetItem(0), List(0)->GetItem(0u));
    m_engine->GetSelectionAction()->Set(List(1)->GetItem(0u));
    EXPECT_EQ(Command(actions, TCmdCommand::Previous, {}), TOut{"count 1"});
    EXPECT_EQ(m_engine->GetSelectionAction()->GetItem(0), List(0)->GetItem(2u));

    // Over the empty third list.
    m_engine->GetSelectionActionlist()->Set(List(2));
    m_engine->GetSelectionAction()->Clear();
    Reports();
    EXPECT_EQ(Command(actions, TCmdCommand::Next, {}), TOut{});
    EXPECT_EQ(Command(actions, TCmdCommand::Previous, {}), TOut{});
    // A selected action does not help when the container is empty: there is nothing to step to, so
    // no reply comes.
    m_engine->GetSelectionAction()->Set(List(0)->GetItem(1u));
    EXPECT_EQ(Command(actions, TCmdCommand::Next, {}), TOut{});
    EXPECT_EQ(Command(actions, TCmdCommand::Previous, {}), TOut{});
    m_engine->GetSelectionAction()->Add(List(1)->GetItem(0u));
    m_engine->GetSelectionAction()->Add(List(0)->GetItem(2u));
    Reports();
    // Three actions are selected now, so Previous reduces them to the last one added. That needs
    // no container, which is why it works over the empty list.
    EXPECT_EQ(Command(actions, TCmdCommand::Previous, {}), TOut{"count 1"});
    EXPECT_EQ(m_engine->GetSelectionAction()->GetItem(0), List(0)->GetItem(2u));
    // All still replaces the selection when there is nothing to take, so it ends empty and the
    // change is told.
    EXPECT_EQ(Command(actions, TCmdCommand::All, {}), TOut{"code 3"});
    EXPECT_EQ(m_engine->GetSelectionAction()->GetCount(), 0u);
}

TEST_F(MemberSelectionTest, DestroyedActionFamilyLeavesItsSelections) {
    m_engine->GetSelectionActionTask()->Set(List(0)->GetItem(0u)->GetItem(2u));
    m_engine->GetSelectionActionlist()->Add(List(1));
    // Takes the replies to the two direct changes first, so the drain below holds just what the
    // destruction raised.
    Reports();
    Actions().Clear();
    // Two lists were selected, and each leaves as it is destroyed, so the size is told as 1 and
    // then 0. The action selection is emptied too, but without a reply.
    EXPECT_EQ(Drain(TCmdRecepient::SelectionActionlist), TOut({"count 1", "count 0"}));
    EXPECT_EQ(Drain(TCmdRecepient::SelectionAction), TOut{});
    EXPECT_EQ(m_engine->GetSelectionAction()->GetCount(), 0u);
    EXPECT_EQ(m_engine->GetSelectionActionTask()->GetCount(), 0u);
}

TEST_F(MemberSelectionTest, ATaskWithoutItsActionGetsNoReply) {
    // Built with null for both owners, so it has no place among an action's tasks and no position
    // can be told for it.
    CActionTaskDmx loose(nullptr, nullptr, TCmdRecepient::ActionTask);
    EXPECT_EQ(loose.GetIndex(), -1);
    CSelectionActionTask& tasks = *m_engine->GetSelectionActionTask();
    tasks.Set(List(0)->GetItem(0u)->GetItem(1u));
    tasks.Add(&loose);
    Reports();
    EXPECT_EQ(Command(TCmdRecepient::SelectionActionTask, TCmdCommand::ccGetIndex, {1}), TOut{});
    EXPECT_EQ(Command(TCmdRecepient::SelectionActionTask, TCmdCommand::ccGetIndex, {0}), TOut{"at 0: 0 0 0 1"});
    // The task is a local object and dies at the end of this test, before the fixture's engine, so
    // the selection must let go of it first.
    tasks.Remove(&loose);
}

TEST_F(MemberSelectionTest, LookupsOfTheActionFamily) {
    CAction* action = List(0)->GetItem(1u);
    EXPECT_EQ(Actions().IndexOf(List(2)), 2);
    EXPECT_EQ(Actions().IndexOf(nullptr), -1);
    EXPECT_EQ(List(2)->GetIndex(), 2);
    EXPECT_EQ(List(0)->IndexOf(action), 1);
    // An object of another container gives -1, the same answer as null; the stepping test relies
    // on this notion of "not found".
    EXPECT_EQ(List(1)->IndexOf(action), -1);
    EXPECT_EQ(action->GetIndex(), 1);
    EXPECT_EQ(action->GetActionlist(), List(0));
    EXPECT_EQ(action->GetCue(), nullptr);
    CAction* first = List(0)->GetItem(0u);
    EXPECT_EQ(first->GetCount(), 3u);
    // Index 3 is one past the last of three tasks and yields null, so callers can test the result
    // instead of the count.
    EXPECT_EQ(first->GetItem(3u), nullptr);
    EXPECT_EQ(first->GetItem(2u)->GetIndex(), 2);
    EXPECT_EQ(first->GetItem(2u)->GetAction(), first);
    EXPECT_EQ(action->IndexOf(first->GetItem(0u)), -1);
    CActionlist alone;
    EXPECT_EQ(alone.GetIndex(), -1);
    // The cast gives the null a pointer type, which tells the compiler which constructor is meant.
    EXPECT_EQ(CAction(static_cast<CActionlist*>(nullptr)).GetIndex(), -1);
}

} // namespace base_selection_test
