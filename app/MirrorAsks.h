#pragma once

#include "app/MirrorTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// One request a change code makes beyond a table's own rows: `get`, asked
// on `code`. Its reply carries the value of the row whose get is `first` as
// argument 1 and of the row of `second` as argument 2 (Notify: no row
// there); a get of no row at all is a mirror's own item (a count). A held
// request carries the values the mirror holds of those rows, and the engine
// part answers it only when its own differ, so that a mirror that is up to
// date costs no reply.
struct SMirrorAsk {
    static constexpr TCmdCommand c_none = TCmdCommand::Notify;

    unsigned code = ncAll;
    TCmdCommand get = c_none;
    TCmdCommand first = c_none;
    TCmdCommand second = c_none;
    bool held = false;
};

// The asks of one recipient kind beside its CMirrorTable, in the order
// their requests go out, and what both ends do with them. A code the asks
// name asks for their gets only (an ask of no get names a code that asks
// for nothing); another code asks for the table's rows of it, and a code
// neither names for what the policy says. An ask is found by its get in a
// table indexed by the command and by its code in a sorted search, as the
// table's rows are.
template <class TState> class CMirrorAsks {
public:
    using TTable = CMirrorTable<TState>;
    using TUnknownCode = typename TTable::TUnknownCode;
    // The most asks of one kind.
    static constexpr size_t c_max_asks = 32;

    template <size_t N>
    constexpr explicit CMirrorAsks(const SMirrorAsk (&asks)[N], TUnknownCode unknown = TUnknownCode::AsksNothing)
        : m_asks(asks), m_unknown(unknown) {
        static_assert(N < c_no_ask, "a kind has fewer than c_max_asks asks");
        m_get_of.fill(c_no_ask);
        for (size_t k = N; k-- > 0;) {
            m_get_of.at(static_cast<size_t>(asks[k].get)) = static_cast<uint8_t>(k);
        }
        // By code, the asks of one code in their order.
        for (size_t i = 0; i < N; ++i) {
            size_t k = i;
            for (; k > 0 && asks[m_by_code[k - 1]].code > asks[i].code; --k) {
                m_by_code[k] = m_by_code[k - 1];
            }
            m_by_code[k] = static_cast<uint8_t>(i);
        }
    }

    std::span<const SMirrorAsk> GetAsks() const { return m_asks; }

    // The ask whose get is `command`; nullptr for none. Of asks that share
    // one, the first.
    const SMirrorAsk* Find(TCmdCommand command) const {
        const auto get = static_cast<uint32_t>(command);
        const unsigned k = get < TTable::c_commands ? m_get_of[get] : c_no_ask;
        return k != c_no_ask ? &m_asks[k] : nullptr;
    }

    // Whether an ask is made on `code`.
    bool Names(unsigned code) const {
        const size_t at = FirstOfCode(code);
        return at < m_asks.size() && m_asks[m_by_code[at]].code == code;
    }

    // Engine side: true when `request` is an ask whose values are rows the
    // table reads; `replies` then gets the request with those values, unless
    // it is held and carries them already.
    bool Answer(const TTable& table, const TState& state, const CCmdItem& request, CCmdMacro& replies) const {
        const SMirrorAsk* ask = Find(request.GetCommand());
        const SMirrorField<TState>* first = ask != nullptr ? table.FindGet(ask->first) : nullptr;
        if (first == nullptr || first->read == nullptr) {
            return false;
        }
        CCmdItem reply(request);
        reply.ClearArguments();
        reply.SetArgument1(first->read(state));
        if (const SMirrorField<TState>* second = table.FindGet(ask->second); second != nullptr && second->read) {
            reply.SetArgument2(second->read(state));
        }
        if (ask->held && reply.GetArgument1() == request.GetArgument1() &&
            reply.GetArgument2() == request.GetArgument2()) {
            return true;
        }
        replies.Add(reply);
        return true;
    }

    // Engine side: an ask as Answer does, else a row of the table; true when
    // either answered.
    bool AnswerOrRow(const TTable& table, const TState& state, const CCmdItem& request, CCmdMacro& replies) const {
        if (Answer(table, state, request, replies)) {
            return true;
        }
        CCmdItem reply;
        if (!table.Answer(state, request, reply)) {
            return false;
        }
        replies.Add(reply);
        return true;
    }

    // Mirror side: adds the requests of the asks made on `code`, copies of
    // `report` carrying the held values where the ask is held; false when
    // no ask is made on it.
    bool AddRequests(const TTable& table, const TState& state, unsigned code, const CCmdItem& report,
                     CCmdMacro& requests) const {
        bool asked = false;
        for (size_t at = FirstOfCode(code); at < m_asks.size() && m_asks[m_by_code[at]].code == code; ++at) {
            const SMirrorAsk& ask = m_asks[m_by_code[at]];
            if (ask.get == SMirrorAsk::c_none) {
                continue;
            }
            CCmdItem request(report);
            request.ClearArguments();
            request.SetCommand(ask.get);
            if (ask.held) {
                request.SetArgument1(Read(table, state, ask.first));
                request.SetArgument2(Read(table, state, ask.second));
            }
            requests.Add(request);
            asked = true;
        }
        return asked;
    }

    // Mirror side: the requests of a change code, of the asks or else of the
    // table's rows: code 0 asks for the asks of it, or for every row when
    // no ask is made on it. False when it asks for nothing.
    bool AddRequestsOrRows(const TTable& table, const TState& state, unsigned code, const CCmdItem& report,
                           CCmdMacro& requests) const {
        if (code != ncAll && !Names(code) && !table.Names(code)) {
            if (m_unknown == TUnknownCode::AsksNothing) {
                return false;
            }
            code = ncAll;
        }
        if (Names(code)) {
            return AddRequests(table, state, code, report, requests);
        }
        return table.AddRequests(code, report, requests);
    }

    // Mirror side: stores the values of a reply to an ask through their
    // rows, in argument order, and calls `changed(code)` for each row it
    // changed. False when the reply is to no ask with rows; a value of
    // another kind is counted and stores nothing.
    template <class TChanged>
    bool Take(const TTable& table, TState& state, const CCmdItem& reply, SMirrorCounters& counters,
              TChanged changed) const {
        const SMirrorAsk* ask = Find(reply.GetCommand());
        if (ask == nullptr || table.FindGet(ask->first) == nullptr) {
            return false;
        }
        TakeOne(table, state, ask->first, reply.GetArgument1(), counters, changed);
        if (ask->second != SMirrorAsk::c_none) {
            TakeOne(table, state, ask->second, reply.GetArgument2(), counters, changed);
        }
        return true;
    }

    // Mirror side: a reply to an ask as Take stores it, else a reply to a
    // row of the table; false when it is neither.
    template <class TChanged>
    bool TakeOrRow(const TTable& table, TState& state, const CCmdItem& reply, SMirrorCounters& counters,
                   TChanged changed) const {
        if (Take(table, state, reply, counters, changed)) {
            return true;
        }
        const SMirrorField<TState>* field = table.FindGet(reply.GetCommand());
        if (field == nullptr || field->store == nullptr) {
            return false;
        }
        TakeOne(table, state, reply.GetCommand(), reply.GetArgument1(), counters, changed);
        return true;
    }

private:
    static constexpr uint8_t c_no_ask = c_max_asks;

    // The first place in the code order whose ask's code is not below
    // `code`.
    size_t FirstOfCode(unsigned code) const {
        size_t low = 0;
        size_t high = m_asks.size();
        while (low < high) {
            const size_t middle = (low + high) / 2;
            if (m_asks[m_by_code[middle]].code < code) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }

    static CArg Read(const TTable& table, const TState& state, TCmdCommand get) {
        const SMirrorField<TState>* field = table.FindGet(get);
        return field != nullptr && field->read != nullptr ? field->read(state) : CArg();
    }

    template <class TChanged>
    static void TakeOne(const TTable& table, TState& state, TCmdCommand get, const CArg& value,
                        SMirrorCounters& counters, TChanged& changed) {
        unsigned code = ncAll;
        if (table.TakeValue(state, get, value, counters, code) == TTable::TTaken::Changed) {
            changed(code);
        }
    }

    std::span<const SMirrorAsk> m_asks;
    TUnknownCode m_unknown;
    std::array<uint8_t, TTable::c_commands> m_get_of{};
    std::array<uint8_t, c_max_asks> m_by_code{};
};
