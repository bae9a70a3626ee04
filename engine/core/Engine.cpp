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
#include "engine/cue/Cuelist.h"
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
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/GoboManager.h"
#include "engine/input/AudioInManager.h"
#include "engine/input/MidiManager.h"
#include "engine/input/OscRemote.h"
#include "engine/input/TimecodeManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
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
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/GroupMember.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionAction.h"
#include "engine/programmer/SelectionActionTask.h"
#include "engine/programmer/SelectionActionlist.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/programmer/SelectionGroup.h"
#include "engine/programmer/SelectionLayer.h"
#include "engine/programmer/SelectionPalette.h"

#include <SDL.h>

#include <algorithm>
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

CCmdMacro& CEngine::SQueueSide::Next() {
    if (used == blocks.size() * c_block_slots) {
        blocks.push_back(std::make_unique<CCmdMacro[]>(c_block_slots));
    }
    return Slot(used++);
}

void CEngine::SQueueSide::Trim(size_t drained) {
    // A steady flow keeps what it needs from drain to drain; a burst's
    // blocks go as soon as a drain needs fewer, so that the memory serves
    // what follows (a show's sections being read after its clearing).
    const size_t needed = (drained + c_block_slots - 1) / c_block_slots;
    const size_t keep = std::max({needed, last_blocks, c_kept_blocks});
    last_blocks = needed;
    if (blocks.size() > keep) {
        blocks.resize(keep);
    }
}

void CEngine::Append(SQueue& queue, const CCmdMacro& macro) {
    std::lock_guard<std::mutex> lock(m_queue_lock);
    queue.sides[queue.fill_first ? 0 : 1].Next() = macro;
}

void CEngine::Append(SQueue& queue, const CCmdItem& item) {
    std::lock_guard<std::mutex> lock(m_queue_lock);
    // A drained slot is empty already.
    queue.sides[queue.fill_first ? 0 : 1].Next().Add(item);
}

void CEngine::Send(const CCmdMacro& macro) {
    Append(m_to_gui, macro);
}

void CEngine::Receive(const CCmdMacro& macro) {
    Append(m_to_engine, macro);
}

void CEngine::GetCommands() {
    DrainToEngine([this](CCmdMacro& macro) {
        m_macros.fetch_add(1, std::memory_order_relaxed);
        HandleCommand(macro);
    });
}

void CEngine::HandleCommand(CCmdMacro& macro) {
    // The count is read again before every item.
    for (unsigned i = 0; i < macro.GetCount(); ++i) {
        Route(macro.GetItem(i));
    }
}

namespace {

template <class TPart> void Deliver(TPart* part, const char* step, const CCmdItem& item) {
    if (part == nullptr) {
        return;
    }
    if (CEngine::i_trace != nullptr) {
        CEngine::i_trace(step);
    }
    part->Receive(item);
}

} // namespace

void CEngine::Route(const CCmdItem& item) {
    const int kind = static_cast<int>(item.GetRecepient());
    if ((kind >= static_cast<int>(TCmdRecepient::PersModel) &&
         kind <= static_cast<int>(TCmdRecepient::PersModeSubSlot)) ||
        (kind >= static_cast<int>(TCmdRecepient::PersModelRange) &&
         kind <= static_cast<int>(TCmdRecepient::PersModeSubSlotColour))) {
        Deliver(m_PersManager.get(), "route PersManager", item);
        return;
    }
    if (kind >= static_cast<int>(TCmdRecepient::CueManager) &&
        kind <= static_cast<int>(TCmdRecepient::CueChangeGlobal)) {
        Deliver(m_CueManager.get(), "route CueManager", item);
        return;
    }
    switch (item.GetRecepient()) {
    case TCmdRecepient::ColourManager:
    case TCmdRecepient::ColourLibrary:
    case TCmdRecepient::Colour:
        Deliver(m_ColourManager.get(), "route ColourManager", item);
        break;
    case TCmdRecepient::PersManager:
    case TCmdRecepient::PersManufacturer:
        Deliver(m_PersManager.get(), "route PersManager", item);
        break;
    case TCmdRecepient::FileBrowser:
    case TCmdRecepient::File:
        Deliver(m_FileBrowser.get(), "route FileBrowser", item);
        break;
    case TCmdRecepient::FixtureManager:
    case TCmdRecepient::Fixture:
    case TCmdRecepient::FixtureSub:
        Deliver(m_FixtureManager.get(), "route FixtureManager", item);
        break;
    case TCmdRecepient::FileManager:
        Deliver(m_FileManager.get(), "route FileManager", item);
        break;
    case TCmdRecepient::CommandLine:
        Deliver(m_CommandLine.get(), "route CommandLine", item);
        break;
    case TCmdRecepient::UniverseManager:
    case TCmdRecepient::Universe:
        Deliver(m_UniverseManager.get(), "route UniverseManager", item);
        break;
    case TCmdRecepient::GroupManager:
    case TCmdRecepient::Group:
    case TCmdRecepient::GroupMember:
        Deliver(m_GroupManager.get(), "route GroupManager", item);
        break;
    case TCmdRecepient::CueAction:
    case TCmdRecepient::CueActionTask:
        Deliver(m_CueManager.get(), "route CueManager", item);
        break;
    case TCmdRecepient::Programmer:
    case TCmdRecepient::ProgrammerStream:
    case TCmdRecepient::ProgrammerChange:
        Deliver(m_Programmer.get(), "route Programmer", item);
        break;
    case TCmdRecepient::PlaybackManager:
    case TCmdRecepient::PlaybackBankFader:
    case TCmdRecepient::PlaybackBankButton:
    case TCmdRecepient::PlaybackFader:
    case TCmdRecepient::PlaybackButton:
    case TCmdRecepient::PlaybackGlobal:
        Deliver(m_PlaybackManager.get(), "route PlaybackManager", item);
        break;
    case TCmdRecepient::Options:
        Deliver(m_Options.get(), "route Options", item);
        break;
    case TCmdRecepient::MidiManager:
    case TCmdRecepient::MidiDevice:
    case TCmdRecepient::MidiInput:
    case TCmdRecepient::MidiOutput:
    case TCmdRecepient::MidiMap:
        Deliver(m_MidiManager.get(), "route MidiManager", item);
        break;
    case TCmdRecepient::Engine:
        Trace("route Engine");
        Process(item);
        break;
    case TCmdRecepient::SelectionFixture:
    case TCmdRecepient::SelectionFixtureItem:
        Deliver(m_SelectionFixture.get(), "route SelectionFixture", item);
        break;
    case TCmdRecepient::AstronomicClock:
        Deliver(m_AstronomicClock.get(), "route AstronomicClock", item);
        break;
    case TCmdRecepient::CoreManager:
    case TCmdRecepient::Core:
        Deliver(m_CoreManager.get(), "route CoreManager", item);
        break;
    case TCmdRecepient::FirmwareManager:
    case TCmdRecepient::Firmware:
        Deliver(m_FirmwareManager.get(), "route FirmwareManager", item);
        break;
    case TCmdRecepient::BackupManager:
    case TCmdRecepient::Backup:
        Deliver(m_BackupManager.get(), "route BackupManager", item);
        break;
    case TCmdRecepient::DashboardProgrammer:
    case TCmdRecepient::DashboardProgWheel:
        Deliver(m_DashboardProgrammer.get(), "route DashboardProgrammer", item);
        break;
    case TCmdRecepient::DashboardDisplay:
        Deliver(m_DashboardDisplay.get(), "route DashboardDisplay", item);
        break;
    case TCmdRecepient::DashboardMaster:
        Deliver(m_DashboardMaster.get(), "route DashboardMaster", item);
        break;
    case TCmdRecepient::DashboardGroup:
        Deliver(m_DashboardGroup.get(), "route DashboardGroup", item);
        break;
    case TCmdRecepient::DashboardPalette:
        Deliver(m_DashboardPalette.get(), "route DashboardPalette", item);
        break;
    case TCmdRecepient::DashboardSelection:
        Deliver(m_DashboardSelection.get(), "route DashboardSelection", item);
        break;
    case TCmdRecepient::DashboardFixture:
        Deliver(m_DashboardFixture.get(), "route DashboardFixture", item);
        break;
    case TCmdRecepient::DashboardBankFader:
    case TCmdRecepient::DashboardPlaybackFader:
        Deliver(m_DashboardBankFader.get(), "route DashboardBankFader", item);
        break;
    case TCmdRecepient::DashboardBankButton:
    case TCmdRecepient::DashboardPlaybackButton:
        Deliver(m_DashboardBankButton.get(), "route DashboardBankButton", item);
        break;
    case TCmdRecepient::DashboardTempo:
        Deliver(m_DashboardTempo.get(), "route DashboardTempo", item);
        break;
    case TCmdRecepient::DashboardCommand:
        Deliver(m_DashboardCommand.get(), "route DashboardCommand", item);
        break;
    case TCmdRecepient::DashboardPlaybackButtonGrid:
        Deliver(m_DashboardPlaybackButtonGrid.get(), "route DashboardPlaybackButtonGrid", item);
        break;
    case TCmdRecepient::ActionManager:
    case TCmdRecepient::Actionlist:
    case TCmdRecepient::Action:
    case TCmdRecepient::ActionTask:
        Deliver(m_ActionManager.get(), "route ActionManager", item);
        break;
    case TCmdRecepient::Matrix:
    case TCmdRecepient::MatrixMember:
    case TCmdRecepient::MatrixLayer:
        Deliver(m_Matrix.get(), "route Matrix", item);
        break;
    case TCmdRecepient::PatternManager:
    case TCmdRecepient::PatternPage:
    case TCmdRecepient::Pattern:
    case TCmdRecepient::PatternParameter:
        Deliver(m_PatternManager.get(), "route PatternManager", item);
        break;
    case TCmdRecepient::PaletteManager:
    case TCmdRecepient::Palette:
    case TCmdRecepient::PaletteStream:
    case TCmdRecepient::PaletteChange:
        Deliver(m_PaletteManager.get(), "route PaletteManager", item);
        break;
    case TCmdRecepient::SelectionPalette:
        Deliver(m_SelectionPalette.get(), "route SelectionPalette", item);
        break;
    case TCmdRecepient::SelectionGroup:
        Deliver(m_SelectionGroup.get(), "route SelectionGroup", item);
        break;
    case TCmdRecepient::SelectionPlayback:
        Deliver(m_SelectionPlayback.get(), "route SelectionPlayback", item);
        break;
    case TCmdRecepient::SelectionLayer:
        Deliver(m_SelectionLayer.get(), "route SelectionLayer", item);
        break;
    case TCmdRecepient::TimecodeManager:
        Deliver(m_TimecodeManager.get(), "route TimecodeManager", item);
        break;
    case TCmdRecepient::SelectionCuelist:
        Deliver(m_SelectionCuelist.get(), "route SelectionCuelist", item);
        break;
    case TCmdRecepient::SelectionCue:
        Deliver(m_SelectionCue.get(), "route SelectionCue", item);
        break;
    case TCmdRecepient::SelectionActionlist:
        Deliver(m_SelectionActionlist.get(), "route SelectionActionlist", item);
        break;
    case TCmdRecepient::SelectionAction:
        Deliver(m_SelectionAction.get(), "route SelectionAction", item);
        break;
    case TCmdRecepient::SelectionActionTask:
        Deliver(m_SelectionActionTask.get(), "route SelectionActionTask", item);
        break;
    case TCmdRecepient::UdpManager:
        Deliver(m_UdpManager.get(), "route UdpManager", item);
        break;
    case TCmdRecepient::OscManager:
        Deliver(m_OscManager.get(), "route OscManager", item);
        break;
    case TCmdRecepient::Dumper:
        Deliver(m_Dumper.get(), "route Dumper", item);
        break;
    case TCmdRecepient::DashboardPlaybackFaderGrid:
        Deliver(m_DashboardPlaybackFaderGrid.get(), "route DashboardPlaybackFaderGrid", item);
        break;
    case TCmdRecepient::ArtNetManager:
        Deliver(m_ArtNetManager.get(), "route ArtNetManager", item);
        break;
    case TCmdRecepient::sAcnManager:
        Deliver(m_sAcnManager.get(), "route sAcnManager", item);
        break;
    case TCmdRecepient::KiNetManager:
        Deliver(m_KiNetManager.get(), "route KiNetManager", item);
        break;
    case TCmdRecepient::CITPManager:
        Deliver(m_CITPManager.get(), "route CITPManager", item);
        break;
    case TCmdRecepient::AudioInManager:
        Deliver(m_AudioInManager.get(), "route AudioInManager", item);
        break;
    default:
        // The boot manager, the touch panels, kinds of other programs and
        // unknown kinds: nobody here takes them.
        break;
    }
}

void CEngine::Process(const CCmdItem& item) {
    if (item.GetCommand() != TCmdCommand::Call || m_CueManager == nullptr || m_Programmer == nullptr) {
        return;
    }
    if (item.GetIndex() < 0 || item.GetIndexSub() < 0) {
        return;
    }
    const CCuelist* cuelist = m_CueManager->GetItem(static_cast<unsigned>(item.GetIndex()));
    if (cuelist == nullptr) {
        return;
    }
    const CCue* cue = cuelist->GetItemCue(static_cast<unsigned>(item.GetIndexSub()));
    if (cue == nullptr) {
        return;
    }
    Trace("load Programmer");
    m_Programmer->Load(cue);
}

void CEngine::NotifyUpwards(const CCmdItem& item) {
    // The report reaches the GUI before anything its reactions send. It is
    // copied once, straight into a reused slot of the queue.
    Append(m_to_gui, item);
    if (item.GetCommand() == TCmdCommand::Notify) {
        React(item, item.GetArgument1().GetUnsigned());
    } else if (item.GetRecepient() == TCmdRecepient::FixtureManager && item.GetCommand() == TCmdCommand::GetCount) {
        // The patch reports a changed list as its new count.
        OnNotifyFixtureManager(ncList);
    }
}

void CEngine::React(const CCmdItem& item, unsigned code) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::FixtureManager:
        OnNotifyFixtureManager(code);
        break;
    case TCmdRecepient::Fixture:
    case TCmdRecepient::FixtureSub: {
        if ((code != ncRelease && code != ncClass) || m_FixtureManager == nullptr || item.GetIndex() < 0) {
            break;
        }
        const CFixture* fixture = m_FixtureManager->GetItem(static_cast<unsigned>(item.GetIndex()));
        if (fixture == nullptr) {
            break;
        }
        const CFixtureSub* sub = fixture;
        if (item.GetRecepient() == TCmdRecepient::FixtureSub) {
            sub = item.GetIndexSub() < 0 ? nullptr : fixture->GetItem(static_cast<unsigned>(item.GetIndexSub()));
        }
        if (sub != nullptr) {
            OnNotifyFixtureSub(sub, code);
        }
        break;
    }
    case TCmdRecepient::GroupManager:
        OnNotifyGroupManager(code);
        break;
    case TCmdRecepient::Group: {
        if ((code != ncAll && code != ncList && code != ncLabel && code != ncSelection && code != ncMasterBase) ||
            m_GroupManager == nullptr || item.GetIndex() < 0) {
            break;
        }
        const CGroup* group = m_GroupManager->GetItem(static_cast<unsigned>(item.GetIndex()));
        if (group != nullptr) {
            OnNotifyGroup(group, code);
        }
        break;
    }
    case TCmdRecepient::CueManager:
        OnNotifyCueListManager(code);
        break;
    case TCmdRecepient::CueList:
    case TCmdRecepient::CueListGlobal: {
        if (code == ncRelease || code == ncLoop || code == ncTarget || code == ncChase || code == ncTempoDivider ||
            code == ncReleaseTime || m_CueManager == nullptr || item.GetIndex() < 0) {
            break;
        }
        const unsigned index = static_cast<unsigned>(item.GetIndex());
        CCuelist* cuelist = item.GetRecepient() == TCmdRecepient::CueList ? m_CueManager->GetItem(index)
                                                                          : m_CueManager->GetItemGlobal(index);
        if (cuelist != nullptr) {
            OnNotifyCueList(cuelist, code);
        }
        break;
    }
    default:
        break;
    }
}

void CEngine::OnNotifyFixtureManager(unsigned code) {
    if (code == ncList) {
        // Every reference to a sub-fixture is resolved again.
        if (m_GroupManager != nullptr) {
            Trace("refresh GroupManager");
            m_GroupManager->Refresh(nullptr);
        }
        if (m_CueManager != nullptr) {
            Trace("refresh CueManager");
            m_CueManager->Refresh(nullptr);
        }
        if (m_PaletteManager != nullptr) {
            Trace("refresh PaletteManager");
            m_PaletteManager->Refresh(nullptr);
        }
    } else if (code == ncClear && m_SelectionFixture != nullptr) {
        Trace("clear SelectionFixture");
        m_SelectionFixture->Clear();
    }
}

void CEngine::OnNotifyFixtureSub(const CFixtureSub* sub, unsigned code) {
    if (code == ncRelease) {
        RemoveFromSystemSub(sub);
    } else if (code == ncClass) {
        if (m_GroupManager != nullptr) {
            Trace("refresh GroupManager");
            m_GroupManager->Refresh(sub);
        }
        if (m_CueManager != nullptr) {
            Trace("refresh CueManager");
            m_CueManager->Refresh(sub);
        }
        if (m_SelectionFixture != nullptr) {
            Trace("refresh SelectionFixture");
            m_SelectionFixture->Refresh(sub);
        }
    }
}

void CEngine::OnNotifyGroupManager(unsigned code) {
    if (code == ncList && m_CueManager != nullptr) {
        Trace("rebuild CueManager");
        m_CueManager->RebuildGlobals();
    }
}

void CEngine::OnNotifyGroup(const CGroup* group, unsigned code) {
    if (group == nullptr) {
        return;
    }
    if (code == ncAll || code == ncList || code == ncLabel) {
        if (m_CueManager != nullptr) {
            Trace("rebuild CueManager");
            m_CueManager->RebuildGlobals();
        }
    } else if (code == ncSelection) {
        if (m_SelectionFixture != nullptr) {
            Trace("update SelectionFixture");
            m_SelectionFixture->UpdateGroups();
        }
    } else if (code == ncMasterBase) {
        for (unsigned i = 0; i < group->GetCount(); ++i) {
            const CGroupMember* member = group->GetItem(i);
            CFixtureSub* sub = member != nullptr ? member->GetFixtureSub() : nullptr;
            if (sub != nullptr) {
                Trace("refresh FixtureSub");
                sub->Refresh(atDimmer);
            }
        }
    }
}

void CEngine::OnNotifyCueListManager(unsigned code) {
    if (code != ncModified && code != ncRelease && code != ncClear && m_PlaybackManager != nullptr) {
        Trace("refresh PlaybackManager");
        m_PlaybackManager->Refresh();
    }
}

void CEngine::OnNotifyCueList(CCuelist* cuelist, unsigned code) {
    if (cuelist == nullptr || m_PlaybackManager == nullptr) {
        return;
    }
    if (code == ncRelease || code == ncLoop || code == ncTarget || code == ncChase || code == ncTempoDivider ||
        code == ncReleaseTime) {
        return;
    }
    Trace("change PlaybackManager");
    m_PlaybackManager->OnChange(cuelist);
    Trace("notify PlaybackManager");
    m_PlaybackManager->DoNotify(cuelist, code);
}

void CEngine::RemoveFromSystem(const CFixture* fixture) {
    if (fixture == nullptr) {
        return;
    }
    RemoveFromSystemSub(fixture);
    for (unsigned i = 0; i < fixture->GetCount(); ++i) {
        RemoveFromSystemSub(fixture->GetItem(i));
    }
}

void CEngine::RemoveFromSystemSub(const CFixtureSub* sub) {
    if (sub == nullptr) {
        return;
    }
    if (m_Programmer != nullptr) {
        Trace("release Programmer");
        m_Programmer->Release(sub);
    }
    if (m_GroupManager != nullptr) {
        Trace("release GroupManager");
        m_GroupManager->Release(sub);
    }
    if (m_CueManager != nullptr) {
        Trace("release CueManager");
        m_CueManager->Release(sub);
    }
    if (m_SelectionFixture != nullptr) {
        Trace("remove SelectionFixture");
        m_SelectionFixture->Remove(sub);
    }
    if (m_Matrix != nullptr) {
        Trace("release Matrix");
        m_Matrix->ReleaseFixture(sub);
    }
    if (m_PaletteManager != nullptr) {
        Trace("release PaletteManager");
        m_PaletteManager->ReleaseFixture(sub);
    }
}

void CEngine::RemoveFromSystem(const CCue* cue) {
    if (cue != nullptr && m_SelectionCue != nullptr) {
        Trace("remove SelectionCue");
        m_SelectionCue->Remove(cue);
    }
}

void CEngine::RemoveFromSystem(const CCuelist* cuelist) {
    if (cuelist == nullptr) {
        return;
    }
    if (m_PlaybackManager != nullptr) {
        Trace("remove PlaybackManager");
        m_PlaybackManager->Remove(cuelist);
    }
    if (m_SelectionCuelist != nullptr) {
        Trace("remove SelectionCuelist");
        m_SelectionCuelist->Remove(cuelist);
    }
}

void CEngine::RemoveFromSystem(const CMatrixLayer* layer) {
    if (layer != nullptr && m_SelectionLayer != nullptr) {
        Trace("remove SelectionLayer");
        m_SelectionLayer->Remove(layer);
    }
}

void CEngine::RemoveFromSystem(const CPlaybackBank* bank) {
    if (bank != nullptr && m_SelectionPlayback != nullptr) {
        Trace("remove SelectionPlayback");
        m_SelectionPlayback->Remove(bank);
    }
}

void CEngine::SendToGui(TCmdCommand command) {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::Engine, command));
    Send(macro);
}

void CEngine::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Engine, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CEngine::Clear() {
    SendToGui(TCmdCommand::Clear);
}

void CEngine::BeepSuccess() {
    SendToGui(TCmdCommand::ccBeepSuccess);
}

void CEngine::BeepFailure() {
    SendToGui(TCmdCommand::ccBeepFailure);
}

void CEngine::BeepPositive() {
    SendToGui(TCmdCommand::ccBeepPositive);
}

void CEngine::BeepNegative() {
    SendToGui(TCmdCommand::ccBeepNegative);
}

CDigest CEngine::CalculateDigest() const {
    return CHash().Get();
}
