#pragma once

#include "app/App.h"
#include "app/Arg.h"
#include "app/EnginePart.h"
#include "app/LanguageHost.h"
#include "base/Attribute.h"
#include "engine/common/BaseMidiDevice.h"
#include "engine/common/BaseOptions.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

class CAudioInSettings;
class TiXmlElement;
class TiXmlNode;
struct SCommonContext;
enum TCueGeneratorOrder : uint32_t;
enum TPlaybackType : int;

// The application settings, kept in "options.xml" in the application-data
// folder. Changed only on the engine thread; the GUI reads the screen size
// and the sounds switch through the engine root as atomic values.
class COptions : public CEnginePart, public CBaseOptions, public CLanguageHost {
public:
    explicit COptions(const SCommonContext& context);
    // Saves whatever the modified flag says.
    ~COptions() override;
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    void Receive(const CCmdItem& item) override;

    // Takes the audio input from the context; before Load and Save.
    void SetManagers();
    // False when the file is missing, unreadable or not a settings document;
    // the defaults stay then.
    bool Load();
    // Writes a temporary file beside the settings file and renames it over
    // it, so a failed write leaves the old file whole.
    bool Save();
    void SaveIfModified();

    bool GetModified() const { return m_modified; }
    void SetModified(bool modified);

    void Reset() override;

    // A change notice with the settings' recipient and the code.
    void Notify(unsigned code);

    bool GetCheckData() const { return m_check_data; }
    bool GetEnableKeyboard() const { return m_keyboard; }
    bool GetColourMixHtp() const { return m_colour_mix_htp; }
    unsigned short GetUdpPort() const { return m_udp_port; }
    unsigned short GetOscPort() const { return m_osc_port; }
    const std::string& GetLanguage() const { return m_language; }
    // The fader bank for type 0, the button bank for any other.
    unsigned GetBank(TPlaybackType type) const;
    TScreenSize GetScreenSize() const { return m_screen_size; }
    CDate GetLastCheckUpdate() const { return m_last_check_update; }
    CDate GetLastCheckData() const { return m_last_check_data; }
    TAttribute GetGeneratorAttribute() const { return m_generator_attribute; }
    TCueGeneratorOrder GetGeneratorOrder() const { return m_generator_order; }
    CArg GetGeneratorArgument1() const { return m_generator_argument1; }
    CArg GetGeneratorArgument2() const { return m_generator_argument2; }
    std::string GetUrlSyncServer() const { return m_url_sync_server; }
    CTime GetRelease() const { return m_release; }
    CTime GetWait() const { return m_wait; }
    CTime GetDelay() const { return m_delay; }
    CTime GetFadeIn() const { return m_fade_in; }
    CTime GetFadeOut() const { return m_fade_out; }
    // Index 0 the first slot, any other the second.
    CBaseMidiDevice GetMidiDevice(unsigned index) const { return index == 0 ? m_midi_device1 : m_midi_device2; }
    bool GetForceBindIp() const { return m_force_bind_ip; }
    std::string GetBindIp() const { return m_bind_ip; }
    // False beyond the menus.
    bool GetMenu(unsigned n) const { return n < m_menus.size() && m_menus[n]; }
    std::filesystem::path GetLastSaved() const { return m_last_saved; }
    unsigned GetTabColour() const { return m_tab_colour; }
    unsigned GetTabOptions() const { return m_tab_options; }
    unsigned GetTabPlay() const { return m_tab_play; }
    unsigned GetScrollMonitor() const { return m_scroll_monitor; }
    float GetFanningScalePan() const { return m_fanning_scale_pan; }
    float GetFanningScaleTilt() const { return m_fanning_scale_tilt; }
    const std::filesystem::path& GetSettingsFile() const { return m_settings_file; }

    static std::filesystem::path GetPathColours();
    static std::filesystem::path GetPathGlyphs();
    static std::filesystem::path GetPathFixtures();
    static std::filesystem::path GetPathFirmwares();

    // Each stores only a different value, then reports it and marks the
    // settings modified. A negative time is stored as 0.
    void SetRelease(const CTime& time);
    void SetWait(const CTime& time);
    void SetDelay(const CTime& time);
    void SetFadeIn(const CTime& time);
    void SetFadeOut(const CTime& time);
    void SetLatitude(float latitude);
    void SetLongitude(float longitude);
    void SetUtc(int utc);
    // Then restarts the screen resolution.
    void SetScreenSize(TScreenSize size);
    void SetUdpPort(unsigned short port);
    void SetOscPort(unsigned short port);
    void SetTimecodeSource(TTimecodeSource source);
    void SetTabColour(unsigned tab);
    void SetTabOptions(unsigned tab);
    void SetTabPlay(unsigned tab);
    void SetScrollMonitor(unsigned scroll);
    void Set24HoursClock(bool on);
    void SetTrackCursor(bool on);
    void SetGeneratorOrder(TCueGeneratorOrder order);
    void SetEnableKeyboard(bool on);
    void SetCheckUpdates(bool on);
    void SetAutoSave(bool on);
    void SetCheckData(bool on);
    void SetForwardOsc(bool on);
    void SetForwardUdp(bool on);
    void SetFanningScalePan(float scale);
    void SetFanningScaleTilt(float scale);
    void SetAudioOutEnabled(bool on);
    void SetLastCheckUpdate(const CDate& date);
    void SetLastCheckData(const CDate& date);
    void SetGeneratorArgument1(const CArg& argument);
    void SetGeneratorArgument2(const CArg& argument);
    void SetLastSaved(const std::filesystem::path& path);
    // Also sets both generator arguments to the attribute's defaults.
    void SetGeneratorAttribute(TAttribute attribute);
    // Selects the language in the language manager before reporting it.
    void SetLanguage(const std::string& label);
    // The language manager's write-through of a selection off the main thread.
    void StoreLanguage(const std::string& label) override { SetLanguage(label); }
    void SetBank(TPlaybackType type, unsigned bank);
    void SetMenu(unsigned n, bool shown);
    void SetMidiDevice(unsigned index, const CBaseMidiDevice& device);
    void SetActionTaskType(TActionTaskType type);
    void SetActionSource(TActionSource source);
    void SetActionTouchScreenType(TActionTouchScreenType type);
    void SetPatternType(TPatternType type);

    // The forward lists have no upper limit; an index beyond the list is
    // ignored.
    void AddForwardOsc();
    void AddForwardUdp();
    void RemoveForwardOsc(unsigned index);
    void RemoveForwardUdp(unsigned index);
    void SetOutputIpOsc(unsigned index, const CIpAddress& destination);
    void SetOutputIpUdp(unsigned index, const CIpAddress& destination);

    // The sections of the settings file.
    void LoadOptions(TiXmlNode* node);
    void LoadMidi(TiXmlNode* node);
    void LoadMididDevice(CBaseMidiDevice& device, TiXmlNode* node);
    void LoadAudio(TiXmlNode* node);
    void LoadForwards(TiXmlNode* node, std::vector<CIpAddress>& list, bool& flag) const;
    void SaveMidi(TiXmlElement* element);
    void SaveMidiDevice(const CBaseMidiDevice& device, TiXmlElement* element);
    void SaveAudio(TiXmlElement* element);
    void SaveForwards(TiXmlElement* element, const std::string& name, const std::vector<CIpAddress>& list,
                      bool flag) const;

private:
    // One row per setting: its file element, commands, change code, type,
    // default and what a change sets off; get, set, load, save and reset read
    // the rows. Defined in Options.cpp.
    struct SOptionRow;
    struct SOptionTable;
    enum TOptionSetting : unsigned;

    void MarkModified();
    // Hands the sounds setting to the sound output, when there is one
    // (CEngineHost).
    void ApplyAudioOutEnabled();
    // The screen is built again at the new size (CEngineHost).
    void RestartScreen();
    void SelectLanguage();
    void ApplyGeneratorDefaults();
    // Stores a different value in the setting and reports it.
    template <TOptionSetting setting, class TValue> void Change(const TValue& value);
    void ChangeFromArgument(const SOptionRow& row, const CArg& value);
    void ChangeToDefault(const SOptionRow& row);
    // What a change sets off, after the value is stored.
    void Changed(const SOptionRow& row);
    void AddForward(std::vector<CIpAddress>& list, TCmdCommand command);
    void RemoveForward(std::vector<CIpAddress>& list, unsigned index, TCmdCommand command);
    void SetForward(std::vector<CIpAddress>& list, unsigned index, const CIpAddress& destination, TCmdCommand command);
    void GetRowValue(const SOptionRow& row, CArg& value) const;
    // The commands of the forward lists, which have no rows.
    bool GetForwardList(const CCmdItem& item, CArg& value) const;
    void SetForwardList(const CCmdItem& item);
    void LoadMenu(TiXmlElement* element);
    void LoadRow(const SOptionRow& row, TiXmlNode* node);
    void SaveRow(const SOptionRow& row, TiXmlElement* options);

    std::string m_url_sync_server;
    std::string m_language;
    std::string m_bind_ip;
    bool m_keyboard = true;
    bool m_check_data = true;
    bool m_modified = false;
    bool m_colour_mix_htp = true;
    bool m_force_bind_ip = false;
    const SCommonContext* m_context;
    CAudioInSettings* m_audio_in = nullptr;
    std::filesystem::path m_settings_file;
    std::filesystem::path m_last_saved;
    unsigned m_tab_colour = 0;
    unsigned m_tab_options = 0;
    unsigned m_tab_play = 0;
    unsigned m_scroll_monitor = 0;
    unsigned m_bank_fader = 0;
    unsigned m_bank_button = 0;
    unsigned short m_udp_port = 7000;
    unsigned short m_osc_port = 8000;
    std::atomic<TScreenSize> m_screen_size{ssWxga};
    float m_fanning_scale_pan = 0.25f;
    float m_fanning_scale_tilt = 0.0f;
    CDate m_last_check_update;
    CDate m_last_check_data;
    TAttribute m_generator_attribute = TAttribute(3);
    TCueGeneratorOrder m_generator_order = TCueGeneratorOrder(0);
    CArg m_generator_argument1{1.0f};
    CArg m_generator_argument2{0.0f};
    CTime m_release;
    CTime m_wait;
    CTime m_delay;
    CTime m_fade_in{1.0};
    CTime m_fade_out{1.0};
    CBaseMidiDevice m_midi_device1;
    CBaseMidiDevice m_midi_device2;
    std::vector<bool> m_menus = std::vector<bool>(3, true);
};
