#include "engine/core/Engine.h"

#include "app/App.h"
#include "base/Hash.h"
#include "device/BackupManager.h"
#include "device/CoreManager.h"
#include "device/Dumper.h"
#include "device/FirmwareManager.h"
#include "engine/action/ActionManager.h"
#include "engine/core/AstronomicClock.h"
#include "engine/core/BeatSynthesiser.h"
#include "engine/core/FileBrowser.h"
#include "engine/core/FileManager.h"
#include "engine/core/Options.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/cue/SelectionCue.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/cue/SelectionPlayback.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardCommand.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/dashboard/DashboardPlaybackButtonGrid.h"
#include "engine/dashboard/DashboardPlaybackFaderGrid.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/dashboard/DashboardTempo.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/GoboManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/MidiManager.h"
#include "engine/input/OscRemote.h"
#include "engine/input/TimecodeManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/PatternManager.h"
#include "engine/network/ArtNetManager.h"
#include "engine/network/CITPManager.h"
#include "engine/network/KiNetManager.h"
#include "engine/network/OscManager.h"
#include "engine/network/TouchManager.h"
#include "engine/network/UdpManager.h"
#include "engine/network/UniverseManager.h"
#include "engine/network/sAcnManager.h"
#include "engine/personality/ColourManager.h"
#include "engine/personality/PersManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionAction.h"
#include "engine/programmer/SelectionActionTask.h"
#include "engine/programmer/SelectionActionlist.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/programmer/SelectionGroup.h"
#include "engine/programmer/SelectionLayer.h"
#include "engine/programmer/SelectionPalette.h"

#include <cstdio>

void (*CEngine::i_trace)(const char* step) = nullptr;

CEngine::CEngine() : CEnginePart(nullptr, TCmdRecepient::Engine) {
    m_DashboardMaster = std::make_unique<CDashboardMaster>(this);
    Trace("create DashboardMaster");
    m_DashboardTempo = std::make_unique<CDashboardTempo>(this);
    Trace("create DashboardTempo");
    m_DashboardSelection = std::make_unique<CDashboardSelection>(this);
    Trace("create DashboardSelection");
    m_DashboardFixture = std::make_unique<CDashboardFixture>(this);
    Trace("create DashboardFixture");
    m_DashboardGroup = std::make_unique<CDashboardGroup>(this);
    Trace("create DashboardGroup");
    m_DashboardPalette = std::make_unique<CDashboardPalette>(this);
    Trace("create DashboardPalette");
    m_DashboardProgrammer = std::make_unique<CDashboardProgrammer>(this);
    Trace("create DashboardProgrammer");
    m_DashboardDisplay = std::make_unique<CDashboardDisplay>(this);
    Trace("create DashboardDisplay");
    m_DashboardBankFader = std::make_unique<CDashboardBank>(this, ptFader);
    Trace("create DashboardBankFader");
    m_DashboardBankButton = std::make_unique<CDashboardBank>(this, ptButton);
    Trace("create DashboardBankButton");
    m_DashboardCommand = std::make_unique<CDashboardCommand>(this);
    Trace("create DashboardCommand");
    m_DashboardPlaybackButtonGrid = std::make_unique<CDashboardPlaybackButtonGrid>(this);
    Trace("create DashboardPlaybackButtonGrid");
    m_DashboardPlaybackFaderGrid = std::make_unique<CDashboardPlaybackFaderGrid>(this);
    Trace("create DashboardPlaybackFaderGrid");
    m_ColourManager = std::make_unique<CColourManager>(this);
    Trace("create ColourManager");
    m_GoboManager = std::make_unique<CGoboManager>(this);
    Trace("create GoboManager");
    m_PersManager = std::make_unique<CPersManager>(this);
    Trace("create PersManager");
    m_CoreManager = std::make_unique<CCoreManager>(this);
    Trace("create CoreManager");
    m_FirmwareManager = std::make_unique<CFirmwareManager>(this, CApp::IsSandbox());
    Trace("create FirmwareManager");
    m_BackupManager = std::make_unique<CBackupManager>(this, CApp::IsSandbox());
    Trace("create BackupManager");
    m_UniverseManager = std::make_unique<CUniverseManager>(this);
    Trace("create UniverseManager");
    m_Options = std::make_unique<COptions>(this);
    Trace("create Options");
    m_FixtureManager = std::make_unique<CFixtureManager>(this);
    Trace("create FixtureManager");
    m_GroupManager = std::make_unique<CGroupManager>(this, m_FixtureManager.get());
    Trace("create GroupManager");
    m_SelectionFixture = std::make_unique<CSelectionFixture>(this);
    Trace("create SelectionFixture");
    m_SelectionGroup = std::make_unique<CSelectionGroup>(this);
    Trace("create SelectionGroup");
    m_SelectionPalette = std::make_unique<CSelectionPalette>(this);
    Trace("create SelectionPalette");
    m_SelectionPlayback = std::make_unique<CSelectionPlayback>(this);
    Trace("create SelectionPlayback");
    m_SelectionCuelist = std::make_unique<CSelectionCuelist>(this);
    Trace("create SelectionCuelist");
    m_SelectionCue = std::make_unique<CSelectionCue>(this);
    Trace("create SelectionCue");
    m_SelectionActionlist = std::make_unique<CSelectionActionlist>(this);
    Trace("create SelectionActionlist");
    m_SelectionAction = std::make_unique<CSelectionAction>(this);
    Trace("create SelectionAction");
    m_SelectionActionTask = std::make_unique<CSelectionActionTask>(this);
    Trace("create SelectionActionTask");
    m_SelectionLayer = std::make_unique<CSelectionLayer>(this);
    Trace("create SelectionLayer");
    m_Programmer = std::make_unique<CProgrammer>(this, m_FixtureManager.get(), m_SelectionFixture.get());
    Trace("create Programmer");
    m_CueManager = std::make_unique<CCueManager>(this, m_FixtureManager.get(), m_GroupManager.get(),
                                                 m_SelectionFixture.get(), m_Options.get());
    Trace("create CueManager");
    m_PlaybackManager = std::make_unique<CPlaybackManager>(this);
    Trace("create PlaybackManager");
    m_FileBrowser = std::make_unique<CFileBrowser>(this);
    Trace("create FileBrowser");
    m_FileManager = std::make_unique<CFileManager>(this, m_Options.get(), m_FileBrowser.get(), m_Programmer.get());
    Trace("create FileManager");
    m_BeatSynthesiser = std::make_unique<CBeatSynthesiser>(this);
    Trace("create BeatSynthesiser");
    m_Matrix = std::make_unique<CMatrix>(this);
    Trace("create Matrix");
    m_MidiManager = std::make_unique<CMidiManager>(this);
    Trace("create MidiManager");
    m_ActionManager = std::make_unique<CActionManager>(this, m_GoboManager.get(), m_SelectionFixture.get(),
                                                       m_BeatSynthesiser.get(), m_Options.get(), m_Programmer.get());
    Trace("create ActionManager");
    m_PatternManager = std::make_unique<CPatternManager>(this);
    Trace("create PatternManager");
    m_PaletteManager = std::make_unique<CPaletteManager>(this);
    Trace("create PaletteManager");
    m_TimecodeManager = std::make_unique<CTimecodeManager>(this);
    Trace("create TimecodeManager");
    m_ArtNetManager = std::make_unique<CArtNetManager>(this);
    Trace("create ArtNetManager");
    m_sAcnManager = std::make_unique<CsAcnManager>(this);
    Trace("create sAcnManager");
    m_CITPManager = std::make_unique<CCITPManager>(this);
    Trace("create CITPManager");
    m_KiNetManager = std::make_unique<CKiNetManager>(this);
    Trace("create KiNetManager");
    m_UdpManager = std::make_unique<CUdpManager>(this);
    Trace("create UdpManager");
    m_OscManager = std::make_unique<COscManager>(this);
    Trace("create OscManager");
    m_TouchManager = std::make_unique<CTouchManager>(this);
    Trace("create TouchManager");
    m_AstronomicClock = std::make_unique<CAstronomicClock>(this);
    Trace("create AstronomicClock");
    m_CommandLine = std::make_unique<CCommandLine>(this);
    Trace("create CommandLine");
    m_OscRemote = std::make_unique<COscRemote>(this);
    Trace("create OscRemote");
    m_Dumper = std::make_unique<CDumper>(this);
    Trace("create Dumper");
    m_AudioInManager = std::make_unique<CAudioInManager>(this);
    Trace("create AudioInManager");
    m_stop = false;
    SetAllManagers();
    m_macros = 0;
    CApp::Log("EngineThread", "Open", 1);
}

CEngine::~CEngine() {
    CApp::Log("EngineThread", "Close", 1);
    char text[256];
    std::snprintf(text, sizeof(text), "Engine received %u macros", static_cast<unsigned>(m_macros));
    CApp::Log("EngineThread", text, 1);
    StopThread();
    ClearAllManagers();
    m_AstronomicClock.reset();
    Trace("delete AstronomicClock");
    m_KiNetManager.reset();
    Trace("delete KiNetManager");
    m_CITPManager.reset();
    Trace("delete CITPManager");
    m_sAcnManager.reset();
    Trace("delete sAcnManager");
    m_ArtNetManager.reset();
    Trace("delete ArtNetManager");
    m_UdpManager.reset();
    Trace("delete UdpManager");
    m_OscManager.reset();
    Trace("delete OscManager");
    m_TouchManager.reset();
    Trace("delete TouchManager");
    m_ActionManager.reset();
    Trace("delete ActionManager");
    m_Dumper.reset();
    Trace("delete Dumper");
    m_MidiManager.reset();
    Trace("delete MidiManager");
    m_PlaybackManager.reset();
    Trace("delete PlaybackManager");
    m_Programmer.reset();
    Trace("delete Programmer");
    m_Matrix.reset();
    Trace("delete Matrix");
    m_PatternManager.reset();
    Trace("delete PatternManager");
    m_CueManager.reset();
    Trace("delete CueManager");
    m_GroupManager.reset();
    Trace("delete GroupManager");
    m_FixtureManager.reset();
    Trace("delete FixtureManager");
    m_UniverseManager.reset();
    Trace("delete UniverseManager");
    m_CoreManager.reset();
    Trace("delete CoreManager");
    m_FirmwareManager.reset();
    Trace("delete FirmwareManager");
    m_BackupManager.reset();
    Trace("delete BackupManager");
    m_PersManager.reset();
    Trace("delete PersManager");
    m_ColourManager.reset();
    Trace("delete ColourManager");
    m_GoboManager.reset();
    Trace("delete GoboManager");
    m_FileManager.reset();
    Trace("delete FileManager");
    m_TimecodeManager.reset();
    Trace("delete TimecodeManager");
    m_FileBrowser.reset();
    Trace("delete FileBrowser");
    m_DashboardGroup.reset();
    Trace("delete DashboardGroup");
    m_DashboardFixture.reset();
    Trace("delete DashboardFixture");
    m_DashboardCommand.reset();
    Trace("delete DashboardCommand");
    m_DashboardPlaybackButtonGrid.reset();
    Trace("delete DashboardPlaybackButtonGrid");
    m_DashboardPlaybackFaderGrid.reset();
    Trace("delete DashboardPlaybackFaderGrid");
    m_CommandLine.reset();
    Trace("delete CommandLine");
    m_OscRemote.reset();
    Trace("delete OscRemote");
    m_DashboardPalette.reset();
    Trace("delete DashboardPalette");
    m_DashboardMaster.reset();
    Trace("delete DashboardMaster");
    m_DashboardTempo.reset();
    Trace("delete DashboardTempo");
    m_DashboardSelection.reset();
    Trace("delete DashboardSelection");
    m_DashboardProgrammer.reset();
    Trace("delete DashboardProgrammer");
    m_DashboardDisplay.reset();
    Trace("delete DashboardDisplay");
    m_DashboardBankFader.reset();
    Trace("delete DashboardBankFader");
    m_DashboardBankButton.reset();
    Trace("delete DashboardBankButton");
    m_SelectionFixture.reset();
    Trace("delete SelectionFixture");
    m_SelectionPalette.reset();
    Trace("delete SelectionPalette");
    m_SelectionPlayback.reset();
    Trace("delete SelectionPlayback");
    m_SelectionGroup.reset();
    Trace("delete SelectionGroup");
    m_SelectionCuelist.reset();
    Trace("delete SelectionCuelist");
    m_SelectionCue.reset();
    Trace("delete SelectionCue");
    m_SelectionActionlist.reset();
    Trace("delete SelectionActionlist");
    m_SelectionAction.reset();
    Trace("delete SelectionAction");
    m_SelectionActionTask.reset();
    Trace("delete SelectionActionTask");
    m_SelectionLayer.reset();
    Trace("delete SelectionLayer");
    m_PaletteManager.reset();
    Trace("delete PaletteManager");
    m_BeatSynthesiser.reset();
    Trace("delete BeatSynthesiser");
    m_Options.reset();
    Trace("delete Options");
    m_AudioInManager.reset();
    Trace("delete AudioInManager");
}

TScreenSize CEngine::GetScreenSize() const {
    return m_Options != nullptr ? m_Options->GetScreenSize() : TScreenSize(8);
}

bool CEngine::GetEnableSounds() const {
    return m_Options != nullptr ? m_Options->GetAudioOutEnabled() : true;
}

void CEngine::SetUniversalGrid(TCmdRecepient grid) {
    if (m_DashboardFixture != nullptr) {
        m_DashboardFixture->SetUniversalSelection(grid == TCmdRecepient::DashboardFixture);
    }
    if (m_DashboardGroup != nullptr) {
        m_DashboardGroup->SetUniversalSelection(grid == TCmdRecepient::DashboardGroup);
    }
    if (m_DashboardPalette != nullptr) {
        m_DashboardPalette->SetUniversalSelection(grid == TCmdRecepient::DashboardPalette);
    }
}

// The options are loaded first, so every later part sees the stored settings.
void CEngine::SetAllManagers() {
    m_Options->SetManagers();
    Trace("wire Options");
    m_Options->Load();
    Trace("load Options");
    m_FixtureManager->SetManagers();
    Trace("wire FixtureManager");
    m_UniverseManager->SetManagers();
    Trace("wire UniverseManager");
    m_CoreManager->SetManagers();
    Trace("wire CoreManager");
    m_GroupManager->SetManagers();
    Trace("wire GroupManager");
    m_SelectionFixture->SetManagers();
    Trace("wire SelectionFixture");
    m_Programmer->SetManagers();
    Trace("wire Programmer");
    m_PersManager->SetManagers();
    Trace("wire PersManager");
    m_CueManager->SetManagers();
    Trace("wire CueManager");
    m_ArtNetManager->SetManagers();
    Trace("wire ArtNetManager");
    m_sAcnManager->SetManagers();
    Trace("wire sAcnManager");
    m_CITPManager->SetManagers();
    Trace("wire CITPManager");
    m_KiNetManager->SetManagers();
    Trace("wire KiNetManager");
    m_PlaybackManager->SetManagers();
    Trace("wire PlaybackManager");
    m_CommandLine->SetManagers();
    Trace("wire CommandLine");
    m_OscRemote->SetManagers();
    Trace("wire OscRemote");
    m_DashboardFixture->SetManagers();
    Trace("wire DashboardFixture");
    m_DashboardGroup->SetManagers();
    Trace("wire DashboardGroup");
    m_DashboardPalette->SetManagers();
    Trace("wire DashboardPalette");
    m_DashboardMaster->SetManagers();
    Trace("wire DashboardMaster");
    m_DashboardTempo->SetManagers();
    Trace("wire DashboardTempo");
    m_DashboardSelection->SetManagers();
    Trace("wire DashboardSelection");
    m_DashboardProgrammer->SetManagers();
    Trace("wire DashboardProgrammer");
    m_DashboardDisplay->SetManagers(this);
    Trace("wire DashboardDisplay");
    m_DashboardBankFader->SetManagers();
    Trace("wire DashboardBankFader");
    m_DashboardBankButton->SetManagers();
    Trace("wire DashboardBankButton");
    m_DashboardCommand->SetManagers();
    Trace("wire DashboardCommand");
    m_DashboardPlaybackButtonGrid->SetManagers();
    Trace("wire DashboardPlaybackButtonGrid");
    m_DashboardPlaybackFaderGrid->SetManagers();
    Trace("wire DashboardPlaybackFaderGrid");
    m_ActionManager->SetManagers();
    Trace("wire ActionManager");
    m_FileManager->SetManagers();
    Trace("wire FileManager");
    m_Matrix->SetManagers();
    Trace("wire Matrix");
    m_PatternManager->SetManagers();
    Trace("wire PatternManager");
    m_PaletteManager->SetManagers();
    Trace("wire PaletteManager");
    m_SelectionPalette->SetManagers();
    Trace("wire SelectionPalette");
    m_SelectionGroup->SetManagers();
    Trace("wire SelectionGroup");
    m_SelectionCuelist->SetManagers(this);
    Trace("wire SelectionCuelist");
    m_SelectionCue->SetManagers();
    Trace("wire SelectionCue");
    m_SelectionPlayback->SetManagers(this);
    Trace("wire SelectionPlayback");
    m_SelectionActionlist->SetManagers();
    Trace("wire SelectionActionlist");
    m_SelectionAction->SetManagers();
    Trace("wire SelectionAction");
    m_SelectionActionTask->SetManagers();
    Trace("wire SelectionActionTask");
    m_SelectionLayer->SetManagers(this);
    Trace("wire SelectionLayer");
    m_UdpManager->SetManagers();
    Trace("wire UdpManager");
    m_OscManager->SetManagers();
    Trace("wire OscManager");
    m_TouchManager->SetManagers();
    Trace("wire TouchManager");
    m_BeatSynthesiser->SetManagers();
    Trace("wire BeatSynthesiser");
    m_TimecodeManager->SetManagers();
    Trace("wire TimecodeManager");
    m_MidiManager->SetManagers();
    Trace("wire MidiManager");
    m_AstronomicClock->SetManagers();
    Trace("wire AstronomicClock");
    m_Dumper->SetManagers(this);
    Trace("wire Dumper");
    m_AudioInManager->SetManagers();
    Trace("wire AudioInManager");
}

// Afterwards no part reaches a part it had linked, so the deletions may run in any order.
void CEngine::ClearAllManagers() {
    m_Matrix->ClearManagers();
    Trace("clear Matrix");
    m_FixtureManager->ClearManagers();
    Trace("clear FixtureManager");
    m_GroupManager->ClearManagers();
    Trace("clear GroupManager");
    m_Programmer->ClearManagers();
    Trace("clear Programmer");
    m_PersManager->ClearManagers();
    Trace("clear PersManager");
    m_CueManager->ClearManagers();
    Trace("clear CueManager");
    m_DashboardFixture->ClearManagers();
    Trace("clear DashboardFixture");
    m_DashboardGroup->ClearManagers();
    Trace("clear DashboardGroup");
    m_DashboardPalette->ClearManagers();
    Trace("clear DashboardPalette");
    m_DashboardMaster->ClearManagers();
    Trace("clear DashboardMaster");
    m_DashboardTempo->ClearManagers();
    Trace("clear DashboardTempo");
    m_DashboardSelection->ClearManagers();
    Trace("clear DashboardSelection");
    m_DashboardProgrammer->ClearManagers();
    Trace("clear DashboardProgrammer");
    m_DashboardDisplay->ClearManagers();
    Trace("clear DashboardDisplay");
    m_DashboardBankFader->ClearManagers();
    Trace("clear DashboardBankFader");
    m_DashboardBankButton->ClearManagers();
    Trace("clear DashboardBankButton");
    m_DashboardCommand->ClearManagers();
    Trace("clear DashboardCommand");
    m_DashboardPlaybackButtonGrid->ClearManagers();
    Trace("clear DashboardPlaybackButtonGrid");
    m_DashboardPlaybackFaderGrid->ClearManagers();
    Trace("clear DashboardPlaybackFaderGrid");
    m_PlaybackManager->ClearManagers();
    Trace("clear PlaybackManager");
    m_ActionManager->ClearManagers();
    Trace("clear ActionManager");
    m_CommandLine->ClearManagers();
    Trace("clear CommandLine");
    m_OscRemote->ClearManagers();
    Trace("clear OscRemote");
    m_FileManager->ClearManagers();
    Trace("clear FileManager");
    m_PatternManager->ClearManagers();
    Trace("clear PatternManager");
    m_PaletteManager->ClearManagers();
    Trace("clear PaletteManager");
    m_SelectionFixture->ClearManagers();
    Trace("clear SelectionFixture");
    m_SelectionPalette->ClearManagers();
    Trace("clear SelectionPalette");
    m_SelectionGroup->ClearManagers();
    Trace("clear SelectionGroup");
    m_SelectionCuelist->ClearManagers();
    Trace("clear SelectionCuelist");
    m_SelectionCue->ClearManagers();
    Trace("clear SelectionCue");
    m_SelectionLayer->ClearManagers();
    Trace("clear SelectionLayer");
    m_UdpManager->ClearManagers();
    Trace("clear UdpManager");
    m_OscManager->ClearManagers();
    Trace("clear OscManager");
    m_TouchManager->ClearManagers();
    Trace("clear TouchManager");
    m_BeatSynthesiser->ClearManagers();
    Trace("clear BeatSynthesiser");
    m_TimecodeManager->ClearManagers();
    Trace("clear TimecodeManager");
    m_MidiManager->ClearManagers();
    Trace("clear MidiManager");
    m_AstronomicClock->ClearManagers();
    Trace("clear AstronomicClock");
    m_Dumper->ClearManagers();
    Trace("clear Dumper");
}

void CEngine::Append(SQueue& queue, const CCmdMacro& macro) {
    std::lock_guard<std::mutex> lock(m_queue_lock);
    queue.vectors[queue.fill_first ? 0 : 1].push_back(macro);
}

void CEngine::Send(const CCmdMacro& macro) {
    Append(m_to_gui, macro);
}

void CEngine::Receive(const CCmdMacro& macro) {
    Append(m_to_engine, macro);
}

void CEngine::NotifyUpwards(const CCmdItem& item) {
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

CDigest CEngine::CalculateDigest() const {
    return CHash().Get();
}
