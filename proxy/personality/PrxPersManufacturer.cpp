/*
 * Mirrors one manufacturer's own values and its models, and keeps them in step with the engine in
 * stages. A reply saying it is loaded leads to a count request, the count resizes the model list,
 * and each model is then asked for its digest. When the manufacturer's own digest differs, m_dirty
 * is set and its rows are requested; OnClock then polls until Confirm sees equal digests and
 * reports back to the engine. Items for models and what lies below them are passed on by their
 * sub-index. Edits only send macros with undos; the members change when the engine answers.
 */
#include "proxy/personality/PrxPersManufacturer.h"

#include "base/Hash.h"
#include "base/Tvar.h"
#include "proxy/ProxyPersonality.h"
#include "proxy/clipboard/PrxClipModel.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersModel.h"

#include <algorithm>

namespace {

// Narrower than the library's test by one number: 4 is not passed on to a model.
bool PrxPersManufacturerRouted(TCmdRecepient recipient) {
    const int kind = static_cast<int>(recipient);
    return (kind >= 6 && kind <= 18) || (kind >= 22 && kind <= 33);
}

} // namespace

// Shared by all manufacturers: each dirty one adds its frame time, and the one whose addition
// passes 1.0 sends the poll and resets it. With four dirty and frames of 0.25, the first frame
// ends at exactly 1.0, which is not enough, and the first manufacturer polls in the second.
float CPrxPersManufacturer::i_poll_time = 0.0f;

CPrxPersManufacturer::CPrxPersManufacturer(CProxyPersonality* root, CPrxPersManager* manager)
    : CBasePersManufacturer(true), m_root(root), m_manager(manager) {}

CPrxPersManufacturer::~CPrxPersManufacturer() {
    m_models.ClearReverse();
    // References may still point here.
    CPrxPersManager::NextGeneration();
}

// Comparing the sizes first settles most mismatches cheaply and is also required for the
// std::equal call, which reads as many characters from b as a has. Spot equals SPOT, but Spot and
// Spot1 differ without a character being read.
bool CPrxPersManufacturer::SameLabel(const std::string& a, const std::string& b) {
    // References parse against hundreds of labels: equal bytes need no call
    // into the case folding.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return x == y || tvar::UpperAscii(x) == tvar::UpperAscii(y);
           });
}

CPrxPersModel* CPrxPersManufacturer::GetItem(unsigned index) const {
    return m_models.GetItem(index);
}

CPrxPersModel* CPrxPersManufacturer::GetItem(const std::string& name) const {
    for (CPrxPersModel* model : m_models) {
        if (SameLabel(model->GetLabel(), name)) {
            return model;
        }
    }
    return nullptr;
}

CPrxPersModel* CPrxPersManufacturer::GetItemFirst(const std::string& text) const {
    for (CPrxPersModel* model : m_models) {
        if (tvar::LabelNotBelow(model->GetLabel(), text)) {
            return model;
        }
    }
    // When each label is below the text, the last model is returned, where the library's own
    // type-ahead gives null. Null here means that there are no models.
    return m_models.empty() ? nullptr : m_models.back();
}

int CPrxPersManufacturer::IndexOf(const CPrxPersModel* model) const {
    return m_models.IndexOf(model);
}

// The position is looked up in the manager on each call and not stored, so it is right at once
// after the library's list shifts. It is -1 without a manager or when not listed.
int CPrxPersManufacturer::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

// Fills level 0 and returns 1, the level at which a model goes on with its own position.
unsigned CPrxPersManufacturer::SetIndex(CCmdItem& item) const {
    item.SetIndex(GetIndex());
    return 1;
}

void CPrxPersManufacturer::Send(const CCmdMacro& macro) {
    if (m_root != nullptr) {
        // The whole tree's requests and edits leave here.
        m_root->SendGathered(macro);
    }
}

bool CPrxPersManufacturer::TakeOwn(const CCmdItem& item) {
    static constexpr SPrxOwnReply<CPrxPersManufacturer> c_replies[] = {
        // The count travels unsigned; -1 and the like mean none.
        {TCmdCommand::GetCount, arUnsigned,
         [](CPrxPersManufacturer& maker, const CCmdItem& reply, CCmdMacro& requests) {
             // As in the library, 4294967295 turns into -1 here and Resize takes it as 0.
             maker.Resize(static_cast<int>(reply.GetArgument1().GetUnsigned()), reply, requests);
         }},
        {TCmdCommand::ccDigest, arDigest,
         [](CPrxPersManufacturer& maker, const CCmdItem& reply, CCmdMacro& requests) {
             // An equal digest asks for nothing, yet does not clear m_dirty; only Confirm does
             // that, since the engine has to be told as well.
             if (static_cast<CDigest>(reply.GetArgument1()) != maker.GetDigest()) {
                 maker.m_dirty = true;
                 MirrorTable().AddRequests(ncAll, reply, requests);
             }
         }},
        {TCmdCommand::ccGetLoop, arDigest,
         [](CPrxPersManufacturer& maker, const CCmdItem& reply, CCmdMacro& requests) {
             maker.Confirm(reply, requests);
         }},
    };
    if (item.GetRecepient() != TCmdRecepient::PersManufacturer) {
        // The library has already used level 0 to find this manufacturer, so the model is chosen
        // by level 1. A negative or unknown sub-index drops the item, and the answer is still
        // true.
        if (PrxPersManufacturerRouted(item.GetRecepient()) && item.GetIndexSub() >= 0) {
            if (CPrxPersModel* model = GetItem(static_cast<unsigned>(item.GetIndexSub()))) {
                model->Receive(item);
            }
        }
        return true;
    }
    if (item.GetCommand() == TCmdCommand::GetCount) {
        // Even a count of another type answers the one asked.
        m_count_asked = false;
    }
    // Reports are taken out before the tables, so that those calling for nothing or only for a
    // model count do not cause a larger refresh.
    if (item.GetCommand() == TCmdCommand::Notify) {
        return TakeReport(item);
    }
    return PrxTakeOwnReply(*this, c_replies, item, m_counters) || TakeRow(item);
}

// Answers true when the report has been dealt with, even if nothing was sent. The codes it does
// not know give false and fall to the common handling of CPrxMirrored.
bool CPrxPersManufacturer::TakeReport(const CCmdItem& report) {
    CCmdMacro requests;
    if (report.GetArgument1().GetType() != arUnsigned) {
        // Read as a full refresh, which costs a few requests at most.
        ++m_counters.wrong_kind;
        MirrorTable().AddRequests(ncAll, report, requests);
    } else if (report.GetArgument1().GetUnsigned() == ncList) {
        AskForModels(report, requests);
    } else if (!PrxIsReportOf(report, {ncRelease, 41, ncProgress})) {
        // Those concern nothing the manufacturer mirrors: its going, and the
        // engine's loading chatter.
        return false;
    }
    // The macro stays empty for the ignored codes, and also for ncList when the models are not
    // loaded or a count is already on its way.
    if (requests.GetCount() != 0) {
        Send(requests);
    }
    return true;
}

// Lets the mirror table store the value and then adds what depends on the field. The value is
// already in place when observers are told or Loaded runs.
bool CPrxPersManufacturer::TakeRow(const CCmdItem& reply) {
    unsigned code = ncAll;
    const auto taken = MirrorTable().Take(*this, reply, m_counters, code);
    if (taken == CMirrorTable<CBasePersManufacturer>::TTaken::NotOurs) {
        return false;
    }
    if (taken == CMirrorTable<CBasePersManufacturer>::TTaken::Changed) {
        // Of the fields handled here, only these two enter CalculateDigest; a new state, for
        // example, leaves the digest valid.
        if (code == ncLabel || code == ncUser) {
            InvalidateDigest();
        }
        Notify(code);
    }
    // A state reply is followed up even when it repeats the known value, because the models may
    // need asking again although the state is the same. A value of the wrong type is left out.
    if (taken != CMirrorTable<CBasePersManufacturer>::TTaken::WrongKind && code == ncState) {
        CCmdMacro requests;
        Loaded(reply, requests);
        if (requests.GetCount() != 0) {
            Send(requests);
        }
    }
    return true;
}

void CPrxPersManufacturer::Loaded(const CCmdItem& reply, CCmdMacro& requests) {
    // Asked every time unless a count is on its way: the models may have
    // been dropped meanwhile.
    if (m_state == pmsLoaded) {
        AskForModels(reply, requests);
    } else if (!m_models.empty()) {
        // A mirror that stood for another manufacturer before the
        // library's list shifted: this one has no models loaded.
        m_models.ClearReverse();
        InvalidateDigest();
        Notify(ncList);
    }
}

// Keeps at most one count request open. The flag is cleared by the reply, and by GetInitialInfo
// and Shifted, after which a reply under way belongs to another place.
void CPrxPersManufacturer::AskForModels(const CCmdItem& report, CCmdMacro& requests) {
    // Without loaded models the engine's count is not worth asking.
    if (m_state == pmsLoaded && !m_count_asked) {
        m_count_asked = true;
        CCmdItem request(report);
        request.ClearArguments();
        request.SetCommand(TCmdCommand::GetCount);
        requests.Add(request);
    }
}

// Cuts or extends the list at its end, so a model that stays may now stand for a different engine
// model; the digest requests below find that out.
void CPrxPersManufacturer::Resize(int count, const CCmdItem& report, CCmdMacro& requests) {
    const unsigned wanted = count < 0 ? 0u : static_cast<unsigned>(count);
    const bool changed = wanted != m_models.GetCount();
    m_models.Truncate(wanted);
    while (m_models.GetCount() < wanted) {
        m_models.Add(std::make_unique<CPrxPersModel>(m_root, this));
    }
    if (changed) {
        InvalidateDigest();
    }
    // Built from the reply, so level 0 already names this manufacturer and the loop only has to
    // set the model's level.
    CCmdItem check(report);
    check.ClearArguments();
    check.SetRecepient(TCmdRecepient::PersModel);
    check.SetCommand(TCmdCommand::ccDigest);
    for (unsigned i = 0; i < m_models.GetCount(); ++i) {
        check.SetIndexSub(static_cast<int>(i));
        requests.Add(check);
    }
    m_list_state = 1;
    // Sent even when the count stayed the same, unlike in the library's Resize, and after
    // m_list_state is set, so that observers see the new value.
    Notify(ncList);
}

// Closes the refresh begun by a differing digest. While the digests still differ, m_dirty stays
// set and OnClock keeps polling; once they agree, the polling stops and the engine gets one
// confirmation.
void CPrxPersManufacturer::Confirm(const CCmdItem& reply, CCmdMacro& requests) {
    if (!m_dirty || static_cast<CDigest>(reply.GetArgument1()) != GetDigest()) {
        return;
    }
    m_dirty = false;
    CCmdItem confirmation(reply);
    confirmation.ClearArguments();
    confirmation.SetCommand(TCmdCommand::ccSetLoaded);
    requests.Add(confirmation);
}

void CPrxPersManufacturer::OnClock(float delta) {
    // The models get the frame time first and in each frame, whether or not this manufacturer is
    // dirty.
    for (CPrxPersModel* model : m_models) {
        model->OnClock(delta);
    }
    if (!m_dirty) {
        return;
    }
    i_poll_time += delta;
    if (i_poll_time > 1.0f) {
        i_poll_time = 0.0f;
        SendOne(TCmdCommand::ccGetLoop);
    }
}

// Puts a mirror back to the unread state before asking for everything. Each value is touched and
// announced only if it differs, so a newly made mirror causes few notifications. The label stays
// as it is until the reply comes.
void CPrxPersManufacturer::GetInitialInfo() {
    // A reply still on its way answers for the engine's old place.
    m_count_asked = false;
    if (m_state != pmsNotLoaded) {
        m_state = pmsNotLoaded;
        Notify(ncState);
    }
    if (m_user) {
        m_user = false;
        InvalidateDigest();
        Notify(ncUser);
    }
    if (!m_models.empty()) {
        m_models.ClearReverse();
        InvalidateDigest();
        Notify(ncList);
    }
    SendOne(TCmdCommand::ccGetInitialInfo);
}

// The mirror keeps its contents, since it moved together with its engine twin. Clearing the flag
// lets a count be asked again from the new position, and the digest shows whether anything is out
// of step.
void CPrxPersManufacturer::Shifted() {
    m_count_asked = false;
    SendOne(TCmdCommand::ccDigest);
}

void CPrxPersManufacturer::InvalidateDigest() {
    // When already stale, the manager was told at that time, so the walk upwards stops here. Many
    // changed rows in a row thus cost one walk until the digest is calculated again.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_manager != nullptr) {
        m_manager->InvalidateDigest();
    }
}

// The result is compared with the engine's digest, so the fields, their order and the user flag's
// type int have to match what the engine hashes; otherwise the two never agree and m_dirty stays
// set. The models enter in list order, so a swap of two changes the digest.
CDigest CPrxPersManufacturer::CalculateDigest() const {
    CHash hash;
    hash.Input(m_label);
    hash.Input(static_cast<int>(m_user));
    for (CPrxPersModel* model : m_models) {
        hash.Input(model->GetDigest());
    }
    return hash.Get();
}

// ---------------------------------------------------------------- edits

CCmdItem CPrxPersManufacturer::MakeItem(TCmdCommand command) const {
    CCmdItem item(TCmdRecepient::PersManufacturer, command);
    // The position is read when the item is made, so an item should be sent soon and not kept
    // across a change of the library's list.
    SetIndex(item);
    return item;
}

void CPrxPersManufacturer::SendOne(TCmdCommand command, const CArg& argument) {
    CCmdItem item = MakeItem(command);
    item.SetArgument1(argument);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxPersManufacturer::Load() {
    SendOne(TCmdCommand::Load);
}

void CPrxPersManufacturer::Save() {
    SendOne(TCmdCommand::ccSave);
}

void CPrxPersManufacturer::SetLabel(const std::string& text) {
    CCmdMacro macro;
    CCmdItem item = MakeItem(TCmdCommand::SetLabel);
    item.SetArgument1(CArg(text));
    macro.Add(item);
    // The undo returns to the mirrored label, which is the last one the engine reported, not one
    // sent and still unanswered.
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxPersManufacturer::Add(const std::string& user) {
    CCmdMacro macro;
    // The engine adds only on a text; an empty one makes it choose the label.
    CCmdItem item = MakeItem(TCmdCommand::Add);
    item.SetArgument1(CArg(std::string()));
    item.SetArgument2(CArg(user));
    macro.Add(item);
    CCmdItem undo = MakeItem(TCmdCommand::Remove);
    // Removed by position because the label is not known here. With 4 models at positions 0 to 3,
    // the new one arrives at 4, which is the count before the addition.
    undo.SetArgument1(CArg(GetCount()));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxPersManufacturer::Add(const CPrxClipModel& clip) {
    // An argument without a value stands for no user given, which is distinct from passing an
    // empty text.
    AddClip(CArg(), clip);
}

void CPrxPersManufacturer::Add(const std::string& user, const CPrxClipModel& clip) {
    AddClip(CArg(user), clip);
}

void CPrxPersManufacturer::AddClip(const CArg& user, const CPrxClipModel& clip) {
    CCmdMacro macro;
    CCmdItem item = MakeItem(TCmdCommand::Add);
    item.SetArgument1(CArg(clip.GetLabel()));
    item.SetArgument2(user);
    macro.Add(item);
    // The engine appends the model, so it lands at the current count.
    clip.SetCommands(macro, static_cast<unsigned>(GetIndex()), GetCount());
    CCmdItem undo = MakeItem(TCmdCommand::Remove);
    undo.SetArgument1(CArg(GetCount()));
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxPersManufacturer::CopyFromFactory(const CPrxPersModel* model) {
    const CPrxPersManufacturer* source = model != nullptr ? model->GetManufacturer() : nullptr;
    // Both positions are checked before they are cast to unsigned. A null model and a model
    // without a manufacturer both end up as a null source.
    if (source == nullptr || source->GetIndex() < 0 || model->GetIndex() < 0) {
        return;
    }
    CCmdMacro macro;
    CCmdItem item = MakeItem(TCmdCommand::Copy);
    item.SetArgument1(CArg(static_cast<unsigned>(source->GetIndex())));
    item.SetArgument2(CArg(static_cast<unsigned>(model->GetIndex())));
    macro.Add(item);
    item.SetCommand(TCmdCommand::Remove);
    item.SetArgument1(CArg(GetCount()));
    macro.AddUndo(item);
    Send(macro);
}

// The add has to come before the model's own undos, because those fill in the model it creates.
// With `placed` the old position goes along; without it the model is appended.
void CPrxPersManufacturer::AddModelUndos(CCmdMacro& macro, const CPrxPersModel* model, bool placed) const {
    CCmdItem add = MakeItem(TCmdCommand::Add);
    if (placed) {
        add.SetIndexSub(model->GetIndex());
    }
    add.SetArgument1(CArg(model->GetLabel()));
    macro.AddUndo(add);
    model->AddUndos(macro);
}

// Drops null, foreign and repeated entries first. For models 1 and 3 the macro removes 3, then 1,
// and the undo adds at 1, then at 3; removing 1 first would shift the former 3 to 2.
void CPrxPersManufacturer::Remove(const std::vector<CPrxPersModel*>& list) {
    std::vector<const CPrxPersModel*> models;
    for (const CPrxPersModel* model : list) {
        if (model != nullptr && IndexOf(model) >= 0 && std::find(models.begin(), models.end(), model) == models.end()) {
            models.push_back(model);
        }
    }
    if (models.empty()) {
        return;
    }
    std::sort(models.begin(), models.end(),
              [this](const CPrxPersModel* a, const CPrxPersModel* b) { return IndexOf(a) < IndexOf(b); });
    CCmdMacro macro;
    CCmdItem item = MakeItem(TCmdCommand::Remove);
    // By position, highest first, so that each position still names its
    // model whatever the labels.
    for (auto model = models.rbegin(); model != models.rend(); ++model) {
        item.SetArgument1(CArg(static_cast<unsigned>(IndexOf(*model))));
        macro.Add(item);
    }
    // Re-added from the lowest old place up, each lands where it was.
    for (const CPrxPersModel* model : models) {
        AddModelUndos(macro, model, true);
    }
    Send(macro);
}

void CPrxPersManufacturer::Clear() {
    CCmdMacro macro;
    macro.Add(MakeItem(TCmdCommand::Clear));
    // The undos are gathered from the mirror now, while it still holds the models. Ascending
    // positions let each one find the places before it filled.
    for (const CPrxPersModel* model : m_models) {
        AddModelUndos(macro, model, true);
    }
    Send(macro);
}

// Gives back label, user flag and models for a manufacturer that is still listed, as its position
// goes into each item. The models are appended in list order, so they regain their old positions
// only if the manufacturer has none by then.
void CPrxPersManufacturer::AddUndos(CCmdMacro& macro) const {
    CCmdItem item = MakeItem(TCmdCommand::SetLabel);
    item.SetArgument1(CArg(m_label));
    macro.AddUndo(item);
    item.SetCommand(TCmdCommand::SetUser);
    item.SetArgument1(CArg(m_user));
    macro.AddUndo(item);
    for (const CPrxPersModel* model : m_models) {
        AddModelUndos(macro, model, false);
    }
}
