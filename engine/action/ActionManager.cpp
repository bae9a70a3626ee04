/*
 * Keeps the show's actionlists, steps them with the clock, offers them input events and carries
 * out the commands that add, move and remove them. An event goes into a ring of recent events,
 * then to the lists of its source, the MIDI map lists and the OSC remote, and the tasks it runs
 * may change the lists meanwhile. Changes to the collection are made under the list lock, and a
 * list taken out is retired after the lock is released. Actions of cues are held as raw pointers,
 * so that they can be clocked and told what is about to go.
 */
#include "engine/action/ActionManager.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionTask.h"
#include "engine/action/OscRemote.h"
#include "engine/action/RunScope.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/common/ActionTrigger.h"
#include "engine/common/EngineRoot.h"
#include "engine/cue/CueManager.h"
#include "engine/device/Core.h"
#include "engine/device/CoreManager.h"

#include "app/App.h"
#include "app/CmdMacro.h"
#include "app/Logger.h"
#include "app/PartCommands.h"
#include "base/Tman.h"
#include "base/Tvar.h"

#include <algorithm>

#include <tinyxml.h>

// Both constants have to agree: a source works out how many events to skip from the sink's number,
// while the ring is sized by the manager's, 2 * 256 = 512 slots.
static_assert(CActionManager::c_events_recorded == CEventSink::c_events_recorded,
              "the sources skip what the record could not keep");

// Keeps the address of the context, not a copy, so the context has to outlive the manager, and
// what the root fills in later is seen here. The links to the other parts stay null until
// SetManagers.
CActionManager::CActionManager(const SActionContext& context)
    : CEnginePart(context.root, TCmdRecepient::ActionManager), m_context(&context), m_midi_maps(&context) {}

CActionManager::CActionManager()
    : CEnginePart(nullptr, TCmdRecepient::ActionManager), m_context(nullptr), m_midi_maps(nullptr) {}

// Clear runs first, while every member the lists reach as they go still exists.
CActionManager::~CActionManager() {
    Clear();
    // The cues may outlive the manager.
    for (CAction* action : m_cue_actions) {
        // Without this a cue's action deleted later would call Forget on a manager that is gone.
        action->SetKeeper(nullptr);
    }
    Notify(ncRelease);
}

// The cue's side owns the action; the manager keeps a raw pointer, which stays valid because the
// action calls Forget as it is deleted.
std::unique_ptr<CCueAction> CActionManager::MakeAction(CCue* cue) {
    auto action = std::make_unique<CAction>(cue, m_context);
    action->SetKeeper(this);
    m_cue_actions.push_back(action.get());
    return action;
}

void CActionManager::Receive(const CCmdItem& item) {
    const TCmdRecepient recipient = item.GetRecepient();
    if (recipient == TCmdRecepient::ActionManager) {
        Process(item);
        return;
    }
    if (recipient != TCmdRecepient::Actionlist && recipient != TCmdRecepient::Action &&
        recipient != TCmdRecepient::ActionTask) {
        return;
    }
    // For a list, an action or a task alike the item's index is the position of the list, which
    // then handles the item itself. A negative index or one past the end finds no list and the
    // item is dropped.
    if (CActionlist* list = item.GetIndex() >= 0 ? GetItem(static_cast<unsigned>(item.GetIndex())) : nullptr) {
        list->Receive(item);
    }
}

void CActionManager::Process(const CCmdItem& item) {
    using M = CActionManager;
    using I = const CCmdItem&;
    // The lambdas capture nothing, so the table is built once at compile time and is handed the
    // manager on each run. The casts of the first argument to a source or to a template choose
    // between the two Add overloads.
    static constexpr auto c_commands = PartCommands<M>({
        {TCmdCommand::GetCount, [](M& m, I i) { m.SendAnswer(i, CArg(m.GetCount())); }},
        {TCmdCommand::Clear, [](M& m, I) { m.Clear(); }},
        {TCmdCommand::Add,
         [](M& m, I i) { m.Add(static_cast<TActionSource>(i.GetArgument1().GetUnsigned()), i.GetIndex(), false); }},
        {TCmdCommand::ccAddTemplate,
         [](M& m, I i) { m.Add(static_cast<TActionTemplate>(i.GetArgument1().GetUnsigned()), i.GetIndex(), false); }},
        {TCmdCommand::Remove,
         [](M& m, I i) {
             // The argument's type decides how the list is named: an unsigned is a position, a
             // string a label, and other types do nothing. A position past the end gives null,
             // which Remove ignores.
             const CArg& named = i.GetArgument1();
             if (named.GetType() == arUnsigned) {
                 m.Remove(m.GetItem(named.GetUnsigned()));
             } else if (named.GetType() == arString) {
                 m.Remove(named.GetString());
             }
         }},
        {TCmdCommand::Move,
         [](M& m, I i) {
             // The index names the list and the argument the offset, read as a float and cut
             // towards zero, so -1.0 moves the list one place to the front.
             if (i.GetIndex() >= 0) {
                 m.Move(m.GetItem(static_cast<unsigned>(i.GetIndex())),
                        static_cast<int>(static_cast<float>(i.GetArgument1())));
             }
         }},
    });
    RunPartCommand<M>(c_commands, *this, item);
}

void CActionManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::ActionManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CActionManager::ReportCount() {
    UpdateProxy(TCmdCommand::GetCount, CArg(GetCount()));
}

void CActionManager::SetManagers() {
    if (m_context == nullptr) {
        return;
    }
    m_midi = &m_midi_maps;
    m_devices = m_context->core_manager;
    m_remote = m_context->osc_remote;
    m_cues = m_context->cue_manager;
    m_selection_actionlist = m_context->selection_actionlist;
}

void CActionManager::ClearManagers() {
    // The lists go while the links still stand, as deleting a list can reach the selections.
    Clear();
    m_midi = nullptr;
    m_devices = nullptr;
    m_remote = nullptr;
    m_cues = nullptr;
    m_selection_actionlist = nullptr;
}

void CActionManager::OnClock(float delta) {
    const CRunScope scope;
    // Walked by index with the size read anew each step: a task run here may add a list, and the
    // vector may then move its storage.
    for (size_t i = 0; i < m_actionlists.size(); ++i) {
        m_actionlists[i]->OnClock(delta);
    }
    for (CAction* action : m_lit) {
        action->DecrementActivity(delta);
    }
    // Dropped in a pass of its own, after every lit action was stepped. Once the last pulse has
    // ended, NeedsClock no longer counts cue actions as a reason to run.
    std::erase_if(m_lit, [](const CAction* action) { return !action->GetActivity(); });
}

void CActionManager::ClockLit(CAction* action) {
    // An action lit again during its pulse is kept once, otherwise each clock step would take the
    // time off twice.
    if (std::find(m_lit.begin(), m_lit.end(), action) == m_lit.end()) {
        m_lit.push_back(action);
    }
}

// Compares addresses and does not touch the action, so it can be called while the action is being
// deleted. Both vectors have to let go, or the next clock step or Dereference would follow a
// dangling pointer.
void CActionManager::Forget(const CAction* action) {
    std::erase(m_lit, action);
    std::erase(m_cue_actions, action);
}

void CActionManager::Record(TActionSource source, const CActionTrigger& trigger, const CArg& value, unsigned depth) {
    // Made with the first event: most shows are never offered one.
    if (m_event_ring.empty()) {
        m_event_ring.resize(c_events_recorded);
        // The clock's events carry dates and times, stored past a value's
        // place: each slot's block is made with the ring rather than on the
        // slot's first use, one per cycle for minutes.
        for (SEvent& slot : m_event_ring) {
            slot.value.ReserveBlock();
            slot.trigger_value.ReserveBlock();
        }
    }
    // The total picks the slot: with 512 slots, event 0 and event 512 both fill slot 0, and event
    // 513 fills slot 1. Every field is assigned, because the slot still holds the event of the
    // cycle before.
    SEvent& slot = m_event_ring[m_event_total % m_event_ring.size()];
    slot.source = source;
    slot.type = trigger.GetType();
    slot.value = value;
    slot.depth = depth;
    slot.trigger_value = trigger.GetValue();
    slot.flank = trigger.GetFlank();
    slot.identifier = trigger.GetIdentifier();
    ++m_event_total;
}

void CActionManager::OnEvent(TActionSource source, CActionTrigger& trigger, const CArg& value, unsigned depth) {
    // A task that makes its own source raise the event again enters here at
    // depth 0 once more: without a bound such a ring ends the stack.
    if (m_nesting > c_max_event_nesting) {
        // The outermost delivery enters with m_nesting at 0, so nine can be on the stack at once
        // and the tenth is dropped. It returns before Record, so a dropped event is neither kept
        // nor counted.
        if (!m_nesting_logged && CApp::i_logger) {
            CApp::i_logger->Add("Action", "Dropping events nested more than 8 deep: an action re-raises its own event",
                                1);
        }
        m_nesting_logged = true;
        return;
    }
    Record(source, trigger, value, depth);
    const CRunScope scope;
    ++m_nesting;
    // A task may add or remove lists: the walk goes on after the list that
    // ran, wherever it is now, or at its place when it went.
    for (size_t i = 0; i < m_actionlists.size();) {
        CActionlist* list = m_actionlists[i].get();
        if (list->GetSource() == source) {
            // The list may be removed by its own task here, yet it is asked IsRetired just below.
            // That relies on the run scope opened above and on removal going through Retire.
            list->OnEvent(trigger, value, depth);
        }
        // If the list at 2 ran and its task inserted another before it, it is now at 3 and the
        // walk goes on at 4. If the list removed itself, its successor has moved to 2, so the
        // index stays.
        i = list->IsRetired() ? i : static_cast<size_t>(IndexOf(list) + 1);
    }
    if (m_midi != nullptr) {
        m_midi->OnEvent(source, trigger, value);
    }
    // The remote's built-in actionlists see every offered event here, and
    // only here.
    if (COscRemote* remote =
            m_remote != nullptr ? m_remote : (m_context != nullptr ? m_context->osc_remote : nullptr)) {
        remote->OnEvent(source, trigger, value);
    }
    // The log flag is reset when the outermost delivery ends, so a ring of events logs one line
    // per burst instead of one per dropped event.
    if (--m_nesting == 0) {
        m_nesting_logged = false;
    }
}

bool CActionManager::TakesEvents(TActionSource source) const {
    // The same choice as in OnEvent: while the link is not set, the remote comes from the context.
    // The two have to match, or a source could be told to skip events that the remote would have
    // taken.
    const COscRemote* remote =
        m_remote != nullptr ? m_remote : (m_context != nullptr ? m_context->osc_remote : nullptr);
    // The remote's and the MIDI maps' lists take events after the show's own.
    return GetCount(source) > 0 || (remote != nullptr && remote->TakesEvents(source)) ||
           (m_midi != nullptr && m_midi->TakesEvents(source));
}

void CActionManager::SkipEvents(TActionSource source, size_t count) {
    // Moves the total without writing a slot. For 600 events in a row a source can skip 88 and
    // offer 512, which leaves the ring and the total as if all 600 had been offered.
    m_event_total += count;
    if (COscRemote* remote =
            m_remote != nullptr ? m_remote : (m_context != nullptr ? m_context->osc_remote : nullptr)) {
        remote->SkipEvents(source, count);
    }
}

const std::vector<CActionManager::SEvent>& CActionManager::GetEvents() const {
    // The ordered copy is rebuilt only when events were offered or skipped since the last call.
    if (m_events_total != m_event_total) {
        const size_t size = m_event_ring.size();
        const size_t count = std::min(m_event_total, size);
        m_events.clear();
        // With a total of 600 and 512 slots, n runs from 88 to 599, which starts at the oldest
        // event. If events were only skipped and the ring was not made yet, size and count are 0
        // and the loop, with its modulo, does not run.
        for (size_t n = m_event_total - count; n < m_event_total; ++n) {
            m_events.push_back(m_event_ring[n % size]);
        }
        m_events_total = m_event_total;
    }
    return m_events;
}

void CActionManager::AddAndParse(TiXmlNode* node) {
    // Comments and text between the elements give null here and are passed over.
    TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    const char* source = element->Attribute("source");
    const TActionSource read = source != nullptr ? CBaseActionlist::StringToSource(source) : asUnknown;
    CActionlist* list = Add(read, -1, true);
    if (list == nullptr) {
        return;
    }
    list->Load(element, 0);
    // Kept, so that nothing of the file is lost, but no input reaches it.
    if (read == asUnknown && source != nullptr && !tvar::EqualsIC(source, CBaseActionlist::SourceToString(asUnknown))) {
        // Reached only when the file gives a source that is not recognised. A missing attribute,
        // or one that spells the unknown source itself, is accepted without a log line.
        CApp::Log("ActionManager",
                  "Actionlist \"" + list->GetLabel() + "\" names no known source (\"" + source +
                      "\"): kept as Unknown, it takes no events",
                  1);
    }
}

void CActionManager::Load(TiXmlNode* section) {
    if (section == nullptr) {
        return;
    }
    // The lists read are as the file holds them: left modified, every load
    // would write the show again and push its history copy out.
    const bool modified = m_modified;
    // Marks where the lists read now begin, so that the lists already held keep their own modified
    // flags below.
    const size_t first = m_actionlists.size();
    // Each add's reference refresh waits for the one at the end.
    m_loading = true;
    for (TiXmlNode* child = section->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (GetCount() >= c_max_actionlists) {
            break;
        }
        AddAndParse(child);
    }
    // Has to be reset before the refresh, which returns at once while it is set. Refreshing at the
    // end also lets a list refer to one that comes later in the file.
    m_loading = false;
    if (section->FirstChild() != nullptr) {
        RefreshReferences();
        ReportCount();
    }
    for (size_t i = first; i < m_actionlists.size(); ++i) {
        m_actionlists[i]->SetModified(false);
    }
    // Each Add has set the flag, so the value from before the load is put back.
    m_modified = modified;
}

void CActionManager::Save(TiXmlElement* section) {
    if (section == nullptr) {
        return;
    }
    for (const auto& list : m_actionlists) {
        auto* element = new TiXmlElement("actionlist");
        // The section owns the element from here on and frees it with the document.
        section->LinkEndChild(element);
        list->Save(element);
    }
    SetModified(false);
}

void CActionManager::Clear() {
    // Without lists nothing is marked modified and no count is sent.
    if (m_actionlists.empty()) {
        return;
    }
    // Taken out under the lock, deleted without it: deleting reaches the
    // selections, which need no part of it.
    m_clearing = true;
    // Taken from the back, so the positions kept by the remaining lists stay right without
    // renumbering.
    while (!m_actionlists.empty()) {
        std::unique_ptr<CActionlist> last;
        {
            const auto lock = LockLists();
            last = std::move(m_actionlists.back());
            m_actionlists.pop_back();
        }
        CActionlist::Retire(std::move(last));
    }
    m_clearing = false;
    m_modified = true;
    ReportCount();
}

bool CActionManager::GetModified() const {
    return m_modified || std::any_of(m_actionlists.begin(), m_actionlists.end(),
                                     [](const std::unique_ptr<CActionlist>& list) { return list->GetModified(); });
}

void CActionManager::SetModified(bool modified) {
    m_modified = modified;
    // Setting the flag marks just the manager; clearing it has to reach the lists too, since
    // GetModified asks each of them.
    if (!modified) {
        for (const auto& list : m_actionlists) {
            list->SetModified(false);
        }
    }
}

void CActionManager::SetUsedAsIdentifer(const CArg& identifier, bool used) {
    if (m_devices == nullptr || identifier.GetType() != arIpAddress) {
        return;
    }
    // A device that is not known yet is passed over; NotifyNewIdentifer makes up for it when the
    // device is found.
    if (CCore* device = m_devices->GetItem(identifier.GetIp())) {
        device->SetUsedAsIdentifer(used);
    }
}

void CActionManager::NotifyNewIdentifer(CCore* device) {
    if (device == nullptr) {
        return;
    }
    // By the address part, as SetUsedAsIdentifer finds the device: a list
    // names the device, not the port it answers on.
    const auto names = [device](const CArg& identifier) {
        return identifier.GetType() == arIpAddress &&
               CIpAddress::EqualsIgnoringPort(identifier.GetIp(), device->GetIp());
    };
    // The device keeps a count, not a flag: a list and two of its tasks naming the device raise it
    // three times, so that each can lower it again on its own.
    for (const auto& list : m_actionlists) {
        if (names(list->GetIdentifier())) {
            device->SetUsedAsIdentifer(true);
        }
        for (unsigned a = 0; a < list->GetCount(); ++a) {
            const CAction* action = list->GetItem(a);
            for (unsigned t = 0; t < action->GetCount(); ++t) {
                if (names(action->GetItem(t)->GetIdentifier())) {
                    device->SetUsedAsIdentifer(true);
                }
            }
        }
    }
}

CActionlist* CActionManager::Add(TActionSource source, int position, bool quiet) {
    if (GetCount() >= c_max_actionlists) {
        return nullptr;
    }
    auto made = std::make_unique<CActionlist>(this, m_context, source);
    // The qualified call runs the base class's own setter, whatever CActionlist defines. The label
    // is made before the insert, so the new list is not among those compared.
    made->CBaseActionlist::SetLabel(CreateUniqueLabel(CBaseActionlist::SourceToString(source)));
    CActionlist* list = made.get();
    {
        const auto lock = LockLists();
        // The cast turns -1 into the largest unsigned value, which is not below the count, so the
        // list is appended. With 4 lists, position 1 inserts before the second, and 4 appends.
        const auto at = static_cast<unsigned>(position) < m_actionlists.size() ? m_actionlists.begin() + position
                                                                               : m_actionlists.end();
        // The insert first: it may move the lists, and with them begin().
        const auto inserted = m_actionlists.insert(at, std::move(made));
        Renumber(static_cast<size_t>(inserted - m_actionlists.begin()));
    }
    // A parameter that names a list by something the new one now answers to can be bound from here
    // on.
    RefreshReferences();
    m_modified = true;
    if (!quiet) {
        ReportCount();
    }
    if (m_selection_actionlist != nullptr) {
        m_selection_actionlist->Set(list);
    }
    return list;
}

void CActionManager::Remove(const CActionlist* actionlist) {
    const int index = IndexOf(actionlist);
    if (actionlist == nullptr || index < 0) {
        return;
    }
    std::unique_ptr<CActionlist> gone;
    {
        const auto lock = LockLists();
        // Moved into a local so that the list outlives the lock and is retired without it. The
        // mutex is not recursive: code reached by the deletion that took the lock again would
        // block for good.
        gone = std::move(m_actionlists[static_cast<unsigned>(index)]);
        m_actionlists.erase(m_actionlists.begin() + index);
        Renumber(static_cast<size_t>(index));
    }
    CActionlist::Retire(std::move(gone));
    m_modified = true;
    ReportCount();
}

void CActionManager::Remove(const std::string& label) {
    Remove(GetItem(label));
}

void CActionManager::Move(const CActionlist* actionlist, int offset) {
    const int index = IndexOf(actionlist);
    {
        const auto lock = LockLists();
        // A list that is not held has index -1. When nothing moves, the return also releases the
        // lock, and neither the flag nor the count is touched.
        if (!tman::MoveBy(m_actionlists, index, offset)) {
            return;
        }
        // The lower end of the span that shifted: 5 moved by -3 and 2 moved by 3 both start at 2.
        // Positions before it are unchanged.
        Renumber(static_cast<size_t>(std::min(index, index + offset)));
    }
    m_modified = true;
    ReportCount();
    // The selected list is still the same one, but its position may have changed.
    if (m_selection_actionlist != nullptr) {
        m_selection_actionlist->Notify(ncAll);
    }
}

std::string CActionManager::CreateUniqueLabel(const std::string& base) const {
    // The stem ends with a space and the number is put after it: an empty base gives "List 01",
    // then "List 02".
    const std::string stem = (base.empty() ? std::string("List") : base) + " ";
    return tman::CreateUniqueLabel(this, std::string(), stem);
}

bool CActionManager::IsLabelUsed(const std::string& label, const CActionlist* except) const {
    return tman::IsLabelUsed(*this, label, except);
}

// A second "Dimmer" becomes "Copy of Dimmer", the next "Copy (1) of Dimmer", then "Copy (2) of
// Dimmer". Passing a list as `except` lets it keep its own label.
std::string CActionManager::AssureUniqueLabel(const std::string& label, const CActionlist* except) const {
    if (!IsLabelUsed(label, except)) {
        return label;
    }
    std::string candidate = "Copy of " + label;
    for (unsigned n = 1; IsLabelUsed(candidate, except); ++n) {
        candidate = "Copy (" + std::to_string(n) + ") of " + label;
    }
    return candidate;
}

void CActionManager::Dereference(const CActionlist* actionlist) {
    // While Clear runs, the lists that would let go are themselves about to be deleted, so
    // visiting them for each one removed is left out.
    if (!m_clearing) {
        for (const auto& list : m_actionlists) {
            list->Dereference(actionlist);
        }
    }
    // The cues stay when every list goes.
    for (CAction* action : m_cue_actions) {
        action->Dereference(actionlist);
    }
}

void CActionManager::Dereference(const CAction* action) {
    if (!m_clearing) {
        for (const auto& list : m_actionlists) {
            list->Dereference(action);
        }
    }
    for (CAction* each : m_cue_actions) {
        each->Dereference(action);
    }
}

void CActionManager::RefreshFixture() {
    for (const auto& list : m_actionlists) {
        list->RefreshFixture();
    }
}

void CActionManager::Release(const CFixtureSub* sub) {
    for (const auto& list : m_actionlists) {
        list->Release(sub);
    }
}

void CActionManager::RefreshReferences() {
    if (m_loading) {
        return;
    }
    // Only a parameter naming an action or list has anything to find.
    for (CActionTask* task : m_referring) {
        task->RefreshReferences();
    }
    if (m_cues != nullptr) {
        m_cues->RefreshActionReferences();
    }
}

void CActionManager::KeepReferences(CActionTask* task) {
    // Duplicates are not checked, and ForgetReferences takes out one entry per call, so the calls
    // have to come in pairs.
    m_referring.push_back(task);
}

void CActionManager::ForgetReferences(const CActionTask* task) {
    const auto found = std::find(m_referring.begin(), m_referring.end(), task);
    if (found != m_referring.end()) {
        m_referring.erase(found);
    }
}

CActionManager& CActionManager::operator+=(const CActionManager& other) {
    for (const auto& theirs : other.m_actionlists) {
        // At the limit Add gives null and that list is left out. Each list added also reports the
        // count and becomes the selection.
        if (CActionlist* mine = Add(theirs->GetSource(), -1, false)) {
            *mine = *theirs;
        }
    }
    return *this;
}

CActionlist* CActionManager::GetItem(unsigned index) const {
    return index < m_actionlists.size() ? m_actionlists[index].get() : nullptr;
}

CActionlist* CActionManager::GetItem(const std::string& label) const {
    for (const auto& actionlist : m_actionlists) {
        if (tvar::EqualsIC(actionlist->GetLabel(), label)) {
            return actionlist.get();
        }
    }
    return nullptr;
}

// Has to follow every insert, erase or move, from the first place affected, since IndexOf tries
// the kept position first.
void CActionManager::Renumber(size_t from) {
    for (size_t i = from; i < m_actionlists.size(); ++i) {
        m_actionlists[i]->m_manager_position = i;
    }
}

int CActionManager::IndexOf(const CActionlist* actionlist) const {
    // Every answer of a list, action or task names its list's position.
    const size_t kept = actionlist != nullptr ? actionlist->m_manager_position : m_actionlists.size();
    if (kept < m_actionlists.size() && m_actionlists[kept].get() == actionlist) {
        return static_cast<int>(kept);
    }
    const auto found =
        std::find_if(m_actionlists.begin(), m_actionlists.end(),
                     [actionlist](const std::unique_ptr<CActionlist>& held) { return held.get() == actionlist; });
    return found == m_actionlists.end() ? -1 : static_cast<int>(found - m_actionlists.begin());
}

// Covers the actions of the lists; those made for cues are not looked at.
bool CActionManager::Contains(const CAction* action) const {
    return std::any_of(m_actionlists.begin(), m_actionlists.end(),
                       [action](const std::unique_ptr<CActionlist>& held) { return held->IndexOf(action) >= 0; });
}

unsigned CActionManager::GetCount(TActionSource source) const {
    return static_cast<unsigned>(
        std::count_if(m_actionlists.begin(), m_actionlists.end(),
                      [source](const std::unique_ptr<CActionlist>& held) { return held->GetSource() == source; }));
}

CActionlist* CActionManager::GetItem(TActionSource source, unsigned index) const {
    for (const auto& actionlist : m_actionlists) {
        // The index counts down only on lists of that source. With sources A, B, A and index 1,
        // the first A lowers it to 0, B leaves it, and the second A is returned.
        if (actionlist->GetSource() == source && index-- == 0) {
            return actionlist.get();
        }
    }
    return nullptr;
}

int CActionManager::IndexOf(TActionSource source, const CActionlist* actionlist) const {
    int index = 0;
    for (const auto& held : m_actionlists) {
        if (held.get() == actionlist) {
            // For sources A, B, A the third list gives 1, its place among the A lists. A held list
            // of another source gives -1, as does one not held.
            return held->GetSource() == source ? index : -1;
        }
        index += held->GetSource() == source ? 1 : 0;
    }
    return -1;
}
