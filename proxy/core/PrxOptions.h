#pragma once

#include "app/Arg.h"
#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/Attribute.h"
#include "base/Date.h"
#include "engine/common/BaseOptions.h"

#include <filesystem>
#include <string>
#include <vector>

class CCmdMacro;
class CProxy;
enum TCueGeneratorOrder : uint32_t;
enum TScreenSize : int32_t;

// The GUI-side mirror of the application settings. A setter never changes
// the mirror: it sends a command to the settings, and the value changes here
// only when the engine reports it back and the reply is taken in. The
// latitude, longitude, UTC offset and timecode source of the base are not
// mirrored and stay 0; the astronomic clock's mirror has the place. GUI
// thread only.
class CPrxOptions : public CSubject, public CBaseOptions {
public:
    // Nothing is sent: the mirror fills when the settings report code 0.
    explicit CPrxOptions(CProxy* root);

    // A change code asks for the values it concerns, in one macro without
    // undo items; a reply that differs from the mirror is stored and told to
    // the observers. Replies of the wrong type, and entries beyond a
    // forward list, are ignored.
    void Receive(const CCmdItem& item);

    bool GetEnableKeyboard() const { return m_keyboard; }
    bool GetCheckData() const { return m_check_data; }
    bool GetColourMixHtp() const { return m_colour_mix_htp; }
    const std::string& GetLanguage() const { return m_language; }
    unsigned GetTabColour() const { return m_tab_colour; }
    unsigned GetTabOptions() const { return m_tab_options; }
    unsigned GetTabPlay() const { return m_tab_play; }
    unsigned GetScrollMonitor() const { return m_scroll_monitor; }
    TScreenSize GetScreenSize() const { return m_screen_size; }
    float GetFanningScalePan() const { return m_fanning_scale_pan; }
    float GetFanningScaleTilt() const { return m_fanning_scale_tilt; }
    CDate GetLastCheckUpdate() const { return m_last_check_update; }
    CDate GetLastCheckData() const { return m_last_check_data; }
    TAttribute GetGeneratorAttribute() const { return m_generator_attribute; }
    TCueGeneratorOrder GetGeneratorOrder() const { return m_generator_order; }
    // Argument 1 for index 0, argument 2 for any other.
    CArg GetGeneratorArgument(unsigned index) const {
        return index == 0 ? m_generator_argument1 : m_generator_argument2;
    }
    std::filesystem::path GetLastSaved() const { return m_last_saved; }

    // Sent whatever the mirror holds.
    void SetEnableKeyboard(bool on);
    void SetCheckData(bool on);
    void SetCheckUpdates(bool on);
    void SetAutoSave(bool on);
    void SetAudioOutEnabled(bool on);
    void Set24HoursClock(bool on);
    // The settings only report this switch, so the command changes nothing.
    void SetColourMixHtp(bool on);

    // Sent only when different, with the mirrored value as the undo item.
    void SetForwardOsc(bool on);
    void SetForwardUdp(bool on);
    void SetTrackCursor(bool on);
    void SetLanguage(const std::string& language);

    // Sent only when different; not undone.
    void SetActionSource(TActionSource source);
    void SetActionTaskType(TActionTaskType type);
    void SetActionTouchScreenType(TActionTouchScreenType type);
    void SetPatternType(TPatternType type);
    void SetScreenSize(TScreenSize size);
    void SetScrollMonitor(unsigned scroll);
    void SetTabPlay(unsigned tab);
    void SetTabColour(unsigned tab);
    void SetTabOptions(unsigned tab);
    void SetGeneratorAttribute(TAttribute attribute);
    void SetGeneratorOrder(TCueGeneratorOrder order);
    // Argument 1 for index 0, argument 2 for any other.
    void SetGeneratorArgument(unsigned index, const CArg& argument);
    // A NaN always counts as different.
    void SetFanningScalePan(float scale);
    void SetFanningScaleTilt(float scale);
    void SetLastCheckUpdate(const CDate& date);
    void SetLastSaved(const std::filesystem::path& path);

    // The forward lists; an index beyond a list is the settings' to ignore.
    void AddForwardOsc();
    void RemoveForwardOsc(unsigned index);
    void AddForwardUdp();
    void RemoveForwardUdp(unsigned index);
    void SetOutputIpOsc(unsigned index, const CIpAddress& destination);
    void SetOutputIpUdp(unsigned index, const CIpAddress& destination);

private:
    // One row per reply and per change code; defined in PrxOptions.cpp.
    struct SReplyRow;
    struct SRequestRow;
    struct STable;

    // The reply's value into its field, told with the row's code when it
    // differs.
    void Take(const SReplyRow& row, const CArg& value);
    // A count reply: the list is cut from its front or filled with zero
    // entries up to the count, every entry is asked for again, and the
    // list's code is told when the length changed. A count that is negative
    // as a signed number counts as 0.
    void SetCountForward(unsigned count, std::vector<CIpAddress>& list);
    // A forward list entry; an index outside the list is ignored.
    void TakeForward(const CCmdItem& item, std::vector<CIpAddress>& list, unsigned code);
    void AskFor(const CCmdItem& report);

    // A one-item macro of the command with the value at the index (-1,
    // none); the undoable form adds an undo item of the same command with
    // the mirrored value. The conditional forms send only when told the
    // value differs.
    void SendSet(TCmdCommand command, const CArg& value, int index = -1);
    void SendIfDifferent(bool differs, TCmdCommand command, const CArg& value);
    void SendUndoable(bool differs, TCmdCommand command, const CArg& value, const CArg& current);
    void Send(const CCmdMacro& macro);

    CProxy* m_root;
    bool m_keyboard = true;
    bool m_check_data = false;
    bool m_colour_mix_htp = true;
    std::string m_language;
    std::filesystem::path m_last_saved;
    unsigned m_tab_colour = 0;
    unsigned m_tab_options = 0;
    unsigned m_tab_play = 0;
    unsigned m_scroll_monitor = 0;
    TScreenSize m_screen_size = TScreenSize(0);
    float m_fanning_scale_pan = 0.0f;
    float m_fanning_scale_tilt = 0.0f;
    CDate m_last_check_update;
    CDate m_last_check_data;
    TAttribute m_generator_attribute = TAttribute(0);
    TCueGeneratorOrder m_generator_order = TCueGeneratorOrder(0);
    CArg m_generator_argument1;
    CArg m_generator_argument2;
};
