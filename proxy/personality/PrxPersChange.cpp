/*
 * Mirrors one change record: user, notes, date and time. A digest reply that differs from the
 * record's own digest, or a general change report, makes AskForAll() request all four values. The
 * replies return through TakeOwn(), and for each value that differs Changed() marks the digests
 * stale up through the model before the observers are told.
 */
#include "proxy/personality/PrxPersChange.h"

#include "base/Hash.h"
#include "proxy/personality/PrxPersModel.h"

#include <array>

CPrxPersChange::CPrxPersChange(CPrxPersModel* model) : m_model(model) {}

int CPrxPersChange::GetIndex() const {
    return m_model != nullptr ? m_model->IndexOf(this) : -1;
}

// The model fills the outer levels and returns the next free one. If it returns 2, this record's
// position goes to level 2 and the caller gets 3.
unsigned CPrxPersChange::SetIndex(CCmdItem& item) const {
    if (m_model == nullptr) {
        item.SetIndex(0, -1);
        return 1;
    }
    const unsigned level = m_model->SetIndex(item);
    item.SetIndex(level, GetIndex());
    return level + 1;
}

void CPrxPersChange::Send(const CCmdMacro& macro) {
    if (m_model != nullptr) {
        m_model->Send(macro);
    }
}

void CPrxPersChange::InvalidateDigest() {
    // A stale record has already passed the news to its model, so the climb is not repeated until
    // the digest has been calculated again.
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_model != nullptr) {
        m_model->InvalidateDigest();
    }
}

CDigest CPrxPersChange::CalculateDigest() const {
    // The result is compared with the engine's digest in TakeOwn(). Another order or choice of
    // fields would make the two differ on equal data and fetch everything at each digest reply.
    CHash hash;
    hash.Input(m_user);
    hash.Input(m_notes);
    hash.Input(m_date);
    hash.Input(m_time);
    return hash.Get();
}

// ---------------------------------------------------------------- messages

void CPrxPersChange::AskForAll(const CCmdItem& report) {
    CCmdItem request(report);
    request.ClearArguments();
    CCmdMacro requests;
    // Three requests cover four values, as date and time come in one reply.
    for (TCmdCommand get : {TCmdCommand::GetUser, TCmdCommand::ccGetNotes, TCmdCommand::ccGetDateTime}) {
        request.SetCommand(get);
        requests.Add(request);
    }
    Send(requests);
}

void CPrxPersChange::Changed(unsigned code) {
    // Stale first, so that an observer asking for the digest gets a new one. Changed notes are
    // announced under the label's code.
    InvalidateDigest();
    Notify(code == ncNotes ? unsigned{ncLabel} : code);
}

bool CPrxPersChange::TakeOwn(const CCmdItem& item) {
    static constexpr SPrxOwnReply<CPrxPersChange> c_replies[] = {
        {TCmdCommand::ccDigest, arDigest,
         [](CPrxPersChange& change, const CCmdItem& reply, CCmdMacro& /*requests*/) {
             if (static_cast<CDigest>(reply.GetArgument1()) != change.GetDigest()) {
                 change.AskForAll(reply);
             }
         }},
    };
    if (PrxTakeOwnReply(*this, c_replies, item, m_counters)) {
        return true;
    }
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        if (value.GetType() != arUnsigned || MirrorTable().Names(value.GetUnsigned())) {
            return false;
        }
        if (value.GetUnsigned() != ncModified && value.GetUnsigned() != ncRelease) {
            AskForAll(item);
        }
        return true;
    case TCmdCommand::ccGetDateTime:
        // Date and time are stored and told separately, so one reply can notify twice.
        if (MirrorStoreChanged(m_date, value.GetDate())) {
            Changed(ncDate);
        }
        if (MirrorStoreChanged(m_time, item.GetArgument2().GetTime())) {
            Changed(ncTime);
        }
        return true;
    default: {
        unsigned code = ncAll;
        // Take() sets the code that goes with the value it stored; NotOurs alone makes the result
        // false.
        const auto taken = MirrorTable().Take(*this, item, m_counters, code);
        if (taken == CMirrorTable<CBasePersChange>::TTaken::Changed) {
            Changed(code);
        }
        return taken != CMirrorTable<CBasePersChange>::TTaken::NotOurs;
    }
    }
}
