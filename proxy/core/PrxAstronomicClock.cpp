#include "proxy/core/PrxAstronomicClock.h"

#include "app/CmdMacro.h"
#include "proxy/ProxyLantara.h"

#include <type_traits>
#include <variant>

// A mirrored value: the code the clock reports it with, the request that
// asks for it and its field.
struct CPrxAstronomicClock::SRow {
    unsigned code;
    TCmdCommand get;
    std::variant<float CPrxAstronomicClock::*, int32_t CPrxAstronomicClock::*, CTime CPrxAstronomicClock::*> field;
};

struct CPrxAstronomicClock::STable {
    using P = CPrxAstronomicClock;
    // In the order a code 0 asks for them.
    static constexpr SRow c_rows[] = {
        {ncLatitude, TCmdCommand::ccGetLatitude, &P::m_latitude},
        {ncLongitude, TCmdCommand::ccGetLongitude, &P::m_longitude},
        {ncUtc, TCmdCommand::ccGetUtc, &P::m_utc},
        {ncSunrise, TCmdCommand::ccGetSunrise, &P::m_sunrise},
        {ncSunset, TCmdCommand::ccGetSunset, &P::m_sunset},
    };
};

CPrxAstronomicClock::CPrxAstronomicClock(CProxyLantara* root) : m_root(root) {}

void CPrxAstronomicClock::Receive(const CCmdItem& item) {
    const CArg& value = item.GetArgument1();
    if (item.GetCommand() == TCmdCommand::Notify) {
        if (value.GetType() == arUnsigned) {
            AskFor(value.GetUnsigned(), item);
        }
        return;
    }
    // The replies to the set commands and anything else find no row.
    for (const SRow& row : STable::c_rows) {
        if (item.GetCommand() == row.get) {
            Take(row, value);
        }
    }
}

void CPrxAstronomicClock::AskFor(unsigned code, const CCmdItem& report) {
    bool known = false;
    for (const SRow& row : STable::c_rows) {
        known = known || row.code == code;
    }
    CCmdItem request(report);
    request.ClearArguments();
    CCmdMacro requests;
    for (const SRow& row : STable::c_rows) {
        if (!known || row.code == code) {
            request.SetCommand(row.get);
            requests.Add(request);
        }
    }
    Send(requests);
}

void CPrxAstronomicClock::Take(const SRow& row, const CArg& value) {
    const bool changed = std::visit(
        [&](auto member) {
            auto& field = this->*member;
            using TField = std::remove_cvref_t<decltype(field)>;
            TField taken{};
            if constexpr (std::is_same_v<TField, CTime>) {
                if (value.GetType() != arTime) {
                    return false;
                }
                taken = value.GetTime();
            } else if constexpr (std::is_same_v<TField, float>) {
                if (value.GetType() != arFloat) {
                    return false;
                }
                taken = static_cast<float>(value);
            } else if (value.GetType() != arFloat || !CutToHours(static_cast<float>(value), taken)) {
                return false;
            }
            // A NaN never equals, so it is always taken.
            if (taken == field) {
                return false;
            }
            field = taken;
            return true;
        },
        row.field);
    if (changed) {
        Notify(row.code);
    }
}

void CPrxAstronomicClock::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

void CPrxAstronomicClock::SendUndoable(TCmdCommand command, float value, float current) {
    CCmdItem item(TCmdRecepient::AstronomicClock, command);
    item.SetArgument1(CArg(value));
    CCmdMacro macro;
    macro.Add(item);
    item.SetArgument1(CArg(current));
    macro.AddUndo(item);
    Send(macro);
}

void CPrxAstronomicClock::SetLatitude(float latitude) {
    if (latitude != m_latitude) {
        SendUndoable(TCmdCommand::ccSetLatitude, latitude, m_latitude);
    }
}

void CPrxAstronomicClock::SetLongitude(float longitude) {
    if (longitude != m_longitude) {
        SendUndoable(TCmdCommand::ccSetLongitude, longitude, m_longitude);
    }
}

void CPrxAstronomicClock::SetUtc(int utc) {
    if (utc != m_utc) {
        SendUndoable(TCmdCommand::ccSetUtc, static_cast<float>(utc), static_cast<float>(m_utc));
    }
}
