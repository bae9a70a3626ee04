/*
 * Mirrors the engine's settings through tables instead of one handler per setting. A change code
 * goes to AskFor, which looks up the commands it calls for and sends them as one macro; the
 * replies return through Receive, and Take stores a differing value and notifies. The two forward
 * lists need a second round: a count reply sets the length and asks for the entries, which
 * TakeForward stores. Setters at most read the mirror, to decide whether to send and what to undo.
 * A new setting needs a row in c_replies and an entry in c_everything.
 */
#include "proxy/core/PrxOptions.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <variant>

namespace {

// The argument type the settings answer a field of this type with; a
// generator argument may be of any type.
template <class TValue> constexpr TArgumentType PrxOptionsArgumentType() {
    if constexpr (std::is_same_v<TValue, bool>) {
        return arBool;
    } else if constexpr (std::is_same_v<TValue, float>) {
        return arFloat;
    } else if constexpr (std::is_same_v<TValue, std::string> || std::is_same_v<TValue, std::filesystem::path>) {
        return arString;
    } else if constexpr (std::is_same_v<TValue, CDate>) {
        return arDate;
    } else {
        // Unsigned fields and the enums end up here. The setters cast enums to unsigned before
        // sending, and replies are expected in the same form. A CArg field never gets this far,
        // since Take handles it first.
        return arUnsigned;
    }
}

// Stores a different value; false when it is the same. A NaN never equals,
// so it is always taken.
template <class TStored, class TValue> bool PrxOptionsStoreDifferent(TStored& stored, const TValue& value) {
    if constexpr (std::is_same_v<TStored, std::atomic<bool>>) {
        // This load and the store below are two atomic steps, not one, which is enough only while
        // a single thread writes the field.
        if (stored.load() == value) {
            return false;
        }
    } else if (stored == value) {
        return false;
    }
    stored = value;
    return true;
}

} // namespace

struct CPrxOptions::SReplyRow {
    using TField =
        std::variant<bool CPrxOptions::*, std::atomic<bool> CPrxOptions::*, unsigned CPrxOptions::*,
                     float CPrxOptions::*, std::string CPrxOptions::*, std::filesystem::path CPrxOptions::*,
                     CDate CPrxOptions::*, CArg CPrxOptions::*, TScreenSize CPrxOptions::*, TAttribute CPrxOptions::*,
                     TCueGeneratorOrder CPrxOptions::*, TActionSource CPrxOptions::*, TActionTaskType CPrxOptions::*,
                     TActionTouchScreenType CPrxOptions::*, TPatternType CPrxOptions::*>;

    TCmdCommand command;
    // The member pointer's type also decides which argument type a reply must have, so the row has
    // no separate type to keep in step. A field of a type not listed above does not compile.
    TField field;
    // Rows may share a code: both generator arguments tell ncGeneratorArgument, so the code alone
    // does not say which one changed.
    unsigned code;
};

// The requests a change code sends; Notify is no request.
struct CPrxOptions::SRequestRow {
    unsigned code;
    // Notify here means the code is known but asks nothing. The ncModified row depends on it:
    // without that row the code would count as missing and ask for everything.
    TCmdCommand first;
    TCmdCommand second = TCmdCommand::Notify;
};

struct CPrxOptions::STable {
    using C = TCmdCommand;
    using P = CPrxOptions;

    // clang-format off
    static constexpr SReplyRow c_replies[] = {
        {C::ccGetEnableKeyboard, &P::m_keyboard, ncAll},
        {C::ccGetCheckUpdates, &P::m_check_updates, ncAll},
        {C::ccGetLanguage, &P::m_language, ncLanguage},
        {C::ccGetAutoSave, &P::m_auto_save, ncAutoSave},
        {C::ccGetCheckData, &P::m_check_data, ncAll},
        {C::ccGetLastCheckData, &P::m_last_check_data, ncLastCheckData},
        {C::ccGetTabPlay, &P::m_tab_play, ncAll},
        {C::ccGetTabColour, &P::m_tab_colour, ncAll},
        {C::ccGetTabOptions, &P::m_tab_options, ncAll},
        {C::ccGetScrollMonitor, &P::m_scroll_monitor, ncAll},
        {C::ccGetActionTaskType, &P::m_action_task_type, ncActionTaskType},
        {C::ccGetPatternType, &P::m_pattern_type, ncPatternType},
        {C::ccGetActionSource, &P::m_action_source, ncActionSource},
        {C::ccGetActionTouchScreenType, &P::m_action_touch_screen_type, ncTouchScreenType},
        {C::ccGetColourMixHtp, &P::m_colour_mix_htp, ncColourMixHtp},
        {C::ccGet24HoursClock, &P::m_24hours_clock, nc24HoursClock},
        {C::ccGetScreenSize, &P::m_screen_size, ncScreenSize},
        {C::ccGetGeneratorAttribute, &P::m_generator_attribute, ncGeneratorAttribute},
        {C::ccGetGeneratorArgument1, &P::m_generator_argument1, ncGeneratorArgument},
        {C::ccGetGeneratorArgument2, &P::m_generator_argument2, ncGeneratorArgument},
        {C::ccGetGeneratorOrder, &P::m_generator_order, ncGeneratorOrder},
        {C::ccGetLastSaved, &P::m_last_saved, ncFilename},
        {C::ccGetFanningScalePan, &P::m_fanning_scale_pan, ncFanningPan},
        {C::ccGetFanningScaleTilt, &P::m_fanning_scale_tilt, ncFanningTilt},
        {C::ccGetLastCheckUpdate, &P::m_last_check_update, ncLastCheckUpdate},
        {C::ccGetForwardOsc, &P::m_forward_osc, ncForwardOsc},
        {C::ccGetForwardUdp, &P::m_forward_udp, ncForwardUdp},
        {C::ccGetTrackCursor, &P::m_track_cursor, ncTrackCursor},
        {C::ccGetAudioOutEnabled, &P::m_audio_out_enabled, ncSounds},
    };

    // Codes missing here, 0 among them, ask for everything.
    static constexpr SRequestRow c_requests[] = {
        {ncModified, C::Notify},
        {ncFilename, C::ccGetLastSaved},
        {ncScreenSize, C::ccGetScreenSize},
        {ncCheckUpdates, C::ccGetCheckUpdates},
        {ncCheckData, C::ccGetCheckData},
        {ncTabColour, C::ccGetTabColour},
        {ncTabOptions, C::ccGetTabOptions},
        {ncTabPlay, C::ccGetTabPlay},
        {ncFanningPan, C::ccGetFanningScalePan},
        {ncFanningTilt, C::ccGetFanningScaleTilt},
        {ncGeneratorArgument, C::ccGetGeneratorArgument1, C::ccGetGeneratorArgument2},
        {ncGeneratorAttribute, C::ccGetGeneratorAttribute},
        {ncGeneratorOrder, C::ccGetGeneratorOrder},
        {ncLastCheckUpdate, C::ccGetLastCheckUpdate},
        {ncLastCheckData, C::ccGetLastCheckData},
        {nc24HoursClock, C::ccGet24HoursClock},
        {ncForwardOsc, C::ccGetForwardOsc, C::ccGetCountForwardOsc},
        {ncForwardUdp, C::ccGetForwardUdp, C::ccGetCountForwardUdp},
        {ncTrackCursor, C::ccGetTrackCursor},
        {ncAutoSave, C::ccGetAutoSave},
    };

    // Kept by hand beside c_replies: a reply command left out here is not asked for by code 0, so
    // its field would keep its default until a more specific code arrives. The two count commands
    // have no reply row; they are answered through c_forwards. The entry commands are absent
    // because the number of entries is known only after the count reply.
    static constexpr TCmdCommand c_everything[] = {
        C::ccGetActionTaskType, C::ccGetActionTouchScreenType, C::ccGetActionSource, C::ccGetPatternType,
        C::ccGetEnableKeyboard, C::ccGetCheckUpdates, C::ccGetCheckData, C::ccGetLanguage, C::ccGetTabColour,
        C::ccGetTabOptions, C::ccGetTabPlay, C::ccGetScrollMonitor, C::ccGetScreenSize, C::ccGetLastSaved,
        C::ccGetFanningScalePan, C::ccGetFanningScaleTilt, C::ccGetLastCheckUpdate, C::ccGetLastCheckData,
        C::ccGetGeneratorAttribute, C::ccGetGeneratorOrder, C::ccGetGeneratorArgument1, C::ccGetGeneratorArgument2,
        C::ccGetColourMixHtp, C::ccGet24HoursClock, C::ccGetCountForwardOsc, C::ccGetCountForwardUdp,
        C::ccGetForwardOsc, C::ccGetForwardUdp, C::ccGetTrackCursor, C::ccGetAudioOutEnabled, C::ccGetAutoSave,
    };
    // clang-format on

    // The two forward lists: the count reply, the entry reply and the code
    // told when either changes the list.
    struct SForward {
        TCmdCommand count;
        TCmdCommand entry;
        std::vector<CIpAddress> CPrxOptions::*list;
        unsigned code;
    };
    // SetCountForward finds its row by the address of the list, so each row needs a list of its
    // own.
    static constexpr SForward c_forwards[] = {
        {C::ccGetCountForwardOsc, C::ccGetOutputIpOsc, &P::m_forwards_osc, ncForwardOsc},
        {C::ccGetCountForwardUdp, C::ccGetOutputIpUdp, &P::m_forwards_udp, ncForwardUdp},
    };

    // Null sends Receive on to c_forwards; a command found in neither table is ignored.
    static const SReplyRow* Reply(TCmdCommand command) {
        for (const SReplyRow& row : c_replies) {
            if (row.command == command) {
                return &row;
            }
        }
        return nullptr;
    }

    // Null is an answer too: AskFor takes it as a code that asks for everything.
    static const SRequestRow* Requests(unsigned code) {
        for (const SRequestRow& row : c_requests) {
            if (row.code == code) {
                return &row;
            }
        }
        return nullptr;
    }
};

CPrxOptions::CPrxOptions(CProxy* root) : m_root(root) {
    // Not mirrored: nothing asks the settings for them.
    m_latitude = 0.0f;
    m_longitude = 0.0f;
    m_utc = 0;
}

// ---------------------------------------------------------------- from the engine

void CPrxOptions::Receive(const CCmdItem& item) {
    const TCmdCommand command = item.GetCommand();
    if (command == TCmdCommand::Notify) {
        AskFor(item);
        return;
    }
    if (const SReplyRow* row = STable::Reply(command)) {
        Take(*row, item.GetArgument1());
        return;
    }
    for (const STable::SForward& forward : STable::c_forwards) {
        // A count of the wrong type fails this test and the next one, so the list stays as it is.
        if (command == forward.count && item.GetArgument1().GetType() == arUnsigned) {
            SetCountForward(item.GetArgument1().GetUnsigned(), this->*forward.list);
        } else if (command == forward.entry) {
            TakeForward(item, this->*forward.list, forward.code);
        }
    }
}

void CPrxOptions::AskFor(const CCmdItem& report) {
    if (report.GetArgument1().GetType() != arUnsigned) {
        return;
    }
    // Copying the report keeps its recipient and indexes, so the requests address the same object.
    // The arguments must go, or the change code would travel along as the request's value.
    CCmdItem request(report);
    request.ClearArguments();
    CCmdMacro requests;
    const auto ask = [&](TCmdCommand command) {
        if (command != TCmdCommand::Notify) {
            request.SetCommand(command);
            requests.Add(request);
        }
    };
    // ncFilename gives one request, ncForwardOsc two, and a code without a row, such as
    // ncLanguage, all 31 of c_everything. ncModified finds its row but adds nothing, and Send
    // drops the empty macro.
    if (const SRequestRow* row = STable::Requests(report.GetArgument1().GetUnsigned())) {
        ask(row->first);
        ask(row->second);
    } else {
        for (TCmdCommand command : STable::c_everything) {
            ask(command);
        }
    }
    Send(requests);
}

void CPrxOptions::Take(const SReplyRow& row, const CArg& value) {
    const bool changed = std::visit(
        [&](auto member) {
            using TValue = std::remove_cvref_t<decltype(this->*member)>;
            if constexpr (std::is_same_v<TValue, CArg>) {
                // A generator argument keeps whatever type it arrives with, so this branch has no
                // type check.
                return PrxOptionsStoreDifferent(this->*member, value);
            } else {
                using TPlain = std::conditional_t<std::is_same_v<TValue, std::atomic<bool>>, bool, TValue>;
                // The type check comes first so that FromArgument is reached only with the
                // expected type; a float reply for m_tab_play stops here, stores nothing and tells
                // nobody. An atomic<bool> cannot be copied, so its value is converted as a plain
                // bool.
                return value.GetType() == PrxOptionsArgumentType<TPlain>() &&
                       PrxOptionsStoreDifferent(this->*member, FromArgument<TPlain>(value));
            }
        },
        row.field);
    if (changed) {
        // Told after the value is stored, so an observer that calls a getter at once reads the new
        // one.
        Notify(row.code);
    }
}

void CPrxOptions::SetCountForward(unsigned count, std::vector<CIpAddress>& list) {
    // 4294967295 reads as -1 here and becomes 0; resize would otherwise try to make billions of
    // entries.
    if (static_cast<int32_t>(count) < 0) {
        count = 0;
    }
    const STable::SForward* forward = &STable::c_forwards[0];
    for (const STable::SForward& row : STable::c_forwards) {
        if (&(this->*row.list) == &list) {
            forward = &row;
        }
    }
    // Compared before the list is cut or filled, since afterwards the sizes are equal.
    const bool changed = list.size() != count;
    // The entries that stay are placeholders too: all are asked for below.
    if (list.size() > count) {
        // With three entries and a count of 2, the first goes and the other two move to indexes 0
        // and 1, where they stand until the replies overwrite them.
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - count));
    }
    list.resize(count);
    CCmdMacro requests;
    CCmdItem request(TCmdRecepient::Options, forward->entry);
    // Entries are asked for even when the length is unchanged: a change code for the list asks
    // only for the switch and the count, so this loop is the way to an address that changed in
    // place. Each reply that differs is then told on its own by TakeForward.
    for (unsigned i = 0; i < count; ++i) {
        request.SetIndex(static_cast<int>(i));
        requests.Add(request);
    }
    Send(requests);
    if (changed) {
        Notify(forward->code);
    }
}

void CPrxOptions::TakeForward(const CCmdItem& item, std::vector<CIpAddress>& list, unsigned code) {
    // -1, no index, turns into a huge one and is ignored with the others.
    const auto index = static_cast<size_t>(static_cast<unsigned>(item.GetIndex()));
    if (index >= list.size() || item.GetArgument1().GetType() != arIpAddress) {
        return;
    }
    if (PrxOptionsStoreDifferent(list[index], item.GetArgument1().GetIp())) {
        Notify(code);
    }
}

// ---------------------------------------------------------------- to the engine

void CPrxOptions::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

void CPrxOptions::SendSet(TCmdCommand command, const CArg& value, int index) {
    CCmdItem item(TCmdRecepient::Options, command);
    item.SetIndex(index);
    item.SetArgument1(value);
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxOptions::SendIfDifferent(bool differs, TCmdCommand command, const CArg& value) {
    if (differs) {
        SendSet(command, value);
    }
}

// The undo item is the same command with the mirrored value: with m_language at "en",
// SetLanguage("de") sends "de" to do and "en" to undo. That undo value is as old as the last reply
// taken in.
void CPrxOptions::SendUndoable(bool differs, TCmdCommand command, const CArg& value, const CArg& current) {
    if (!differs) {
        return;
    }
    CCmdItem item(TCmdRecepient::Options, command);
    item.SetArgument1(value);
    CCmdMacro macro;
    // The item goes in as the command before its argument is replaced for the undo; with the steps
    // swapped, the old value would be sent as the new one.
    macro.Add(item);
    item.SetArgument1(current);
    macro.AddUndo(item);
    Send(macro);
}

// These plain switches are not compared with the mirror, so one not yet filled cannot hold a
// command back: m_keyboard starts as true, and SetEnableKeyboard(true) is still sent. They carry
// no undo item.
void CPrxOptions::SetEnableKeyboard(bool on) {
    SendSet(TCmdCommand::ccSetEnableKeyboard, CArg(on));
}

void CPrxOptions::SetCheckData(bool on) {
    SendSet(TCmdCommand::ccSetCheckData, CArg(on));
}

void CPrxOptions::SetCheckUpdates(bool on) {
    SendSet(TCmdCommand::ccSetCheckUpdates, CArg(on));
}

void CPrxOptions::SetAutoSave(bool on) {
    SendSet(TCmdCommand::ccSetAutoSave, CArg(on));
}

void CPrxOptions::SetAudioOutEnabled(bool on) {
    SendSet(TCmdCommand::ccSetAudioOutEnabled, CArg(on));
}

void CPrxOptions::Set24HoursClock(bool on) {
    SendSet(TCmdCommand::ccSet24HoursClock, CArg(on));
}

void CPrxOptions::SetColourMixHtp(bool on) {
    SendSet(TCmdCommand::ccSetColourMixHtp, CArg(on));
}

void CPrxOptions::SetForwardOsc(bool on) {
    SendUndoable(on != m_forward_osc, TCmdCommand::ccSetForwardOsc, CArg(on), CArg(m_forward_osc));
}

void CPrxOptions::SetForwardUdp(bool on) {
    SendUndoable(on != m_forward_udp, TCmdCommand::ccSetForwardUdp, CArg(on), CArg(m_forward_udp));
}

void CPrxOptions::SetTrackCursor(bool on) {
    SendUndoable(on != m_track_cursor, TCmdCommand::ccSetTrackCursor, CArg(on), CArg(m_track_cursor));
}

void CPrxOptions::SetLanguage(const std::string& language) {
    SendUndoable(language != m_language, TCmdCommand::ccSetLanguage, CArg(language), CArg(m_language));
}

// The mirror changes only with the reply, so two calls with the same new source before it arrives
// send two commands. The same goes for the other setters that compare first.
void CPrxOptions::SetActionSource(TActionSource source) {
    SendIfDifferent(source != m_action_source, TCmdCommand::ccSetActionSource, CArg(static_cast<unsigned>(source)));
}

void CPrxOptions::SetActionTaskType(TActionTaskType type) {
    SendIfDifferent(type != m_action_task_type, TCmdCommand::ccSetActionTaskType, CArg(static_cast<unsigned>(type)));
}

void CPrxOptions::SetActionTouchScreenType(TActionTouchScreenType type) {
    SendIfDifferent(type != m_action_touch_screen_type, TCmdCommand::ccSetActionTouchScreenType,
                    CArg(static_cast<unsigned>(type)));
}

void CPrxOptions::SetPatternType(TPatternType type) {
    SendIfDifferent(type != m_pattern_type, TCmdCommand::ccSetPatternType, CArg(static_cast<unsigned>(type)));
}

void CPrxOptions::SetScreenSize(TScreenSize size) {
    SendIfDifferent(size != m_screen_size, TCmdCommand::ccSetScreenSize, CArg(static_cast<unsigned>(size)));
}

void CPrxOptions::SetScrollMonitor(unsigned scroll) {
    SendIfDifferent(scroll != m_scroll_monitor, TCmdCommand::ccSetScrollMonitor, CArg(scroll));
}

void CPrxOptions::SetTabPlay(unsigned tab) {
    SendIfDifferent(tab != m_tab_play, TCmdCommand::ccSetTabPlay, CArg(tab));
}

void CPrxOptions::SetTabColour(unsigned tab) {
    SendIfDifferent(tab != m_tab_colour, TCmdCommand::ccSetTabColour, CArg(tab));
}

void CPrxOptions::SetTabOptions(unsigned tab) {
    SendIfDifferent(tab != m_tab_options, TCmdCommand::ccSetTabOptions, CArg(tab));
}

void CPrxOptions::SetGeneratorAttribute(TAttribute attribute) {
    SendIfDifferent(attribute != m_generator_attribute, TCmdCommand::ccSetGeneratorAttribute,
                    CArg(static_cast<unsigned>(attribute)));
}

void CPrxOptions::SetGeneratorOrder(TCueGeneratorOrder order) {
    SendIfDifferent(order != m_generator_order, TCmdCommand::ccSetGeneratorOrder, CArg(static_cast<unsigned>(order)));
}

// The argument is sent with whatever type it has, so there is no cast as in the enum setters.
// Index 5 is compared with argument 2 and sent as argument 2, just like index 1.
void CPrxOptions::SetGeneratorArgument(unsigned index, const CArg& argument) {
    SendIfDifferent(argument != GetGeneratorArgument(index),
                    index == 0 ? TCmdCommand::ccSetGeneratorArgument1 : TCmdCommand::ccSetGeneratorArgument2, argument);
}

void CPrxOptions::SetFanningScalePan(float scale) {
    SendIfDifferent(scale != m_fanning_scale_pan, TCmdCommand::ccSetFanningScalePan, CArg(scale));
}

void CPrxOptions::SetFanningScaleTilt(float scale) {
    SendIfDifferent(scale != m_fanning_scale_tilt, TCmdCommand::ccSetFanningScaleTilt, CArg(scale));
}

void CPrxOptions::SetLastCheckUpdate(const CDate& date) {
    SendIfDifferent(date != m_last_check_update, TCmdCommand::ccSetLastCheckUpdate, CArg(date));
}

void CPrxOptions::SetLastSaved(const std::filesystem::path& path) {
    // The path crosses as a string, the type Take expects for a path field.
    SendIfDifferent(path != m_last_saved, TCmdCommand::ccSetLastSaved, CArg(path.string()));
}

// Neither adding nor removing touches the lists here; they change when a count reply comes in.
void CPrxOptions::AddForwardOsc() {
    SendSet(TCmdCommand::ccAddForwardOsc, CArg());
}

void CPrxOptions::RemoveForwardOsc(unsigned index) {
    SendSet(TCmdCommand::ccRemoveForwardOsc, CArg(), static_cast<int>(index));
}

void CPrxOptions::AddForwardUdp() {
    SendSet(TCmdCommand::ccAddForwardUdp, CArg());
}

void CPrxOptions::RemoveForwardUdp(unsigned index) {
    SendSet(TCmdCommand::ccRemoveForwardUdp, CArg(), static_cast<int>(index));
}

// Not compared with the list, so an unchanged address is sent too, and without an undo item.
void CPrxOptions::SetOutputIpOsc(unsigned index, const CIpAddress& destination) {
    SendSet(TCmdCommand::ccSetOutputIpOsc, CArg(destination), static_cast<int>(index));
}

void CPrxOptions::SetOutputIpUdp(unsigned index, const CIpAddress& destination) {
    SendSet(TCmdCommand::ccSetOutputIpUdp, CArg(destination), static_cast<int>(index));
}
