#include "engine/action/Actionlist.h"

#include "engine/action/ActionContext.h"
#include "engine/action/ActionManager.h"
#include "engine/action/RunScope.h"
#include "engine/action/SelectionAction.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/network/TouchManager.h"

#include "app/CmdMacro.h"
#include "app/PartCommands.h"
#include "base/Hash.h"
#include "base/Tman.h"
#include "base/Tvar.h"

#include <algorithm>

#include <tinyxml.h>

namespace {

// The base of a new action's label by its touch type.
std::string LabelBase(TActionTouchScreenType type) {
    if (type == tstPageBreak) {
        return "PageBreak";
    }
    return type >= tstDummy && type <= tstDummy10 ? "Dummy" : "Action";
}

} // namespace

bool SortLT(const CAction* a, const CAction* b) {
    return a->GetTrigger().GetValue() < b->GetTrigger().GetValue();
}

CActionlist::CActionlist(CActionManager* manager, const SActionContext* context, TActionSource source)
    : CEnginePart(manager, TCmdRecepient::Actionlist), CBaseActionlist(source), m_manager(manager), m_context(context) {
}

CActionlist::~CActionlist() {
    if (m_manager != nullptr) {
        if (CSelectionActionlist* selection = m_manager->GetSelectionActionlist()) {
            selection->Remove(this);
        }
        m_manager->SetUsedAsIdentifer(m_identifier, false);
        m_manager->Dereference(this);
    }
    // Now, whatever runs: the actions reach their list as they go.
    m_retired = true;
    DeleteActions();
}

void CActionlist::DeleteActions() {
    m_clocked.clear();
    while (!m_actions.empty()) {
        std::unique_ptr<CAction> last;
        {
            const auto lock = LockLists();
            last = std::move(m_actions.back());
            m_actions.pop_back();
        }
        last->m_retired = true;
        if (!m_retired) {
            CRunScope::Retire(std::move(last));
        }
    }
}

void CActionlist::Retire(std::unique_ptr<CActionlist> list) {
    if (list != nullptr) {
        list->m_retired = true;
        CRunScope::Retire(std::move(list));
    }
}

void CActionlist::Receive(const CCmdItem& item) {
    const TCmdRecepient recipient = item.GetRecepient();
    if (recipient == TCmdRecepient::Actionlist) {
        Process(item);
        return;
    }
    if (recipient != TCmdRecepient::Action && recipient != TCmdRecepient::ActionTask) {
        return;
    }
    // An action whose tasks come or go reclocks itself (CAction::TasksChanged).
    if (CAction* action = item.GetIndexSub() >= 0 ? GetItem(static_cast<unsigned>(item.GetIndexSub())) : nullptr) {
        if (static_cast<size_t>(item.GetIndexSub()) != m_fetched) {
            FetchAhead(static_cast<size_t>(item.GetIndexSub()));
        }
        action->Receive(item);
    }
}

void CActionlist::Notify(unsigned code) {
    const int index = GetIndex();
    if (index < 0) {
        return;
    }
    CCmdItem item(TCmdRecepient::Actionlist, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    item.SetIndex(index);
    NotifyUpwards(item);
}

int CActionlist::IndexOf(const CAction* action) const {
    const auto found = std::find_if(m_actions.begin(), m_actions.end(),
                                    [action](const std::unique_ptr<CAction>& held) { return held.get() == action; });
    return found == m_actions.end() ? -1 : static_cast<int>(found - m_actions.begin());
}

int CActionlist::PositionOf(const CAction& action) const {
    const size_t kept = action.m_list_position;
    if (kept < m_actions.size() && m_actions[kept].get() == &action) {
        return static_cast<int>(kept);
    }
    return IndexOf(&action);
}

void CActionlist::Renumber(size_t from) {
    for (size_t i = from; i < m_actions.size(); ++i) {
        m_actions[i]->m_list_position = i;
    }
}

int CActionlist::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

void CActionlist::OnEvent(const CActionTrigger& trigger, const CArg& value, unsigned depth) {
    if (trigger.GetIdentifier() != m_identifier) {
        return;
    }
    const CRunScope scope;
    if (GetEnabled()) {
        // A task may add or remove actions of this list, or delete it: the
        // walk goes on after the action that ran, wherever it is now, or at
        // its place when it went. Actions only read the event, so it needs
        // no copy per action.
        for (size_t i = 0; i < m_actions.size() && !m_retired;) {
            CAction& action = *m_actions[i];
            action.OnEvent(trigger, value, depth);
            i = action.m_retired ? i : static_cast<size_t>(PositionOf(action) + 1);
        }
    }
    if (!m_retired) {
        Learn(trigger);
    }
}

void CActionlist::Learn(const CActionTrigger& trigger) {
    for (const auto& action : m_actions) {
        if (!action->GetLearn()) {
            continue;
        }
        const TActionTriggerType own = action->GetTrigger().GetType();
        if (own == trigger.GetType() || (own == attTC && trigger.GetType() == attTimecodeTime)) {
            action->SetTrigger(trigger, false);
            action->SetLearn(false);
        }
    }
}

void CActionlist::OnClock(float delta) {
    // An action lit during the previous cycle's walk, after its own turn,
    // ends its pulse one cycle after the list's.
    const bool lit = m_activity || m_activity_countdown > 0.0f;
    const bool every = lit || m_was_lit || GetSource() == asPennant;
    m_was_lit = lit;
    const CRunScope scope;
    if (every) {
        for (size_t i = 0; i < m_actions.size() && !m_retired; ++i) {
            m_actions[i]->OnClock(delta);
        }
    } else {
        // A task may remove actions, which rebuilds the clocked ones.
        for (size_t i = 0; i < m_clocked.size() && !m_retired; ++i) {
            m_clocked[i]->OnClock(delta);
        }
    }
    DecrementActivity(delta);
}

[[gnu::noinline]] void CActionlist::FetchAhead(size_t position) {
    m_fetched = position;
    for (unsigned stage = 0; stage < CAction::c_fetch_stages; ++stage) {
        const size_t ahead = position + CAction::c_fetch_stages - stage;
        if (ahead < m_actions.size()) {
            m_actions[ahead]->Fetch(static_cast<CAction::TFetchStage>(stage));
        }
    }
}

bool CActionlist::NeedsClock(const CAction* action) {
    return action->GetCount() > 0;
}

void CActionlist::RefreshClocked() {
    m_clocked.clear();
    for (const auto& action : m_actions) {
        if (NeedsClock(action.get())) {
            m_clocked.push_back(action.get());
        }
    }
}

void CActionlist::Reclock(const CAction* action) {
    if (m_loading || action == nullptr) {
        return;
    }
    const int position = PositionOf(*action);
    if (position < 0) {
        return;
    }
    // The clocked actions keep list order, so their positions are sorted: a
    // search and one insert or erase instead of a pass over every action.
    const auto at = std::lower_bound(m_clocked.begin(), m_clocked.end(), position,
                                     [this](const CAction* held, int p) { return PositionOf(*held) < p; });
    const bool held = at != m_clocked.end() && *at == action;
    if (held == NeedsClock(action)) {
        return;
    }
    if (held) {
        m_clocked.erase(at);
    } else {
        m_clocked.insert(at, m_actions[static_cast<size_t>(position)].get());
    }
}

void CActionlist::SetActivity(bool on) {
    if (on != m_activity) {
        m_activity = on;
        Notify(ncActivity);
    }
    if (on) {
        m_activity_countdown = c_activity_pulse;
    }
}

void CActionlist::DecrementActivity(float delta) {
    if (m_activity_countdown > 0.0f) {
        m_activity_countdown -= delta;
    }
    if (m_activity_countdown <= 0.0f && m_activity) {
        m_activity = false;
        Notify(ncActivity);
    }
}

CAction* CActionlist::Add(TActionTouchScreenType type, int position, bool quiet) {
    return AddLabelled(type, position, quiet, tman::CreateUniqueLabel(this, std::string(), LabelBase(type)));
}

CAction* CActionlist::AddLabelled(TActionTouchScreenType type, int position, bool quiet, const std::string& label) {
    auto made = std::make_unique<CAction>(this);
    made->CBaseAction::SetLabel(label);
    made->CBaseAction::SetType(type);
    CAction* action = made.get();
    {
        const auto lock = LockLists();
        const auto at =
            static_cast<unsigned>(position) < m_actions.size() ? m_actions.begin() + position : m_actions.end();
        // The insert first: it may move the actions, and with them begin().
        const auto inserted = m_actions.insert(at, std::move(made));
        Renumber(static_cast<size_t>(inserted - m_actions.begin()));
    }
    if (!quiet) {
        ActionsChanged();
    }
    Added(action);
    return action;
}

std::vector<CAction*> CActionlist::Append(unsigned count, TActionTouchScreenType type, bool quiet) {
    std::vector<CAction*> made;
    if (count == 0) {
        return made;
    }
    made.reserve(count);
    const std::vector<std::string> labels = tman::CreateUniqueLabels(this, LabelBase(type), count);
    {
        const auto lock = LockLists();
        const size_t from = m_actions.size();
        m_actions.reserve(from + count);
        for (const std::string& label : labels) {
            auto action = std::make_unique<CAction>(this);
            action->CBaseAction::SetLabel(label);
            action->CBaseAction::SetType(type);
            made.push_back(action.get());
            m_actions.push_back(std::move(action));
        }
        Renumber(from);
    }
    if (!quiet) {
        ActionsChanged();
    }
    Added(made.back());
    return made;
}

void CActionlist::Added(CAction* last) {
    if (!m_loading) {
        Sort();
        RefreshClocked();
        if (m_manager != nullptr) {
            m_manager->RefreshReferences();
        }
    }
    if (m_manager != nullptr && m_context != nullptr) {
        if (CSelectionAction* selection = m_context->selection_action) {
            selection->Set(last);
        }
    }
}

void CActionlist::Sort() {
    if (GetSource() != asTimecode) {
        return;
    }
    const auto lock = LockLists();
    std::sort(
        m_actions.begin(), m_actions.end(),
        [](const std::unique_ptr<CAction>& a, const std::unique_ptr<CAction>& b) { return SortLT(a.get(), b.get()); });
    Renumber(0);
}

void CActionlist::Remove(const CAction* action) {
    const int index = IndexOf(action);
    // A list on its way out keeps its actions until it goes.
    if (action == nullptr || index < 0 || m_retired) {
        return;
    }
    std::unique_ptr<CAction> gone;
    {
        const auto lock = LockLists();
        gone = std::move(m_actions[static_cast<unsigned>(index)]);
        m_actions.erase(m_actions.begin() + index);
        Renumber(static_cast<size_t>(index));
    }
    std::erase(m_clocked, action);
    gone->m_retired = true;
    CRunScope::Retire(std::move(gone));
    ActionsChanged();
}

void CActionlist::Move(const CAction* action, int offset) {
    const int index = IndexOf(action);
    {
        const auto lock = LockLists();
        if (!tman::MoveBy(m_actions, index, offset)) {
            return;
        }
        Renumber(static_cast<size_t>(std::min(index, index + offset)));
    }
    RefreshClocked();
    ActionsChanged();
    if (m_manager != nullptr && m_context != nullptr) {
        if (CSelectionAction* selection = m_context->selection_action) {
            selection->Notify(ncAll);
        }
    }
}

void CActionlist::Clear() {
    if (m_retired) {
        return;
    }
    DeleteActions();
    ActionsChanged();
}

void CActionlist::ActionsChanged() {
    m_modified = true;
    Notify(ncList);
}

std::unique_lock<std::mutex> CActionlist::LockLists() const {
    return m_manager != nullptr ? m_manager->LockLists() : std::unique_lock<std::mutex>();
}

void CActionlist::SetLabel(const std::string& label) {
    if (label == GetLabel()) {
        return;
    }
    SetLabelAndRefresh(label);
}

void CActionlist::SetLabelAndRefresh(const std::string& label) {
    {
        const auto lock = LockLists();
        CBaseActionlist::SetLabel(label);
    }
    Notify(ncLabel);
    m_modified = true;
    if (!m_loading && m_manager != nullptr) {
        m_manager->RefreshReferences();
    }
}

void CActionlist::SetEnabled(bool enabled) {
    if (enabled != GetEnabled()) {
        ToggleEnabled();
    }
}

void CActionlist::ToggleEnabled() {
    {
        const auto lock = LockLists();
        CBaseActionlist::SetEnabled(!GetEnabled());
    }
    Notify(ncEnabled);
    m_modified = true;
}

void CActionlist::SetIdentifier(const CArg& identifier) {
    if (identifier == m_identifier) {
        return;
    }
    if (m_manager != nullptr) {
        m_manager->SetUsedAsIdentifer(m_identifier, false);
    }
    m_identifier = identifier;
    if (m_manager != nullptr) {
        m_manager->SetUsedAsIdentifer(m_identifier, true);
    }
    m_modified = true;
    Notify(ncIdentifier);
}

void CActionlist::ReportPageCount() {
    UpdateProxy(GetIndex(), TCmdCommand::ccGetCountPage, CArg(GetCountPages()));
}

void CActionlist::AddPage(const std::string& name) {
    {
        const auto lock = LockLists();
        m_pages.push_back(name);
    }
    m_modified = true;
    ReportPageCount();
    NotifyOrvelTouch();
}

void CActionlist::SetPage(unsigned index, const std::string& name) {
    {
        const auto lock = LockLists();
        if (index >= m_pages.size() || m_pages[index] == name) {
            return;
        }
        m_pages[index] = name;
    }
    m_modified = true;
    CEnginePart::UpdateProxy(GetIndex(), static_cast<int>(index), TCmdCommand::ccGetPage, CArg(name));
    NotifyOrvelTouch();
}

void CActionlist::RemovePage(unsigned index) {
    {
        const auto lock = LockLists();
        if (index >= m_pages.size()) {
            return;
        }
        m_pages.erase(m_pages.begin() + index);
    }
    m_modified = true;
    ReportPageCount();
    NotifyOrvelTouch();
}

void CActionlist::LoadPages(TiXmlNode* node) {
    const TiXmlElement* element = node != nullptr ? node->ToElement() : nullptr;
    if (element == nullptr) {
        return;
    }
    const auto lock = LockLists();
    for (const TiXmlElement* page = element->FirstChildElement("page"); page != nullptr;
         page = page->NextSiblingElement("page")) {
        m_pages.emplace_back(page->GetText() != nullptr ? page->GetText() : "");
    }
}

void CActionlist::NotifyOrvelTouch() {
    if (CTouchManager* touch = m_context != nullptr ? m_context->touch_manager : nullptr) {
        touch->RefreshPageLabels(this);
    }
}

bool CActionlist::IsLabelUsed(const std::string& label, const CAction* except) const {
    return tman::IsLabelUsed(*this, label, except);
}

std::string CActionlist::AssureUniqueLabel(const std::string& label, const CAction* except) const {
    if (!IsLabelUsed(label, except)) {
        return label;
    }
    std::string candidate = "Copy of " + label;
    for (unsigned n = 1; IsLabelUsed(candidate, except); ++n) {
        candidate = "Copy (" + std::to_string(n) + ") of " + label;
    }
    return candidate;
}

void CActionlist::RefreshReferences() {
    for (const auto& action : m_actions) {
        action->RefreshReferences();
    }
}

void CActionlist::Dereference(const CActionlist* actionlist) {
    for (const auto& action : m_actions) {
        action->Dereference(actionlist);
    }
}

void CActionlist::Dereference(const CAction* action) {
    for (const auto& each : m_actions) {
        each->Dereference(action);
    }
}

void CActionlist::RefreshFixture() {
    const CFixtureManager* fixtures = m_context != nullptr ? m_context->fixture_manager : nullptr;
    for (const auto& action : m_actions) {
        action->Refresh(fixtures);
    }
}

void CActionlist::Release(const CFixtureSub* sub) {
    for (const auto& action : m_actions) {
        action->Release(sub);
    }
}

bool CActionlist::GetModified() const {
    return m_modified || std::any_of(m_actions.begin(), m_actions.end(),
                                     [](const std::unique_ptr<CAction>& action) { return action->GetModified(); });
}

void CActionlist::SetModified(bool modified) {
    m_modified = modified;
    if (!modified) {
        for (const auto& action : m_actions) {
            action->SetModified(false);
        }
    }
}

void CActionlist::Save(TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    element->SetAttribute("enabled", GetEnabled() ? "true" : "false");
    element->SetAttribute("label", GetLabel());
    element->SetAttribute("source", SourceToString(GetSource()));
    auto* identifier = new TiXmlElement("identifier");
    element->LinkEndChild(identifier);
    m_identifier.Save(identifier);
    if (!m_pages.empty()) {
        auto* pages = new TiXmlElement("pages");
        element->LinkEndChild(pages);
        for (const std::string& name : m_pages) {
            auto* page = new TiXmlElement("page");
            page->LinkEndChild(new TiXmlText(name));
            pages->LinkEndChild(page);
        }
    }
    for (const auto& action : m_actions) {
        auto* child = new TiXmlElement("action");
        element->LinkEndChild(child);
        action->Save(child);
    }
    SetModified(false);
}

void CActionlist::Load(TiXmlNode* node, unsigned number) {
    if (node == nullptr) {
        return;
    }
    m_identifier = CArg(0u);
    {
        const auto lock = LockLists();
        m_pages.clear();
    }
    TiXmlElement* element = node->ToElement();
    if (element == nullptr) {
        return;
    }
    m_loading = true;
    if (const char* label = element->Attribute("label"); label != nullptr && GetLabel() != label) {
        SetLabelAndRefresh(label);
    }
    bool identified = false;
    if (const char* text = element->Attribute("identifier")) {
        unsigned value = 0;
        if (*text == '\0' || std::sscanf(text, "%u", &value) == 1) {
            SetIdentifier(CArg(value));
            identified = true;
        }
    }
    if (const char* enabled = element->Attribute("enabled")) {
        SetEnabled(tvar::EqualsIC(enabled, "true"));
    }
    // Each action is made as Add makes it, with the lowest number free, and
    // then reads its own label: the numbers are kept up here as they come,
    // for a search of the whole list for each one took a long list's load
    // the square of its length.
    const std::string base = LabelBase(tstUnknown);
    size_t coming = 0;
    for (const TiXmlElement* child = element->FirstChildElement("action"); child != nullptr;
         child = child->NextSiblingElement("action")) {
        ++coming;
    }
    std::vector<bool> taken = tman::TakenLabelNumbers(this, base, m_actions.size() + coming + 2);
    unsigned free = 1;
    for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const std::string name = child->Value();
        if (name == "pages") {
            LoadPages(child);
        } else if (name == "action") {
            while (taken[free]) {
                ++free;
            }
            CAction* action = AddLabelled(tstUnknown, -1, true, tman::NumberedLabel(base, free));
            action->Load(child, number);
            tman::TakeLabelNumber(taken, action->GetLabel(), base);
        } else if (name == "identifier" && !identified && child->FirstChild() != nullptr) {
            CArg identifier(m_identifier);
            identifier.Load(child->FirstChild());
            SetIdentifier(identifier);
            identified = true;
        }
    }
    m_loading = false;
    Sort();
    RefreshClocked();
}

bool CActionlist::operator<(const CActionlist& other) const {
    const std::string a = GetLabel();
    const std::string b = other.GetLabel();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const auto ca = static_cast<unsigned char>(tvar::UpperAscii(a[i]));
        const auto cb = static_cast<unsigned char>(tvar::UpperAscii(b[i]));
        if (ca != cb) {
            return ca < cb;
        }
    }
    return a.size() < b.size();
}

CActionlist& CActionlist::operator=(const CActionlist& other) {
    if (&other == this) {
        return *this;
    }
    SetSource(other.GetSource());
    SetLabel(other.GetLabel());
    DeleteActions();
    ActionsChanged();
    for (const auto& theirs : other.m_actions) {
        // The file form carries every setting of an action; saving it must
        // not mark the original saved.
        const bool modified = theirs->GetModified();
        TiXmlElement copy("action");
        theirs->Save(&copy);
        theirs->SetModified(modified);
        CAction* mine = Add(theirs->GetType(), -1, false);
        mine->Load(&copy, 0);
        mine->SetLabel(theirs->GetLabel());
    }
    RefreshClocked();
    m_modified = true;
    return *this;
}

void CActionlist::Process(const CCmdItem& item) {
    if (MirrorTable().AnswerWith(*this, item, [this, &item](const CArg& value) { SendAnswer(item, value); })) {
        return;
    }
    using L = CActionlist;
    using I = const CCmdItem&;
    // A page is named by the second index level.
    static constexpr auto page = [](I i) {
        return i.GetIndexSub() >= 0 ? static_cast<unsigned>(i.GetIndexSub()) : ~0u;
    };
    static constexpr auto c_commands = PartCommands<L>({
        {TCmdCommand::GetCount, [](L& l, I i) { l.SendAnswer(i, CArg(l.GetCount())); }},
        {TCmdCommand::Clear, [](L& l, I) { l.Clear(); }},
        {TCmdCommand::SetLabel, [](L& l, I i) { l.SetLabel(i.GetArgument1().GetString()); }},
        {TCmdCommand::Add,
         [](L& l, I i) {
             l.Add(static_cast<TActionTouchScreenType>(i.GetArgument1().GetUnsigned()), i.GetIndexSub(), false);
         }},
        {TCmdCommand::Remove,
         [](L& l, I i) {
             if (i.GetArgument1().GetType() == arUnsigned) {
                 l.Remove(l.GetItem(i.GetArgument1().GetUnsigned()));
             }
         }},
        {TCmdCommand::Move,
         [](L& l, I i) {
             if (i.GetIndexSub() >= 0) {
                 l.Move(l.GetItem(static_cast<unsigned>(i.GetIndexSub())),
                        static_cast<int>(static_cast<float>(i.GetArgument1())));
             }
         }},
        {TCmdCommand::ccGetPage, [](L& l, I i) { l.SendAnswer(i, CArg(l.GetPage(page(i)))); }},
        {TCmdCommand::ccSetPage, [](L& l, I i) { l.SetPage(page(i), i.GetArgument1().GetString()); }},
        {TCmdCommand::ccSetEnabled, [](L& l, I i) { l.SetEnabled(static_cast<bool>(i.GetArgument1())); }},
        {TCmdCommand::ccSetIdentifier, [](L& l, I i) { l.SetIdentifier(i.GetArgument1()); }},
        {TCmdCommand::ccGetCountPage, [](L& l, I i) { l.SendAnswer(i, CArg(l.GetCountPages())); }},
        {TCmdCommand::ccAddPage, [](L& l, I i) { l.AddPage(i.GetArgument1().GetString()); }},
        {TCmdCommand::ccRemovePage,
         [](L& l, I i) {
             if (i.GetArgument1().GetType() == arUnsigned) {
                 l.RemovePage(i.GetArgument1().GetUnsigned());
             }
         }},
    });
    RunPartCommand<L>(c_commands, *this, item);
}

CDigest CActionlist::CalculateDigest() const {
    CHash hash;
    hash.Input(GetLabel());
    hash.Input(GetEnabled() ? 1u : 0u);
    for (const std::string& page : m_pages) {
        hash.Input(page);
    }
    for (const auto& action : m_actions) {
        hash.Input(action->GetLabel());
        hash.Input(static_cast<unsigned>(action->GetType()));
        hash.Input(action->GetColour());
        hash.Input(action->GetConfirm() ? 1u : 0u);
    }
    return hash.Get();
}

CAction* CActionlist::GetItem(unsigned index) const {
    return index < m_actions.size() ? m_actions[index].get() : nullptr;
}

CAction* CActionlist::GetItem(const std::string& label) const {
    for (const auto& action : m_actions) {
        if (tvar::EqualsIC(action->GetLabel(), label)) {
            return action.get();
        }
    }
    return nullptr;
}
