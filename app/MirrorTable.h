#pragma once

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/MirrorRow.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>

// What a mirror could not use of what the engine sent it: replies whose
// value is of another kind than their row's, and commands or codes no row
// knows. Only for looking at in a debugger or a test; nothing acts on them.
struct SMirrorCounters {
    unsigned wrong_kind = 0;
    unsigned unknown = 0;
};

// The kind a field of type T travels as, and its conversions to and from
// the typed value. Integers and plain enumerations travel as unsigned.
template <class T> struct SMirrorValue {
    static constexpr TArgumentType Kind() {
        if constexpr (std::is_same_v<T, bool>) {
            return arBool;
        } else if constexpr (std::is_floating_point_v<T>) {
            return arFloat;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return arUnsigned;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return arString;
        } else if constexpr (std::is_same_v<T, CTime>) {
            return arTime;
        } else if constexpr (std::is_same_v<T, CDate>) {
            return arDate;
        } else if constexpr (std::is_same_v<T, CIpAddress>) {
            return arIpAddress;
        } else if constexpr (std::is_same_v<T, CConnection>) {
            return arConnection;
        } else if constexpr (std::is_same_v<T, CColour16>) {
            return arColour;
        } else if constexpr (std::is_same_v<T, CCueNumber>) {
            return arCueNumber;
        } else if constexpr (std::is_same_v<T, CDmxAddress>) {
            return arDmxAddress;
        } else if constexpr (std::is_same_v<T, CTimecode>) {
            return arTimecode;
        } else {
            static_assert(sizeof(T) == 0, "give the field a read and a store of its own");
        }
    }
    static constexpr bool c_number = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;
    static CArg To(const T& value) {
        if constexpr (c_number) {
            return CArg(static_cast<unsigned>(value));
        } else {
            return CArg(value);
        }
    }
    static T From(const CArg& value) {
        if constexpr (c_number) {
            return static_cast<T>(value.GetUnsigned());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.GetString();
        } else {
            return static_cast<T>(value);
        }
    }
};

// The enumerations that travel as a kind of their own rather than as
// unsigned.
template <class T, TArgumentType K> struct SMirrorOwnKind {
    static constexpr TArgumentType Kind() { return K; }
    static CArg To(const T& value) { return CArg(value); }
    static T From(const CArg& value) { return static_cast<T>(value); }
};
template <> struct SMirrorValue<TPlayState> : SMirrorOwnKind<TPlayState, arPlayState> {};
template <> struct SMirrorValue<TCueCondition> : SMirrorOwnKind<TCueCondition, arCueCondition> {};
template <> struct SMirrorValue<TCueState> : SMirrorOwnKind<TCueState, arCueState> {};
template <> struct SMirrorValue<TTempoDivider> : SMirrorOwnKind<TTempoDivider, arTempoDivider> {};

// One mirrored value bound to where it lives in the state an engine part
// and its mirror share (their common base class): the engine part answers
// `row.get` with `read`, the mirror stores the reply with `store`. A row
// without `store` is asked for by the table but answered by the mirror's
// own code; one without `read` is answered by the engine part's own code.
template <class TState> struct SMirrorField {
    SMirrorRow row;
    CArg (*read)(const TState& state) = nullptr;
    // Takes a value of the row's kind; true when the state changed.
    bool (*store)(TState& state, const CArg& value) = nullptr;
};

// Stores `taken` when it differs; a NaN never equals, so it is always taken.
template <class T> bool MirrorStoreChanged(T& field, const T& taken) {
    if (field == taken) {
        return false;
    }
    field = taken;
    return true;
}

// The class and type of a data member pointer.
template <class TMember> struct SMirrorMemberOf;
template <class TState, class T> struct SMirrorMemberOf<T TState::*> {
    using TClass = TState;
    using TType = T;
};

// A field for the data member `Member` of the shared state, with its type's
// kind and conversions: MirrorMember<&CBaseClock::m_latitude>(ncLatitude,
// ccGetLatitude, ccSetLatitude).
template <auto Member>
constexpr SMirrorField<typename SMirrorMemberOf<decltype(Member)>::TClass>
MirrorMember(unsigned code, TCmdCommand get, TCmdCommand set = SMirrorRow::c_no_set) {
    using TState = typename SMirrorMemberOf<decltype(Member)>::TClass;
    using T = typename SMirrorMemberOf<decltype(Member)>::TType;
    return {{code, get, set, SMirrorValue<T>::Kind()},
            [](const TState& state) { return SMirrorValue<T>::To(state.*Member); },
            [](TState& state, const CArg& value) {
                return MirrorStoreChanged(state.*Member, SMirrorValue<T>::From(value));
            }};
}

// Mirror side, for any table with AddRequests: a change report adds what
// its code asks to `requests`. A code that is no number, or asks for
// nothing, is counted; true when it asked.
template <class TTable>
bool MirrorAskFor(const TTable& table, const CCmdItem& report, SMirrorCounters& counters, CCmdMacro& requests) {
    if (report.GetArgument1().GetType() != arUnsigned) {
        ++counters.wrong_kind;
        return false;
    }
    if (!table.AddRequests(report.GetArgument1().GetUnsigned(), report, requests)) {
        ++counters.unknown;
        return false;
    }
    return true;
}

// The rows of one recipient kind, and what both ends do with them. The
// engine part answers get-requests (Answer); the mirror asks on a change
// code (AddRequests) and stores and tells the replies (Take, or Receive for
// a mirror that needs nothing else). Rows are looked up by a walk: a kind
// has a few dozen at most.
template <class TState> class CMirrorTable {
public:
    using TField = SMirrorField<TState>;

    // What a code no row names asks for.
    enum class TUnknownCode { AsksNothing, AsksEverything };

    template <size_t N>
    constexpr explicit CMirrorTable(const TField (&fields)[N], TUnknownCode unknown = TUnknownCode::AsksNothing)
        : m_fields(fields), m_unknown(unknown) {}

    std::span<const TField> GetFields() const { return m_fields; }

    // The row whose get (or set) is `command`; nullptr for none.
    const TField* FindGet(TCmdCommand command) const {
        for (const TField& field : m_fields) {
            if (field.row.get == command) {
                return &field;
            }
        }
        return nullptr;
    }
    const TField* FindSet(TCmdCommand command) const {
        for (const TField& field : m_fields) {
            if (field.row.set == command && command != SMirrorRow::c_no_set) {
                return &field;
            }
        }
        return nullptr;
    }

    // Engine side: when `request` is a row's get with a read, `reply` is the
    // request carrying the value as argument 1 and the answer is true.
    bool Answer(const TState& state, const CCmdItem& request, CCmdItem& reply) const {
        const TField* field = FindGet(request.GetCommand());
        if (field == nullptr || field->read == nullptr) {
            return false;
        }
        reply = request;
        reply.ClearArguments();
        reply.SetArgument1(field->read(state));
        return true;
    }

    // Mirror side: adds to `requests` a copy of `report` without arguments
    // for every row `code` asks for: its own rows, every row for code 0, and
    // for a code of no row what the table's policy says. False when the code
    // asks for nothing.
    bool AddRequests(unsigned code, const CCmdItem& report, CCmdMacro& requests) const {
        const bool everything = code == ncAll || (m_unknown == TUnknownCode::AsksEverything && !Names(code));
        CCmdItem request(report);
        request.ClearArguments();
        bool asked = false;
        for (const TField& field : m_fields) {
            if (everything || field.row.code == code) {
                request.SetCommand(field.row.get);
                requests.Add(request);
                asked = true;
            }
        }
        return asked;
    }

    // Mirror side: the outcome of a reply.
    enum class TTaken { NotOurs, WrongKind, Same, Changed };
    // Stores `reply` when it is a row's get with a store and carries the
    // row's kind; a reply of another kind is counted and stores nothing.
    TTaken Take(TState& state, const CCmdItem& reply, SMirrorCounters& counters, unsigned& code) const {
        return TakeValue(state, reply.GetCommand(), reply.GetArgument1(), counters, code);
    }

    // Mirror side: as Take, for `value` as the reply to `get` would carry
    // it; for a value that arrives as another argument of a reply that
    // carries several.
    TTaken TakeValue(TState& state, TCmdCommand get, const CArg& value, SMirrorCounters& counters,
                     unsigned& code) const {
        const TField* field = FindGet(get);
        if (field == nullptr || field->store == nullptr) {
            return TTaken::NotOurs;
        }
        if (value.GetType() != field->row.kind) {
            ++counters.wrong_kind;
            return TTaken::WrongKind;
        }
        code = field->row.code;
        return field->store(state, value) ? TTaken::Changed : TTaken::Same;
    }

    // Mirror side, for a mirror of nothing but rows (TMirror derives from
    // TState and has Send(const CCmdMacro&) and Notify(unsigned)): a change
    // report asks, a reply is stored and its code told when it changed. True
    // when a row or the report was handled; anything else is counted.
    template <class TMirror> bool Receive(TMirror& mirror, const CCmdItem& item, SMirrorCounters& counters) const {
        CCmdMacro requests;
        const bool handled = Receive(mirror, item, counters, requests);
        if (requests.GetCount() != 0) {
            mirror.Send(requests);
        }
        return handled;
    }

    // Mirror side, as Receive, for a mirror whose requests travel with its
    // neighbours' (a family that gathers what one drain asks): what a
    // report asks is added to `requests` instead of being sent.
    template <class TMirror>
    bool Receive(TMirror& mirror, const CCmdItem& item, SMirrorCounters& counters, CCmdMacro& requests) const {
        if (item.GetCommand() == TCmdCommand::Notify) {
            return MirrorAskFor(*this, item, counters, requests);
        }
        unsigned code = ncAll;
        switch (Take(mirror, item, counters, code)) {
        case TTaken::Changed:
            mirror.Notify(code);
            return true;
        case TTaken::Same:
        case TTaken::WrongKind:
            return true;
        case TTaken::NotOurs:
            break;
        }
        ++counters.unknown;
        return false;
    }

    // Whether a row reports with `code`.
    bool Names(unsigned code) const {
        for (const TField& field : m_fields) {
            if (field.row.code == code) {
                return true;
            }
        }
        return false;
    }

private:
    std::span<const TField> m_fields;
    TUnknownCode m_unknown;
};

// Mirror side, for rows of values the engine part sends of itself as the
// reply to their get whenever they change, but that no change code of the
// mirror asks for (they travel in a table of their own, so that a code 0
// leaves them out): a reply to one of them is stored and its code told
// when it changed; one of the wrong kind is counted. False for a change
// report and for anything no row of `table` stores, which the caller then
// handles; those are not counted here.
template <class TState, class TMirror>
bool MirrorTakeReported(const CMirrorTable<TState>& table, TMirror& mirror, const CCmdItem& reply,
                        SMirrorCounters& counters) {
    using TTaken = typename CMirrorTable<TState>::TTaken;
    if (reply.GetCommand() == TCmdCommand::Notify) {
        return false;
    }
    unsigned code = ncAll;
    const TTaken taken = table.Take(mirror, reply, counters, code);
    if (taken == TTaken::Changed) {
        mirror.Notify(code);
    }
    return taken != TTaken::NotOurs;
}

// A row for the length of a list that each end keeps in its own way: the
// table asks for it on `code`, and the engine part answers it and the
// mirror takes it with code of their own.
template <class TState> constexpr SMirrorField<TState> MirrorCountRow(unsigned code, TCmdCommand get) {
    return {{code, get, SMirrorRow::c_no_set, arUnsigned}, nullptr, nullptr};
}

// Mirror side, for a reply the mirror stores by its own code (a count that
// resizes a list, a value with more to it than its field): true when it
// carries the kind of the row of its get. Otherwise it is counted, as of
// the wrong kind or, when no row has that get, as unknown, and must not be
// stored.
template <class TState>
bool MirrorFitsRow(const CMirrorTable<TState>& table, const CCmdItem& reply, SMirrorCounters& counters) {
    const SMirrorField<TState>* field = table.FindGet(reply.GetCommand());
    if (field == nullptr) {
        ++counters.unknown;
        return false;
    }
    if (reply.GetArgument1().GetType() != field->row.kind) {
        ++counters.wrong_kind;
        return false;
    }
    return true;
}
