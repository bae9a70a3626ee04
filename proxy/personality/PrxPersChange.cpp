#include "proxy/personality/PrxPersChange.h"

#include "base/Hash.h"
#include "proxy/personality/PrxPersModel.h"

#include <array>

namespace {

// The requests of one change code; an empty row asks for nothing.
struct SPrxChangeAsk {
    unsigned code;
    std::array<TCmdCommand, 3> commands;
    unsigned count;
};

constexpr SPrxChangeAsk c_prx_change_asks[] = {
    {ncNotes, {TCmdCommand::ccGetNotes}, 1},
    {ncModified, {}, 0},
    {ncRelease, {}, 0},
    {ncTime, {TCmdCommand::ccGetTime}, 1},
    {ncUser, {TCmdCommand::GetUser}, 1},
    {ncDate, {TCmdCommand::ccGetDate}, 1},
};

constexpr SPrxChangeAsk c_prx_change_ask_all = {
    ncAll, {TCmdCommand::GetUser, TCmdCommand::ccGetNotes, TCmdCommand::ccGetDateTime}, 3};

} // namespace

CPrxPersChange::CPrxPersChange(CPrxPersModel* model) : m_model(model) {}

int CPrxPersChange::GetIndex() const {
    return m_model != nullptr ? m_model->IndexOf(this) : -1;
}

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
    if (IsDigestStale()) {
        return;
    }
    CSubject::InvalidateDigest();
    if (m_model != nullptr) {
        m_model->InvalidateDigest();
    }
}

CDigest CPrxPersChange::CalculateDigest() const {
    CHash hash;
    hash.Input(m_user);
    hash.Input(m_notes);
    hash.Input(m_date);
    hash.Input(m_time);
    return hash.Get();
}

// ---------------------------------------------------------------- messages

void CPrxPersChange::AskFor(unsigned code, const CCmdItem& copy, CCmdMacro& requests) {
    const SPrxChangeAsk* row = &c_prx_change_ask_all;
    for (const SPrxChangeAsk& ask : c_prx_change_asks) {
        if (ask.code == code) {
            row = &ask;
        }
    }
    CCmdItem request(copy);
    for (unsigned i = 0; i < row->count; ++i) {
        request.SetCommand(row->commands[i]);
        requests.Add(request);
    }
}

void CPrxPersChange::Receive(const CCmdItem& item) {
    CCmdItem copy(item);
    copy.ClearArguments();
    CCmdMacro requests;
    const CArg& value = item.GetArgument1();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        AskFor(value.GetUnsigned(), copy, requests);
        break;
    case TCmdCommand::GetUser:
        SetUserName(value.GetString());
        break;
    case TCmdCommand::ccGetNotes:
        SetNotes(value.GetString());
        break;
    case TCmdCommand::ccGetDate:
        SetDate(value.GetDate());
        break;
    case TCmdCommand::ccGetTime:
        SetTime(value.GetTime());
        break;
    case TCmdCommand::ccGetDateTime:
        SetDate(value.GetDate());
        SetTime(item.GetArgument2().GetTime());
        break;
    case TCmdCommand::ccDigest:
        if (static_cast<CDigest>(value) != GetDigest()) {
            copy.SetCommand(TCmdCommand::Notify);
            copy.SetArgument1(CArg(static_cast<unsigned>(ncAll)));
            Receive(copy);
        }
        break;
    default:
        break;
    }
    if (requests.GetCount() != 0) {
        Send(requests);
    }
}

void CPrxPersChange::SetUserName(const std::string& user) {
    if (user != m_user) {
        m_user = user;
        InvalidateDigest();
        Notify(ncUser);
    }
}

void CPrxPersChange::SetNotes(const std::string& notes) {
    if (notes != m_notes) {
        m_notes = notes;
        InvalidateDigest();
        Notify(ncLabel);
    }
}

void CPrxPersChange::SetDate(const CDate& date) {
    if (date != m_date) {
        m_date = date;
        InvalidateDigest();
        Notify(ncDate);
    }
}

void CPrxPersChange::SetTime(const CTime& time) {
    if (time != m_time) {
        m_time = time;
        InvalidateDigest();
        Notify(ncTime);
    }
}
