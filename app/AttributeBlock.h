#pragma once

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "base/Attribute.h"
#include "base/Colour16.h"
#include "base/OrvelImage.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// The attribute values that one fixture and its cells reported during one
// engine cycle, packed into a single report for the GUI instead of one report
// each: a pixel bar of 64 cells changing colour every cycle costs one queue
// slot, not 64. The report is command 58 to the fixture (recipient 20) with
// sub-sub-index -1 and the records as an image in argument 1; the fixture
// mirror hands each record on as the single report it stands for, in order.
//
// A record holds the cell (-1 for the fixture itself), the attribute and the
// value as the mirror reads it: its type, number, range and default, and
// the flag or the colours its type uses. Values of other types are not
// packed (`Add` refuses them) and travel as single reports.
class CAttributeBlock {
public:
    // The image stays within what a queue slot keeps (1,024 pixels), so a
    // slot refilled cycle after cycle keeps its pixels.
    static constexpr size_t c_max_bytes = 4096;
    // The largest record: header, numbers, four colours of eight channels.
    static constexpr size_t c_max_record = 4 + 16 + 1 + 4 * 17;

    // Forgets the records; the storage stays for the next cycle.
    void Clear();
    unsigned GetCount() const { return m_count; }
    // Another record of the largest size still fits.
    bool HasRoom() const { return m_bytes.size() + c_max_record <= c_max_bytes; }
    // False, adding nothing, for a value of a type not packed, a cell beyond
    // 65,534 or a block without room.
    bool Add(int cell, TAttribute attribute, const CArg& value);
    // Whether `Add` packs a value of this kind.
    static bool Packs(const CArg& value);

    // The report of the records for the fixture at that index: the single
    // report the only record stands for (command 58 to the fixture, or to
    // the cell at sub-index, with the attribute at sub-sub-index), else the
    // packed one. Built in storage the block keeps, so that a report of the
    // size of the one before allocates nothing; valid until the next call.
    const CCmdItem& MakeReport(int fixture);
    // A packed report, as MakeReport makes it.
    static bool IsReport(const CCmdItem& item);
    // Calls visit(cell, attribute, value) for every record of the report in
    // order; `value` is reused between calls. False when the records are
    // damaged: those before the damage were visited.
    template <class TVisit> static bool ForEach(const CCmdItem& report, CArg& value, TVisit&& visit) {
        SReader reader{report.GetArgument1().GetImage()};
        int cell = -1;
        TAttribute attribute = atPosition;
        while (reader.Next(cell, attribute, value)) {
            visit(cell, attribute, static_cast<const CArg&>(value));
        }
        return reader.Intact();
    }

private:
    // The type byte's high bit: number, minimum, maximum and default follow.
    static constexpr uint8_t c_with_numbers = 0x80;
    static constexpr unsigned c_channels = 8;
    // Images grow in steps, so that a count that changes a little from cycle
    // to cycle keeps the size a queue slot holds already.
    static constexpr size_t c_pixel_step = 32;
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
    static bool IsEmpty(const CColour16& colour) { return colour == CColour16(0, 0, 0, 0); }

    // Walks the records of an image: the first four bytes give their length.
    class SReader {
    public:
        explicit SReader(const COrvelImage& image);
        SReader(const unsigned char* data, size_t size);
        // False at the end and at damage.
        bool Next(int& cell, TAttribute& attribute, CArg& value);
        bool Intact() const { return m_intact; }

    private:
        bool Take(void* out, size_t size);

        const unsigned char* m_data = nullptr;
        size_t m_size = 0;
        size_t m_at = 0;
        bool m_intact = true;
    };

    void Put(const void* data, size_t size);

    // The length word, then the records.
    std::vector<unsigned char> m_bytes = std::vector<unsigned char>(4, 0);
    unsigned m_count = 0;
    // The image value of the packed report, the report and the value of a
    // single one, all reused.
    CArg m_carrier;
    CCmdItem m_report;
    CArg m_value;
};

inline void CAttributeBlock::Clear() {
    m_bytes.resize(4);
    m_count = 0;
}

inline bool CAttributeBlock::Packs(const CArg& value) {
    switch (value.GetType()) {
    case arFloat:
    case arBool:
        return true;
    case arColour: {
        // Only colours filling the first slots without a gap: the packed
        // form rebuilds them slot by slot.
        const unsigned count = value.GetCountColour();
        for (unsigned i = count; i < 4; ++i) {
            if (!IsEmpty(value.GetColour(i))) {
                return false;
            }
        }
        return count != 0;
    }
    default:
        return false;
    }
}

inline void CAttributeBlock::Put(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

inline bool CAttributeBlock::Add(int cell, TAttribute attribute, const CArg& value) {
    if (cell < -1 || cell > 0xFFFE || attribute < 0 || attribute > 0xFF || !HasRoom() || !Packs(value)) {
        return false;
    }
    const bool numbers = !PlainNumbers(value);
    const auto place = static_cast<uint16_t>(cell + 1);
    const auto type = static_cast<uint8_t>(value.GetType() | (numbers ? c_with_numbers : 0));
    const auto code = static_cast<uint8_t>(attribute);
    Put(&place, sizeof place);
    Put(&code, 1);
    Put(&type, 1);
    if (numbers) {
        const SNumbers all = NumbersOf(value);
        Put(&all, sizeof all);
    } else if (value.GetType() == arFloat) {
        const float number = static_cast<float>(value);
        Put(&number, sizeof number);
    }
    if (value.GetType() == arBool) {
        const uint32_t flag = value.GetUnsigned();
        Put(&flag, sizeof flag);
    } else if (value.GetType() == arColour) {
        const auto count = static_cast<uint8_t>(value.GetCountColour());
        Put(&count, 1);
        for (unsigned i = 0; i < count; ++i) {
            const CColour16 colour = value.GetColour(i);
            uint16_t channels[c_channels];
            std::memcpy(channels, &colour, sizeof channels);
            // Most colours leave most channels at 0: only the others travel.
            uint8_t mask = 0;
            for (unsigned c = 0; c < c_channels; ++c) {
                mask = static_cast<uint8_t>(mask | (channels[c] != 0 ? 1u << c : 0u));
            }
            Put(&mask, 1);
            for (unsigned c = 0; c < c_channels; ++c) {
                if (channels[c] != 0) {
                    Put(&channels[c], sizeof channels[c]);
                }
            }
        }
    }
    ++m_count;
    const auto length = static_cast<uint32_t>(m_bytes.size() - 4);
    std::memcpy(m_bytes.data(), &length, sizeof length);
    return true;
}

inline const CCmdItem& CAttributeBlock::MakeReport(int fixture) {
    m_report.Initialise();
    m_report.SetRecepient(TCmdRecepient::Fixture);
    m_report.SetCommand(TCmdCommand::GetAttribute);
    m_report.SetIndex(fixture);
    if (m_count == 1) {
        SReader reader(m_bytes.data(), m_bytes.size());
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
    const size_t used = m_bytes.size();
    const size_t pixels = ((used + 3) / 4 + c_pixel_step - 1) / c_pixel_step * c_pixel_step;
    // The tail is zeroed in the block's own storage, then the block is cut
    // back; an image of that size takes the bytes over its own pixels.
    m_bytes.resize(pixels * 4, 0);
    m_carrier.SetType(arImage);
    m_carrier.EditImage().Load(m_bytes.data(), static_cast<unsigned>(m_bytes.size()));
    m_bytes.resize(used);
    m_report.SetArgument1(m_carrier);
    return m_report;
}

inline bool CAttributeBlock::IsReport(const CCmdItem& item) {
    return item.GetRecepient() == TCmdRecepient::Fixture && item.GetCommand() == TCmdCommand::GetAttribute &&
           item.GetIndexSubSub() == -1 && item.GetArgument1().GetType() == arImage;
}

inline CAttributeBlock::SReader::SReader(const COrvelImage& image)
    : SReader(reinterpret_cast<const unsigned char*>(image.GetData()),
              image.GetData() != nullptr ? static_cast<size_t>(image.GetSize()) * 4 : 0) {}

inline CAttributeBlock::SReader::SReader(const unsigned char* data, size_t size) : m_data(data) {
    uint32_t length = 0;
    if (data == nullptr || size < sizeof length) {
        m_intact = false;
        return;
    }
    std::memcpy(&length, m_data, sizeof length);
    if (length > size - sizeof length) {
        m_intact = false;
        return;
    }
    m_at = sizeof length;
    m_size = m_at + length;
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

inline bool CAttributeBlock::SReader::Next(int& cell, TAttribute& attribute, CArg& value) {
    if (!m_intact || m_at >= m_size) {
        return false;
    }
    uint16_t place = 0;
    uint8_t code = 0;
    uint8_t type = 0;
    if (!Take(&place, sizeof place) || !Take(&code, 1) || !Take(&type, 1)) {
        return false;
    }
    const auto kind = static_cast<TArgumentType>(type & ~c_with_numbers);
    SNumbers numbers{};
    if ((type & c_with_numbers) != 0) {
        if (!Take(&numbers, sizeof numbers)) {
            return false;
        }
    } else {
        numbers = FreshNumbers();
        if (kind == arFloat && !Take(&numbers.number, sizeof numbers.number)) {
            return false;
        }
    }
    // A fresh value, so that nothing of the record before shows through.
    value = CArg(numbers.number);
    value.SetMin(numbers.min);
    value.SetMax(numbers.max);
    value.SetDefault(numbers.fallback);
    switch (kind) {
    case arFloat:
        break;
    case arBool: {
        uint32_t flag = 0;
        if (!Take(&flag, sizeof flag)) {
            return false;
        }
        value = static_cast<unsigned>(flag);
        value.SetType(arBool);
        break;
    }
    case arColour: {
        uint8_t count = 0;
        if (!Take(&count, 1) || count == 0 || count > 4) {
            m_intact = false;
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
            CColour16 colour;
            std::memcpy(&colour, channels, sizeof channels);
            if (i == 0) {
                value = colour;
            } else {
                value.AddColour(colour);
            }
        }
        break;
    }
    default:
        m_intact = false;
        return false;
    }
    cell = static_cast<int>(place) - 1;
    attribute = static_cast<TAttribute>(code);
    return true;
}
