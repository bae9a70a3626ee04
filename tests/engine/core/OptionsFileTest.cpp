/*
 * Compares the settings file that COptions writes with stored copies, byte for byte. A test starts
 * an engine, whose construction loads options.xml from the test's data folder if there is one,
 * changes the settings, saves them and reads the file back as text. The data folder's path is
 * replaced by a mark before the comparison. The second test also runs the other way: it puts the
 * stored copy in place, lets a new engine load it and expects the next save to give the same
 * bytes.
 */
#include "engine/common/Options.h"

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "engine/TestEngine.h"
#include "engine/cue/BaseCuelistManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/TimecodeManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The settings file as stored: written files must stay byte for byte what
// earlier versions wrote, since other programs of the family read them too.
class OptionsFileBytes : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        // The saved root element carries the program version, so it must be fixed for the bytes to
        // compare equal.
        CApp::i_version = CVersion(1, 2, 3);
    }
    void TearDown() override {
        // The engine goes before the base class takes away the application environment it was
        // built in.
        m_engine.reset();
        CApp::i_version = CVersion();
        CAppEnvironment::TearDown();
    }

    COptions& Start() {
        m_engine = std::make_unique<CTestEngine>();
        return *m_engine->GetOptions();
    }

    static std::filesystem::path File() { return CApp::GetPathApplicationData() / "options.xml"; }

    // The saved file with the test's own data folder replaced by a mark, so
    // that the stored copy does not depend on where the test runs.
    static std::string SavedBytes() {
        std::string text = ReadTextFile(File());
        const std::string folder = CApp::GetPathApplicationData().string();
        // The search goes on from the place just replaced; the mark does not contain the folder,
        // so no place is found twice.
        for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
            text.replace(at, folder.size(), "@DATA@");
        }
        return text;
    }

    static std::string Stored(const std::string& name) { return ReadTextFile(TestDataPath("options/" + name)); }

    std::unique_ptr<CEngine> m_engine;
};

TEST_F(OptionsFileBytes, DefaultsAreWrittenAsBefore) {
    COptions& options = Start();
    ASSERT_TRUE(options.Save());
    EXPECT_EQ(SavedBytes(), Stored("default.xml"));
}

// Every setting away from its default: the ones without a setter through the
// file, the others through their setters, then the same file read back and
// written again.
TEST_F(OptionsFileBytes, EveryChangedSettingIsWrittenAsBefore) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Start() loads it. The address holds an escaped ampersand to test that it is escaped again on
    // saving.
    std::ofstream(File(), std::ios::binary)
        << "<orvel><options><url_sync_server>http://sync.example.invalid:80/a&amp;b</url_sync_server>"
           "<colour_mix_htp>off</colour_mix_htp><bind_ip_override>on</bind_ip_override>"
           "<bind_ip>10.1.2.3</bind_ip></options></orvel>";
    COptions& options = Start();
    // Without a file the settings start out modified, so this shows that the file was found and
    // loaded.
    ASSERT_FALSE(options.GetModified());

    CIpAddress first;
    CIpAddress second;
    ASSERT_TRUE(first.Parse("192.168.1.20:8000"));
    ASSERT_TRUE(second.Parse("10.0.0.5"));
    CBaseMidiDevice device1;
    device1.SetInput("in <1>");
    device1.SetOutput("out \"1\"");
    device1.SetMap("map & 1");
    CBaseMidiDevice device2;
    device2.SetInput("in 2");
    options.SetLastSaved("/shows/a b.xml");
    options.SetMenu(0, false);
    options.SetMenu(2, false);
    options.SetAudioOutEnabled(false);
    options.SetEnableKeyboard(false);
    options.SetUdpPort(9000);
    options.SetOscPort(65535);
    options.SetCheckUpdates(false);
    options.SetAutoSave(false);
    options.SetCheckData(false);
    options.Set24HoursClock(false);
    options.SetTrackCursor(false);
    options.SetBank(ptButton, 2);
    // Above 2147483647, the largest signed 32-bit value, so it must be written as unsigned.
    options.SetBank(ptFader, 4000000000u);
    options.SetTimecodeSource(tsMtc);
    options.SetLanguage("Français & <Co>");
    options.SetMidiDevice(0, device1);
    options.SetMidiDevice(1, device2);
    m_engine->GetAudioInManager()->SetDevice(2);
    m_engine->GetAudioInManager()->SetEnabled(true);
    options.SetTabColour(1);
    options.SetTabOptions(2);
    options.SetTabPlay(3);
    options.SetScrollMonitor(4);
    options.SetScreenSize(ssFullHd);
    options.SetGeneratorAttribute(TAttribute(14));
    options.SetGeneratorOrder(TCueGeneratorOrder(4));
    options.SetFanningScalePan(0.1f);
    options.SetFanningScaleTilt(-1.5e-7f);
    options.SetLastCheckUpdate(CDate(2024, 2, 29));
    options.SetLastCheckData(CDate(2023, 12, 31));
    options.SetRelease(CTime(1.5));
    options.SetWait(CTime(2.5));
    options.SetDelay(CTime(3.25));
    options.SetFadeIn(CTime(4.0));
    options.SetFadeOut(CTime(3725.5));
    options.SetLatitude(-33.8688f);
    options.SetLongitude(151.2093f);
    options.SetUtc(-5);
    options.SetActionSource(TActionSource(12));
    options.SetActionTaskType(TActionTaskType(36));
    options.SetActionTouchScreenType(TActionTouchScreenType(15));
    options.SetPatternType(TPatternType(30));
    options.SetForwardOsc(true);
    options.AddForwardOsc();
    options.AddForwardOsc();
    // The places must have been added first, since an address for a place beyond the list is
    // ignored. One address has a port, the other none.
    options.SetOutputIpOsc(0, first);
    options.SetOutputIpOsc(1, second);
    options.AddForwardUdp();
    ASSERT_TRUE(options.Save());
    const std::string stored = Stored("changed.xml");
    EXPECT_EQ(SavedBytes(), stored);

    // Assigning a new engine would build it while the old one still lives, so the old one is
    // dropped first.
    m_engine.reset();
    std::ofstream(File(), std::ios::binary) << stored;
    Start();
    ASSERT_FALSE(m_engine->GetOptions()->GetModified());
    ASSERT_TRUE(m_engine->GetOptions()->Save());
    EXPECT_EQ(SavedBytes(), stored);
}

} // namespace
