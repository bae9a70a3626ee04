#include "app/Arg.h"

#include "base/Hash.h"
#include "base/NumberText.h"
#include "base/Tvar.h"

#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

// ---------------------------------------------------------------- the type table

// Everything that differs between the argument types: one row per type, in
// type order, and a last row for numbers beyond the table. A new type is one
// more row; the operations of CArg only look up the row of their value.
struct CArg::SType {
    // The parts of the value classes whose objects carry a table of virtual
    // functions, kept as plain records.
    struct SDateAndTime {
        CDate date;
        CTime time;
        bool operator==(const SDateAndTime&) const = default;
    };

    struct SWeekdayAndTime {
        CTime time;
        uint8_t mask = 0;
        bool operator==(const SWeekdayAndTime&) const = default;
    };

    // Empty slots are all zero, unlike a default colour.
    struct SColours {
        CColour16 slot[4] = {CColour16(0, 0, 0, 0), CColour16(0, 0, 0, 0), CColour16(0, 0, 0, 0),
                             CColour16(0, 0, 0, 0)};
        bool operator==(const SColours&) const = default;
    };

    // The members a copy takes over besides the type.
    enum TCopied : uint8_t {
        // Number, minimum, maximum, default and the value storage.
        cpNumbers = 1,
        cpText = 2,
        cpReferences = 4,
        cpPath = 8,
        cpImage = 16
    };

    using TCompare = bool (*)(const CArg& a, const CArg& b);
    using TCombine = void (*)(CArg& a, const CArg& b);
    using TScale = void (*)(CArg& a, float factor);
    using TText = std::string (*)(const CArg& a);
    using TRead = void (*)(CArg& a, const std::string& text);
    using TTime = CTime (*)(const CArg& a);

    static SDateAndTime Split(const CDateAndTime& moment) { return {moment.GetDate(), moment.GetTime()}; }

    static SWeekdayAndTime Split(const CWeekdayAndTime& moment) { return {moment.GetTime(), moment.GetDayMask()}; }

    static CDateAndTime Join(const SDateAndTime& parts) {
        CDateAndTime moment;
        moment.SetDate(parts.date);
        moment.SetTime(parts.time);
        return moment;
    }

    static CWeekdayAndTime Join(const SWeekdayAndTime& parts) {
        CWeekdayAndTime moment;
        moment.SetTime(parts.time);
        for (int day = dwSunday; day <= dwSaturday; ++day) {
            moment.EnableDay(static_cast<TDayOfWeek>(day), (parts.mask & (1u << day)) != 0);
        }
        return moment;
    }

    static bool IsEmpty(const CColour16& colour) { return colour == CColour16(0, 0, 0, 0); }

    // ------------------------------------------------ the value storage

    // Reads the stored value of kind K, lets `change` alter it and stores it.
    template <class T, TValueKind K, class F> static void Update(CArg& a, F&& change) {
        T value = a.Read<T>(K);
        change(value);
        a.Store(K, value);
    }

    template <class T, TValueKind K> static bool Same(const CArg& a, const CArg& b) {
        return a.Read<T>(K) == b.Read<T>(K);
    }

    // For the records made of floats and whole numbers only, which have no
    // padding.
    template <class T, TValueKind K> static bool SameBytes(const CArg& a, const CArg& b) {
        const T x = a.Read<T>(K);
        const T y = b.Read<T>(K);
        return std::memcmp(&x, &y, sizeof(T)) == 0;
    }

    static bool Always(const CArg&, const CArg&) { return true; }

    // How a stored value of each kind compares: field by field, as the bytes
    // of the value would compare if the records had no padding and no caches.
    struct SKindRow {
        TValueKind kind;
        TCompare same;
    };
    static const SKindRow c_kinds[vkBytes + 1];

    // ------------------------------------------------ shared operations

    static bool Never(const CArg&, const CArg&) { return false; }
    static void Unchanged(CArg&, const CArg&) {}
    static void Unscaled(CArg&, float) {}
    static std::string NoText(const CArg&) { return std::string(); }
    static void Unread(CArg&, const std::string&) {}
    static bool Equal(const CArg& a, const CArg& b) { return a == b; }
    static std::string Label(const CArg& a) { return a.GetLabel(); }
    static CTime StoredTime(const CArg& a) { return a.Read<CTime>(vkTime); }

    // The stored value of the type's kind; a type without one (Unknown and
    // numbers beyond the table) compares what was left in the storage.
    static bool SameStored(const CArg& a, const CArg& b);

    template <class T, TValueKind K> static bool Less(const CArg& a, const CArg& b) {
        return a.Read<T>(K) < b.Read<T>(K);
    }

    template <class T, TValueKind K> static bool Greater(const CArg& a, const CArg& b) {
        return a.Read<T>(K) > b.Read<T>(K);
    }

    template <class T, TValueKind K> static void Add(CArg& a, const CArg& b) {
        Update<T, K>(a, [&b](T& value) { value += b.Read<T>(K); });
    }

    template <class T, TValueKind K> static void Subtract(CArg& a, const CArg& b) {
        Update<T, K>(a, [&b](T& value) { value -= b.Read<T>(K); });
    }

    template <class T, TValueKind K> static void Multiply(CArg& a, float factor) {
        Update<T, K>(a, [factor](T& value) { value *= factor; });
    }

    template <class T, TValueKind K> static void Divide(CArg& a, float divisor) {
        Update<T, K>(a, [divisor](T& value) { value /= divisor; });
    }

    // The value class's own text of the stored value.
    template <class T, TValueKind K, std::string (T::*Write)() const> static std::string TextOf(const CArg& a) {
        return (a.Read<T>(K).*Write)();
    }

    // The value class's own reader, into the stored value.
    template <class T, TValueKind K, auto Reader> static void ReadWith(CArg& a, const std::string& text) {
        Update<T, K>(a, [&text](T& value) { (value.*Reader)(text); });
    }

    // The number of Float and Percentage.
    static bool NumberEqual(const CArg& a, const CArg& b) { return a.m_number == b.m_number; }
    static bool NumberLess(const CArg& a, const CArg& b) { return a.m_number < b.m_number; }
    static bool NumberGreater(const CArg& a, const CArg& b) { return a.m_number > b.m_number; }
    static void NumberAdd(CArg& a, const CArg& b) { a.m_number += b.m_number; }
    static void NumberSubtract(CArg& a, const CArg& b) { a.m_number -= b.m_number; }
    static void NumberMultiply(CArg& a, float factor) { a.m_number *= factor; }
    static void NumberDivide(CArg& a, float divisor) { a.m_number /= divisor; }

    // "%.0f%%" of the number times 100, the product formed in single precision.
    static std::string Percent(float number) {
        return numbertext::FormatFixed(static_cast<double>(number * 100.0f), 0) + "%";
    }

    // The storage text of a Float: the part before a "%" divided by 100, or
    // the whole text.
    static void ReadNumber(CArg& a, const std::string& text) {
        const size_t percent = text.find('%');
        if (percent == std::string::npos) {
            numbertext::ParseFloat(text, a.m_number);
            return;
        }
        float number = 0.0f;
        if (numbertext::ParseFloat(std::string_view(text).substr(0, percent), number)) {
            a.m_number = number / 100.0f;
        }
    }

    // The unsigned number shared by Unsigned and the enumerations.
    static bool UnsignedLess(const CArg& a, const CArg& b) { return a.GetUnsigned() < b.GetUnsigned(); }
    static bool UnsignedGreater(const CArg& a, const CArg& b) { return a.GetUnsigned() > b.GetUnsigned(); }
    static std::string UnsignedText(const CArg& a) { return std::to_string(a.GetUnsigned()); }

    static void ReadUnsigned(CArg& a, const std::string& text) {
        uint32_t number = 0;
        if (numbertext::ParseUnsigned(text, number)) {
            a.SetUnsigned(number);
        }
    }

    // Truncated toward zero; what lies outside the unsigned range (and not a
    // number) is limited to it instead of being undefined.
    static unsigned int TruncateToUnsigned(float value) {
        if (!(value > 0.0f)) {
            return 0;
        }
        if (value >= 4294967296.0f) {
            return 4294967295u;
        }
        return static_cast<unsigned int>(value);
    }

    // The text of String, Action and Actionlist.
    static bool TextEqual(const CArg& a, const CArg& b) { return a.GetString() == b.GetString(); }
    static std::string Text(const CArg& a) { return a.GetString(); }
    static void ReadText(CArg& a, const std::string& text) { a.SetString(text); }

    // A Colour computes with its first slot only.
    template <class F> static void ChangeFirstColour(CArg& a, F&& change) {
        CColour16 first = a.GetColour(0);
        change(first);
        a = first;
    }

    // Up to four colours, as many as the storage text holds; an empty piece
    // leaves its slot.
    static void ReadColours(CArg& a, const std::string& text) {
        Update<SColours, vkColours>(a, [&text](SColours& colours) {
            std::string_view rest(text);
            bool more = true;
            for (unsigned i = 0; i < 4 && more; ++i) {
                const size_t blank = rest.find(' ');
                const std::string_view piece = rest.substr(0, blank);
                more = blank != std::string_view::npos;
                rest = more ? rest.substr(blank + 1) : std::string_view();
                if (!piece.empty()) {
                    colours.slot[i].Parse(std::string(piece));
                }
            }
        });
    }

    static std::string ColourTexts(const CArg& a) {
        std::string text = a.GetColour(0).GetStringRgbcwau();
        for (unsigned i = 1; i < 4; ++i) {
            const CColour16 colour = a.GetColour(i);
            if (IsEmpty(colour)) {
                break;
            }
            text += ' ';
            text += colour.GetStringRgbcwau();
        }
        return text;
    }

    static bool Flag(const CArg& a) { return bool(a); }

    static void ReadCoordinate(CArg& a, const std::string& text) {
        Update<CCoordinate, vkCoordinate>(a, [&text](CCoordinate& coordinate) {
            float x = 0.0f;
            const char* rest = numbertext::ScanFloat(text.c_str(), x);
            if (rest) {
                coordinate.SetX(x);
                float y = 0.0f;
                if (numbertext::ScanFloat(rest, y)) {
                    coordinate.SetY(y);
                }
            }
        });
    }

    // A Time operand may be a Timecode, converted.
    static CTime TimeOperand(const CArg& b) { return b.m_type == arTimecode ? b.GetTime() : b.Read<CTime>(vkTime); }

    static std::string Numbers(const char* format, unsigned a, unsigned b, unsigned c = 0) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, format, a, b, c);
        return buffer;
    }

    // ------------------------------------------------ the rows

    struct SRow {
        TArgumentType type;
        // The name in files and commands.
        const char* name;
        // What the value storage holds for the type.
        TValueKind kind = vkNone;
        uint8_t copied = cpNumbers;
        TCompare equals = &SameStored;
        TCompare less = &Never;
        TCompare greater = &Never;
        // The match test of triggers.
        TCompare matches = &Equal;
        TCombine add = &Unchanged;
        TCombine subtract = &Unchanged;
        TScale multiply = &Unscaled;
        TScale divide = &Unscaled;
        // What operator CTime gives.
        TTime time = &StoredTime;
        // What the GUI shows and digests are computed from.
        TText label = &NoText;
        // The form in commands, logs and XML, and its reader.
        TText stored = &Label;
        TRead load = &Unread;
        // Whether files, logs and peers may carry it.
        bool writable = true;
    };

    // The rows Float and Percentage share.
    static constexpr SRow NumberRow(TArgumentType type, const char* name) {
        return {.type = type,
                .name = name,
                .equals = &NumberEqual,
                .less = &NumberLess,
                .greater = &NumberGreater,
                .add = &NumberAdd,
                .subtract = &NumberSubtract,
                .multiply = &NumberMultiply,
                .divide = &NumberDivide,
                .label = [](const CArg& a) { return Percent(a.m_number); },
                .stored = [](const CArg& a) { return numbertext::FormatFixed(a.m_number, 4); },
                .load = &ReadNumber};
    }

    // The rows of the enumerations stored as the unsigned number, which are
    // ordered, shown and read as numbers.
    static constexpr SRow NumberedRow(TArgumentType type, const char* name) {
        return {.type = type,
                .name = name,
                .kind = vkUnsigned,
                .less = &UnsignedLess,
                .greater = &UnsignedGreater,
                .label = &UnsignedText,
                .load = &ReadUnsigned};
    }

    // Action and Actionlist: the text with the references beside it.
    static constexpr SRow ReferenceRow(TArgumentType type, const char* name) {
        return {.type = type,
                .name = name,
                .copied = cpText | cpReferences,
                .equals = &TextEqual,
                .greater = &Always,
                .label = &Text,
                .load = &ReadText};
    }

    // The row of the numbers beyond the table.
    static constexpr uint32_t c_beyond = arBytes + 1;
    static const SRow c_rows[c_beyond + 1];

    static constexpr bool InTypeOrder() {
        for (uint32_t i = 0; i < std::size(c_rows); ++i) {
            if (c_rows[i].type != i) {
                return false;
            }
        }
        for (uint32_t i = 0; i < std::size(c_kinds); ++i) {
            if (c_kinds[i].kind != i) {
                return false;
            }
        }
        return true;
    }

    static const SRow& Row(TArgumentType type);

    // The rows' copied members side by side, for the commonest operation of
    // all: every command item, change and report copies values.
    static const std::array<uint8_t, c_beyond + 1> c_copied;

    static uint8_t Copied(TArgumentType type) { return c_copied[type < c_beyond ? type : c_beyond]; }

    // The byte block's bytes: the count kept beside the pixels that hold them.
    static bool SameByteBlock(const CArg& a, const CArg& b) {
        const std::span<const unsigned char> x = a.GetBytes();
        const std::span<const unsigned char> y = b.GetBytes();
        return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size()) == 0);
    }
};

constexpr CArg::SType::SKindRow CArg::SType::c_kinds[] = {
    {vkNone, &Always},
    {vkUnsigned, &Same<unsigned int, vkUnsigned>},
    {vkColours, &Same<SColours, vkColours>},
    {vkCoordinate, &SameBytes<CCoordinate, vkCoordinate>},
    {vkTime, &Same<CTime, vkTime>},
    {vkMidiAddress, &Same<CMidiAddress, vkMidiAddress>},
    {vkFx, &SameBytes<CFx, vkFx>},
    {vkFrame, &SameBytes<CFrame, vkFrame>},
    // The cached weekday takes no part.
    {vkDate, &Same<CDate, vkDate>},
    {vkDateAndTime, &Same<SDateAndTime, vkDateAndTime>},
    {vkWeekdayAndTime, &Same<SWeekdayAndTime, vkWeekdayAndTime>},
    {vkIpAddress, &Same<CIpAddress, vkIpAddress>},
    {vkVersion, &Same<CVersion, vkVersion>},
    {vkDigest, &Same<CDigest, vkDigest>},
    {vkDmxAddress, &Same<CDmxAddress, vkDmxAddress>},
    {vkRange, &Same<CDmxRange, vkRange>},
    {vkMacAddress, &Same<CMacAddress, vkMacAddress>},
    {vkMoney, &SameBytes<CMoney, vkMoney>},
    {vkPoint, &Same<CPoint, vkPoint>},
    {vkCueNumber, &Same<CCueNumber, vkCueNumber>},
    {vkUdpMessage, &Same<CUdpMessage, vkUdpMessage>},
    // The time counts too, unlike in the message's own comparison.
    {vkMidiMessage,
     [](const CArg& a, const CArg& b) {
         const CMidiMessage x = a.Read<CMidiMessage>(vkMidiMessage);
         const CMidiMessage y = b.Read<CMidiMessage>(vkMidiMessage);
         return x == y && x.GetTime() == y.GetTime();
     }},
    // The port counts too.
    {vkConnection,
     [](const CArg& a, const CArg& b) {
         const CConnection x = a.Read<CConnection>(vkConnection);
         const CConnection y = b.Read<CConnection>(vkConnection);
         return x.GetIp() == y.GetIp() && x.GetUniverse() == y.GetUniverse();
     }},
    {vkTimecode, &Same<CTimecode, vkTimecode>},
    {vkBytes, &Same<uint32_t, vkBytes>},
};

constexpr CArg::SType::SRow CArg::SType::c_rows[] = {
    NumberRow(arFloat, "Float"),
    {.type = arUnsigned,
     .name = "Unsigned",
     .kind = vkUnsigned,
     .copied = cpNumbers | cpText,
     .less = &UnsignedLess,
     .greater = &UnsignedGreater,
     .add = [](CArg& a, const CArg& b) { a.SetUnsigned(a.GetUnsigned() + b.GetUnsigned()); },
     .subtract = [](CArg& a, const CArg& b) { a.SetUnsigned(a.GetUnsigned() - b.GetUnsigned()); },
     .multiply = [](CArg& a,
                    float factor) { a.SetUnsigned(TruncateToUnsigned(static_cast<float>(a.GetUnsigned()) * factor)); },
     .divide = [](CArg& a,
                  float divisor) { a.SetUnsigned(TruncateToUnsigned(static_cast<float>(a.GetUnsigned()) / divisor)); },
     .label = &UnsignedText,
     .load = &ReadUnsigned},
    {.type = arString,
     .name = "String",
     .copied = cpText,
     .equals = &TextEqual,
     .less = [](const CArg& a, const CArg& b) { return a.GetString() < b.GetString(); },
     .greater = [](const CArg& a, const CArg& b) { return a.GetString() > b.GetString(); },
     .label = &Text,
     .load = &ReadText},
    {.type = arColour,
     .name = "Colour",
     .kind = vkColours,
     .less = [](const CArg& a, const CArg& b) { return a.GetColour(0).GetGrayScale() < b.GetColour(0).GetGrayScale(); },
     .greater = [](const CArg& a,
                   const CArg& b) { return a.GetColour(0).GetGrayScale() > b.GetColour(0).GetGrayScale(); },
     .add = [](CArg& a, const CArg& b) { ChangeFirstColour(a, [&b](CColour16& c) { c += b.GetColour(0); }); },
     .subtract = [](CArg& a, const CArg& b) { ChangeFirstColour(a, [&b](CColour16& c) { c -= b.GetColour(0); }); },
     .multiply = [](CArg& a, float factor) { ChangeFirstColour(a, [factor](CColour16& c) { c *= factor; }); },
     .divide = [](CArg& a, float divisor) { ChangeFirstColour(a, [divisor](CColour16& c) { c /= divisor; }); },
     .label = [](const CArg& a) { return a.GetColour(0).GetString(); },
     .stored = &ColourTexts,
     .load = &ReadColours},
    {.type = arPlayState, .name = "Play State", .kind = vkUnsigned, .stored = &UnsignedText},
    {.type = arBool,
     .name = "Bool",
     .kind = vkUnsigned,
     .equals = [](const CArg& a, const CArg& b) { return Flag(a) == Flag(b); },
     .less = [](const CArg& a, const CArg& b) { return !Flag(a) && Flag(b); },
     .greater = [](const CArg& a, const CArg& b) { return Flag(a) && !Flag(b); },
     .multiply =
         [](CArg& a, float factor) {
             if (Flag(a) && !(factor >= 0.5f)) {
                 a.SetUnsigned(0);
             }
         },
     .divide =
         [](CArg& a, float divisor) {
             if (Flag(a) && !(divisor <= 0.5f)) {
                 a.SetUnsigned(0);
             }
         },
     .label = [](const CArg& a) { return std::string(Flag(a) ? "On" : "Off"); },
     .load = [](CArg& a, const std::string& text) { a.SetUnsigned(tvar::EqualsIC(text, "on") ? 1u : 0u); }},
    {.type = arCoordinate,
     .name = "Coordinate",
     .kind = vkCoordinate,
     .add = &Add<CCoordinate, vkCoordinate>,
     .subtract = &Subtract<CCoordinate, vkCoordinate>,
     .multiply = &Multiply<CCoordinate, vkCoordinate>,
     .divide = &Divide<CCoordinate, vkCoordinate>,
     .label =
         [](const CArg& a) {
             const CCoordinate coordinate = a.Read<CCoordinate>(vkCoordinate);
             return Percent(coordinate.GetX()) + " : " + Percent(coordinate.GetY());
         },
     .stored =
         [](const CArg& a) {
             std::string text;
             a.Read<CCoordinate>(vkCoordinate).Print(text);
             return text;
         },
     .load = &ReadCoordinate},
    {.type = arTime,
     .name = "Time",
     .kind = vkTime,
     .less = [](const CArg& a, const CArg& b) { return a.Read<CTime>(vkTime) < TimeOperand(b); },
     .greater = [](const CArg& a, const CArg& b) { return a.Read<CTime>(vkTime) > TimeOperand(b); },
     .add = [](CArg& a, const CArg& b) { Update<CTime, vkTime>(a, [&b](CTime& t) { t += TimeOperand(b); }); },
     .subtract = [](CArg& a, const CArg& b) { Update<CTime, vkTime>(a, [&b](CTime& t) { t -= TimeOperand(b); }); },
     .label = &TextOf<CTime, vkTime, &CTime::GetStringSmart>,
     .stored = &TextOf<CTime, vkTime, &CTime::GetString>,
     .load = &ReadWith<CTime, vkTime, &CTime::Load>},
    {.type = arMidiAddress,
     .name = "MIDI Address",
     .kind = vkMidiAddress,
     .less = &Less<CMidiAddress, vkMidiAddress>,
     .matches =
         [](const CArg& a, const CArg& b) {
             return a.Read<CMidiAddress>(vkMidiAddress).CompareX(b.Read<CMidiAddress>(vkMidiAddress));
         },
     .label = &TextOf<CMidiAddress, vkMidiAddress, &CMidiAddress::GetLabelShort>,
     .stored = &TextOf<CMidiAddress, vkMidiAddress, &CMidiAddress::GetLabel>,
     .load = &ReadWith<CMidiAddress, vkMidiAddress, &CMidiAddress::Load>},
    {.type = arCommand, .name = "Command", .kind = vkUnsigned, .less = &UnsignedLess, .greater = &UnsignedGreater},
    NumberedRow(arCueCondition, "Cue Condition"),
    NumberedRow(arCueState, "Cue State"),
    NumberedRow(arPlaybackFunction, "Playback Function"),
    {.type = arShape,
     .name = "Shape",
     .kind = vkFx,
     .less = &Less<CFx, vkFx>,
     .greater = &Greater<CFx, vkFx>,
     .add = &Add<CFx, vkFx>,
     .subtract = &Subtract<CFx, vkFx>,
     .multiply = &Multiply<CFx, vkFx>,
     .divide = &Divide<CFx, vkFx>,
     .label = [](const CArg& a) { return std::to_string(static_cast<uint32_t>(a.Read<CFx>(vkFx).GetShape())); },
     .stored = &TextOf<CFx, vkFx, &CFx::SaveToString>,
     .load = &ReadWith<CFx, vkFx, &CFx::LoadFromString>},
    {.type = arFrame,
     .name = "Frame",
     .kind = vkFrame,
     .less = &Less<CFrame, vkFrame>,
     .greater = &Greater<CFrame, vkFrame>,
     .add = &Add<CFrame, vkFrame>,
     .subtract = &Subtract<CFrame, vkFrame>,
     .multiply = &Multiply<CFrame, vkFrame>,
     .divide = &Divide<CFrame, vkFrame>,
     .label = &TextOf<CFrame, vkFrame, &CFrame::GetString>,
     .load = &ReadWith<CFrame, vkFrame, &CFrame::Load>},
    {.type = arDate,
     .name = "Date",
     .kind = vkDate,
     .less =
         [](const CArg& a, const CArg& b) {
             return static_cast<unsigned int>(a.GetDate()) < static_cast<unsigned int>(b.GetDate());
         },
     .greater =
         [](const CArg& a, const CArg& b) {
             return static_cast<unsigned int>(a.GetDate()) > static_cast<unsigned int>(b.GetDate());
         },
     .label = &TextOf<CDate, vkDate, &CDate::Save>,
     .load = &ReadWith<CDate, vkDate, &CDate::Load>},
    {.type = arDateAndTime,
     .name = "Date and Time",
     .kind = vkDateAndTime,
     .matches =
         [](const CArg& a, const CArg& b) {
             return Join(a.Read<SDateAndTime>(vkDateAndTime)).CompareX(Join(b.Read<SDateAndTime>(vkDateAndTime)));
         },
     .time = [](const CArg& a) { return a.Read<SDateAndTime>(vkDateAndTime).time; },
     .label = [](const CArg& a) { return Join(a.Read<SDateAndTime>(vkDateAndTime)).GetString(); },
     .load =
         [](CArg& a, const std::string& text) {
             Update<SDateAndTime, vkDateAndTime>(a, [&text](SDateAndTime& parts) {
                 CDateAndTime moment = Join(parts);
                 moment.Parse(text.c_str());
                 parts = Split(moment);
             });
         }},
    {.type = arWeekdayAndTime,
     .name = "Weekday and Time",
     .kind = vkWeekdayAndTime,
     .matches =
         [](const CArg& a, const CArg& b) {
             return Join(a.Read<SWeekdayAndTime>(vkWeekdayAndTime))
                 .CompareX(Join(b.Read<SWeekdayAndTime>(vkWeekdayAndTime)));
         },
     .time = [](const CArg& a) { return a.Read<SWeekdayAndTime>(vkWeekdayAndTime).time; },
     .label = [](const CArg& a) { return Join(a.Read<SWeekdayAndTime>(vkWeekdayAndTime)).GetString(); },
     .load =
         [](CArg& a, const std::string& text) {
             Update<SWeekdayAndTime, vkWeekdayAndTime>(a, [&text](SWeekdayAndTime& parts) {
                 CWeekdayAndTime moment = Join(parts);
                 moment.ParseTechnical(text.c_str());
                 parts = Split(moment);
             });
         }},
    NumberedRow(arTempoDivider, "Tempo Divider"),
    ReferenceRow(arAction, "Action"),
    ReferenceRow(arActionlist, "Actionlist"),
    {.type = arIpAddress,
     .name = "IpAddress",
     .kind = vkIpAddress,
     .label = &TextOf<CIpAddress, vkIpAddress, &CIpAddress::GetString>,
     .load = &ReadWith<CIpAddress, vkIpAddress, &CIpAddress::Parse>},
    {.type = arVersion,
     .name = "Version",
     .kind = vkVersion,
     .greater = &Greater<CVersion, vkVersion>,
     .label =
         [](const CArg& a) {
             const CVersion version = a.Read<CVersion>(vkVersion);
             return Numbers("%u.%u.%u", version.GetMajor(), version.GetMinor(), version.GetBuild());
         },
     .load = [](CArg& a, const std::string& text) { a.Store(vkVersion, CVersion(text)); }},
    {.type = arDigest,
     .name = "Digest",
     .kind = vkDigest,
     .label = &TextOf<CDigest, vkDigest, &CDigest::GetString>,
     .load = &ReadWith<CDigest, vkDigest, &CDigest::Parse>},
    {.type = arDmxAddress,
     .name = "DmxAddress",
     .kind = vkDmxAddress,
     .label =
         [](const CArg& a) {
             const CDmxAddress address = a.Read<CDmxAddress>(vkDmxAddress);
             return Numbers("%u:%u", address.universe + 1u, address.address);
         },
     .load = &ReadWith<CDmxAddress, vkDmxAddress, &CDmxAddress::Load>},
    {.type = arRange, .name = "Range", .kind = vkRange},
    {.type = arMacAddress,
     .name = "MacAddress",
     .kind = vkMacAddress,
     .label = &TextOf<CMacAddress, vkMacAddress, &CMacAddress::GetString>,
     .load = &ReadWith<CMacAddress, vkMacAddress, &CMacAddress::Parse>},
    {.type = arPath,
     .name = "Path",
     .copied = cpPath,
     .equals = [](const CArg& a, const CArg& b) { return a.GetPath() == b.GetPath(); },
     .label = [](const CArg& a) { return a.GetPath().string(); },
     .load =
         [](CArg& a, const std::string& text) {
             if (a.m_rare || !text.empty()) {
                 a.Rare().path = text;
             }
         }},
    {.type = arMoney, .name = "Money", .kind = vkMoney},
    {.type = arImage,
     .name = "Image",
     .copied = cpImage,
     .equals = [](const CArg& a, const CArg& b) { return a.GetImage() == b.GetImage(); }},
    NumberRow(arPercentage, "Percentage"),
    {.type = arPoint, .name = "Point", .kind = vkPoint},
    {.type = arCueNumber,
     .name = "Cue Number",
     .kind = vkCueNumber,
     .label =
         [](const CArg& a) {
             const CCueNumber number = a.Read<CCueNumber>(vkCueNumber);
             return Numbers("%u.%u", number.GetMajor(), number.GetMinor());
         },
     .load = [](CArg& a, const std::string& text) { a.Store(vkCueNumber, CCueNumber(text)); }},
    {.type = arUdpMessage, .name = "UDP Message", .kind = vkUdpMessage},
    {.type = arMidiMessage, .name = "MIDI Message", .kind = vkMidiMessage},
    {.type = arConnection, .name = "Connection", .kind = vkConnection},
    {.type = arTimecode,
     .name = "Timecode",
     .kind = vkTimecode,
     .less = &Less<CTimecode, vkTimecode>,
     .greater = &Greater<CTimecode, vkTimecode>,
     .add = &Add<CTimecode, vkTimecode>,
     .subtract = &Subtract<CTimecode, vkTimecode>,
     .label = &TextOf<CTimecode, vkTimecode, &CTimecode::GetString>,
     .load = &ReadWith<CTimecode, vkTimecode, &CTimecode::Parse>},
    // Unknown holds no value of its own, is ordered before and after
    // everything and takes a number added to it.
    {.type = arUnknown,
     .name = "Unknown",
     .less = &Always,
     .greater = &Always,
     .add = &NumberAdd,
     .label = [](const CArg&) { return std::string("-"); }},
    {.type = arBytes,
     .name = "Bytes",
     .kind = vkBytes,
     .copied = cpNumbers | cpImage,
     .equals = &SameByteBlock,
     .stored = &NoText,
     .writable = false},
    // Numbers beyond the table: no name, no text, no order.
    {.type = static_cast<TArgumentType>(c_beyond), .name = ""},
};

constexpr std::array<uint8_t, CArg::SType::c_beyond + 1> CArg::SType::c_copied = [] {
    std::array<uint8_t, c_beyond + 1> copied{};
    for (size_t i = 0; i < copied.size(); ++i) {
        copied[i] = c_rows[i].copied;
    }
    return copied;
}();

const CArg::SType::SRow& CArg::SType::Row(TArgumentType type) {
    static_assert(InTypeOrder(), "one row per type and per kind, in their order");
    return c_rows[type < c_beyond ? type : c_beyond];
}

bool CArg::SType::SameStored(const CArg& a, const CArg& b) {
    const TValueKind kind = Row(a.m_type).kind;
    if (kind != vkNone) {
        return c_kinds[kind].same(a, b);
    }
    return a.m_kind == b.m_kind && c_kinds[a.m_kind].same(a, b);
}

// ---------------------------------------------------------------- storage

// Storage of another kind reads as the empty value: the type's default.
template <class T> T CArg::Read(TValueKind kind) const {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= c_value_size);
    if (m_kind != kind) {
        return T();
    }
    std::array<unsigned char, sizeof(T)> bytes;
    constexpr size_t in_place = std::min<size_t>(sizeof(T), c_inline_size);
    std::memcpy(bytes.data(), m_value.bytes, in_place);
    if constexpr (sizeof(T) > c_inline_size) {
        constexpr size_t rest = sizeof(T) - c_inline_size;
        if (m_tail) {
            std::memcpy(bytes.data() + in_place, m_rare->tail, rest);
        } else {
            std::memset(bytes.data() + in_place, 0, rest);
        }
    }
    return std::bit_cast<T>(bytes);
}

// A larger value whose bytes past the in-place ones are all zero (a single
// colour) needs no block.
template <class T> void CArg::Store(TValueKind kind, const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= c_value_size);
    m_value = SValue{};
    m_kind = kind;
    if constexpr (sizeof(T) <= c_inline_size) {
        std::memcpy(m_value.bytes, &value, sizeof(T));
        m_tail = false;
    } else {
        std::array<unsigned char, sizeof(T)> bytes;
        std::memcpy(bytes.data(), &value, sizeof(T));
        std::memcpy(m_value.bytes, bytes.data(), c_inline_size);
        const auto rest = std::span(bytes).subspan(c_inline_size);
        static constexpr unsigned char zero[c_tail_size] = {};
        m_tail = std::memcmp(rest.data(), zero, rest.size()) != 0;
        if (m_tail) {
            SRare& rare = Rare();
            std::memcpy(rare.tail, rest.data(), rest.size());
            std::memset(rare.tail + rest.size(), 0, c_tail_size - rest.size());
        }
    }
}

const std::string& CArg::EmptyText() {
    static const std::string empty;
    return empty;
}

constinit const COrvelImage CArg::s_empty_image;

namespace {

bool HoldsImage(const COrvelImage& image) {
    return image.GetData() != nullptr || image.GetWidth() != 0 || image.GetHeight() != 0;
}

} // namespace

// A cycle's temporaries of the larger kinds (a fade's step between two
// frames, the clock's moment for the scheduler's triggers) are made and let go
// on the same thread: the blocks they let go serve the next ones, so that a
// steady cycle allocates nothing. A few per thread: each keeps only what a
// fresh block holds. Those let go beyond them gather in a batch that goes to
// the stock shared by the threads (CShared), where a thread without blocks
// takes one before it makes any: a mirrored show's text answers are made on
// the engine thread and let go on the GUI thread by the ten thousand.
struct CArg::SSpares {
    static constexpr unsigned c_kept = 16;
    static constexpr unsigned c_batch = 64;

    SSpares() = default;
    SSpares(const SSpares&) = delete;
    SSpares& operator=(const SSpares&) = delete;
    ~SSpares() {
        for (unsigned i = 0; i < count; ++i) {
            delete blocks[i];
        }
        for (unsigned i = 0; i < batched; ++i) {
            delete batch[i];
        }
        count = 0;
        batched = 0;
        // Values that outlive the thread's list free their blocks.
        t_gone = true;
    }

    SRare* blocks[c_kept] = {};
    unsigned count = 0;
    // Let go beyond the kept ones, or taken from the shared stock.
    SRare* batch[c_batch] = {};
    unsigned batched = 0;

    static thread_local SSpares t_list;
    static thread_local bool t_gone;
};

thread_local CArg::SSpares CArg::SSpares::t_list;
thread_local bool CArg::SSpares::t_gone = false;

// Whole batches of empty blocks, kept and taken under a lock that each batch
// takes once; freed once unused for a while (DropIdleBlocks).
class CArg::CShared {
public:
    static constexpr size_t c_blocks = c_shared_blocks;

    // Takes the full batch over; false when the bound leaves it to the
    // caller to free.
    bool Keep(SRare* const (&batch)[SSpares::c_batch]) {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_blocks.size() + SSpares::c_batch > c_blocks) {
            return false;
        }
        // Reserved once, so that keeping never allocates the list again.
        m_blocks.reserve(c_blocks);
        m_blocks.insert(m_blocks.end(), std::begin(batch), std::end(batch));
        Touched();
        return true;
    }
    // Fills the empty batch with as many blocks as it holds, or as are kept;
    // the count taken, 0 when none is.
    unsigned Take(SRare* (&batch)[SSpares::c_batch]) {
        if (m_count.load(std::memory_order_relaxed) == 0) {
            return 0;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        const auto taken = static_cast<unsigned>(std::min<size_t>(m_blocks.size(), SSpares::c_batch));
        std::copy(m_blocks.end() - taken, m_blocks.end(), std::begin(batch));
        m_blocks.resize(m_blocks.size() - taken);
        Touched();
        return taken;
    }
    bool DropIdle(unsigned drains) {
        // Asked once per frame: the lock is taken only to drop.
        if (m_count.load(std::memory_order_relaxed) == 0 ||
            m_idle_drains.fetch_add(1, std::memory_order_relaxed) + 1 < drains) {
            return false;
        }
        std::vector<SRare*> dropped;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            dropped.swap(m_blocks);
            Touched();
        }
        // Freed outside the lock.
        for (SRare* block : dropped) {
            delete block;
        }
        return !dropped.empty();
    }
    size_t GetCount() const { return m_count.load(std::memory_order_relaxed); }

private:
    void Touched() {
        m_idle_drains.store(0, std::memory_order_relaxed);
        m_count.store(m_blocks.size(), std::memory_order_relaxed);
    }

    std::mutex m_lock;
    std::vector<SRare*> m_blocks;
    // Drains counted since a batch was last kept or taken.
    std::atomic<unsigned> m_idle_drains{0};
    // The blocks' count, read without the lock to skip it when none are kept.
    std::atomic<size_t> m_count{0};
};

CArg::CShared& CArg::Shared() {
    // Never destroyed: a value may let its block go on a thread still
    // running while statics go.
    static auto* shared = new CShared();
    return *shared;
}

bool CArg::DropIdleBlocks(unsigned drains) {
    return Shared().DropIdle(drains);
}

size_t CArg::GetSharedBlocks() {
    return Shared().GetCount();
}

std::unique_ptr<CArg::SRare> CArg::NewRare() {
    if (!SSpares::t_gone) {
        SSpares& spares = SSpares::t_list;
        if (spares.count > 0) {
            return std::unique_ptr<SRare>(spares.blocks[--spares.count]);
        }
        if (spares.batched == 0) {
            spares.batched = Shared().Take(spares.batch);
        }
        if (spares.batched > 0) {
            return std::unique_ptr<SRare>(spares.batch[--spares.batched]);
        }
    }
    return std::make_unique<SRare>();
}

void CArg::Recycle(SRare* rare) {
    std::unique_ptr<SRare> block(rare);
    if (SSpares::t_gone) {
        return;
    }
    SSpares& spares = SSpares::t_list;
    // A kept block holds no more than a fresh one: the text's own small
    // buffer at most, no path, picture or references.
    constexpr size_t kept_text = 64;
    if (block->text.capacity() > kept_text) {
        std::string().swap(block->text);
    } else {
        block->text.clear();
    }
    if (!block->path.empty()) {
        std::filesystem::path().swap(block->path);
    }
    block->actionlist = nullptr;
    block->action = nullptr;
    if (HoldsImage(block->image)) {
        block->image = COrvelImage();
    }
    if (spares.count < SSpares::c_kept) {
        spares.blocks[spares.count++] = block.release();
        return;
    }
    spares.batch[spares.batched++] = block.release();
    if (spares.batched < SSpares::c_batch) {
        return;
    }
    if (!Shared().Keep(spares.batch)) {
        for (SRare* freed : spares.batch) {
            delete freed;
        }
    }
    spares.batched = 0;
}

CArg::SRare& CArg::Rare() {
    if (!m_rare) {
        m_rare = NewRare();
    }
    return *m_rare;
}

bool CArg::HoldsRare(uint8_t copied) const {
    if (!m_rare) {
        return false;
    }
    const SRare& rare = *m_rare;
    return ((copied & SType::cpText) && !rare.text.empty()) ||
           ((copied & SType::cpReferences) && (rare.action || rare.actionlist)) ||
           ((copied & SType::cpPath) && !rare.path.empty()) || ((copied & SType::cpImage) && HoldsImage(rare.image)) ||
           ((copied & SType::cpNumbers) && m_tail);
}

void CArg::SetString(const std::string& text) {
    // An empty text needs no block.
    if (m_rare || !text.empty()) {
        Rare().text = text;
    }
}

void CArg::SetReferences(CActionlist* actionlist, CAction* action) {
    if (m_rare || actionlist || action) {
        SRare& rare = Rare();
        rare.actionlist = actionlist;
        rare.action = action;
    }
}

const std::filesystem::path& CArg::GetPath() const {
    static const std::filesystem::path empty;
    return m_rare ? m_rare->path : empty;
}

void CArg::ClearValue() {
    m_value = SValue{};
    m_kind = vkNone;
    m_tail = false;
}

void CArg::SetUnsigned(unsigned int value) {
    Store(vkUnsigned, value);
}

unsigned int CArg::GetUnsigned() const {
    return Read<unsigned int>(vkUnsigned);
}

CArg::operator bool() const {
    // The flag is the low byte of the shared number.
    return (GetUnsigned() & 0xFFu) != 0;
}

// ---------------------------------------------------------------- construction

CArg::CArg(TArgumentType type) : m_type(type) {}

CArg::CArg(float value) : m_type(arFloat), m_number(value) {}

CArg::CArg(double value) : m_type(arFloat), m_number(static_cast<float>(value)) {}

CArg::CArg(const std::string& text) : m_type(arString) {
    SetString(text);
}

CArg::CArg(const char* text) : m_type(arString) {
    if (text && *text) {
        Rare().text = text;
    }
}

CArg::CArg(const std::filesystem::path& path) : m_type(arPath) {
    if (!path.empty()) {
        Rare().path = path;
    }
}

CArg::CArg(const CColour16& colour) : m_type(arColour) {
    // The first slot alone, kept in place: the others of a new value are
    // empty, all zero, so no block holds any.
    static_assert(sizeof(CColour16) <= c_inline_size && std::is_trivially_copyable_v<CColour16>);
    m_kind = vkColours;
    std::memcpy(m_value.bytes, &colour, sizeof(colour));
}

CArg::CArg(const CColour8& colour) : CArg(CColour16(colour)) {}

CArg::CArg(const CCoordinate& coordinate) : m_type(arCoordinate) {
    Store(vkCoordinate, coordinate);
}

CArg::CArg(const CTime& time) : m_type(arTime) {
    Store(vkTime, time);
}

CArg::CArg(const CMidiAddress& address) : m_type(arMidiAddress) {
    Store(vkMidiAddress, address);
}

CArg::CArg(const CFx& fx) : m_type(arShape) {
    Store(vkFx, fx);
}

CArg::CArg(const CFrame& frame) : m_type(arFrame) {
    Store(vkFrame, frame);
}

CArg::CArg(const CDate& date) : m_type(arDate) {
    Store(vkDate, date);
}

CArg::CArg(const CDateAndTime& moment) : m_type(arDateAndTime) {
    Store(vkDateAndTime, SType::Split(moment));
}

CArg::CArg(const CWeekdayAndTime& moment) : m_type(arWeekdayAndTime) {
    Store(vkWeekdayAndTime, SType::Split(moment));
}

CArg::CArg(const CIpAddress& address) : m_type(arIpAddress) {
    Store(vkIpAddress, address);
}

CArg::CArg(const CVersion& version) : m_type(arVersion) {
    Store(vkVersion, version);
}

CArg::CArg(const CDigest& digest) : m_type(arDigest) {
    Store(vkDigest, digest);
}

CArg::CArg(const CDmxAddress& address) : m_type(arDmxAddress) {
    Store(vkDmxAddress, address);
}

CArg::CArg(const CDmxRange& range) : m_type(arRange) {
    Store(vkRange, range);
}

CArg::CArg(const CMacAddress& address) : m_type(arMacAddress) {
    Store(vkMacAddress, address);
}

CArg::CArg(const CMoney& money) : m_type(arMoney) {
    Store(vkMoney, money);
}

CArg::CArg(const COrvelImage& image) : m_type(arImage) {
    if (HoldsImage(image)) {
        Rare().image = image;
        m_pictured = true;
    }
}

CArg::CArg(std::span<const unsigned char> bytes) {
    const std::span<unsigned char> to = EditBytes(static_cast<unsigned>(std::min<size_t>(bytes.size(), c_max_bytes)));
    if (!to.empty()) {
        std::memcpy(to.data(), bytes.data(), to.size());
    }
}

CArg::CArg(const CPoint& point) : m_type(arPoint) {
    Store(vkPoint, point);
}

CArg::CArg(const CCueNumber& number) : m_type(arCueNumber) {
    Store(vkCueNumber, number);
}

CArg::CArg(const CUdpMessage& message) : m_type(arUdpMessage) {
    Store(vkUdpMessage, message);
}

CArg::CArg(const CMidiMessage& message) : m_type(arMidiMessage) {
    Store(vkMidiMessage, message);
}

CArg::CArg(const CConnection& connection) : m_type(arConnection) {
    Store(vkConnection, connection);
}

CArg::CArg(const CTimecode& timecode) : m_type(arTimecode) {
    Store(vkTimecode, timecode);
}

CArg::CArg(TPlayState state) : m_type(arPlayState) {
    SetUnsigned(state);
}

CArg::CArg(TPlaybackCommand command) : m_type(arCommand) {
    SetUnsigned(command);
}

CArg::CArg(TCueCondition condition) : m_type(arCueCondition) {
    SetUnsigned(condition);
}

CArg::CArg(TCueState state) : m_type(arCueState) {
    SetUnsigned(state);
}

CArg::CArg(TTempoDivider divider) : m_type(arTempoDivider) {
    SetUnsigned(divider);
}

CArg::CArg(CAction* action) : m_type(arAction) {
    if (action) {
        Rare().action = action;
    }
}

CArg::SValue CArg::CopiedValue(const CArg& other) {
    if (SType::Copied(other.m_type) & SType::cpNumbers) {
        return other.m_value;
    }
    return SValue{};
}

CArg::CArg(const CArg& other) : m_type(other.m_type), m_value(CopiedValue(other)) {
    const uint8_t copied = SType::Copied(m_type);
    if (copied & SType::cpNumbers) {
        TakeNumbers(other);
    }
    AssignHeld(other, copied);
}

CArg& CArg::operator=(const CArg& other) {
    if (this != &other) {
        AssignFrom(other);
    }
    return *this;
}

CArg::CArg(CArg&& other) noexcept : m_type(other.m_type), m_value(CopiedValue(other)) {
    const uint8_t copied = SType::Copied(m_type);
    if (copied & SType::cpNumbers) {
        TakeNumbers(other);
    }
    AssignHeld(std::move(other), copied);
}

CArg& CArg::operator=(CArg&& other) noexcept {
    if (this != &other) {
        AssignFrom(std::move(other));
    }
    return *this;
}

void CArg::AssignFresh(const CArg& other) {
    // Most answers are numbers into a value without a block: no frame for
    // them.
    if (m_rare || other.m_rare) {
        AssignFreshHeld(other);
        return;
    }
    if (this == &other) {
        return;
    }
    m_type = other.m_type;
    if (SType::Copied(m_type) & SType::cpNumbers) {
        TakeNumbers(other);
        m_value = other.m_value;
    } else {
        FreshNumbers();
    }
}

[[gnu::noinline]] void CArg::AssignFreshHeld(const CArg& other) {
    if (this == &other) {
        return;
    }
    m_type = other.m_type;
    const uint8_t copied = SType::Copied(m_type);
    if (copied & SType::cpNumbers) {
        TakeNumbers(other);
        m_value = other.m_value;
    } else {
        FreshNumbers();
    }
    // A block made now holds nothing beyond what it takes.
    const bool held = m_rare != nullptr;
    AssignRare(other, copied);
    if (held) {
        // The block stays, its members that the type leaves out emptied.
        EmptyRareBut(copied);
    }
}

void CArg::BecomeFreshHeld() {
    // The block's members are emptied as AssignFresh empties them.
    static const CArg fresh;
    AssignFreshHeld(fresh);
}

void CArg::EmptyRareBut(uint8_t copied) {
    SRare& rare = *m_rare;
    if (!(copied & SType::cpText)) {
        rare.text.clear();
    }
    if (!(copied & SType::cpReferences)) {
        rare.action = nullptr;
        rare.actionlist = nullptr;
    }
    // A path's clear parses the empty text again.
    if (!(copied & SType::cpPath) && !rare.path.empty()) {
        rare.path.clear();
    }
    if (!(copied & SType::cpImage) && HoldsImage(rare.image)) {
        rare.image = COrvelImage();
    }
    m_pictured = m_pictured && (copied & SType::cpImage);
}

void CArg::TakeNumbers(const CArg& other) {
    m_number = other.m_number;
    m_min = other.m_min;
    m_max = other.m_max;
    m_default = other.m_default;
    m_kind = other.m_kind;
    m_tail = other.m_tail;
}

template <class A> void CArg::AssignFrom(A&& other) {
    m_type = other.m_type;
    const uint8_t copied = SType::Copied(m_type);
    if (copied & SType::cpNumbers) {
        TakeNumbers(other);
        m_value = other.m_value;
    }
    AssignHeld(std::forward<A>(other), copied);
}

template <class A> void CArg::AssignHeld(A&& other, uint8_t copied) {
    // Most values hold numbers alone: one test for them.
    if (copied == SType::cpNumbers && !other.m_tail) {
        return;
    }
    AssignRare(std::forward<A>(other), copied);
}

// Copies or moves the block's members in `copied`; images can be megabytes,
// so only the members the type uses are taken over, and from an rvalue the
// texts and pixels are moved. A value without a block holds empty ones, so a
// block is made only for something to store, and a block already there is
// reused: a slot refilled cycle after cycle allocates nothing.
template <class A> void CArg::AssignRare(A&& other, uint8_t copied) {
    if (!m_rare) {
        if (!other.HoldsRare(copied)) {
            return;
        }
        // A moved block whose other members are empty is this value's whole
        // block: taken over instead of made.
        constexpr uint8_t all = SType::cpNumbers | SType::cpText | SType::cpReferences | SType::cpPath | SType::cpImage;
        if constexpr (!std::is_lvalue_reference_v<A>) {
            if (!other.HoldsRare(all & ~copied)) {
                m_rare = std::move(other.m_rare);
                m_pictured = other.m_pictured;
                other.m_tail = false;
                other.m_pictured = false;
                return;
            }
        }
        m_rare = NewRare();
    }
    SRare& rare = *m_rare;
    if (!other.m_rare) {
        if (copied & SType::cpText) {
            rare.text.clear();
        }
        if (copied & SType::cpReferences) {
            rare.action = nullptr;
            rare.actionlist = nullptr;
        }
        if (copied & SType::cpPath) {
            rare.path.clear();
        }
        if (copied & SType::cpImage) {
            rare.image.AssignInBlock(s_empty_image);
            m_pictured = HoldsImage(rare.image);
        }
        return;
    }
    SRare& from = *other.m_rare;
    const auto take = [](auto& member) -> auto&& {
        if constexpr (std::is_lvalue_reference_v<A>) {
            return std::as_const(member);
        } else {
            return std::move(member);
        }
    };
    if (copied & SType::cpText) {
        rare.text = take(from.text);
    }
    if (copied & SType::cpReferences) {
        rare.action = from.action;
        rare.actionlist = from.actionlist;
    }
    if (copied & SType::cpPath) {
        rare.path = take(from.path);
    }
    if (copied & SType::cpImage) {
        // A copy fills the pixels held when they have the room: a value
        // refilled with pictures of other sizes keeps its block.
        if constexpr (std::is_lvalue_reference_v<A>) {
            rare.image.AssignInBlock(from.image);
        } else {
            rare.image = std::move(from.image);
            other.m_pictured = HoldsImage(from.image);
        }
        m_pictured = HoldsImage(rare.image);
    }
    if ((copied & SType::cpNumbers) && other.m_tail) {
        std::memcpy(rare.tail, from.tail, c_tail_size);
    }
}

CArg& CArg::operator=(float value) {
    m_type = arFloat;
    m_number = value;
    return *this;
}

CArg& CArg::operator=(unsigned int value) {
    m_type = arUnsigned;
    SetUnsigned(value);
    return *this;
}

CArg& CArg::operator=(bool value) {
    m_type = arBool;
    SetUnsigned(value ? 1u : 0u);
    return *this;
}

CArg& CArg::operator=(const std::string& text) {
    m_type = arString;
    SetString(text);
    return *this;
}

CArg& CArg::operator=(const char* text) {
    return *this = std::string(text ? text : "");
}

CArg& CArg::operator=(const CColour16& colour) {
    m_type = arColour;
    SType::SColours colours = Read<SType::SColours>(vkColours);
    colours.slot[0] = colour;
    Store(vkColours, colours);
    return *this;
}

CArg& CArg::operator=(const CColour8& colour) {
    return *this = CColour16(colour);
}

CArg& CArg::operator=(const CCoordinate& coordinate) {
    m_type = arCoordinate;
    Store(vkCoordinate, coordinate);
    return *this;
}

CArg& CArg::operator=(const CPoint& point) {
    m_type = arPoint;
    Store(vkPoint, point);
    return *this;
}

CArg& CArg::operator=(const CTime& time) {
    m_type = arTime;
    Store(vkTime, time);
    return *this;
}

CArg& CArg::operator=(const CTimecode& timecode) {
    m_type = arTimecode;
    Store(vkTimecode, timecode);
    return *this;
}

CArg& CArg::operator=(const CDateAndTime& moment) {
    m_type = arDateAndTime;
    Store(vkDateAndTime, SType::Split(moment));
    return *this;
}

CArg& CArg::operator=(const CIpAddress& address) {
    m_type = arIpAddress;
    Store(vkIpAddress, address);
    return *this;
}

CArg& CArg::operator=(const CWeekdayAndTime& moment) {
    m_type = arWeekdayAndTime;
    Store(vkWeekdayAndTime, SType::Split(moment));
    return *this;
}

CArg& CArg::operator=(const CCueNumber& number) {
    m_type = arCueNumber;
    Store(vkCueNumber, number);
    return *this;
}

CArg& CArg::operator=(const CDate& date) {
    m_type = arDate;
    Store(vkDate, date);
    return *this;
}

CArg& CArg::operator=(const CFrame& frame) {
    m_type = arFrame;
    Store(vkFrame, frame);
    return *this;
}

void CArg::Clear(TArgumentType type) {
    m_type = type;
    m_number = 0.0f;
    m_min = 0.0f;
    m_max = 1.0f;
    m_default = 0.5f;
    if (m_rare) {
        m_rare->actionlist = nullptr;
        m_rare->action = nullptr;
    }
    ClearValue();
}

bool CArg::SetType(TArgumentType type) {
    const bool changed = type != m_type;
    m_type = type;
    return changed;
}

// ---------------------------------------------------------------- reading

CColour16 CArg::GetColour(unsigned int index) const {
    if (index > 3) {
        return CColour16();
    }
    if (m_kind != vkColours) {
        return SType::SColours().slot[index];
    }
    // Read on every colour refresh: only the slot asked for is copied. The
    // first slot is the in-place store, the others the block's tail.
    static_assert(offsetof(SType::SColours, slot) == 0 && sizeof(CColour16) == c_inline_size);
    std::array<unsigned char, sizeof(CColour16)> bytes{};
    if (index == 0) {
        std::memcpy(bytes.data(), m_value.bytes, sizeof(CColour16));
    } else if (m_tail) {
        std::memcpy(bytes.data(), m_rare->tail + (index - 1) * sizeof(CColour16), sizeof(CColour16));
    }
    return std::bit_cast<CColour16>(bytes);
}

unsigned int CArg::GetCountColour() const {
    const SType::SColours colours = Read<SType::SColours>(vkColours);
    unsigned int count = 0;
    while (count < 4 && !SType::IsEmpty(colours.slot[count])) {
        ++count;
    }
    return count;
}

void CArg::AddColour(const CColour16& colour) {
    m_type = arColour;
    SType::SColours colours = Read<SType::SColours>(vkColours);
    for (CColour16& slot : colours.slot) {
        if (SType::IsEmpty(slot)) {
            slot = colour;
            break;
        }
    }
    Store(vkColours, colours);
}

CTime CArg::GetTime() const {
    if (m_type == arTimecode) {
        return CTime(GetTimecode());
    }
    return *this;
}

CArg::operator CTime() const {
    return SType::Row(m_type).time(*this);
}

CTimecode CArg::GetTimecode() const {
    return Read<CTimecode>(vkTimecode);
}

CDate CArg::GetDate() const {
    return Read<CDate>(vkDate);
}

CFrame CArg::GetFrame() const {
    return Read<CFrame>(vkFrame);
}

CIpAddress CArg::GetIp() const {
    return Read<CIpAddress>(vkIpAddress);
}

CArg::operator CDateAndTime() const {
    return SType::Join(Read<SType::SDateAndTime>(vkDateAndTime));
}

CArg::operator CWeekdayAndTime() const {
    return SType::Join(Read<SType::SWeekdayAndTime>(vkWeekdayAndTime));
}

CArg::operator CCoordinate() const {
    return Read<CCoordinate>(vkCoordinate);
}

CArg::operator CMoney() const {
    return Read<CMoney>(vkMoney);
}

CArg::operator CVersion() const {
    return Read<CVersion>(vkVersion);
}

CArg::operator CDigest() const {
    return Read<CDigest>(vkDigest);
}

CArg::operator CMacAddress() const {
    return Read<CMacAddress>(vkMacAddress);
}

CArg::operator CDmxRange() const {
    return Read<CDmxRange>(vkRange);
}

CArg::operator CDmxAddress() const {
    return Read<CDmxAddress>(vkDmxAddress);
}

CArg::operator CMidiAddress() const {
    return Read<CMidiAddress>(vkMidiAddress);
}

CArg::operator CMidiMessage() const {
    return Read<CMidiMessage>(vkMidiMessage);
}

CArg::operator CPoint() const {
    return Read<CPoint>(vkPoint);
}

CArg::operator CCueNumber() const {
    return Read<CCueNumber>(vkCueNumber);
}

CArg::operator CConnection() const {
    return Read<CConnection>(vkConnection);
}

CArg::operator CUdpMessage() const {
    return Read<CUdpMessage>(vkUdpMessage);
}

CArg::operator CFx() const {
    return Read<CFx>(vkFx);
}

std::span<const unsigned char> CArg::GetBytes() const {
    const COrvelImage& image = GetImage();
    const CColour8* pixels = image.GetData();
    if (m_type != arBytes || pixels == nullptr) {
        return {};
    }
    const size_t held = sizeof(CColour8) * image.GetSize();
    return {reinterpret_cast<const unsigned char*>(pixels), std::min<size_t>(Read<uint32_t>(vkBytes), held)};
}

std::span<unsigned char> CArg::EditBytes(unsigned count) {
    count = std::min(count, c_max_bytes);
    m_type = arBytes;
    const auto pixels = static_cast<uint16_t>((count + sizeof(CColour8) - 1) / sizeof(CColour8));
    COrvelImage& image = Rare().image;
    m_pictured = true;
    // A report's size steps up and down with the fades: its block stays.
    if (image.GetWidth() != pixels || image.GetHeight() != 1) {
        image.ResizeInBlock(pixels, 1);
    }
    CColour8* row = pixels != 0 ? image.GetPixelRow(0) : nullptr;
    // Out of memory the block is empty.
    count = row != nullptr ? count : 0;
    Store(vkBytes, static_cast<uint32_t>(count));
    return {reinterpret_cast<unsigned char*>(row), count};
}

// ---------------------------------------------------------------- comparison

bool CArg::operator==(const CArg& other) const {
    return m_type == other.m_type && SType::Row(m_type).equals(*this, other);
}

bool CArg::operator==(float value) const {
    return m_type == arFloat && m_number == value;
}

bool CArg::operator==(unsigned int value) const {
    return m_type == arUnsigned && GetUnsigned() == value;
}

bool CArg::operator==(bool value) const {
    return m_type == arBool && bool(*this) == value;
}

bool CArg::operator==(const CColour16& colour) const {
    return m_type == arColour && GetColour(0) == colour;
}

bool CArg::operator==(const CCoordinate& coordinate) const {
    return m_type == arCoordinate && Read<CCoordinate>(vkCoordinate) == coordinate;
}

bool CArg::operator==(const std::string& text) const {
    return m_type == arString && GetString() == text;
}

bool CArg::operator==(const char* text) const {
    return *this == std::string(text ? text : "");
}

bool CArg::operator<(const CArg& other) const {
    return SType::Row(m_type).less(*this, other);
}

bool CArg::operator>(const CArg& other) const {
    return SType::Row(m_type).greater(*this, other);
}

bool CArg::CompareX(const CArg& other) const {
    return m_type == other.m_type && SType::Row(m_type).matches(*this, other);
}

// ---------------------------------------------------------------- arithmetic

CArg& CArg::operator+=(const CArg& other) {
    SType::Row(m_type).add(*this, other);
    return *this;
}

CArg& CArg::operator-=(const CArg& other) {
    SType::Row(m_type).subtract(*this, other);
    return *this;
}

CArg& CArg::operator*=(float factor) {
    SType::Row(m_type).multiply(*this, factor);
    return *this;
}

CArg& CArg::operator/=(float divisor) {
    SType::Row(m_type).divide(*this, divisor);
    return *this;
}

// ---------------------------------------------------------------- type names

std::string CArg::TypeToString(TArgumentType type) {
    return SType::Row(type).name;
}

bool CArg::IsWritable(TArgumentType type) {
    return SType::Row(type).writable;
}

TArgumentType CArg::StringToType(const std::string& name) {
    for (uint32_t i = 0; i < arUnknown; ++i) {
        if (tvar::EqualsIC(name, SType::c_rows[i].name)) {
            return static_cast<TArgumentType>(i);
        }
    }
    return arUnknown;
}

// ---------------------------------------------------------------- text forms

std::string CArg::GetLabel() const {
    return SType::Row(m_type).label(*this);
}

void CArg::FeedHash(CHash& hash) const {
    hash.Input(GetLabel());
}

std::string CArg::SaveToString() const {
    return SType::Row(m_type).stored(*this);
}

void CArg::LoadFromString(const std::string& text) {
    SType::Row(m_type).load(*this, text);
}

namespace {

// A text node that takes its text over instead of copying it: a show's save
// makes one per stored value, most too long to be held in place.
class CTakenText : public TiXmlText {
public:
    explicit CTakenText(std::string&& text) : TiXmlText("") { value = std::move(text); }
};

} // namespace

void CArg::Save(TiXmlElement* parent) const {
    if (!parent || !IsWritable(m_type)) {
        return;
    }
    TiXmlElement* element = new TiXmlElement("argument");
    element->SetAttribute("type", SType::Row(m_type).name);
    if (m_type == arShape) {
        Read<CFx>(vkFx).Save(element);
    } else {
        element->LinkEndChild(new CTakenText(SaveToString()));
    }
    parent->LinkEndChild(element);
}

void CArg::Load(TiXmlNode* node) {
    TiXmlElement* element = node ? node->ToElement() : nullptr;
    if (!element) {
        return;
    }
    const char* name = element->Attribute("type");
    if (!name) {
        return;
    }
    const TArgumentType type = StringToType(name);
    if (type == arUnknown) {
        return;
    }
    m_type = type;
    if (type == arShape) {
        CFx fx = Read<CFx>(vkFx);
        fx.Load(element);
        Store(vkFx, fx);
        return;
    }
    if (const char* text = element->GetText()) {
        LoadFromString(text);
    }
}
