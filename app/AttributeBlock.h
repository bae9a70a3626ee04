#pragma once

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "base/Attribute.h"
#include "base/Colour16.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

// The attribute values that one fixture and its cells reported during one
// engine cycle, packed into a single report for the GUI instead of one report
// each: a pixel bar of 64 cells changing colour every cycle costs one queue
// slot, not 64. The report is command 58 to the fixture (recipient 20) with
// sub-sub-index -1 and the records as a byte block in argument 1; the fixture
// mirror hands each record on as the single report it stands for, in order.
//
// A record holds the cell (-1 for the fixture itself), the attribute and the
// value as the mirror reads it: its type, number, range and default, and
// the flag or the colours its type uses. Values of other types are not
// packed (`Add` refuses them) and travel as single reports. The block's
// layout word tells a mirror that holds reports back which earlier block a
// new one replaces whole.
class CAttributeBlock {
public:
    // The block stays within what a queue slot keeps (4,096 bytes), so a
    // slot refilled cycle after cycle keeps its storage.
    static constexpr size_t c_max_bytes = 4096;
    // The largest record: header, numbers, four colours of eight channels.
    static constexpr size_t c_max_record = 4 + 16 + 1 + 4 * 17;

    // Forgets the records.
    void Clear() {
        m_size = c_header_bytes;
        m_count = 0;
        m_layout = c_layout_start;
    }
    unsigned GetCount() const { return m_count; }
    // Another record of the largest size still fits.
    bool HasRoom() const { return m_size + c_max_record <= c_max_bytes; }
    // False, adding nothing, for a value of a type not packed, a cell beyond
    // 65,534, an attribute beyond 255 or a block without room.
    bool Add(int cell, TAttribute attribute, const CArg& value);
    // The records Add makes of CArg(colour) and CArg(level), without the
    // value.
    bool AddColour(int cell, TAttribute attribute, const CColour16& colour);
    bool AddLevel(int cell, TAttribute attribute, float level);

    // The report of the records for the fixture at that index: the single
    // report the only record stands for (command 58 to the fixture, or to
    // the cell at sub-index, with the attribute at sub-sub-index), else the
    // packed one. Built in storage the block keeps, so that a report of the
    // size of the one before allocates nothing; valid until the next call.
    const CCmdItem& MakeReport(int fixture);
    struct SValue;
    // ForEachWanted with each wanted value as its record holds it, no CArg
    // built: visit(cell, attribute, const SValue&).
    template <class TWant, class TVisit>
    static bool ForEachWantedValue(std::span<const unsigned char> bytes, TWant&& want, TVisit&& visit);
    // ForEachIn for the records `want(cell, attribute)` accepts; the values
    // of the others are skipped unread, which costs next to nothing.
    template <class TWant, class TVisit>
    static bool ForEachWanted(std::span<const unsigned char> bytes, CArg& value, TWant&& want, TVisit&& visit) {
        SReader reader(bytes.data(), bytes.size());
        int cell = -1;
        TAttribute attribute = atPosition;
        while (reader.NextKey(cell, attribute)) {
            const bool wanted = want(cell, attribute);
            if (!reader.Value(wanted ? &value : nullptr)) {
                break;
            }
            if (wanted) {
                visit(cell, attribute, static_cast<const CArg&>(value));
            }
        }
        return reader.Intact();
    }
    // The layout word of the first block in `bytes`: equal for two blocks
    // of the same cells and attributes in the same order, whatever their
    // values, so that a later one stands for an earlier one whole. 0 for a
    // damaged header.
    static uint64_t Layout(std::span<const unsigned char> bytes) {
        uint64_t layout = 0;
        if (BlockLength(bytes) < c_header_bytes) {
            return 0;
        }
        std::memcpy(&layout, bytes.data() + c_length_bytes, sizeof layout);
        return layout;
    }
    // The length of the first block in `bytes`, its length word included;
    // 0 when the word is missing or claims more than there is.
    static size_t BlockLength(std::span<const unsigned char> bytes) {
        uint32_t length = 0;
        if (bytes.size() < sizeof length) {
            return 0;
        }
        std::memcpy(&length, bytes.data(), sizeof length);
        return length > bytes.size() - sizeof length ? 0 : sizeof length + length;
    }
    // A packed report, as MakeReport makes it.
    static bool IsReport(const CCmdItem& item);
    // Calls visit(cell, attribute, value) for every record of the report in
    // order; `value` is reused between calls. False when the records are
    // damaged: those before the damage were visited.
    template <class TVisit> static bool ForEach(const CCmdItem& report, CArg& value, TVisit&& visit) {
        return ForEachIn(report.GetArgument1().GetBytes(), value, visit);
    }
    // ForEach over a packed report's byte block, or the first block of
    // several laid end to end.
    template <class TVisit> static bool ForEachIn(std::span<const unsigned char> bytes, CArg& value, TVisit&& visit) {
        SReader reader(bytes.data(), bytes.size());
        int cell = -1;
        TAttribute attribute = atPosition;
        while (reader.Next(cell, attribute, value)) {
            visit(cell, attribute, static_cast<const CArg&>(value));
        }
        return reader.Intact();
    }

    // A record's value as it travels: the members of the CArg it stands for.
    struct SValue {
        TArgumentType type = arFloat;
        float number = 0.0f;
        float min = 0.0f;
        float max = 1.0f;
        float fallback = 0.5f;
        // A Bool's.
        uint32_t flag = 0;
        // A Colour's slots, 1 to 4; only these are read.
        unsigned colours = 0;
        CColour16 colour[4];
        // The CArg the record stands for, into a reused one.
        void ToArg(CArg& value) const;
    };

private:
    // The type byte's high bit: number, minimum, maximum and default follow.
    static constexpr uint8_t c_with_numbers = 0x80;
    static constexpr unsigned c_channels = 8;
    static_assert(std::is_trivially_copyable_v<CColour16> && sizeof(CColour16) == c_channels * sizeof(uint16_t));

    struct SNumbers {
        float number;
        float min;
        float max;
        float fallback;
    };
    static SNumbers NumbersOf(const CArg& value) {
        return {static_cast<float>(value), value.GetMin(), value.GetMax(), value.GetDefault()};
    }
    // What a fresh value holds: number, range and default.
    static const SNumbers& FreshNumbers() {
        static const SNumbers fresh = NumbersOf(CArg());
        return fresh;
    }
    // Nothing beyond what a fresh value of the type holds, but a Float's
    // number.
    static bool PlainNumbers(const CArg& value) {
        const SNumbers& fresh = FreshNumbers();
        return value.GetMin() == fresh.min && value.GetMax() == fresh.max && value.GetDefault() == fresh.fallback &&
               (value.GetType() == arFloat || static_cast<float>(value) == fresh.number);
    }
    static constexpr size_t c_length_bytes = sizeof(uint32_t);
    // After the length word: a 64-bit hash of the records' cells and
    // attributes in order (FNV-1a).
    static constexpr size_t c_header_bytes = c_length_bytes + sizeof(uint64_t);
    static constexpr uint64_t c_layout_start = 14695981039346656037ull;
    static constexpr uint64_t c_layout_prime = 1099511628211ull;
    // The smallest block; sizes double from there, so that most reports of
    // a fixture keep one size from cycle to cycle.
    static constexpr size_t c_min_block = 256;

    // A value's slot of all-zero channels is an empty slot.
    static bool IsEmpty(const uint16_t (&channels)[c_channels]) {
        uint16_t any = 0;
        for (const uint16_t channel : channels) {
            any = static_cast<uint16_t>(any | channel);
        }
        return any == 0;
    }
    template <class T> static unsigned char* Write(unsigned char* out, const T& value) {
        std::memcpy(out, &value, sizeof value);
        return out + sizeof value;
    }

    // Walks the records of a block: the first four bytes give their length.
    class SReader {
    public:
        SReader(const unsigned char* data, size_t size);
        // False at the end and at damage.
        bool Next(int& cell, TAttribute& attribute, CArg& value);
        // Next in two halves: the record's cell and attribute, then its
        // value, read into `value` or, for null, skipped unbuilt.
        bool NextKey(int& cell, TAttribute& attribute);
        bool Value(CArg* value);
        bool Value(SValue& value);
        // The value stepped past by its length alone, with the damage Value
        // would find.
        bool SkipValue();
        bool Intact() const { return m_intact; }

    private:
        bool Take(void* out, size_t size);
        bool Step(size_t size);
        // A colour value's count of colours, one to four; any other is
        // damage.
        bool TakeColourCount(uint8_t& count);

        const unsigned char* m_data = nullptr;
        size_t m_size = 0;
        size_t m_at = 0;
        bool m_intact = true;
    };

    // Colour slots before the first empty one, all later ones empty; false
    // for a value with none or with a gap.
    static bool ReadColours(const CArg& value, uint16_t (&slots)[4][c_channels], unsigned& count);
    // The colour slots of a record, after its count.
    static unsigned char* WriteColours(unsigned char* out, const uint16_t (&slots)[4][c_channels], unsigned count);
    // A record's cell and attribute at the end of the records, folded into
    // the layout word; every Add begins with it, once it cannot fail.
    unsigned char* WriteKey(int cell, TAttribute attribute);
    // The record written up to `out` counts.
    void EndRecord(unsigned char* out);

    // The length word, the layout word, then the records; never
    // reallocated.
    unsigned char m_bytes[c_max_bytes] = {};
    size_t m_size = c_header_bytes;
    uint64_t m_layout = c_layout_start;
    unsigned m_count = 0;
    // The byte block of the packed report, the report and the value of a
    // single one, all reused.
    CArg m_carrier;
    CCmdItem m_report;
    CArg m_value;
};

inline bool CAttributeBlock::ReadColours(const CArg& value, uint16_t (&slots)[4][c_channels], unsigned& count) {
    count = 0;
    for (unsigned i = 0; i < 4; ++i) {
        const CColour16 colour = value.GetColour(i);
        std::memcpy(slots[i], &colour, sizeof slots[i]);
        if (IsEmpty(slots[i])) {
            continue;
        }
        // The packed form rebuilds the slots in order: no gap.
        if (count != i) {
            return false;
        }
        ++count;
    }
    return count != 0;
}

inline bool CAttributeBlock::Add(int cell, TAttribute attribute, const CArg& value) {
    const TArgumentType kind = value.GetType();
    if (cell < -1 || cell > 0xFFFE || attribute < 0 || attribute > 0xFF || !HasRoom() ||
        (kind != arFloat && kind != arBool && kind != arColour)) {
        return false;
    }
    uint16_t slots[4][c_channels];
    unsigned count = 0;
    if (kind == arColour && !ReadColours(value, slots, count)) {
        return false;
    }
    const bool numbers = !PlainNumbers(value);
    unsigned char* out = WriteKey(cell, attribute);
    out = Write(out, static_cast<uint8_t>(kind | (numbers ? c_with_numbers : 0)));
    if (numbers) {
        out = Write(out, NumbersOf(value));
    } else if (kind == arFloat) {
        out = Write(out, static_cast<float>(value));
    }
    if (kind == arBool) {
        out = Write(out, static_cast<uint32_t>(value.GetUnsigned()));
    } else if (kind == arColour) {
        out = WriteColours(out, slots, count);
    }
    EndRecord(out);
    return true;
}

inline bool CAttributeBlock::AddColour(int cell, TAttribute attribute, const CColour16& colour) {
    if (cell < -1 || cell > 0xFFFE || attribute < 0 || attribute > 0xFF || !HasRoom()) {
        return false;
    }
    uint16_t slots[4][c_channels];
    std::memcpy(slots[0], &colour, sizeof slots[0]);
    // Add refuses a value without a colour.
    if (IsEmpty(slots[0])) {
        return false;
    }
    unsigned char* out = WriteKey(cell, attribute);
    out = Write(out, static_cast<uint8_t>(arColour));
    out = WriteColours(out, slots, 1);
    EndRecord(out);
    return true;
}

inline bool CAttributeBlock::AddLevel(int cell, TAttribute attribute, float level) {
    if (cell < -1 || cell > 0xFFFE || attribute < 0 || attribute > 0xFF || !HasRoom()) {
        return false;
    }
    unsigned char* out = WriteKey(cell, attribute);
    out = Write(out, static_cast<uint8_t>(arFloat));
    out = Write(out, level);
    EndRecord(out);
    return true;
}

inline unsigned char* CAttributeBlock::WriteKey(int cell, TAttribute attribute) {
    m_layout = (m_layout ^ (static_cast<uint64_t>(cell + 1) << 8 | static_cast<uint64_t>(attribute))) * c_layout_prime;
    unsigned char* out = m_bytes + m_size;
    out = Write(out, static_cast<uint16_t>(cell + 1));
    return Write(out, static_cast<uint8_t>(attribute));
}

inline void CAttributeBlock::EndRecord(unsigned char* out) {
    m_size = static_cast<size_t>(out - m_bytes);
    ++m_count;
}

inline unsigned char* CAttributeBlock::WriteColours(unsigned char* out, const uint16_t (&slots)[4][c_channels],
                                                    unsigned count) {
    out = Write(out, static_cast<uint8_t>(count));
    for (unsigned i = 0; i < count; ++i) {
        // Most colours leave most channels at 0: only the others travel.
        unsigned char* mask = out++;
        *mask = 0;
        for (unsigned c = 0; c < c_channels; ++c) {
            if (slots[i][c] != 0) {
                *mask = static_cast<unsigned char>(*mask | 1u << c);
                out = Write(out, slots[i][c]);
            }
        }
    }
    return out;
}

inline const CCmdItem& CAttributeBlock::MakeReport(int fixture) {
    Write(Write(m_bytes, static_cast<uint32_t>(m_size - c_length_bytes)), m_layout);
    m_report.Initialise();
    m_report.SetRecepient(TCmdRecepient::Fixture);
    m_report.SetCommand(TCmdCommand::GetAttribute);
    m_report.SetIndex(fixture);
    if (m_count == 1) {
        SReader reader(m_bytes, m_size);
        int cell = -1;
        TAttribute attribute = atPosition;
        if (reader.Next(cell, attribute, m_value)) {
            if (cell >= 0) {
                m_report.SetRecepient(TCmdRecepient::FixtureSub);
                m_report.SetIndexSub(cell);
            }
            m_report.SetIndexSubSub(attribute);
            m_report.SetArgument1(m_value);
            return m_report;
        }
    }
    size_t size = c_min_block;
    while (size < m_size) {
        size *= 2;
    }
    // A block of that size already keeps its storage.
    std::memset(m_bytes + m_size, 0, size - m_size);
    const std::span<unsigned char> block = m_carrier.EditBytes(static_cast<unsigned>(size));
    if (!block.empty()) {
        std::memcpy(block.data(), m_bytes, block.size());
    }
    m_report.SetArgument1(m_carrier);
    return m_report;
}

inline bool CAttributeBlock::IsReport(const CCmdItem& item) {
    return item.GetRecepient() == TCmdRecepient::Fixture && item.GetCommand() == TCmdCommand::GetAttribute &&
           item.GetIndexSubSub() == -1 && item.GetArgument1().GetType() == arBytes;
}

inline CAttributeBlock::SReader::SReader(const unsigned char* data, size_t size) : m_data(data) {
    uint32_t length = 0;
    if (data == nullptr || size < sizeof length) {
        m_intact = false;
        return;
    }
    std::memcpy(&length, m_data, sizeof length);
    if (length > size - sizeof length || sizeof length + length < c_header_bytes) {
        m_intact = false;
        return;
    }
    m_at = c_header_bytes;
    m_size = sizeof length + length;
}

inline bool CAttributeBlock::SReader::Take(void* out, size_t size) {
    if (m_size - m_at < size) {
        m_intact = false;
        return false;
    }
    std::memcpy(out, m_data + m_at, size);
    m_at += size;
    return true;
}

inline bool CAttributeBlock::SReader::Step(size_t size) {
    if (m_size - m_at < size) {
        m_intact = false;
        return false;
    }
    m_at += size;
    return true;
}

inline bool CAttributeBlock::SReader::Next(int& cell, TAttribute& attribute, CArg& value) {
    return NextKey(cell, attribute) && Value(&value);
}

inline bool CAttributeBlock::SReader::NextKey(int& cell, TAttribute& attribute) {
    if (!m_intact || m_at >= m_size) {
        return false;
    }
    uint16_t place = 0;
    uint8_t code = 0;
    if (!Take(&place, sizeof place) || !Take(&code, 1)) {
        return false;
    }
    cell = static_cast<int>(place) - 1;
    attribute = static_cast<TAttribute>(code);
    return true;
}

inline bool CAttributeBlock::SReader::Value(CArg* value) {
    SValue read;
    if (!Value(read)) {
        return false;
    }
    if (value != nullptr) {
        read.ToArg(*value);
    }
    return true;
}

inline bool CAttributeBlock::SReader::Value(SValue& value) {
    uint8_t type = 0;
    if (!Take(&type, 1)) {
        return false;
    }
    value.type = static_cast<TArgumentType>(type & ~c_with_numbers);
    SNumbers numbers{};
    if ((type & c_with_numbers) != 0) {
        if (!Take(&numbers, sizeof numbers)) {
            return false;
        }
    } else {
        numbers = FreshNumbers();
        if (value.type == arFloat && !Take(&numbers.number, sizeof numbers.number)) {
            return false;
        }
    }
    value.number = numbers.number;
    value.min = numbers.min;
    value.max = numbers.max;
    value.fallback = numbers.fallback;
    value.flag = 0;
    value.colours = 0;
    switch (value.type) {
    case arFloat:
        break;
    case arBool:
        return Take(&value.flag, sizeof value.flag);
    case arColour: {
        uint8_t count = 0;
        if (!TakeColourCount(count)) {
            return false;
        }
        for (unsigned i = 0; i < count; ++i) {
            uint8_t mask = 0;
            if (!Take(&mask, 1)) {
                return false;
            }
            uint16_t channels[c_channels] = {};
            for (unsigned c = 0; c < c_channels; ++c) {
                if ((mask >> c & 1u) != 0 && !Take(&channels[c], sizeof channels[c])) {
                    return false;
                }
            }
            std::memcpy(&value.colour[i], channels, sizeof channels);
        }
        value.colours = count;
        break;
    }
    default:
        m_intact = false;
        return false;
    }
    return true;
}

inline bool CAttributeBlock::SReader::TakeColourCount(uint8_t& count) {
    if (!Take(&count, 1) || count == 0 || count > std::extent_v<decltype(SValue::colour)>) {
        m_intact = false;
        return false;
    }
    return true;
}

inline bool CAttributeBlock::SReader::SkipValue() {
    uint8_t type = 0;
    if (!Take(&type, 1)) {
        return false;
    }
    const auto kind = static_cast<TArgumentType>(type & ~c_with_numbers);
    if ((type & c_with_numbers) != 0) {
        if (!Step(sizeof(SNumbers))) {
            return false;
        }
    } else if (kind == arFloat && !Step(sizeof(float))) {
        return false;
    }
    switch (kind) {
    case arFloat:
        return true;
    case arBool:
        return Step(sizeof(SValue::flag));
    case arColour: {
        uint8_t count = 0;
        if (!TakeColourCount(count)) {
            return false;
        }
        for (unsigned i = 0; i < count; ++i) {
            uint8_t mask = 0;
            if (!Take(&mask, 1)) {
                return false;
            }
            // Only the channels the mask names travel, each in two bytes.
            if (!Step(sizeof(uint16_t) * static_cast<size_t>(std::popcount(static_cast<unsigned>(mask))))) {
                return false;
            }
        }
        return true;
    }
    default:
        m_intact = false;
        return false;
    }
}

inline void CAttributeBlock::SValue::ToArg(CArg& value) const {
    // Emptied as a fresh value, so that nothing of the record before shows
    // through; a record is read into the same value hundreds of times a
    // frame, so none is built for it.
    value.Clear(arFloat);
    value = number;
    value.SetMin(min);
    value.SetMax(max);
    value.SetDefault(fallback);
    if (type == arBool) {
        value = static_cast<unsigned>(flag);
        value.SetType(arBool);
    }
    for (unsigned i = 0; i < colours; ++i) {
        if (i == 0) {
            value = colour[0];
        } else {
            value.AddColour(colour[i]);
        }
    }
}

template <class TWant, class TVisit>
bool CAttributeBlock::ForEachWantedValue(std::span<const unsigned char> bytes, TWant&& want, TVisit&& visit) {
    SReader reader(bytes.data(), bytes.size());
    int cell = -1;
    TAttribute attribute = atPosition;
    SValue value;
    while (reader.NextKey(cell, attribute)) {
        if (!want(cell, attribute)) {
            if (!reader.SkipValue()) {
                break;
            }
            continue;
        }
        if (!reader.Value(value)) {
            break;
        }
        visit(cell, attribute, static_cast<const SValue&>(value));
    }
    return reader.Intact();
}
