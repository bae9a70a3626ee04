/*
 * Holds an ordered list of tasks for an actionlist or a cue and runs them when a trigger matches.
 * Events reach OnEvent directly, or a touch panel's thread queues values that OnClock runs later;
 * both end in Execute, which walks the tasks. Setters of fields shared with that thread write
 * under the list lock, then report the change after letting go of it. Tasks removed during a run
 * are handed to CRunScope instead of being deleted on the spot. Save and Load carry label, colour,
 * confirm, trigger and tasks through XML.
 */
#include "engine/action/Action.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/ActionTaskFactory.h"
#include "engine/action/Actionlist.h"
#include "engine/action/RunScope.h"
#include "engine/action/SelectionAction.h"
#include "engine/action/SelectionActionTask.h"
#include "engine/cue/Cue.h"
#include "engine/cue/Cuelist.h"
#include "engine/input/TimecodeManager.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "app/Logger.h"
#include "app/PartCommands.h"
#include "base/NotifyCode.h"
#include "base/Prefetch.h"
#include "base/Tman.h"
#include "base/Tvar.h"

#include <algorithm>

#include <tinyxml.h>

namespace {

// The default trigger of a new list action, one row per source; sources
// without a row take "Unsigned" on the down edge with no value.
struct SDefaultTrigger {
    TActionSource source;
    TActionTriggerType type;
    TActionFlank flank;
    CArg value;
};

const std::vector<SDefaultTrigger>& DefaultTriggers() {
    // Built on the first call rather than at program start, so the CArg and CCueNumber
    // constructors do not depend on the initialisation order of other files.
    static const std::vector<SDefaultTrigger> rows = {
        {asDmxInput, attChannel, afChange, CArg(1u)},
        {asArtNet, attChannel, afChange, CArg(1u)},
        {asGpi, attChannel, afDown, CArg(1u)},
        {asUdp, attString, afChange, CArg(std::string())},
        {asSerial, attString, afChange, CArg(std::string())},
        {asOsc, attString, afDown, CArg(std::string())},
        {asDashboardMaster, attLevelPrimair, afChange, CArg()},
        {asDashboardPlaybackFader, attLevelPrimair, afChange, CArg(0u)},
        {asDashboardPlaybackFaderGrid, attLevelPrimair, afChange, CArg(0u)},
        {asDashboardPlaybackButton, attButtonSecundair, afChange, CArg(0u)},
        {asDashboardPlaybackButtonGrid, attButtonSecundair, afChange, CArg(0u)},
        {asDashboardPlaybackGlobal, attButtonSecundair, afChange, CArg(0u)},
        {asDashboardGroup, attButtonPrimair, afChange, CArg(0u)},
        {asDashboardFixture, attButtonPrimair, afChange, CArg(0u)},
        {asDashboardPalette, attButtonPrimair, afChange, CArg(0u)},
        {asPlaybackFader, attIntensity, afChange, CArg(CCueNumber())},
        {asPlaybackButton, attGoPlus, afChange, CArg(CCueNumber())},
    };
    return rows;
}

// Touch types drawn as faders, axis or colour pickers take any edge.
bool TakesAnyEdge(TActionTouchScreenType type) {
    // The range test relies on the enum order: a type inserted between tstFaderHorizontal and
    // tstAxis takes any edge as well.
    return (type >= tstFaderHorizontal && type <= tstAxis) || type == tstColourPicker8 || type == tstColourPicker16;
}

CActionTarget ContextTarget(const SActionContext* context) {
    if (context == nullptr) {
        return CActionTarget();
    }
    return CActionTarget(context->fixture_manager, context->selection_fixture);
}

} // namespace

// m_target is built from the member m_context, so the class has to declare m_context before
// m_target.
CAction::CAction(CActionlist* actionlist)
    : CEnginePart(actionlist, TCmdRecepient::Action), m_actionlist(actionlist),
      m_context(actionlist != nullptr ? actionlist->GetContext() : nullptr), m_target(ContextTarget(m_context)) {
    if (actionlist != nullptr) {
        m_trigger.SetTypeEnforcer(actionlist->GetSource());
        SetDefaultTrigger(actionlist->GetSource());
    }
    // A new action starts with an unmodified trigger, whatever setting the defaults did to its
    // flag.
    m_trigger.SetModified(false);
}

// A cue action has no list and so no source: its trigger gets neither an enforcer nor a default
// here.
CAction::CAction(CCue* cue, const SActionContext* context)
    : CEnginePart(cue, TCmdRecepient::CueAction), m_cue(cue), m_context(context), m_target(ContextTarget(context)) {}

CAction::~CAction() {
    // Set before the tasks go, so that a Remove or Clear called back from a task's destructor
    // returns at once instead of changing m_tasks under this loop.
    m_retired = true;
    while (!m_tasks.empty()) {
        DeleteTask(m_tasks.size() - 1);
    }
    // The keeper may have gone first (it lets its actions know); an action
    // no manager keeps reaches the one it lights through.
    if (CActionManager* manager = m_kept ? m_keeper : (m_cue != nullptr ? GetManager() : nullptr)) {
        manager->Forget(this);
    }
    // Lets the manager drop references that tasks of other actions may hold to this one; a list
    // without a manager skips this.
    if (CActionManager* manager = m_actionlist != nullptr ? m_actionlist->GetManager() : nullptr) {
        manager->Dereference(this);
    }
    if (CSelectionAction* selection = m_context != nullptr ? m_context->selection_action : nullptr) {
        selection->Remove(this);
    }
}

void CAction::SetDefaultTrigger(TActionSource source) {
    switch (source) {
    case asMidi:
        m_trigger = CMidiAddress();
        return;
    case asScheduler:
        m_trigger = CWeekdayAndTime();
        return;
    case asSystem:
        m_trigger.SetFlank(afDown);
        return;
    case asTimecode: {
        CTimecodeManager* timecode = m_context != nullptr ? m_context->timecode_manager : nullptr;
        m_trigger = timecode != nullptr ? timecode->GetTimecode() : CTimecode();
        return;
    }
    default:
        break;
    }
    const auto& rows = DefaultTriggers();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [source](const SDefaultTrigger& each) { return each.source == source; });
    // For example, asGpi becomes attChannel on afDown with value 1. A source with neither a case
    // above nor a row keeps the trigger as it stands.
    if (row != rows.end()) {
        m_trigger.SetType(row->type);
        m_trigger.SetFlank(row->flank);
        m_trigger.SetValue(row->value);
    }
}

int CAction::GetIndex() const {
    if (m_actionlist != nullptr) {
        return m_actionlist->PositionOf(*this);
    }
    // A cue action has no position among siblings and answers 0; -1 means that it has no owner at
    // all.
    return m_cue != nullptr ? 0 : -1;
}

// The list's own manager comes first; a cue action, or one in a list without a manager, falls back
// to the context's.
CActionManager* CAction::GetManager() const {
    if (m_actionlist != nullptr && m_actionlist->GetManager() != nullptr) {
        return m_actionlist->GetManager();
    }
    return m_context != nullptr ? m_context->action_manager : nullptr;
}

// Gives the address used in reports: list index and position in the list, or cuelist index and cue
// index. The third action of list 2 gives 2 and 2. A cue without a cuelist still returns true,
// with index -1; without an owner the outputs stay untouched.
bool CAction::Path(int& index, int& sub) const {
    if (m_actionlist != nullptr) {
        index = m_actionlist->GetIndex();
        sub = m_actionlist->PositionOf(*this);
        return true;
    }
    if (m_cue != nullptr) {
        index = m_cue->GetCuelist() != nullptr ? m_cue->GetCuelist()->GetIndex() : -1;
        sub = m_cue->GetIndex();
        return true;
    }
    return false;
}

void CAction::Notify(unsigned code) {
    // A list without a manager has no parent: the report would end there,
    // having marked the digests on its way.
    if (m_actionlist != nullptr && m_actionlist->GetManager() == nullptr) {
        InvalidateDigest();
        m_actionlist->InvalidateDigest();
        return;
    }
    int index = -1;
    int sub = -1;
    if (!Path(index, sub)) {
        return;
    }
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    item.SetIndex(index);
    item.SetIndexSub(sub);
    NotifyUpwards(item);
}

void CAction::UpdateProxy(TCmdCommand command, const CArg& value) {
    int index = -1;
    int sub = -1;
    if (Path(index, sub)) {
        CEnginePart::UpdateProxy(index, sub, command, value);
    }
}

CActionTask* CAction::GetItem(unsigned index) const {
    // A negative position cast to unsigned becomes a huge number and so gives null as well.
    return index < m_tasks.size() ? m_tasks[index].get() : nullptr;
}

// Compares addresses only and never reads through the pointer, so Execute can ask about a task
// that has already left the list.
int CAction::IndexOf(const CActionTask* task) const {
    const auto found = std::find_if(m_tasks.begin(), m_tasks.end(),
                                    [task](const std::unique_ptr<CActionTask>& held) { return held.get() == task; });
    return found == m_tasks.end() ? -1 : static_cast<int>(found - m_tasks.begin());
}

CActionTask* CAction::GetItem(TActionTaskType type) const {
    const auto found = std::find_if(m_tasks.begin(), m_tasks.end(), [type](const std::unique_ptr<CActionTask>& held) {
        return held->GetType() == type;
    });
    return found == m_tasks.end() ? nullptr : found->get();
}

std::unique_ptr<CActionTask> CAction::Create(TActionTaskType type) {
    // Tasks take their recipient from the action's own, so that commands and reports tell cue
    // tasks and list tasks apart.
    return CreateActionTask(type, this, m_context,
                            GetRecipient() == TCmdRecepient::CueAction ? TCmdRecepient::CueActionTask
                                                                       : TCmdRecepient::ActionTask);
}

CActionTask* CAction::Add(TActionTaskType type, int position, bool quiet) {
    // Checked here too, so that a full action does not build a task only to throw it away.
    if (m_tasks.size() >= c_max_tasks) {
        return nullptr;
    }
    return Add(Create(type), position, quiet);
}

CActionTask* CAction::Add(std::unique_ptr<CActionTask> task, int position, bool quiet) {
    // The task is owned by the parameter, so a refused one is destroyed on return.
    if (m_tasks.size() >= c_max_tasks || task == nullptr) {
        return nullptr;
    }
    CActionTask* added = task.get();
    // The cast turns -1 into a huge number, which appends. With three tasks, position 1 inserts
    // before the second, while 3 or -1 adds at the end.
    if (static_cast<unsigned>(position) < m_tasks.size()) {
        m_tasks.insert(m_tasks.begin() + position, std::move(task));
    } else {
        m_tasks.push_back(std::move(task));
    }
    // Quiet leaves out the report and the modified mark only; the list's clocking and the task
    // selection are still brought up to date.
    if (!quiet) {
        Notify(ncList);
        m_modified = true;
    }
    TasksChanged();
    if (CSelectionActionTask* selection = TaskSelection()) {
        selection->Set(added);
    }
    return added;
}

// A list without a manager gets no selection, so adding tasks to it does not move what the user
// has selected.
CSelectionActionTask* CAction::TaskSelection() const {
    if (m_context == nullptr || (m_actionlist != nullptr && m_actionlist->GetManager() == nullptr)) {
        return nullptr;
    }
    return m_context->selection_action_task;
}

void CAction::DeleteTask(size_t index) {
    // The slot keeps the pointer while the destructor runs, so the task can still be found through
    // IndexOf; erasing first would hide it. The release afterwards keeps the unique_ptr from
    // deleting it a second time.
    delete m_tasks[index].get();
    static_cast<void>(m_tasks[index].release());
    m_tasks.erase(m_tasks.begin() + static_cast<std::ptrdiff_t>(index));
}

// Inside an open run the task may be the one now executing, so ownership moves to CRunScope;
// outside a run it is deleted at once. In both cases it has left m_tasks on return.
void CAction::RetireTask(size_t index) {
    if (!CRunScope::IsOpen()) {
        DeleteTask(index);
        return;
    }
    std::unique_ptr<CActionTask> task = std::move(m_tasks[index]);
    m_tasks.erase(m_tasks.begin() + static_cast<std::ptrdiff_t>(index));
    CRunScope::Retire(std::move(task));
}

// An action also counts as retired when its list is, even if its own destructor has not begun.
bool CAction::IsRetired() const {
    return m_retired || (m_actionlist != nullptr && m_actionlist->IsRetired());
}

void CAction::Remove(const CActionTask* task) {
    const int index = IndexOf(task);
    // An action on its way out keeps its tasks until it goes.
    if (task == nullptr || index < 0 || IsRetired()) {
        return;
    }
    // With no run open this destroys the task, so the pointer passed in must not be used after it.
    RetireTask(static_cast<size_t>(index));
    m_modified = true;
    TasksChanged();
    Notify(ncList);
}

void CAction::Clear() {
    if (m_tasks.empty() || IsRetired()) {
        return;
    }
    while (!m_tasks.empty()) {
        RetireTask(m_tasks.size() - 1);
    }
    TasksChanged();
    Notify(ncList);
    m_modified = true;
}

void CAction::Move(const CActionTask* task, int offset) {
    // A null or foreign task gives -1. When MoveBy reports no move, nothing is marked or notified.
    const int index = task != nullptr ? IndexOf(task) : -1;
    if (!tman::MoveBy(m_tasks, index, offset)) {
        return;
    }
    m_modified = true;
    TasksChanged();
    Notify(ncList);
    if (CSelectionActionTask* selection = m_context != nullptr ? m_context->selection_action_task : nullptr) {
        selection->Notify(ncAll);
    }
}

// Prefetches in stages that callers must take in order, since each one reads memory that the one
// before asked for: the action, its task array, the task objects, then their values. The first
// stage covers the object from its start through m_trigger, so a member declared after the trigger
// is not included.
void CAction::Fetch(TFetchStage stage) const {
    switch (stage) {
    case fsAction:
        // Up to the trigger: what the answers read.
        PrefetchRange(this, static_cast<size_t>(reinterpret_cast<const char*>(&m_trigger + 1) -
                                                reinterpret_cast<const char*>(this)));
        break;
    case fsTaskList:
        PrefetchRange(m_tasks.data(), m_tasks.size() * sizeof(m_tasks[0]));
        // A value's text is the first member of its block.
        PrefetchLine(&m_trigger.ReadValue().GetString());
        break;
    case fsTasks:
        for (const auto& task : m_tasks) {
            PrefetchRange(task.get(), sizeof(CActionTask));
        }
        break;
    case fsTaskBlocks:
        for (const auto& task : m_tasks) {
            task->FetchValues();
        }
        break;
    }
}

void CAction::TasksChanged() {
    // Lets the list look again at whether this action needs clocking, which depends on its tasks;
    // a cue action has no list to tell.
    if (m_actionlist != nullptr) {
        m_actionlist->Reclock(this);
    }
}

void CAction::SetUsedAsIdentifer(const CArg& identifier, bool used) const {
    // Only IP address identifiers are counted; for any other type the manager is not even looked
    // up.
    if (CActionManager* manager = identifier.GetType() == arIpAddress ? GetManager() : nullptr) {
        manager->SetUsedAsIdentifer(identifier, used);
    }
}

void CAction::RefreshReferences() {
    for (const auto& task : m_tasks) {
        task->RefreshReferences();
    }
}

void CAction::Dereference(const CActionlist* actionlist) {
    for (const auto& task : m_tasks) {
        task->Dereference(actionlist);
    }
}

void CAction::Dereference(const CAction* action) {
    for (const auto& task : m_tasks) {
        task->Dereference(action);
    }
}

CAction& CAction::operator=(const CAction& other) {
    // Without this test Clear would empty the very tasks that are about to be copied.
    if (&other == this) {
        return *this;
    }
    // The type goes first because SetType may force the flank to afChange or the label to "Dummy";
    // the trigger and label copied after it then win.
    SetType(other.GetType());
    CActionTrigger trigger(other.m_trigger);
    SetTrigger(trigger);
    SetTarget(other.m_target);
    SetImagePresent(other.m_image_present);
    SetLabel(other.GetLabel());
    SetShowLabel(other.m_show_label);
    SetColour(other.GetColour());
    Clear();
    for (const auto& theirs : other.m_tasks) {
        // A task that cannot be added is skipped, and the copy goes on with the next one.
        if (CActionTask* mine = Add(theirs->GetType())) {
            CopyActionTask(*mine, *theirs);
        }
    }
    m_modified = true;
    return *this;
}

void CAction::SetModified(bool modified) {
    m_modified = modified;
    // Clearing reaches down into the trigger and the target; setting marks the action alone.
    if (!modified) {
        m_trigger.SetModified(false);
        m_target.SetModified(false);
    }
}

void CAction::SetTarget(const CActionTarget& target) {
    m_target = target;
    m_modified = true;
    Notify(ncTarget);
}

void CAction::Refresh(const CFixtureManager* /*fixtures*/) {
    m_target.Refresh();
}

void CAction::Release(const CFixtureSub* sub) {
    m_target.Release(sub);
}

void CAction::OnEvent(const CActionTrigger& event, const CArg& value, unsigned depth) {
    if (event.GetType() != attTimecodeTime) {
        bool matched = false;
        {
            // A match may stamp the trigger, which a touch panel's thread
            // matches too (QueEvent).
            const auto lock = TouchPanelLock();
            matched = m_trigger.Match(event);
        }
        if (matched) {
            Execute(value, depth);
        }
        return;
    }
    // Timecode fires once per crossing, and m_passed is the latch. With a trigger at 10 s, events
    // at 9, 10 and 11 s execute only at 10; a jump back to 5 s clears the latch, so the next pass
    // over 10 s fires again.
    if (!(event >= m_trigger)) {
        m_passed = false;
        return;
    }
    if (!m_passed) {
        m_passed = true;
        Execute(value, depth);
    }
}

void CAction::LogExecution() const {
    // Leaves before the text is put together, as this runs on every execution.
    if (!CApp::i_logger || CApp::i_logger->GetLevel() < 3) {
        return;
    }
    std::string message;
    if (m_actionlist != nullptr) {
        // Positions count from 0 inside and from 1 in the log, hence the + 1.
        message = "Executing Action \"" + GetLabel() + "\" (#" + std::to_string(m_actionlist->PositionOf(*this) + 1) +
                  ") in actionlist \"" + m_actionlist->GetLabel() + "\"";
    } else if (m_cue != nullptr) {
        const CCuelist* cuelist = m_cue->GetCuelist();
        message = "Executing Action from cue \"" + m_cue->GetLabel() + "\" (#" + std::to_string(m_cue->GetIndex() + 1) +
                  ") in cuelist \"" + (cuelist != nullptr ? cuelist->GetLabel() : std::string()) + "\"";
    } else {
        return;
    }
    CApp::i_logger->Add("Action", message, 3);
}

void CAction::Execute(const CArg& value, unsigned depth) {
    // Actions that start each other in a ring stop here; one deleted by a
    // task runs no more.
    if (depth >= c_stack_overflow || IsRetired()) {
        return;
    }
    // Must be open before the first task runs: RetireTask looks for an open scope to decide
    // whether a removed task may be deleted at once.
    const CRunScope scope;
    LogExecution();
    SetActivity(true);
    CActionManager* manager = GetManager();
    // The earlier depth is put back after the walk, also when it breaks off. A run at depth 1 sets
    // the manager to 2 for its tasks and then restores what it found, so an outer run goes on with
    // its own value.
    const unsigned outer = manager != nullptr ? manager->GetDepth() : 0;
    if (manager != nullptr) {
        manager->SetDepth(depth + 1);
    }
    // A task may add or remove tasks of this action, itself included: the
    // walk goes on after the task that ran, or at its place when it went.
    for (size_t i = 0; i < m_tasks.size();) {
        CActionTask* task = m_tasks[i].get();
        task->OnEvent(value, depth + 1);
        // Checked before m_tasks is used again, because the task may have deleted the action or
        // its list.
        if (IsRetired()) {
            LogRetired(i);
            break;
        }
        if (i >= m_tasks.size() || m_tasks[i].get() != task) {
            const int moved = IndexOf(task);
            // Take tasks A, B, C with A at 0. If A inserts X in front of itself, A is found at 1
            // and the walk goes on at 2, which is B. If A removes itself, it is not found, and i
            // stays 0, where B now stands.
            i = moved >= 0 ? static_cast<size_t>(moved) + 1 : i;
        } else {
            ++i;
        }
    }
    if (manager != nullptr) {
        manager->SetDepth(outer);
    }
}

void CAction::LogRetired(size_t task) const {
    // Logs only when tasks were left out. If the first of three deletes the action, the text names
    // task 1 and 2 later tasks; after the last task there is nothing to tell.
    if (task + 1 < m_tasks.size()) {
        CApp::Log("Action",
                  "Action \"" + GetLabel() + "\" stopped after its task " + std::to_string(task + 1) +
                      ", which deleted the action or its list: " + std::to_string(m_tasks.size() - task - 1) +
                      " later tasks did not run",
                  2);
    }
}

void CAction::SetActivity(bool on) {
    // Reports a change only, so an action fired again while lit sends no second notification.
    if (on != GetActivity()) {
        CBaseAction::SetActivity(on);
        Notify(ncActivity);
    }
    // Every execution restarts the countdown, so quick repeats keep the action lit. Something must
    // clock it down again: the list for its actions, the manager for a cue action.
    if (on) {
        m_activity_countdown = c_activity_pulse;
        if (m_actionlist != nullptr) {
            m_actionlist->SetActivity(true);
        } else if (CActionManager* manager = m_cue != nullptr ? GetManager() : nullptr) {
            manager->ClockLit(this);
        }
    }
}

void CAction::DecrementActivity(float delta) {
    if (m_activity_countdown <= 0.0f) {
        return;
    }
    // With 0.1 left and a delta of 0.25 the countdown drops to -0.15, the light goes out and one
    // report is sent; the next clock returns at the test above.
    m_activity_countdown -= delta;
    if (m_activity_countdown <= 0.0f && GetActivity()) {
        CBaseAction::SetActivity(false);
        Notify(ncActivity);
    }
}

std::unique_lock<std::mutex> CAction::LockLists() const {
    // Without a list the returned lock is empty and holds nothing, so callers need no case for cue
    // actions.
    return m_actionlist != nullptr ? m_actionlist->LockLists() : std::unique_lock<std::mutex>();
}

std::unique_lock<std::mutex> CAction::TouchPanelLock() const {
    // Locks only for touch panel lists, whose thread matches triggers too; events of other sources
    // pass without taking the mutex.
    return m_actionlist != nullptr && m_actionlist->GetSource() == asPennant ? m_actionlist->LockLists()
                                                                             : std::unique_lock<std::mutex>();
}

void CAction::SetLabel(const std::string& label) {
    if (label == GetLabel()) {
        return;
    }
    {
        const auto lock = LockLists();
        CBaseAction::SetLabel(label);
    }
    // Sent after the lock is released, and with the new text itself rather than a bare change
    // code.
    UpdateProxy(TCmdCommand::GetLabel, CArg(label));
    m_modified = true;
}

void CAction::SetType(TActionTouchScreenType type) {
    if (type == GetType()) {
        return;
    }
    {
        // The block has to end before the calls below: SetTriggerFlank and SetLabel take the same
        // mutex, and a std::mutex must not be locked twice by one thread.
        const auto lock = LockLists();
        CBaseAction::SetType(type);
    }
    Notify(ncType);
    m_modified = true;
    if (TakesAnyEdge(type)) {
        SetTriggerFlank(afChange);
    } else if (type == tstDummy) {
        SetLabel("Dummy");
    }
}

void CAction::SetColour(const CColour8& colour) {
    if (colour == GetColour()) {
        return;
    }
    {
        const auto lock = LockLists();
        CBaseAction::SetColour(colour);
    }
    Notify(ncColour);
    m_modified = true;
}

void CAction::SetConfirm(bool confirm) {
    if (confirm == GetConfirm()) {
        return;
    }
    {
        const auto lock = LockLists();
        CBaseAction::SetConfirm(confirm);
    }
    UpdateProxy(TCmdCommand::ccGetConfirm, CArg(confirm));
    m_modified = true;
}

void CAction::SetLearn(bool learn) {
    // Learn mode is a passing state: it does not mark the action modified, and Save does not write
    // it.
    if (learn != GetLearn()) {
        CBaseAction::SetLearn(learn);
        Notify(ncLearn);
    }
}

void CAction::SetImagePresent(bool present) {
    if (present != m_image_present) {
        m_image_present = present;
        Notify(ncImage);
        m_modified = true;
    }
}

void CAction::SetShowLabel(bool show) {
    if (show != m_show_label) {
        m_show_label = show;
        Notify(ncLabel);
        m_modified = true;
    }
}

void CAction::SetImage(const COrvelImage& image) {
    COrvelImage picture(c_action_max_image_size, c_action_max_image_size, CColour8(0, 0, 0, 255));
    // Only a picture with a side over the limit is scaled; a smaller one keeps its own size.
    if (image.GetWidth() > c_action_max_image_size || image.GetHeight() > c_action_max_image_size) {
        // A side of 0 gives no proportion; the picture then keeps its square.
        if (image.GetWidth() > 0) {
            // The proportion is height over width: 400 by 100 gives 0.25.
            picture.ShrinkToProportion(static_cast<float>(image.GetHeight()) / static_cast<float>(image.GetWidth()));
        }
        picture.StretchDraw(image, true);
    } else {
        picture = image;
    }
    // Compared after scaling, so setting the same large image again neither reports nor marks a
    // change.
    if (picture == m_image) {
        return;
    }
    m_image = picture;
    Notify(ncImage);
    m_modified = true;
}

void CAction::SetTrigger(const CActionTrigger& trigger, bool silent) {
    if (trigger == m_trigger) {
        return;
    }
    {
        const auto lock = LockLists();
        m_trigger = trigger;
    }
    // A silent change is stored without any report and without marking the action modified.
    if (!silent) {
        Notify(ncTriggerType);
        Notify(ncValue);
        Notify(ncFlank);
        m_modified = true;
    }
}

void CAction::SetTriggerType(TActionTriggerType type) {
    {
        const auto lock = LockLists();
        m_trigger.SetType(type);
    }
    // The value is reported along with the type, since its meaning depends on the type.
    Notify(ncTriggerType);
    Notify(ncValue);
    m_modified = true;
}

void CAction::SetTriggerFlank(TActionFlank flank) {
    {
        const auto lock = LockLists();
        m_trigger.SetFlank(flank);
    }
    Notify(ncFlank);
    m_modified = true;
}

void CAction::QueEvent(const CActionTrigger& event, const CArg& value) {
    // Only touch panels deliver from their own thread.
    if (m_actionlist == nullptr || m_actionlist->GetSource() != asPennant || !m_trigger.Match(event)) {
        return;
    }
    // The value is only stored here; the tasks run later, when OnClock picks the queue up. The
    // flag is set under the same lock, so it and the queue change together.
    std::lock_guard<std::mutex> lock(m_queue_lock);
    m_queued.push_back(value);
    m_has_queued = true;
}

unsigned CAction::GetCountQueued() const {
    std::lock_guard<std::mutex> lock(m_queue_lock);
    return static_cast<unsigned>(m_queued.size());
}

void CAction::OnClock(float delta) {
    const CRunScope scope;
    // Reading the atomic flag first spares the mutex on clocks with nothing queued.
    if (m_has_queued.load()) {
        {
            std::lock_guard<std::mutex> lock(m_queue_lock);
            // Swapping keeps the lock short: tasks run without it, and values queued meanwhile go
            // to m_queued for a later clock.
            m_running.swap(m_queued);
            m_has_queued = false;
        }
        for (const CArg& value : m_running) {
            Execute(value, 0);
        }
        m_running.clear();
    }
    // Size and retirement are tested before each task, because a clocked task may shorten the list
    // or delete the action.
    for (size_t i = 0; i < m_tasks.size() && !IsRetired(); ++i) {
        m_tasks[i]->OnClock(delta);
    }
    DecrementActivity(delta);
}

void CAction::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::Action:
    case TCmdRecepient::CueAction:
        Process(item);
        return;
    case TCmdRecepient::ActionTask:
    case TCmdRecepient::CueActionTask:
        // The sub-sub index names the task; a negative or too large one drops the command
        // silently.
        if (item.GetIndexSubSub() >= 0) {
            if (CActionTask* task = GetItem(static_cast<unsigned>(item.GetIndexSubSub()))) {
                task->Receive(item);
            }
        }
        return;
    default:
        return;
    }
}

void CAction::ExecuteFromGui(const CArg& value) {
    const CRunScope scope;
    // The event is a copy of the action's own trigger, so type and value agree with it and only
    // the flank is varied. It is offered twice, first as a change and then as an edge: value 1
    // gives change and down, value 0 gives change and up.
    CActionTrigger working(m_trigger);
    working.SetFlank(afChange);
    OnEvent(CActionTrigger(working), value, 0);
    working.SetFlank(static_cast<float>(value) > 0.0f ? afDown : afUp);
    OnEvent(CActionTrigger(working), value, 0);
}

void CAction::Process(const CCmdItem& item) {
    // Queries that the mirror rows can answer end here; the table below serves the remaining
    // commands.
    if (TMirrorRows::AnswerWith(*this, item, [this, &item](const CArg& value) { SendAnswer(item, value); })) {
        return;
    }
    using A = CAction;
    using I = const CCmdItem&;
    static constexpr auto c_commands = PartCommands<A>({
        {TCmdCommand::GetCount, [](A& a, I i) { a.SendAnswer(i, CArg(a.GetCount())); }},
        {TCmdCommand::Clear, [](A& a, I) { a.Clear(); }},
        {TCmdCommand::Add,
         [](A& a, I i) {
             // A command without a position carries a negative index, which Add takes as the end
             // of the list.
             a.Add(static_cast<TActionTaskType>(i.GetArgument1().GetUnsigned()), i.GetIndexSubSub(), false);
         }},
        {TCmdCommand::Remove, [](A& a, I i) { a.Remove(a.GetItem(i.GetArgument1().GetUnsigned())); }},
        {TCmdCommand::Move,
         [](A& a, I i) {
             if (i.GetIndexSubSub() >= 0) {
                 a.Move(a.GetItem(static_cast<unsigned>(i.GetIndexSubSub())),
                        static_cast<int>(static_cast<float>(i.GetArgument1())));
             }
         }},
        {TCmdCommand::SetLabel, [](A& a, I i) { a.SetLabel(i.GetArgument1().GetString()); }},
        {TCmdCommand::SetColour, [](A& a, I i) { a.SetColour(CColour8(i.GetArgument1().GetColour())); }},
        {TCmdCommand::SetValue,
         [](A& a, I i) {
             // Works on a copy that the bounds check may adjust. The comparison comes after it, so
             // a value limited to the present one changes and reports nothing.
             CArg limited(i.GetArgument1());
             a.m_trigger.SetValueBoundsCheck(limited);
             if (limited == a.m_trigger.ReadValue()) {
                 return;
             }
             {
                 const auto lock = a.LockLists();
                 a.m_trigger.SetValue(limited);
             }
             a.Notify(ncValue);
             a.m_modified = true;
         }},
        {TCmdCommand::ccSetType,
         [](A& a, I i) {
             const auto type = static_cast<TActionTouchScreenType>(i.GetArgument1().GetUnsigned());
             if (type != a.GetType()) {
                 a.SetType(type);
                 a.Notify(ncType);
             }
         }},
        {TCmdCommand::ccSetLearn, [](A& a, I i) { a.SetLearn(static_cast<bool>(i.GetArgument1())); }},
        {TCmdCommand::ccExecute, [](A& a, I i) { a.ExecuteFromGui(i.GetArgument1()); }},
        {TCmdCommand::ccSetFlank,
         [](A& a, I i) {
             const auto flank = static_cast<TActionFlank>(i.GetArgument1().GetUnsigned());
             if (flank != a.m_trigger.GetFlank()) {
                 a.SetTriggerFlank(flank);
             }
         }},
        {TCmdCommand::ccSetTriggerType,
         [](A& a, I i) {
             const auto type = static_cast<TActionTriggerType>(i.GetArgument1().GetUnsigned());
             if (type != a.m_trigger.GetType()) {
                 a.SetTriggerType(type);
             }
         }},
        {TCmdCommand::ccSetConfirm, [](A& a, I i) { a.SetConfirm(static_cast<bool>(i.GetArgument1())); }},
    });
    RunPartCommand<A>(c_commands, *this, item);
}

void CAction::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("label", GetLabel());
    // The default colour is left out; Load keeps the current colour when the attribute is missing.
    if (GetColour() != c_default_colour) {
        element->SetAttribute("colour", GetColour().GetString());
    }
    if (GetConfirm()) {
        element->SetAttribute("confirm", "true");
    }
    if (m_actionlist != nullptr) {
        // LinkEndChild hands the new element to its parent, which deletes it with the tree; the
        // same holds for the task elements below.
        auto* trigger = new TiXmlElement("trigger");
        element->LinkEndChild(trigger);
        // Only touch panel actions store a type, and of their trigger just the flank is written.
        if (m_actionlist->GetSource() == asPennant) {
            element->SetAttribute("type", TouchScreenTypeToString(GetType()));
            m_trigger.SaveFlankOnly(trigger);
        } else {
            m_trigger.Save(trigger);
        }
    }
    auto* tasks = new TiXmlElement("tasks");
    element->LinkEndChild(tasks);
    for (const auto& task : m_tasks) {
        auto* each = new TiXmlElement("task");
        tasks->LinkEndChild(each);
        task->Save(each);
    }
    // What is written now counts as saved, so the flags of the action, its trigger and its target
    // are cleared.
    SetModified(false);
}

void CAction::Load(TiXmlNode* node, unsigned identifier) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    if (const char* label = element->Attribute("label")) {
        SetLabel(label);
    }
    const char* type = element->Attribute("type");
    // The type is applied before the child elements are read, so a flank stored in the trigger
    // element replaces the one SetType may force.
    if (type != nullptr && m_actionlist != nullptr && m_actionlist->GetSource() == asPennant) {
        SetType(StringToTouchScreenType(type));
    }
    if (const char* colour = element->Attribute("colour")) {
        CColour8 parsed = GetColour();
        parsed.Parse(colour);
        const auto lock = LockLists();
        // Calls the base setter instead of SetColour, so loading a colour sends no report and does
        // not mark the action; confirm is handled the same way below.
        CBaseAction::SetColour(parsed);
    }
    if (const char* confirm = element->Attribute("confirm")) {
        const auto lock = LockLists();
        CBaseAction::SetConfirm(tvar::EqualsIC(confirm, "true"));
    }
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        if (name == "trigger") {
            const auto lock = LockLists();
            // Loading must not look like an edit, so the trigger's flag is put back to what it was
            // before.
            const bool modified = m_trigger.GetModified();
            m_trigger.Load(const_cast<TiXmlElement*>(child));
            m_trigger.SetModified(modified);
        } else if (name == "tasks") {
            for (const TiXmlElement* each = child->FirstChildElement("task"); each != nullptr;
                 each = each->NextSiblingElement("task")) {
                const char* type = each->Attribute("type");
                // Tasks are added to those already held, as nothing is cleared first. One without
                // a type attribute, or beyond c_max_tasks, is skipped.
                if (CActionTask* task = type != nullptr ? Add(CBaseActionTask::StringToType(type)) : nullptr) {
                    task->Load(const_cast<TiXmlElement*>(each), identifier);
                }
            }
            // Add has already told the list about each task, but before its values were loaded;
            // this call lets the list judge the finished tasks.
            TasksChanged();
        }
    }
}
