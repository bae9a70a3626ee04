#pragma once

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "base/MirrorRow.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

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
    // Takes a value the row fits; true when the state changed.
    bool (*store)(TState& state, const CArg& value) = nullptr;
    // Where the engine part answering in place (AnswerWith) takes the
    // value from without a copy of its own: a field that is a value
    // already, or a text written into a value kept for the thread, whose
    // text block serves every answer. Null: `read`.
    const CArg& (*refer)(const TState& state) = nullptr;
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
    SMirrorField<TState> field{{code, get, set, SMirrorValue<T>::Kind()},
                               [](const TState& state) { return SMirrorValue<T>::To(state.*Member); },
                               [](TState& state, const CArg& value) {
                                   // A text is compared and copied from the reply's own, not a copy of it.
                                   if constexpr (std::is_same_v<T, std::string>) {
                                       return MirrorStoreChanged(state.*Member, value.GetString());
                                   } else {
                                       return MirrorStoreChanged(state.*Member, SMirrorValue<T>::From(value));
                                   }
                               }};
    if constexpr (std::is_same_v<T, std::string>) {
        field.refer = [](const TState& state) -> const CArg& {
            thread_local CArg kept(arString);
            kept.SetString(state.*Member);
            return kept;
        };
    }
    return field;
}

// A reply's number for a field of a number type, whatever number kind it
// came as: a float is cut towards zero, a negative or missing number reads
// as 0, a flag as 0 or 1.
inline unsigned MirrorNumberOf(const CArg& value) {
    if (value.GetType() == arFloat) {
        const auto number = static_cast<float>(value);
        return number > 0.0f ? static_cast<unsigned>(number) : 0u;
    }
    return value.GetUnsigned();
}

// A field for the number or flag member `Member` that travels with its
// type's kind but is stored from any number kind (TAccepts::AnyNumber): any
// number but 0 sets a flag.
template <auto Member>
constexpr SMirrorField<typename SMirrorMemberOf<decltype(Member)>::TClass>
MirrorNumberMember(unsigned code, TCmdCommand get, TCmdCommand set = SMirrorRow::c_no_set) {
    using TState = typename SMirrorMemberOf<decltype(Member)>::TClass;
    using T = typename SMirrorMemberOf<decltype(Member)>::TType;
    static_assert(SMirrorValue<T>::c_number || std::is_same_v<T, bool>, "a number or a flag");
    return {{code, get, set, SMirrorValue<T>::Kind(), SMirrorRow::TAccepts::AnyNumber},
            [](const TState& state) { return SMirrorValue<T>::To(state.*Member); },
            [](TState& state, const CArg& value) {
                if constexpr (std::is_same_v<T, bool>) {
                    const bool flag =
                        value.GetType() == arFloat ? static_cast<float>(value) != 0.0f : MirrorNumberOf(value) != 0;
                    return MirrorStoreChanged(state.*Member, flag);
                } else {
                    return MirrorStoreChanged(state.*Member, static_cast<T>(MirrorNumberOf(value)));
                }
            }};
}

// Stores `taken` into a value member when it differs in value or kind (the
// same number of another kind is another value); true then.
inline bool MirrorStoreValue(CArg& field, const CArg& taken) {
    // The kinds first: they are read in place, the values compared by a call.
    if (field.GetType() == taken.GetType() && field == taken) {
        return false;
    }
    field = taken;
    return true;
}

// A field for the CArg member `Member`, whose kind is the value's own
// (TAccepts::AnyKind): a reply is kept as it comes.
template <auto Member>
constexpr SMirrorField<typename SMirrorMemberOf<decltype(Member)>::TClass>
MirrorValueMember(unsigned code, TCmdCommand get, TCmdCommand set = SMirrorRow::c_no_set) {
    using TState = typename SMirrorMemberOf<decltype(Member)>::TClass;
    static_assert(std::is_same_v<typename SMirrorMemberOf<decltype(Member)>::TType, CArg>, "a value member");
    return {{code, get, set, arUnknown, SMirrorRow::TAccepts::AnyKind},
            [](const TState& state) { return state.*Member; },
            [](TState& state, const CArg& value) { return MirrorStoreValue(state.*Member, value); },
            [](const TState& state) -> const CArg& { return state.*Member; }};
}

// Writes the request for `get` on the path of `where` (its recipient, index
// levels and return address; no arguments) in place at the end of
// `requests`: a show's mirror asks hundreds of thousands, and a copy of an
// item copies its values one by one.
inline void MirrorRequestOn(const CCmdItem& where, TCmdCommand get, CCmdMacro& requests) {
    CCmdItem& request = requests.AddFresh();
    request.SetRecepient(where.GetRecepient());
    request.SetCommand(get);
    request.SetIndex(where.GetIndex());
    request.SetIndexSub(where.GetIndexSub());
    request.SetIndexSubSub(where.GetIndexSubSub());
    request.SetIndexSubSubSub(where.GetIndexSubSubSub());
    request.SetIndexSubSubSubSub(where.GetIndexSubSubSubSub());
    request.SetIndexSubSubSubSubSub(where.GetIndexSubSubSubSubSub());
    request.SetIndexSubSubSubSubSubSub(where.GetIndexSubSubSubSubSubSub());
    request.SetReturnAddress(where.GetReturnAddress());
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
// engine part answers get-requests (Answer, AnswerWith); the mirror asks on
// a change code (AddRequests) and stores and tells the replies (Take, or
// Receive for a mirror that needs nothing else). A row is found by its get
// in a table indexed by the command, by its set or code in a sorted search,
// each kept beside the rows: a whole show's mirror looks a row up for each
// of its hundreds of thousands of replies, as its engine parts do for the
// requests.
template <class TState> class CMirrorTable {
public:
    using TField = SMirrorField<TState>;
    // The most rows of one kind.
    static constexpr size_t c_max_rows = 64;
    // Commands are numbered below this; a get past it stops the build.
    static constexpr size_t c_commands = 1024;

    // What a code no row names asks for.
    enum class TUnknownCode { AsksNothing, AsksEverything };

    template <size_t N>
    constexpr explicit CMirrorTable(const TField (&fields)[N], TUnknownCode unknown = TUnknownCode::AsksNothing)
        : m_fields(fields), m_unknown(unknown) {
        static_assert(N < c_no_row, "a kind has fewer than c_max_rows rows");
        m_get_of.fill(c_no_row);
        for (size_t k = N; k-- > 0;) {
            m_get_of.at(static_cast<size_t>(fields[k].row.get)) = static_cast<uint8_t>(k);
        }
        Sort(m_by_set, [](const SMirrorRow& row) { return static_cast<int64_t>(row.set); });
        Sort(m_by_code, [](const SMirrorRow& row) { return static_cast<int64_t>(row.code); });
    }

    constexpr std::span<const TField> GetFields() const { return m_fields; }

    // The row whose get (or set) is `command`; nullptr for none. Of rows
    // that share one, the first.
    const TField* FindGet(TCmdCommand command) const {
        const size_t k = PositionOfGet(command);
        return k < m_fields.size() ? &m_fields[k] : nullptr;
    }
    // Where in the rows FindGet finds its row; past the last for none.
    constexpr size_t PositionOfGet(TCmdCommand command) const {
        const auto get = static_cast<uint32_t>(command);
        return get < c_commands ? m_get_of[get] : c_no_row;
    }
    const TField* FindSet(TCmdCommand command) const {
        if (command == SMirrorRow::c_no_set) {
            return nullptr;
        }
        const size_t at = First(m_by_set, static_cast<int64_t>(command),
                                [](const SMirrorRow& row) { return static_cast<int64_t>(row.set); });
        return at < m_fields.size() && m_fields[m_by_set[at]].row.set == command ? &m_fields[m_by_set[at]] : nullptr;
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

    // Engine side, for a part that hands each answer on as it is made
    // (CEnginePart::SendAnswer): when `request` is a row's get with a read,
    // calls `answer` with the value and is true.
    template <class TAnswer> bool AnswerWith(const TState& state, const CCmdItem& request, TAnswer&& answer) const {
        const TField* field = FindGet(request.GetCommand());
        if (field == nullptr || field->read == nullptr) {
            return false;
        }
        if (field->refer != nullptr) {
            answer(field->refer(state));
        } else {
            answer(field->read(state));
        }
        return true;
    }

    // Mirror side: adds to `requests` the get of every row `code` asks for,
    // in the rows' order, each on the path of `report` without arguments:
    // its own rows, every row for code 0, and for a code of no row what the
    // table's policy says. False when the code asks for nothing.
    bool AddRequests(unsigned code, const CCmdItem& report, CCmdMacro& requests) const {
        const bool everything = code == ncAll || (m_unknown == TUnknownCode::AsksEverything && !Names(code));
        if (everything) {
            // One block for the wave instead of one per doubling.
            requests.Reserve(m_fields.size());
            for (const TField& field : m_fields) {
                MirrorRequestOn(report, field.row.get, requests);
            }
            return !m_fields.empty();
        }
        const auto code_of = [](const SMirrorRow& row) { return static_cast<int64_t>(row.code); };
        bool asked = false;
        for (size_t at = First(m_by_code, code, code_of); at < m_fields.size(); ++at) {
            const TField& field = m_fields[m_by_code[at]];
            if (field.row.code != code) {
                break;
            }
            MirrorRequestOn(report, field.row.get, requests);
            asked = true;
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
        if (!field->row.Fits(value.GetType())) {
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
        const size_t at = First(m_by_code, code, [](const SMirrorRow& row) { return static_cast<int64_t>(row.code); });
        return at < m_fields.size() && m_fields[m_by_code[at]].row.code == code;
    }

private:
    using TOrder = std::array<uint8_t, c_max_rows>;
    static constexpr uint8_t c_no_row = c_max_rows;

    // The rows' positions ordered by `key`, rows of one key in the rows'
    // order.
    template <class TKey> constexpr void Sort(TOrder& order, TKey key) {
        for (size_t i = 0; i < m_fields.size(); ++i) {
            size_t k = i;
            for (; k > 0 && key(m_fields[order[k - 1]].row) > key(m_fields[i].row); --k) {
                order[k] = order[k - 1];
            }
            order[k] = static_cast<uint8_t>(i);
        }
    }
    // The first place in `order` whose row's key is not below `wanted`.
    template <class TKey> size_t First(const TOrder& order, int64_t wanted, TKey key) const {
        size_t low = 0;
        size_t high = m_fields.size();
        while (low < high) {
            const size_t middle = (low + high) / 2;
            if (key(m_fields[order[middle]].row) < wanted) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }

    std::span<const TField> m_fields;
    TUnknownCode m_unknown;
    std::array<uint8_t, c_commands> m_get_of{};
    TOrder m_by_set{};
    TOrder m_by_code{};
};

// The rows of the constant table `Table` (a constexpr CMirrorTable of static
// storage), answered and stored as its AnswerWith and Take do but with each
// row's read and store called as itself rather than through its pointer, so
// that the compiler builds them in: for the parts and mirrors whose rows a
// show's mirror asks for by the hundred thousand, where a call per row
// would cost more than the row's work.
template <const auto& Table> class CMirrorRowsInline {
    template <class TTable> struct SStateOf;
    template <class TState> struct SStateOf<CMirrorTable<TState>> { using T = TState; };

public:
    using TState = typename SStateOf<std::remove_cvref_t<decltype(Table)>>::T;
    using TField = SMirrorField<TState>;
    using TTaken = typename CMirrorTable<TState>::TTaken;

    // Built into the caller, rows and all.
    template <class TAnswer>
    [[gnu::always_inline]] static bool AnswerWith(const TState& state, const CCmdItem& request, TAnswer&& answer) {
        return AnswerAt(Table.PositionOfGet(request.GetCommand()), state, answer, Rows());
    }
    [[gnu::always_inline]] static TTaken Take(TState& state, const CCmdItem& reply, SMirrorCounters& counters,
                                              unsigned& code) {
        return TakeAt(Table.PositionOfGet(reply.GetCommand()), state, reply.GetArgument1(), counters, code, Rows());
    }

private:
    static constexpr auto Rows() { return std::make_index_sequence<Table.GetFields().size()>(); }

    template <class TAnswer, size_t... I>
    [[gnu::always_inline]] static bool AnswerAt(size_t k, const TState& state, TAnswer& answer,
                                                std::index_sequence<I...>) {
        return ((k == I && AnswerRow<I>(state, answer)) || ...);
    }
    // The pointers are compared at run time, which the optimiser folds: a
    // sanitised build takes no function's address as a constant to compare.
    template <size_t I, class TAnswer>
    [[gnu::always_inline]] static bool AnswerRow(const TState& state, TAnswer& answer) {
        constexpr auto read = Table.GetFields()[I].read;
        constexpr auto refer = Table.GetFields()[I].refer;
        if (read == nullptr) {
            return false;
        }
        if (refer != nullptr) {
            answer(refer(state));
        } else {
            answer(read(state));
        }
        return true;
    }

    template <size_t... I>
    [[gnu::always_inline]] static TTaken TakeAt(size_t k, TState& state, const CArg& value, SMirrorCounters& counters,
                                                unsigned& code, std::index_sequence<I...>) {
        TTaken taken = TTaken::NotOurs;
        static_cast<void>(((k == I && (taken = TakeRow<I>(state, value, counters, code), true)) || ...));
        return taken;
    }
    template <size_t I>
    [[gnu::always_inline]] static TTaken TakeRow(TState& state, const CArg& value, SMirrorCounters& counters,
                                                 unsigned& code) {
        constexpr const TField& field = Table.GetFields()[I];
        constexpr auto store = field.store;
        if (store == nullptr) {
            return TTaken::NotOurs;
        }
        if (!field.row.Fits(value.GetType())) {
            ++counters.wrong_kind;
            return TTaken::WrongKind;
        }
        code = field.row.code;
        return store(state, value) ? TTaken::Changed : TTaken::Same;
    }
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
    if (!field->row.Fits(reply.GetArgument1().GetType())) {
        ++counters.wrong_kind;
        return false;
    }
    return true;
}

// A row for a value each end keeps in its own way (the engine's in a server
// that may change it on a thread of its own): the table asks for it on
// `code`, the engine part answers it with code of its own and the mirror
// takes it with MirrorTakeOwnRow.
template <class TState>
constexpr SMirrorField<TState> MirrorOwnRow(unsigned code, TCmdCommand get, TCmdCommand set, TArgumentType kind) {
    return {{code, get, set, kind}, nullptr, nullptr};
}

// Mirror side, for a reply to a row each end keeps in its own way: stores
// its value into `field` when it fits the row, else counts it as
// MirrorFitsRow does; true when `field` changed.
template <class TState, class T>
bool MirrorTakeOwnRow(const CMirrorTable<TState>& table, const CCmdItem& reply, T& field, SMirrorCounters& counters) {
    return MirrorFitsRow(table, reply, counters) &&
           MirrorStoreChanged(field, SMirrorValue<T>::From(reply.GetArgument1()));
}
