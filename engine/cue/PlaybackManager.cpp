/*
 * Holds the show's playbacks in two ordered lists of banks and fans clock, tempo, release and
 * cuelist calls out to them. Commands enter at Receive, which runs the manager's own through the
 * table in Process and hands the rest to the bank named by index. Add, Remove and Move change the
 * lists, then report the count and raise the modified flag. The solo counter is shared state:
 * DeleteBank and OnSoloChanged keep it in step so that MutedByOtherSolo can skip the walk over the
 * banks. SetManagers must run before the dashboards receive updates.
 */
#include "engine/cue/PlaybackManager.h"

#include "app/PartCommands.h"
#include "engine/common/EngineRoot.h"
#include "engine/cue/BankPanel.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Moves of more steps than this are refused.
constexpr float c_max_move_steps = 511.0f;

} // namespace

CPlaybackManager::CPlaybackManager(const SCueContext& context)
    : CEnginePart(context.root, TCmdRecepient::PlaybackManager), m_context(&context) {}

// Takes the banks down while the members still exist: DeleteBank reaches the root through
// m_context, so context and root must outlive the manager.
CPlaybackManager::~CPlaybackManager() {
    ClearManagers();
}

// Until this has run both dashboards are null, and Add and Load skip their panel updates.
void CPlaybackManager::SetManagers() {
    m_dashboard_fader = m_context->fader_bank;
    m_dashboard_button = m_context->button_bank;
}

void CPlaybackManager::ClearManagers() {
    // DeleteAll reports nothing itself, so the zero counts are sent here. A second call finds
    // empty lists and merely sends the zeros again.
    UpdateProxy(TCmdCommand::GetCount, CArg(static_cast<unsigned>(ptFader)), CArg(0u));
    UpdateProxy(TCmdCommand::GetCount, CArg(static_cast<unsigned>(ptButton)), CArg(0u));
    DeleteAll();
    m_dashboard_fader = nullptr;
    m_dashboard_button = nullptr;
}

// ---------------------------------------------------------------- lookups

unsigned CPlaybackManager::GetCount(TPlaybackType type) const {
    // Stricter than List, which takes any type but ptFader for buttons: here an unknown type
    // counts 0. ReportCount maps the type first for that reason.
    if (type == ptFader) {
        return static_cast<unsigned>(m_faders.size());
    }
    return type == ptButton ? static_cast<unsigned>(m_buttons.size()) : 0u;
}

CPlaybackBank* CPlaybackManager::GetItem(TPlaybackType type, unsigned index) const {
    const COwningList<CPlaybackBank>& list = List(type);
    return list.GetItem(index);
}

CPlayback* CPlaybackManager::GetItemPlayback(TPlaybackType type, unsigned number) const {
    // With eight slots to a bank, number 19 is slot 3 of bank 2: 19 / 8 = 2 and 19 % 8 = 3.
    const CPlaybackBank* bank = GetItem(type, number / c_bank_size);
    return bank != nullptr ? bank->GetItem(number % c_bank_size) : nullptr;
}

CPlayback* CPlaybackManager::GetItem(const CCuelist* cuelist) const {
    if (cuelist == nullptr) {
        return nullptr;
    }
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (const CPlaybackBank* bank : *list) {
            if (CPlayback* playback = bank->GetItem(cuelist)) {
                return playback;
            }
        }
    }
    return nullptr;
}

int CPlaybackManager::IndexOf(TPlaybackType type, const CPlaybackBank* bank) const {
    const COwningList<CPlaybackBank>& list = List(type);
    return list.IndexOf(bank);
}

// ---------------------------------------------------------------- banks

CPlaybackBank* CPlaybackManager::Add(TPlaybackType type, int position, bool quiet) {
    COwningList<CPlaybackBank>& list = List(type);
    // A full list is left untouched and nothing is reported, so callers that use the result must
    // expect null.
    if (list.size() >= c_max_bank) {
        return nullptr;
    }
    auto made = std::make_unique<CPlaybackBank>(this, m_context, type);
    // The plain pointer is taken first, because `made` is empty once it has been moved into the
    // list.
    CPlaybackBank* bank = made.get();
    // Position 0 appends instead of inserting at the front. With three banks, 1 and 2 insert,
    // while -1, 0 and 3 all append.
    if (position <= 0 || static_cast<size_t>(position) >= list.size()) {
        list.Add(std::move(made));
    } else {
        list.Insert(static_cast<size_t>(position), std::move(made));
    }
    // Load adds quietly, then updates the panels and reports the counts once at its end. A quiet
    // Add leaves the modified flag alone too.
    if (!quiet) {
        if (CBankPanel* dashboard = Dashboard(type)) {
            dashboard->Update();
        }
        ReportCount(type);
        MarkModified();
    }
    return bank;
}

void CPlaybackManager::Remove(const CPlaybackBank* bank) {
    if (bank == nullptr) {
        return;
    }
    for (COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        // Take hands over ownership and yields null when the bank is not in this list, so the
        // search goes on to the other one. The bank is out of its list before ReportCount runs,
        // which makes the reported count the new one.
        if (std::unique_ptr<CPlaybackBank> going = list->Take(bank)) {
            // Read now, since the bank no longer exists after DeleteBank.
            const TPlaybackType type = going->GetType();
            DeleteBank(std::move(going));
            ReportCount(type);
            MarkModified();
            return;
        }
    }
}

// Takes ownership of a bank that has already left its list. The order matters: solos are counted
// while the link to the manager stands, the root is told while the object still exists, and only
// then is the bank destroyed.
void CPlaybackManager::DeleteBank(std::unique_ptr<CPlaybackBank> bank) {
    // Its solos go with it; the bank cannot tell once its link is cleared.
    const unsigned solos = bank->GetCountSolo();
    // The counter is unsigned and would wrap below zero. With 1 counted and 2 in the bank it
    // becomes 0, not a huge number that would keep the mute search running.
    m_solos = m_solos >= solos ? m_solos - solos : 0;
    m_context->root->RemoveFromSystem(bank.get());
    bank->ClearManager();
    bank.reset();
}

// Takes banks from the end, so the remaining ones keep their positions meanwhile. It neither
// reports counts nor marks the show modified; that is left to the callers.
void CPlaybackManager::DeleteAll() {
    for (COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        while (!list->empty()) {
            DeleteBank(list->Take(list->size() - 1));
        }
    }
}

void CPlaybackManager::Clear() {
    DeleteAll();
    for (uint32_t i = 0; i < c_min_bank; ++i) {
        // Not quiet, so these calls also send the new counts, refresh the panels and mark the show
        // modified, none of which DeleteAll does.
        Add(ptFader, -1, false);
        Add(ptButton, -1, false);
    }
}

void CPlaybackManager::Move(TPlaybackType type, int index, float steps) {
    COwningList<CPlaybackBank>& list = List(type);
    // NaN and anything beyond the limit stay put; the rest truncates.
    if (index >= 0 && static_cast<size_t>(index) < list.size() && std::fabs(steps) <= c_max_move_steps) {
        const int n = static_cast<int>(steps);
        size_t position = static_cast<size_t>(index);
        bool swapped = false;
        // Moves by swapping neighbours, which keeps the other banks in their relative order. Steps
        // of -2.9 truncate to -2: a bank at index 3 ends at 1, while one at index 1 reaches 0 and
        // its second step does nothing.
        for (int i = 0; i < std::abs(n); ++i) {
            if (n < 0 && position > 0) {
                list.Swap(position, position - 1);
                --position;
                swapped = true;
            } else if (n > 0 && position + 1 < list.size()) {
                list.Swap(position, position + 1);
                ++position;
                swapped = true;
            }
        }
        // The new order is part of the show.
        if (swapped) {
            MarkModified();
        }
    }
    // Sent even when the move was refused or changed nothing, so a Move command is followed by a
    // count in either case.
    ReportCount(type);
}

void CPlaybackManager::Swap(unsigned first, TPlaybackType firstType, unsigned second, TPlaybackType secondType) {
    Swap(GetItemPlayback(firstType, first), GetItemPlayback(secondType, second));
}

// The playback objects stay in their slots; only what they are bound to changes hands. A number
// without a playback arrives here as null from the overload above and leaves both sides unchanged.
void CPlaybackManager::Swap(CPlayback* first, CPlayback* second) {
    if (first == nullptr || second == nullptr || first == second) {
        return;
    }
    // Both values of the first playback must be kept before the Assign and SetBundle below
    // overwrite them.
    const CCuelist* cuelist = first->GetCuelist();
    const unsigned bundle = first->GetBundle();
    first->Assign(second->GetCuelist());
    first->SetBundle(second->GetBundle());
    second->Assign(cuelist);
    second->SetBundle(bundle);
}

// ---------------------------------------------------------------- running

void CPlaybackManager::OnClock(double delta, bool tempoBreak) {
    // Button playbacks reach their cuelists first in every cycle.
    for (CPlaybackBank* bank : m_buttons) {
        bank->Run(delta, tempoBreak);
    }
    for (CPlaybackBank* bank : m_faders) {
        bank->Run(delta, tempoBreak);
    }
}

void CPlaybackManager::StopAll() {
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->StopAll();
        }
    }
}

void CPlaybackManager::StartBackgrounds() {
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->StartBackgrounds();
        }
    }
}

void CPlaybackManager::ReleasePage(TPlaybackType type, unsigned index) {
    if (CPlaybackBank* bank = GetItem(type, index)) {
        bank->Release();
    }
}

// A bundle may have members in several banks and in both lists, so each bank is asked, and `spare`
// goes along for the bank to compare.
void CPlaybackManager::ReleaseBundle(unsigned bundle, const CPlayback* spare) {
    if (bundle == 0) {
        return;
    }
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->ReleaseBundleInBank(bundle, spare);
        }
    }
}

bool CPlaybackManager::MutedByOtherSolo(unsigned bundle) const {
    // This shortcut relies on m_solos being exact: a solo that was never counted would mute
    // nothing as long as the counter stands at 0.
    if (m_solos == 0) {
        return false;
    }
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (const CPlaybackBank* bank : *list) {
            if (bank->MutedByOtherSoloInBank(bundle)) {
                return true;
            }
        }
    }
    return false;
}

// Must be called once per actual change. Two calls with true for the same playback would leave the
// counter at 1 after its single false. The lower bound of 0 keeps the unsigned counter from
// wrapping.
void CPlaybackManager::OnSoloChanged(bool on) {
    if (on) {
        ++m_solos;
    } else if (m_solos > 0) {
        --m_solos;
    }
}

// ---------------------------------------------------------------- cuelists

void CPlaybackManager::Remove(const CCuelist* cuelist) {
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->Remove(cuelist);
        }
    }
}

void CPlaybackManager::Refresh() {
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->Refresh();
        }
    }
}

void CPlaybackManager::OnChange(CCuelist* cuelist) {
    if (cuelist == nullptr) {
        return;
    }
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->OnChange(cuelist);
        }
    }
}

void CPlaybackManager::DoNotify(CCuelist* cuelist, unsigned code) {
    if (cuelist == nullptr) {
        return;
    }
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->DoNotify(cuelist, code);
        }
    }
}

// ---------------------------------------------------------------- tempo

void CPlaybackManager::SetBeatDuration(float duration) {
    // Stored before the banks are told, so a bank that asks the manager during the call reads the
    // new duration. The counter rises with each call, even when the duration is the same as
    // before.
    m_beat_duration = duration;
    ++m_beat_durations;
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->SetBeatDuration(duration);
        }
    }
}

void CPlaybackManager::SnapToStep(float duration, unsigned int step) {
    m_snap_duration = duration;
    m_snap_step = step;
    ++m_snaps;
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->SnapToStep(duration, step);
        }
    }
}

void CPlaybackManager::TempoRestart() {
    ++m_restarts;
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (CPlaybackBank* bank : *list) {
            bank->TempoRestart();
        }
    }
}

// ---------------------------------------------------------------- modified

bool CPlaybackManager::GetModified() const {
    if (m_modified) {
        return true;
    }
    for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
        for (const CPlaybackBank* bank : *list) {
            if (bank->GetModified()) {
                return true;
            }
        }
    }
    return false;
}

void CPlaybackManager::SetModified(bool modified) {
    m_modified = modified;
    // Clearing must reach the banks as well, or GetModified would go on answering true because of
    // them. Setting needs only the manager's flag. Neither direction sends a notification;
    // MarkModified does that.
    if (!modified) {
        for (const COwningList<CPlaybackBank>* list : {&m_faders, &m_buttons}) {
            for (CPlaybackBank* bank : *list) {
                bank->SetModified(false);
            }
        }
    }
}

// Only the step from unmodified to modified is announced: ten banks added in a row send one
// ncModified. The next one can follow after SetModified(false).
void CPlaybackManager::MarkModified() {
    if (!m_modified) {
        m_modified = true;
        Notify(ncModified);
    }
}

void CPlaybackManager::ReportCount(TPlaybackType type) {
    // Maps the type the way List does. A type of 5 edits the button banks, yet GetCount(5) would
    // answer 0.
    const TPlaybackType list = type == ptFader ? ptFader : ptButton;
    UpdateProxy(TCmdCommand::GetCount, CArg(static_cast<unsigned>(list)), CArg(GetCount(list)));
}

void CPlaybackManager::Notify(unsigned code) {
    CCmdItem item(GetRecipient(), TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

// ---------------------------------------------------------------- commands

void CPlaybackManager::Receive(const CCmdItem& item) {
    // For bank and playback recipients this is the bank's position in its list. It is tested for
    // being negative before the cast to unsigned, and an item naming no existing bank is dropped.
    const int index = item.GetIndex();
    switch (item.GetRecepient()) {
    case TCmdRecepient::PlaybackManager:
        Process(item);
        break;
    case TCmdRecepient::PlaybackBankFader:
    case TCmdRecepient::PlaybackFader:
        if (CPlaybackBank* bank = index >= 0 ? GetItem(ptFader, static_cast<unsigned>(index)) : nullptr) {
            // The item is passed on whole, whether it is meant for the bank or for one of its
            // playbacks; the bank sorts that out.
            bank->Receive(item);
        }
        break;
    case TCmdRecepient::PlaybackBankButton:
    case TCmdRecepient::PlaybackButton:
        if (CPlaybackBank* bank = index >= 0 ? GetItem(ptButton, static_cast<unsigned>(index)) : nullptr) {
            bank->Receive(item);
        }
        break;
    default:
        break;
    }
}

void CPlaybackManager::Process(const CCmdItem& received) {
    using M = CPlaybackManager;
    using I = const CCmdItem&;
    // The list a command names travels in argument 1.
    static constexpr auto type_of = [](I i) {
        // The value is not checked here, so any number can arrive as a type. The members called
        // below treat whatever is not ptFader as buttons.
        return static_cast<TPlaybackType>(static_cast<unsigned>(i.GetArgument1()));
    };
    // The lambdas capture nothing and receive the manager as `m`, which lets the table be a
    // compile-time constant shared by all calls.
    static constexpr auto c_commands = PartCommands<M>({
        {TCmdCommand::GetCount,
         [](M& m, I i) {
             // The answer names the list asked for beside its count, so that
             // one request per list finds its own.
             const TPlaybackType type = type_of(i);
             // Starts as a copy of the request, so it keeps its recipient, command and indices;
             // only the arguments are replaced.
             CCmdItem reply(i);
             reply.ClearArguments();
             reply.SetArgument1(CArg(static_cast<unsigned>(type)));
             reply.SetArgument2(CArg(m.GetCount(type == ptFader ? ptFader : ptButton)));
             CCmdMacro macro;
             macro.Add(reply);
             m.Send(macro);
         }},
        {TCmdCommand::Clear, [](M& m, I) { m.Clear(); }},
        {TCmdCommand::Add, [](M& m, I i) { m.Add(type_of(i), i.GetIndex(), false); }},
        {TCmdCommand::Remove,
         [](M& m, I i) {
             if (i.GetIndex() >= 0) {
                 // An index past the end gives null, which Remove ignores. The pointer type
                 // selects the overload for banks, not the one for cuelists.
                 m.Remove(m.GetItem(type_of(i), static_cast<unsigned>(i.GetIndex())));
             }
         }},
        {TCmdCommand::Move, [](M& m, I i) { m.Move(type_of(i), i.GetIndex(), static_cast<float>(i.GetArgument2())); }},
    });
    RunPartCommand<M>(c_commands, *this, received);
}

// ---------------------------------------------------------------- file

void CPlaybackManager::Save(TiXmlElement* section) {
    if (section == nullptr) {
        return;
    }
    // Load compares against these same element names, so a change here must be made there too.
    for (const auto& [name, list] : {std::pair{"faders", &m_faders}, std::pair{"buttons", &m_buttons}}) {
        TiXmlElement element(name);
        for (CPlaybackBank* bank : *list) {
            TiXmlElement child("bank");
            // InsertEndChild stores a copy, so the bank has to fill `child` before it is inserted.
            // The same holds for `element` and the section.
            bank->Save(&child);
            element.InsertEndChild(child);
        }
        section->InsertEndChild(element);
    }
    // What has just been written counts as the unmodified state. With a null section the early
    // return leaves the flags as they were.
    SetModified(false);
}

// Replaces whatever was there. A null section is not an error: it gives the minimum number of new
// banks.
void CPlaybackManager::Load(TiXmlNode* section) {
    DeleteAll();
    if (section != nullptr) {
        for (TiXmlElement* child = section->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            // Elements with other names are skipped, and the two known ones may come in either
            // order.
            if (std::strcmp(child->Value(), "faders") == 0) {
                LoadBank(child, ptFader, m_faders);
            } else if (std::strcmp(child->Value(), "buttons") == 0) {
                LoadBank(child, ptButton, m_buttons);
            }
        }
    }
    // Tops up a list for which the section held too few banks, so that neither falls below
    // c_min_bank.
    while (m_faders.size() < c_min_bank) {
        Add(ptFader, -1, true);
    }
    while (m_buttons.size() < c_min_bank) {
        Add(ptButton, -1, true);
    }
    // Comes after the banks have loaded, so changes flagged on the way do not make a freshly
    // loaded show look modified.
    SetModified(false);
    for (CBankPanel* dashboard : {m_dashboard_fader, m_dashboard_button}) {
        if (dashboard != nullptr) {
            dashboard->Update();
        }
    }
    ReportCount(ptFader);
    ReportCount(ptButton);
}

// Appends in document order and does not empty the list, which is why Load calls DeleteAll first.
// Each bank is already in its list when its own Load runs.
void CPlaybackManager::LoadBank(TiXmlNode* node, TPlaybackType type, COwningList<CPlaybackBank>& banks) {
    if (node == nullptr) {
        return;
    }
    for (TiXmlElement* child = node->FirstChildElement("bank"); child != nullptr;
         child = child->NextSiblingElement("bank")) {
        banks.Add(std::make_unique<CPlaybackBank>(this, m_context, type))->Load(child);
    }
}
