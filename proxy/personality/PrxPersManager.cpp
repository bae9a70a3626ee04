/*
 * Holds the manufacturer mirrors by position and matches them to the engine by count, then by
 * digest. An engine item enters at TakeOwn: one for the library itself changes the list through
 * Resize or Inserted, while others pass down to the manufacturer at their index. Requests and
 * edits leave through Send. The edits build a macro with its undo and leave m_manufacturers alone
 * until a report comes back, so m_pending_labels has to remember the labels already sent. The
 * lookups rely on user manufacturers standing before factory ones.
 */
#include "proxy/personality/PrxPersManager.h"

#include "base/Tvar.h"
#include "proxy/ProxyPersonality.h"
#include "proxy/clipboard/PrxClipManufacturer.h"
#include "proxy/personality/PrxPersManufacturer.h"

#include <algorithm>

namespace {

// The numbers between the ranges, 5 and 19 to 21, are not passed down; TakeOwn still answers true
// for them, as it does for an index without a manufacturer.
bool PrxPersManagerRouted(TCmdRecepient recipient) {
    const int kind = static_cast<int>(recipient);
    return kind == 4 || (kind >= 6 && kind <= 18) || (kind >= 22 && kind <= 33);
}

CCmdItem PrxPersManagerItem(TCmdCommand command, const CArg& argument = CArg()) {
    CCmdItem item(TCmdRecepient::PersManager, command);
    item.SetArgument1(argument);
    return item;
}

} // namespace

unsigned CPrxPersManager::i_generation = 0;
// Addresses of the libraries constructed and not yet destroyed. They are only compared, not
// followed, so IsLive can be asked about a pointer whose library is gone.
std::vector<const CPrxPersManager*> CPrxPersManager::i_live;

CPrxPersManager::CPrxPersManager(CProxyPersonality* root) : m_root(root) {
    i_live.push_back(this);
}

// The order matters: observers hear of the release while the manufacturers still exist, and the
// library leaves i_live only after they are destroyed. The last step moves the generation even for
// a library that held no manufacturer.
CPrxPersManager::~CPrxPersManager() {
    Notify(ncRelease);
    m_manufacturers.ClearReverse();
    std::erase(i_live, this);
    NextGeneration();
}

bool CPrxPersManager::IsLive(const CPrxPersManager* library) {
    return std::find(i_live.begin(), i_live.end(), library) != i_live.end();
}

// ---------------------------------------------------------------- mirror

bool CPrxPersManager::TakeOwn(const CCmdItem& item) {
    static constexpr SPrxOwnReply<CPrxPersManager> c_replies[] = {
        // The count travels unsigned; -1 and the like mean none.
        {TCmdCommand::GetCount, arUnsigned,
         [](CPrxPersManager& library, const CCmdItem& reply, CCmdMacro& requests) {
             // The cast brings a negative count back: 4294967295 becomes -1, which Resize treats
             // as 0 rather than as a huge list.
             library.Resize(static_cast<int>(reply.GetArgument1().GetUnsigned()), reply, requests);
         }},
    };
    if (item.GetRecepient() != TCmdRecepient::PersManager) {
        // The sign is tested before the cast, since -1 as unsigned would be a huge position. An
        // index past the end gives null and the item is dropped.
        if (PrxPersManagerRouted(item.GetRecepient()) && item.GetIndex() >= 0) {
            if (CPrxPersManufacturer* manufacturer = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                manufacturer->Receive(item);
            }
        }
        return true;
    }
    // Must come before the table: an insertion tells which place is new, so the mirrors behind it
    // can keep their contents instead of being read again.
    if (PrxIsReportOf(item, {ncInsert})) {
        Inserted(item.GetArgument2().GetUnsigned());
        return true;
    }
    // These two reports need no request, so they count as handled. A false result leaves the item
    // to the common handling of CPrxMirrored.
    return PrxIsReportOf(item, {ncModified, ncRelease}) || PrxTakeOwnReply(*this, c_replies, item, m_counters);
}

// Only the tail is cut or extended, because a count does not tell which manufacturer went. When
// position 1 of 5 is removed, mirror 4 is destroyed and mirrors 1 to 3 now stand for the former 2
// to 4; their digests then differ and they read themselves again.
void CPrxPersManager::Resize(int count, const CCmdItem& report, CCmdMacro& requests) {
    const unsigned wanted = count < 0 ? 0u : static_cast<unsigned>(count);
    const bool changed = wanted != m_manufacturers.GetCount();
    m_manufacturers.Truncate(wanted);
    m_manufacturers.reserve(wanted);
    while (m_manufacturers.GetCount() < wanted) {
        m_manufacturers.Add(std::make_unique<CPrxPersManufacturer>(m_root, this));
    }
    // Old and new alike: each refreshes itself where its digest differs.
    CCmdItem check(report);
    // The copy keeps the report's other fields; the arguments are cleared because the count would
    // otherwise travel with each digest request.
    check.ClearArguments();
    check.SetRecepient(TCmdRecepient::PersManufacturer);
    check.SetCommand(TCmdCommand::ccDigest);
    for (unsigned i = 0; i < wanted; ++i) {
        check.SetIndex(static_cast<int>(i));
        requests.Add(check);
    }
    // Observers hear of the list only when its length changed; changed contents are announced by
    // the manufacturers themselves. The digest is invalidated first, so an observer that reads it
    // does not get the old one.
    if (changed) {
        InvalidateDigest();
        Notify(ncList);
    }
}

void CPrxPersManager::Inserted(unsigned position) {
    // Has to be taken before the insertion, which raises the count. A position equal to the count
    // is an ordinary append; a larger one must not be used as an index below.
    const bool beyond = position > m_manufacturers.GetCount();
    m_manufacturers.Insert(position, std::make_unique<CPrxPersManufacturer>(m_root, this));
    InvalidateDigest();
    Notify(ncList);
    if (beyond) {
        return;
    }
    // The new one asks for everything; everyone behind moved one place with
    // its engine twin and only checks its digest.
    m_manufacturers[position]->GetInitialInfo();
    // With three mirrors and an insertion at 1, the former 1 and 2 now stand at 2 and 3, and these
    // are the two told to check themselves.
    for (unsigned i = position + 1; i < m_manufacturers.GetCount(); ++i) {
        m_manufacturers[i]->Shifted();
    }
}

void CPrxPersManager::OnClock(float delta) {
    for (CPrxPersManufacturer* manufacturer : m_manufacturers) {
        manufacturer->OnClock(delta);
    }
}

void CPrxPersManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr) {
        // The whole tree's requests and edits leave here.
        m_root->SendGathered(macro);
    }
}

// ---------------------------------------------------------------- lookups

CPrxPersManufacturer* CPrxPersManager::GetItem(unsigned index) const {
    return m_manufacturers.GetItem(index);
}

int CPrxPersManager::IndexOf(const CPrxPersManufacturer* manufacturer) const {
    return m_manufacturers.IndexOf(manufacturer);
}

// Counted anew on each call, so a changed user flag shows at once. GetCountUser is derived from
// it, which makes each lookup by part walk the list.
unsigned CPrxPersManager::GetCountFactory() const {
    return static_cast<unsigned>(std::count_if(m_manufacturers.begin(), m_manufacturers.end(),
                                               [](const CPrxPersManufacturer* m) { return !m->GetUser(); }));
}

CPrxPersManufacturer* CPrxPersManager::GetItemUser(unsigned index) const {
    return index < GetCountUser() ? GetItem(index) : nullptr;
}

CPrxPersManufacturer* CPrxPersManager::GetItemFactory(unsigned index) const {
    // The factory part starts right behind the user part: with 3 user manufacturers, factory
    // position 0 is list position 3.
    return index < GetCountFactory() ? GetItem(GetCountUser() + index) : nullptr;
}

int CPrxPersManager::IndexOfFactory(const CPrxPersManufacturer* manufacturer) const {
    if (manufacturer == nullptr) {
        return -1;
    }
    // With 3 user manufacturers, list position 5 gives 2. A user manufacturer at position 1 gives
    // -2 and an unlisted one -4, so each negative result, not just -1, means outside the factory
    // part.
    return manufacturer->GetIndex() - static_cast<int>(GetCountUser());
}

// Searches from `from` up to but not including `to`. The positions are not checked here, so `to`
// may not exceed the count; an empty range gives null.
CPrxPersManufacturer* CPrxPersManager::Find(const std::string& name, unsigned from, unsigned to) const {
    for (unsigned i = from; i < to; ++i) {
        if (CPrxPersManufacturer::SameLabel(m_manufacturers[i]->GetLabel(), name)) {
            return m_manufacturers[i];
        }
    }
    return nullptr;
}

// Relies on each part being sorted by label, since it stops at the first hit. Null when each label
// in the range is below the text.
CPrxPersManufacturer* CPrxPersManager::FindFirst(const std::string& text, unsigned from, unsigned to) const {
    for (unsigned i = from; i < to; ++i) {
        if (tvar::LabelNotBelow(m_manufacturers[i]->GetLabel(), text)) {
            return m_manufacturers[i];
        }
    }
    return nullptr;
}

CPrxPersManufacturer* CPrxPersManager::GetItemUser(const std::string& name) const {
    return Find(name, 0, GetCountUser());
}

CPrxPersManufacturer* CPrxPersManager::GetItemFactory(const std::string& name) const {
    return Find(name, GetCountUser(), GetCount());
}

CPrxPersManufacturer* CPrxPersManager::GetItem(const std::string& name, bool user) const {
    return user ? GetItemUser(name) : GetItemFactory(name);
}

CPrxPersManufacturer* CPrxPersManager::GetItemFirstUser(const std::string& text) const {
    return FindFirst(text, 0, GetCountUser());
}

CPrxPersManufacturer* CPrxPersManager::GetItemFirstFactory(const std::string& text) const {
    return FindFirst(text, GetCountUser(), GetCount());
}

// Both exact searches must precede the type-ahead ones. With factory labels Alpha and Gamma and a
// user label Beta, the text Beta finds the user manufacturer; type-ahead in the factory part alone
// would have stopped at Gamma.
CPrxPersManufacturer* CPrxPersManager::GetItemFirst(const std::string& text) const {
    if (CPrxPersManufacturer* found = GetItemFactory(text)) {
        return found;
    }
    if (CPrxPersManufacturer* found = GetItemUser(text)) {
        return found;
    }
    if (CPrxPersManufacturer* found = GetItemFirstFactory(text)) {
        return found;
    }
    return GetItemFirstUser(text);
}

// ---------------------------------------------------------------- edits

bool CPrxPersManager::LabelTaken(const std::string& label) const {
    const auto same = [&label](const std::string& other) { return CPrxPersManufacturer::SameLabel(other, label); };
    return std::any_of(m_manufacturers.begin(), m_manufacturers.end(),
                       [&same](const CPrxPersManufacturer* m) { return same(m->GetLabel()); }) ||
           std::any_of(m_pending_labels.begin(), m_pending_labels.end(), same);
}

// Chooses a label and reserves it in one go. Two additions in quick succession on an empty library
// get Manufacturer01 and Manufacturer02, although the mirror shows neither yet; without the
// reservation both would get the first, and an undo by label could not tell them apart.
std::string CPrxPersManager::FreeLabel(const std::string& label) {
    // A label the mirror shows needs no reminder any more.
    std::erase_if(m_pending_labels, [this](const std::string& pending) {
        return std::any_of(m_manufacturers.begin(), m_manufacturers.end(), [&pending](const CPrxPersManufacturer* m) {
            return CPrxPersManufacturer::SameLabel(m->GetLabel(), pending);
        });
    });
    std::string free = tvar::MakeFreeLabel(label, "Manufacturer",
                                           [this](const std::string& candidate) { return !LabelTaken(candidate); });
    m_pending_labels.push_back(free);
    return free;
}

// Counts the user labels that sort below the new one: with Alpha and Delta present, Beta gets
// position 1. Add for a clip needs this before the engine has answered.
unsigned CPrxPersManager::UserPosition(const std::string& label) const {
    unsigned position = 0;
    for (unsigned i = 0; i < GetCountUser(); ++i) {
        if (!tvar::LabelNotBelow(m_manufacturers[i]->GetLabel(), label)) {
            ++position;
        }
    }
    return position;
}

void CPrxPersManager::Add() {
    // The free label is fixed here rather than left to the engine, because the undo has to name
    // the same manufacturer.
    const std::string label = FreeLabel(std::string());
    CCmdMacro macro;
    macro.Add(PrxPersManagerItem(TCmdCommand::Add, CArg(label)));
    macro.AddUndo(PrxPersManagerItem(TCmdCommand::Remove, CArg(label)));
    Send(macro);
}

void CPrxPersManager::CopyFromFactory(const CPrxPersManufacturer* manufacturer) {
    if (manufacturer == nullptr || manufacturer->GetIndex() < 0) {
        return;
    }
    CCmdMacro macro;
    // The source is named by its position in the whole list, not within the factory part.
    macro.Add(PrxPersManagerItem(TCmdCommand::Copy, CArg(static_cast<unsigned>(manufacturer->GetIndex()))));
    // With that label taken the engine names the copy itself, and a removal
    // by label would hit the older one.
    if (GetItemUser(manufacturer->GetLabel()) == nullptr) {
        macro.AddUndo(PrxPersManagerItem(TCmdCommand::Remove, CArg(manufacturer->GetLabel())));
    }
    Send(macro);
}

void CPrxPersManager::Add(const CPrxClipManufacturer& clip) {
    const std::string label = FreeLabel(clip.GetLabel());
    CCmdMacro macro;
    CCmdItem add = PrxPersManagerItem(TCmdCommand::Add, CArg(label));
    // No place is requested here, unlike in the undo of Remove, which sets the old position.
    add.SetIndex(-1);
    macro.Add(add);
    // Follows the add, because these commands are given the position the new manufacturer takes
    // only once it exists.
    clip.SetCommands(macro, UserPosition(label));
    macro.AddUndo(PrxPersManagerItem(TCmdCommand::Remove, CArg(label)));
    Send(macro);
}

// Drops null, factory, unlisted and repeated entries before building anything; if none remain, no
// macro is sent.
void CPrxPersManager::Remove(const std::vector<CPrxPersManufacturer*>& list) {
    std::vector<CPrxPersManufacturer*> gone;
    for (CPrxPersManufacturer* manufacturer : list) {
        if (manufacturer != nullptr && manufacturer->GetUser() && IndexOf(manufacturer) >= 0 &&
            std::find(gone.begin(), gone.end(), manufacturer) == gone.end()) {
            gone.push_back(manufacturer);
        }
    }
    if (gone.empty()) {
        return;
    }
    CCmdMacro macro;
    for (const CPrxPersManufacturer* manufacturer : gone) {
        macro.Add(PrxPersManagerItem(TCmdCommand::Remove, CArg(manufacturer->GetLabel())));
    }
    // The engine keeps what it removed: the placed add gives each back whole,
    // also the models this mirror never read, so no refill follows (it would
    // add the models a second time).
    std::sort(gone.begin(), gone.end(), [](const CPrxPersManufacturer* a, const CPrxPersManufacturer* b) {
        return a->GetIndex() < b->GetIndex();
    });
    // Lowest position first, so that each add finds the places before it filled. With B and D
    // removed from A B C D E, adding D at 3 before B at 1 would end as A B C E D.
    for (const CPrxPersManufacturer* manufacturer : gone) {
        CCmdItem add = PrxPersManagerItem(TCmdCommand::Add, CArg(manufacturer->GetLabel()));
        add.SetIndex(manufacturer->GetIndex());
        macro.AddUndo(add);
    }
    Send(macro);
}

// One call to Remove makes the whole clearing a single macro with a single undo; a library without
// user manufacturers sends nothing.
void CPrxPersManager::Clear() {
    std::vector<CPrxPersManufacturer*> users;
    for (unsigned i = 0; i < GetCountUser(); ++i) {
        users.push_back(m_manufacturers[i]);
    }
    Remove(users);
}

// For commands that take no argument and get no undo.
void CPrxPersManager::SendOne(TCmdCommand command) {
    CCmdMacro macro;
    macro.Add(PrxPersManagerItem(command));
    Send(macro);
}

void CPrxPersManager::SaveIfModified() {
    SendOne(TCmdCommand::ccSave);
}

void CPrxPersManager::ExportPossetUser() {
    SendOne(TCmdCommand::ccExportUser);
}

void CPrxPersManager::Reload() {
    SendOne(TCmdCommand::Reload);
}
