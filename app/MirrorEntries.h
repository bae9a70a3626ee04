#pragma once

#include "app/MirrorTable.h"

#include <array>
#include <bitset>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

// A mirrored value of a part whose values are partly numbered sets (the
// buttons or levels of a dashboard): a single value travels in argument 1
// and reports with `row.code`; entry n of a set is named in argument 1,
// travels in argument 2 and reports with `row.code` + n, and a set names
// every code from its own up to the next set's.
template <class TState> struct SMirrorEntry {
    // When the mirror asks: on its code and on code 0, only on its code,
    // only on code 0, or never (the engine sends it unasked).
    enum class TAsked { Always, OnItsCode, OnAll, Never };

    SMirrorRow row;
    // 0 for a single value; else the entries 0 to count - 1 exist.
    unsigned count = 0;
    TAsked asked = TAsked::Always;
    // A number beyond the set reads as the set's nothing (off, 0, empty).
    CArg (*read)(const TState& state, unsigned number) = nullptr;
    // Takes a value of the row's kind for an existing entry; true when the
    // state changed.
    bool (*store)(TState& state, unsigned number, const CArg& value) = nullptr;

    constexpr bool IsSet() const { return count != 0; }
    constexpr bool AskedOnItsCode() const { return asked == TAsked::Always || asked == TAsked::OnItsCode; }
    constexpr bool AskedOnAll() const { return asked == TAsked::Always || asked == TAsked::OnAll; }
};

// How one entry of a set member is reached: a std::bitset, an array, or a
// plain member that is a set of one.
template <class T> struct SMirrorSetOf {
    using TValue = T;
    static constexpr unsigned c_count = 1;
    static T& At(T& member, unsigned /*number*/) { return member; }
};
template <class T, size_t N> struct SMirrorSetOf<T[N]> {
    using TValue = T;
    static constexpr unsigned c_count = N;
    static T& At(T (&member)[N], unsigned number) { return member[number]; }
};
template <size_t N> struct SMirrorSetOf<std::bitset<N>> {
    using TValue = bool;
    static constexpr unsigned c_count = N;
    static typename std::bitset<N>::reference At(std::bitset<N>& member, unsigned number) { return member[number]; }
};

// The class and number type of a getter `R (TState::*)(TNumber) const`.
template <class TGetter> struct SMirrorGetterOf;
template <class TState, class R, class TNumber> struct SMirrorGetterOf<R (TState::*)(TNumber) const> {
    using TClass = TState;
    using TValue = std::remove_cvref_t<R>;
    using TArgument = TNumber;
};

// A single value bound to the data member `Member`.
template <auto Member>
constexpr SMirrorEntry<typename SMirrorMemberOf<decltype(Member)>::TClass>
MirrorEntryMember(unsigned code, TCmdCommand get, TCmdCommand set = SMirrorRow::c_no_set,
                  typename SMirrorEntry<typename SMirrorMemberOf<decltype(Member)>::TClass>::TAsked asked =
                      SMirrorEntry<typename SMirrorMemberOf<decltype(Member)>::TClass>::TAsked::Always) {
    using TState = typename SMirrorMemberOf<decltype(Member)>::TClass;
    using T = typename SMirrorMemberOf<decltype(Member)>::TType;
    return {{code, get, set, SMirrorValue<T>::Kind()},
            0,
            asked,
            [](const TState& state, unsigned /*number*/) { return SMirrorValue<T>::To(state.*Member); },
            [](TState& state, unsigned /*number*/, const CArg& value) {
                return MirrorStoreChanged(state.*Member, SMirrorValue<T>::From(value));
            }};
}

// An entry the engine sends unasked and answers no get for: the mirror
// only stores it.
template <class TState> constexpr SMirrorEntry<TState> MirrorEntryPushed(SMirrorEntry<TState> entry) {
    entry.read = nullptr;
    entry.asked = SMirrorEntry<TState>::TAsked::Never;
    return entry;
}

// A numbered set read through `Getter` (which knows what a number beyond
// the set reads as) and stored into the set member `Member`, whose size
// is the set's: MirrorEntrySet<&B::GetOn, &B::m_on>(ncButtonOnBase,
// ccGetOn).
template <auto Getter, auto Member>
constexpr SMirrorEntry<typename SMirrorGetterOf<decltype(Getter)>::TClass>
MirrorEntrySet(unsigned code, TCmdCommand get, TCmdCommand set = SMirrorRow::c_no_set,
               typename SMirrorEntry<typename SMirrorGetterOf<decltype(Getter)>::TClass>::TAsked asked =
                   SMirrorEntry<typename SMirrorGetterOf<decltype(Getter)>::TClass>::TAsked::Always) {
    using TState = typename SMirrorGetterOf<decltype(Getter)>::TClass;
    using TNumber = typename SMirrorGetterOf<decltype(Getter)>::TArgument;
    using T = typename SMirrorGetterOf<decltype(Getter)>::TValue;
    using TSet = SMirrorSetOf<typename SMirrorMemberOf<decltype(Member)>::TType>;
    static_assert(std::is_same_v<typename TSet::TValue, T>, "the getter reads what the member holds");
    return {{code, get, set, SMirrorValue<T>::Kind()},
            TSet::c_count,
            asked,
            [](const TState& state, unsigned number) {
                return SMirrorValue<T>::To((state.*Getter)(static_cast<TNumber>(number)));
            },
            [](TState& state, unsigned number, const CArg& value) {
                auto&& entry = TSet::At(state.*Member, number);
                const T taken = SMirrorValue<T>::From(value);
                // A NaN never equals, so it is always taken.
                if (static_cast<T>(entry) == taken) {
                    return false;
                }
                entry = taken;
                return true;
            }};
}

// The entries of one recipient kind, and what both ends do with them, as
// CMirrorTable does for single values. Requests are copies of the change
// report with the command replaced and, for a set, argument 1 set to the
// entry; the engine reads nothing else of them, so argument 1 otherwise
// keeps what the request before it had, unless the table clears the
// report's arguments first. An entry is found by its get in a table indexed
// by the command, a single value or a set by its code in a sorted search,
// as a CMirrorTable's rows are.
template <class TState> class CMirrorEntries {
public:
    using TEntry = SMirrorEntry<TState>;
    // What a get names when its argument 1 is missing.
    static constexpr unsigned c_none = UINT_MAX;
    // Whether requests start from the report's arguments or from none.
    enum class TRequests { FromReport, Bare };
    // The most entries of one kind, and the commands' numbers as
    // CMirrorTable counts them.
    static constexpr size_t c_max_entries = 64;
    static constexpr size_t c_commands = CMirrorTable<TState>::c_commands;

    template <size_t N>
    constexpr explicit CMirrorEntries(const TEntry (&entries)[N], TRequests requests = TRequests::FromReport)
        : m_entries(entries), m_requests(requests) {
        static_assert(N < c_no_entry, "a kind has fewer than c_max_entries entries");
        m_get_of.fill(c_no_entry);
        for (size_t k = N; k-- > 0;) {
            m_get_of.at(static_cast<size_t>(entries[k].row.get)) = static_cast<uint8_t>(k);
        }
        for (size_t i = 0; i < N; ++i) {
            if (!entries[i].IsSet()) {
                Insert(m_singles, m_count_singles, i);
            } else if (entries[i].AskedOnItsCode()) {
                Insert(m_sets, m_count_sets, i);
            }
        }
    }

    std::span<const TEntry> GetEntries() const { return m_entries; }

    // The entry whose get is `command`; nullptr for none. Of entries that
    // share one, the first.
    const TEntry* FindGet(TCmdCommand command) const {
        const auto get = static_cast<uint32_t>(command);
        const unsigned k = get < c_commands ? m_get_of[get] : c_no_entry;
        return k != c_no_entry ? &m_entries[k] : nullptr;
    }

    // Whether a single value reports with `code`, asked on it or not.
    bool NamesSingle(unsigned code) const {
        const size_t at = First(m_singles, m_count_singles, code);
        return at < m_count_singles && m_entries[m_singles[at]].row.code == code;
    }

    // The set asked on its code with the highest code at or below `code`,
    // of sets of one code the first; nullptr for none.
    const TEntry* SetNaming(unsigned code) const {
        // The first set beyond `code`: the one before it has the highest
        // code at or below, and the first of its code is searched for.
        const size_t beyond = code == UINT_MAX ? m_count_sets : First(m_sets, m_count_sets, code + 1);
        if (beyond == 0) {
            return nullptr;
        }
        const unsigned found = m_entries[m_sets[beyond - 1]].row.code;
        return &m_entries[m_sets[First(m_sets, m_count_sets, found)]];
    }

    // Engine side: when `request` is a get with a read, `reply` is the
    // request with the value as argument 1 (a single value) or 2 (a set,
    // for the entry argument 1 names) and the answer is true.
    bool Answer(const TState& state, const CCmdItem& request, CCmdItem& reply) const {
        const TEntry* entry = FindGet(request.GetCommand());
        if (entry == nullptr || entry->read == nullptr) {
            return false;
        }
        reply = request;
        if (!entry->IsSet()) {
            reply.SetArgument1(entry->read(state, 0));
            return true;
        }
        const CArg& number = request.GetArgument1();
        reply.SetArgument2(entry->read(state, number.GetType() == arUnknown ? c_none : number.GetUnsigned()));
        return true;
    }

    // Mirror side: adds the requests `code` gives to `requests`. Code 0
    // asks for the entries asked on it in row order, the rows of a run of
    // sets of one size entry by entry; another code asks for the single
    // values reporting with it, else for the entry of the set it names.
    // False when it asks for nothing.
    bool AddRequests(unsigned code, const CCmdItem& report, CCmdMacro& requests) const {
        CCmdItem request(report);
        if (m_requests == TRequests::Bare) {
            request.ClearArguments();
        }
        const unsigned before = requests.GetCount();
        if (code == ncAll) {
            AddAll(request, requests);
        } else if (!AddSingles(code, request, requests)) {
            if (const TEntry* set = SetNaming(code)) {
                Ask(request, requests, *set, code - set->row.code);
            }
        }
        return requests.GetCount() != before;
    }

    // Mirror side, as CMirrorTable::Receive: a change report asks, a reply
    // of an existing entry and the row's kind is stored and its code told
    // when it changed; anything else is counted.
    template <class TMirror> bool Receive(TMirror& mirror, const CCmdItem& item, SMirrorCounters& counters) const {
        if (item.GetCommand() == TCmdCommand::Notify) {
            CCmdMacro requests;
            if (!MirrorAskFor(*this, item, counters, requests)) {
                return false;
            }
            mirror.Send(requests);
            return true;
        }
        const TEntry* entry = FindGet(item.GetCommand());
        if (entry == nullptr || entry->store == nullptr) {
            ++counters.unknown;
            return false;
        }
        unsigned number = 0;
        if (entry->IsSet()) {
            const CArg& named = item.GetArgument1();
            if (named.GetType() != arUnsigned || named.GetUnsigned() >= entry->count) {
                ++counters.unknown;
                return false;
            }
            number = named.GetUnsigned();
        }
        const CArg& value = entry->IsSet() ? item.GetArgument2() : item.GetArgument1();
        if (!entry->row.Fits(value.GetType())) {
            ++counters.wrong_kind;
            return true;
        }
        if (entry->store(mirror, number, value)) {
            mirror.Notify(entry->row.code + number);
        }
        return true;
    }

private:
    static void Ask(CCmdItem& request, CCmdMacro& requests, const TEntry& entry, unsigned number) {
        if (entry.IsSet()) {
            request.SetArgument1(CArg(number));
        }
        request.SetCommand(entry.row.get);
        requests.Add(request);
    }

    void AddAll(CCmdItem& request, CCmdMacro& requests) const {
        for (size_t i = 0; i < m_entries.size();) {
            const TEntry& first = m_entries[i];
            size_t end = i + 1;
            if (!first.IsSet()) {
                if (first.AskedOnAll()) {
                    Ask(request, requests, first, 0);
                }
                i = end;
                continue;
            }
            while (end < m_entries.size() && m_entries[end].count == first.count) {
                ++end;
            }
            for (unsigned number = 0; number < first.count; ++number) {
                for (size_t k = i; k < end; ++k) {
                    if (m_entries[k].AskedOnAll()) {
                        Ask(request, requests, m_entries[k], number);
                    }
                }
            }
            i = end;
        }
    }

    bool AddSingles(unsigned code, CCmdItem& request, CCmdMacro& requests) const {
        bool asked = false;
        for (size_t at = First(m_singles, m_count_singles, code);
             at < m_count_singles && m_entries[m_singles[at]].row.code == code; ++at) {
            const TEntry& entry = m_entries[m_singles[at]];
            if (entry.AskedOnItsCode()) {
                Ask(request, requests, entry, 0);
                asked = true;
            }
        }
        return asked;
    }

    using TOrder = std::array<uint8_t, c_max_entries>;
    static constexpr uint8_t c_no_entry = c_max_entries;

    // Puts entry `i` into `order` by its code, after those of its code.
    constexpr void Insert(TOrder& order, size_t& count, size_t i) {
        size_t k = count++;
        for (; k > 0 && m_entries[order[k - 1]].row.code > m_entries[i].row.code; --k) {
            order[k] = order[k - 1];
        }
        order[k] = static_cast<uint8_t>(i);
    }
    // The first place in `order` whose entry's code is not below `code`.
    size_t First(const TOrder& order, size_t count, unsigned code) const {
        size_t low = 0;
        size_t high = count;
        while (low < high) {
            const size_t middle = (low + high) / 2;
            if (m_entries[order[middle]].row.code < code) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }

    std::span<const TEntry> m_entries;
    TRequests m_requests;
    std::array<uint8_t, c_commands> m_get_of{};
    // The single values, and the sets asked on their codes, by code.
    TOrder m_singles{};
    size_t m_count_singles = 0;
    TOrder m_sets{};
    size_t m_count_sets = 0;
};

// Mirror side, for a part whose sets name only the entries they have: true
// when `report` is a change report whose code falls in a set's codes beyond
// its last entry (a table's AddRequests would ask for an entry that does not
// exist); it is counted as unknown and asks nothing.
template <class TState>
bool MirrorReportBeyondSet(const CMirrorEntries<TState>& table, const CCmdItem& report, SMirrorCounters& counters) {
    if (report.GetCommand() != TCmdCommand::Notify || report.GetArgument1().GetType() != arUnsigned) {
        return false;
    }
    const unsigned code = report.GetArgument1().GetUnsigned();
    if (table.NamesSingle(code)) {
        return false;
    }
    const SMirrorEntry<TState>* set = table.SetNaming(code);
    if (set == nullptr || code - set->row.code < set->count) {
        return false;
    }
    ++counters.unknown;
    return true;
}

// Mirror side, as MirrorAskFor, for a table of bare requests: a single
// value's request carries no argument, also when it follows a set's entry,
// whose number the table would leave in it.
template <class TState>
bool MirrorAskForBare(const CMirrorEntries<TState>& table, const CCmdItem& report, SMirrorCounters& counters,
                      CCmdMacro& requests) {
    CCmdMacro asked;
    if (!MirrorAskFor(table, report, counters, asked)) {
        return false;
    }
    for (unsigned i = 0; i < asked.GetCount(); ++i) {
        CCmdItem request(asked.GetItem(i));
        const SMirrorEntry<TState>* entry = table.FindGet(request.GetCommand());
        if (entry != nullptr && !entry->IsSet()) {
            request.ClearArguments();
        }
        requests.Add(request);
    }
    return true;
}
