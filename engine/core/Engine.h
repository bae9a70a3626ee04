#pragma once

#include "app/EnginePart.h"
#include "base/DateAndTime.h"
#include "engine/action/ActionContext.h"
#include "engine/common/CommonContext.h"
#include "engine/common/EngineRoot.h"
#include "engine/core/CycleRest.h"
#include "engine/cue/CueContext.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/device/DeviceContext.h"
#include "engine/fixture/FixtureContext.h"
#include "engine/input/InputContext.h"
#include "engine/matrix/MatrixContext.h"
#include "engine/network/NetworkContext.h"
#include "engine/personality/PersonalityContext.h"
#include "engine/programmer/ProgrammerContext.h"
#include "engine/universe/UniverseContext.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

class CActionManager;
class CArtNetManager;
class CAstronomicClock;
class CAudioInManager;
class CBackupManager;
class CBeatSynthesiser;
class CCITPManager;
class CColourManager;
class CCue;
class CCuelist;
class CCommandLine;
class CCoreManager;
class CCueManager;
class CDashboardBank;
class CDashboardCommand;
class CDashboardDisplay;
class CDashboardFixture;
class CDashboardGroup;
class CDashboardMaster;
class CDashboardPalette;
class CDashboardPlaybackButtonGrid;
class CDashboardPlaybackFaderGrid;
class CDashboardProgrammer;
class CDashboardSelection;
class CDashboardTempo;
class CDumper;
class CFileBrowser;
class CFileManager;
class CFirmwareManager;
class CFixture;
class CFixtureManager;
class CFixtureSub;
class CGoboManager;
class CGroup;
class CGroupManager;
class CKiNetManager;
class CMatrix;
class CMatrixLayer;
class CMidiManager;
class COptions;
class COscManager;
class COscRemote;
class CPaletteManager;
class CPatternManager;
class CPersManager;
class CPlaybackManager;
class CProgrammer;
class CGuiHost;
enum TScreenSize : int32_t;
class CPlaybackBank;
class CSelectionAction;
class CSelectionActionTask;
class CSelectionActionlist;
class CSelectionCue;
class CSelectionCuelist;
class CSelectionFixture;
class CSelectionGroup;
class CSelectionLayer;
class CSelectionPalette;
class CSelectionPlayback;
class CTimecodeManager;
class CTouchManager;
class CUdpManager;
class CUniverseManager;
class CsAcnManager;
struct SDL_Thread;

// Engine thread
class CActionTrigger;
class CSchedular;
enum TActionSource : uint32_t;

// The root of the show engine: the end of every parent chain and the owner of
// the two command queues between the GUI thread and the engine thread. Each
// queue is two vectors and a selector naming the one being filled; the one
// consumer flips the selector under the mutex and then works through the
// other vector without it.
class CEngine : public CEngineRoot {
public:
    // The command line is handed on by the shell and not used. Starts the
    // engine thread last.
    CEngine(int argc, char** argv);
    // Stops the engine thread before the parts go; macros still queued are
    // dropped unhandled.
    ~CEngine() override;
    CEngine(const CEngine&) = delete;
    CEngine& operator=(const CEngine&) = delete;

    // Items for the engine itself are handled by the root's own routing.
    void Receive(const CCmdItem&) override {}
    // Queues a copy for the GUI; any thread.
    void Send(const CCmdMacro& macro) override;
    void SendSingle(const CCmdItem& item) override;
    // Writes the answer into the next slot of the GUI queue; any thread. On
    // the engine thread's staged list the answers to one macro that follow
    // each other share a slot, in their order: a mirror's wave of requests
    // is answered in as many slots as it had macros, not items. A large
    // macro whose every item takes one answer, with nothing else sent
    // meanwhile, carries its answers itself (BeginInPlace).
    void AnswerAtRoot(const CCmdItem& request, const CArg& answer) override;
    // Queues the item for the GUI, then lets the other managers react to a
    // change notification. Nothing is marked.
    void NotifyUpwards(const CCmdItem& item) override;
    // The marking of stale digests ends below the root.
    void InvalidateDigest() override {}
    // The root's own digest never changes.
    CDigest CalculateDigest() const override;

    // Queues a copy for the engine; any thread.
    void Receive(const CCmdMacro& macro);
    // Queues the macro itself, its items taken over; any thread.
    void Receive(CCmdMacro&& macro);
    // Engine thread, first thing of a cycle: routes every macro queued since
    // the last call. While the file manager builds a save's document over
    // several cycles they wait, in order, for its end.
    void GetCommands();
    // Routes each item by its recipient kind to the part that owns the kind.
    void HandleCommand(CCmdMacro& macro);
    // Answers a patch list change that a mass removal left for this cycle;
    // anything that reads bindings runs after it.
    void RefreshDeferred();
    // The root's own commands (recipient 72).
    void Process(const CCmdItem& item);
    // GUI thread, once per frame: hands every queued macro to the root proxy;
    // without one they are dropped.
    void OnClockUi(float delta);

    // One item for the GUI each, addressed to the root.
    void Notify(unsigned code);
    void Clear();
    void BeepSuccess() override;
    void BeepFailure() override;
    void BeepPositive() override;
    void BeepNegative() override;

    void RemoveFromSystem(const CFixture* fixture) override;
    void RemoveFromSystem(const std::vector<const CFixture*>& fixtures) override;
    void RemoveFromSystemSub(const CFixtureSub* sub) override;
    void RemoveFromSystem(const CCue* cue) override;
    void RemoveFromSystem(const CCuelist* cuelist) override;
    void RemoveFromSystem(const CMatrixLayer* layer) override;
    void RemoveFromSystem(const CPlaybackBank* bank) override;

    // Through CEngineHost.
    void ExitApplication() override;
    // Receivers' threads.
    void WakeForInput() override;

    // The engine thread's entry and body: start-up, the cycles until the
    // stop flag is set, and the shutdown.
    static int ThreadHandler(void* data);
    void Execute();

    CDashboardMaster* GetDashboardMaster() const { return m_stop ? nullptr : m_DashboardMaster.get(); }
    CDashboardTempo* GetDashboardTempo() const { return m_stop ? nullptr : m_DashboardTempo.get(); }
    CDashboardSelection* GetDashboardSelection() const { return m_stop ? nullptr : m_DashboardSelection.get(); }
    CDashboardFixture* GetDashboardFixture() const { return m_stop ? nullptr : m_DashboardFixture.get(); }
    CDashboardGroup* GetDashboardGroup() const { return m_stop ? nullptr : m_DashboardGroup.get(); }
    CDashboardPalette* GetDashboardPalette() const { return m_stop ? nullptr : m_DashboardPalette.get(); }
    CDashboardProgrammer* GetDashboardProgrammer() const { return m_stop ? nullptr : m_DashboardProgrammer.get(); }
    CDashboardDisplay* GetDashboardDisplay() const { return m_stop ? nullptr : m_DashboardDisplay.get(); }
    CDashboardBank* GetDashboardBankFader() const { return m_stop ? nullptr : m_DashboardBankFader.get(); }
    CDashboardBank* GetDashboardBankButton() const { return m_stop ? nullptr : m_DashboardBankButton.get(); }
    CDashboardCommand* GetDashboardCommand() const { return m_stop ? nullptr : m_DashboardCommand.get(); }
    CDashboardPlaybackButtonGrid* GetDashboardPlaybackButtonGrid() const {
        return m_stop ? nullptr : m_DashboardPlaybackButtonGrid.get();
    }
    CDashboardPlaybackFaderGrid* GetDashboardPlaybackFaderGrid() const {
        return m_stop ? nullptr : m_DashboardPlaybackFaderGrid.get();
    }
    CColourManager* GetColourManager() const { return m_stop ? nullptr : m_ColourManager.get(); }
    CGoboManager* GetGoboManager() const { return m_stop ? nullptr : m_GoboManager.get(); }
    CPersManager* GetPersonalityManager() const { return m_stop ? nullptr : m_PersManager.get(); }
    CCoreManager* GetCoreManager() const { return m_stop ? nullptr : m_CoreManager.get(); }
    CUniverseManager* GetUniverseManager() const { return m_stop ? nullptr : m_UniverseManager.get(); }
    CFixtureManager* GetFixtureManager() const { return m_stop ? nullptr : m_FixtureManager.get(); }
    CGroupManager* GetGroupManager() const { return m_stop ? nullptr : m_GroupManager.get(); }
    CSelectionFixture* GetSelectionFixture() const { return m_stop ? nullptr : m_SelectionFixture.get(); }
    CSelectionGroup* GetSelectionGroup() const { return m_stop ? nullptr : m_SelectionGroup.get(); }
    CSelectionPalette* GetSelectionPalette() const { return m_stop ? nullptr : m_SelectionPalette.get(); }
    CSelectionCuelist* GetSelectionCuelist() const { return m_stop ? nullptr : m_SelectionCuelist.get(); }
    CSelectionCue* GetSelectionCue() const { return m_stop ? nullptr : m_SelectionCue.get(); }
    CSelectionActionlist* GetSelectionActionlist() const { return m_stop ? nullptr : m_SelectionActionlist.get(); }
    CSelectionAction* GetSelectionAction() const { return m_stop ? nullptr : m_SelectionAction.get(); }
    CSelectionActionTask* GetSelectionActionTask() const { return m_stop ? nullptr : m_SelectionActionTask.get(); }
    CProgrammer* GetProgrammer() const { return m_stop ? nullptr : m_Programmer.get(); }
    CCueManager* GetCueManager() const { return m_stop ? nullptr : m_CueManager.get(); }
    CPlaybackManager* GetPlaybackManager() const { return m_stop ? nullptr : m_PlaybackManager.get(); }
    CBeatSynthesiser* GetBeatSynthesiser() const { return m_stop ? nullptr : m_BeatSynthesiser.get(); }
    CMatrix* GetMatrix() const { return m_stop ? nullptr : m_Matrix.get(); }
    CMidiManager* GetMidiManager() const { return m_stop ? nullptr : m_MidiManager.get(); }
    CActionManager* GetActionManager() const { return m_stop ? nullptr : m_ActionManager.get(); }
    CPatternManager* GetPatternManager() const { return m_stop ? nullptr : m_PatternManager.get(); }
    CPaletteManager* GetPaletteManager() const { return m_stop ? nullptr : m_PaletteManager.get(); }
    CTimecodeManager* GetTimecodeManager() const { return m_stop ? nullptr : m_TimecodeManager.get(); }
    CArtNetManager* GetArtNetManager() const { return m_stop ? nullptr : m_ArtNetManager.get(); }
    CsAcnManager* GetsAcnManager() const { return m_stop ? nullptr : m_sAcnManager.get(); }
    CCITPManager* GetCITPManager() const { return m_stop ? nullptr : m_CITPManager.get(); }
    CKiNetManager* GetKiNetManager() const { return m_stop ? nullptr : m_KiNetManager.get(); }
    CUdpManager* GetUdpManager() const { return m_stop ? nullptr : m_UdpManager.get(); }
    COscManager* GetOscManager() const { return m_stop ? nullptr : m_OscManager.get(); }
    CTouchManager* GetTouchManager() const { return m_stop ? nullptr : m_TouchManager.get(); }
    CCommandLine* GetCommandLine() const { return m_stop ? nullptr : m_CommandLine.get(); }
    CFileManager* GetFileManager() const { return m_stop ? nullptr : m_FileManager.get(); }
    COscRemote* GetOscRemote() const { return m_stop ? nullptr : m_OscRemote.get(); }
    CDumper* GetDumper() const { return m_stop ? nullptr : m_Dumper.get(); }
    CAudioInManager* GetAudioInManager() const { return m_stop ? nullptr : m_AudioInManager.get(); }
    CAstronomicClock* GetAstronomicClock() const { return m_stop ? nullptr : m_AstronomicClock.get(); }
    // These three answer during shutdown too.
    COptions* GetOptions() const { return m_Options.get(); }
    CSelectionPlayback* GetSelectionPlayback() const { return m_SelectionPlayback.get(); }
    CSelectionLayer* GetSelectionLayer() const { return m_SelectionLayer.get(); }
    // The action area's context, for what makes actions and actionlists of
    // its own outside the action manager (cues, MIDI maps, the OSC remote).
    const SActionContext& GetActionContext() const { return std::get<SActionContext>(m_contexts); }
    // There is no stack-list manager.
    void* GetStacklistManager() const { return nullptr; }

    // The root GUI proxy, not owned; GUI thread.
    void SetProxy(CGuiHost* proxy) { m_proxy = proxy; }
    void SetUniversalGrid(TCmdRecepient grid) override;
    // 8 without options.
    TScreenSize GetScreenSize() const;
    // True without options.
    bool GetEnableSounds() const;
    void Suspend() {}
    void Continue() {}
    bool GetSuperUser() const { return false; }

    // The context the root fills for the parts of that area: for a part
    // above the area that makes the area's objects itself, and for tests.
    template <class TContext> const TContext& GetContext() const { return std::get<TContext>(m_contexts); }

    // Wiring of the parts, before the engine thread runs and after it ended.
    void SetAllManagers();
    void ClearAllManagers();

    // Set by tests only: told every create, wire, clear and delete step.
    static void (*i_trace)(const char* step);

    // One consumer each: hand every macro queued before the call to
    // `handle`, oldest first. Macros queued meanwhile wait for the next call.
    template <class THandler> void DrainToEngine(THandler&& handle) { Drain(m_to_engine, handle); }
    // GUI thread. Once a drain has let blocks go, or the blocks of request
    // waves or of their text answers kept for the next have gone unused for
    // a while, the freed memory goes back to the system (ReturnFreedMemory).
    template <class THandler> void DrainToGui(THandler&& handle) {
        const bool trimmed = Drain(m_to_gui, handle);
        const bool items = CCmdMacro::DropIdleSpares(c_spares_idle);
        if (CArg::DropIdleBlocks(c_spares_idle) || items || trimmed) {
            ReturnFreedMemory();
        }
    }

    // Engine thread
    // The steps of Execute; public so that a test can run them one by one on
    // an engine without a thread.
    void StartUp();
    void Cycle(CSchedular& schedular, float& save_timer);
    // A cycle's command step alone, as the engine thread runs it: the GUI's
    // macros handled with their answers staged and handed over together
    // at the end. Returns how many macros it handled.
    unsigned RunCommandStep();
    void ShutDown();
    // Sets the stop flag and waits for the engine thread, if there is one.
    void StopThread();
    void OnClock(float delta);
    // Raises the date and weekday events once per half second of `delta`s.
    void CreateClockActions(float delta);

protected:
    // Everything but the engine thread: a test drains the queues by hand.
    CEngine();

    // The reactions to change notifications, each given the object that the
    // notification's indices name.
    void OnNotifyFixtureManager(unsigned code);
    void OnNotifyFixtureSub(const CFixtureSub* sub, unsigned code);
    // A fixture was built anew from its personality: what waits for its
    // cells' labels binds now.
    void OnNotifyPersonality();
    // Resolves the palettes' and the actions' references to sub-fixtures again.
    void RefreshPalettesAndActions();
    void OnNotifyGroupManager(unsigned code);
    void OnNotifyGroup(const CGroup* group, unsigned code);
    void OnNotifyCueListManager(unsigned code);
    void OnNotifyCueList(CCuelist* cuelist, unsigned code);

    // Engine thread: a rest of at most `miliseconds`, as the thread's
    // schedule takes it; true when work handed over ended it before.
    bool Rest(uint32_t miliseconds) { return m_rest.Sleep(miliseconds); }

private:
    // Macros are kept by value as reusable slots: a drained slot is reset,
    // not destroyed, and the next append assigns into it, so a steady flow
    // of plain items allocates nothing. Slots come in blocks, so that a burst
    // (a show being cleared reports every object) never moves the slots
    // already queued. A side keeps the blocks a burst added while drains
    // needing fewer are few in a row, then gives back a part of the excess
    // per drain: a flow that swings between large and small drains (the
    // personality library being mirrored, one wave of requests per level of
    // its tree) reuses its blocks instead of allocating and first-touching
    // them again, and a single burst's memory is back within three seconds
    // of frames.
    static constexpr size_t c_block_slots = 256;
    // Held however quiet the flow: a playing show's cycle fills one or two
    // blocks. A flow needing more keeps its blocks while it lasts; only a
    // burst two seconds after the last allocates again. 64 blocks kept 8.5
    // MB a side, and their slots the items they last carried, for good after
    // a show's load.
    static constexpr size_t c_kept_blocks = 4;
    // Drains in a row needing fewer blocks than held before any goes: two
    // seconds of cycles or frames.
    static constexpr unsigned c_quiet_drains = 80;
    // Then each drain frees this part of the blocks beyond its need.
    static constexpr size_t c_release_part = 4;
    // A drained slot that carried more items lets their storage go: a
    // vector cleared keeps its capacity, and every slot that once carried a
    // mirror's wave of requests (tens of thousands of items) kept megabytes.
    // A large block goes to the macros' spares, where the next wave of as
    // many requests finds it (CCmdMacro::ReleaseStorage).
    static constexpr unsigned c_slot_items_kept = 64;
    // The spares unused for as long as the queues keep a burst's blocks are
    // freed.
    static constexpr unsigned c_spares_idle = c_quiet_drains;
    struct SQueueSide {
        SQueueSide() = default;
        // A side whose stock serves that many lists.
        explicit SQueueSide(unsigned lists) : stock(lists) {}

        std::vector<std::unique_ptr<CCmdMacro[]>> blocks;
        // Slots in use at the front.
        size_t used = 0;
        // Slots at the front that may keep an item from an earlier use.
        size_t kept = 0;
        // The slot that the answers to the macro of that round fill while
        // it is the last one; any other report takes the next slot.
        size_t answers_slot = 0;
        uint64_t answers_round = 0;
        // Drains in a row that needed fewer blocks than held.
        unsigned quiet = 0;
        // Pictures that the slots let go, kept for later reports
        // (CCmdMacro::CStock); its large frame travels with the slots when
        // whole lists change hands.
        CCmdMacro::CStock stock;

        CCmdMacro& Slot(size_t i) { return blocks[i / c_block_slots][i % c_block_slots]; }
        // The next free slot, adding a block when all are in use.
        CCmdMacro& Next();
        // The slots beyond those in use hand their kept items to the stock,
        // where the reports of the next fills find them: a fill shorter
        // than the one before leaves pictures there that others need.
        void ReleaseKept();
        // After a drain of that many slots: frees a part of the blocks
        // beyond the need once drains needed fewer for long enough; true
        // when it freed any.
        bool Trim(size_t drained);
    };
    struct SQueue {
        // The first side is filled while true, the second while false.
        bool fill_first = false;
        SQueueSide sides[2];
    };

    void Append(SQueue& queue, const CCmdMacro& macro);
    // The macro moved into the slot: a mirror's wave of requests is queued
    // without a copy of each item.
    void Append(SQueue& queue, CCmdMacro&& macro);
    // A macro of that one item.
    void Append(SQueue& queue, const CCmdItem& item);
    // Hands `fill` the side the calling thread fills: its staged list on the
    // engine thread, the queue's filling side under the lock otherwise.
    template <class TFill> void Fill(SQueue& queue, TFill&& fill);
    // The list the engine thread fills during a cycle, for the GUI; null on
    // any other thread and outside a cycle, where reports go straight into
    // the queue under its lock.
    SQueueSide* Staging();
    // End of a cycle: the cycle's reports join the GUI queue under one lock,
    // after whatever other threads queued meanwhile, and the GUI is woken.
    void FlushStaging();
    // The moving itself, under the queue lock.
    void HandOverStaging();
    // An answer not written in place: into the staged list's slot of its
    // macro's answers when `staging` is the calling engine thread's, else
    // into a slot of its own.
    void QueueAnswer(SQueueSide* staging, const CCmdItem& request, const CArg& answer);

    // True when the side drained let blocks go.
    template <class THandler> bool Drain(SQueue& queue, THandler& handle) {
        size_t filled;
        {
            std::lock_guard<std::mutex> lock(m_queue_lock);
            filled = queue.fill_first ? 0 : 1;
            queue.fill_first = !queue.fill_first;
        }
        // The producer fills the other side now; only this consumer touches
        // this one until the next flip.
        SQueueSide& side = queue.sides[filled];
        const size_t drained = side.used;
        for (size_t i = 0; i < drained; ++i) {
            CCmdMacro& slot = side.Slot(i);
            handle(slot);
            if (slot.GetCount() > c_slot_items_kept || slot.GetCapacity() > c_slot_items_kept) {
                slot.ReleaseStorage();
            } else {
                slot.Reset(side.stock);
            }
        }
        side.used = 0;
        side.answers_round = 0;
        return side.Trim(drained);
    }
    // Hands memory that the allocator keeps after frees back to the system:
    // a show's start (its document, the mirrors' requests and the reports
    // piled up meanwhile) otherwise stays resident for the program's life.
    // Takes milliseconds: never on the engine thread.
    static void ReturnFreedMemory();

    // The parts' table in Engine.cpp makes, wires, unwires, deletes and
    // routes to the part members below.
    friend struct SEnginePartTable;

    // What the parts of each area are handed, one per area: a part made
    // from its area's context rather than from the root. Filled
    // (FillContexts) once every part is made, and again as the engine stops,
    // when the getters leave only the parts that answer during the shutdown.
    using TContexts = std::tuple<SCommonContext, SPersonalityContext, SUniverseContext, SFixtureContext,
                                 SProgrammerContext, SCueContext, SMatrixContext, SDashboardContext, SInputContext,
                                 SNetworkContext, SDeviceContext, SActionContext>;
    TContexts m_contexts;
    void FillContexts();
    void Fill(SCommonContext& context);
    void Fill(SPersonalityContext& context);
    void Fill(SUniverseContext& context);
    void Fill(SFixtureContext& context);
    void Fill(SProgrammerContext& context);
    void Fill(SCueContext& context);
    void Fill(SMatrixContext& context);
    void Fill(SDashboardContext& context);
    void Fill(SInputContext& context);
    void Fill(SNetworkContext& context);
    void Fill(SDeviceContext& context);
    void Fill(SActionContext& context);

    void Route(const CCmdItem& item);
    void React(const CCmdItem& item, unsigned code);
    void SendToGui(TCmdCommand command);

    // Guards both queues' selectors and the vectors being filled.
    std::mutex m_queue_lock;
    SQueue m_to_gui;
    // While a macro is routed, a change of the patch list is answered once,
    // at its end.
    int m_routing = 0;
    // Counts the macros routed from the top, naming the one whose answers
    // share a slot; with the items of that macro still to route, the
    // current one included, as the room its answers may need (0 outside a
    // macro: an answer then takes a slot of its own). Engine thread.
    uint64_t m_answer_round = 0;
    size_t m_answer_items_left = 0;

    // A wave of requests answered over its own items and handed to the GUI
    // whole once routed, instead of being copied into a second list as
    // large: half the memory a mirrored show moves. Engine thread, top
    // macros of more than one item only: a lone answer is written over a
    // slot's kept item as cheaply.
    void BeginInPlace(CCmdMacro& macro);
    // After the routing of the current item: its answer is written over
    // it; without one the macro leaves the mode.
    void EndInPlaceItem();
    // The macro still in the mode goes to the staged list as it is.
    void EndInPlace();
    // True when `answer` answers the current item, its first; otherwise
    // the macro leaves the mode first.
    bool TakeInPlace(const CCmdItem& request, const CArg& answer);
    // What went in place so far is answered the usual way, in its order,
    // before anything else is sent; the rest of the macro is routed so.
    void LeaveInPlace();
    // The macro answered in place, null outside the mode; its items before
    // the current one hold their answers, and the current one once
    // answered. The current item is t_in_place_request until it is
    // answered: an answer is told from any other send by its request's
    // address alone.
    CCmdMacro* m_in_place = nullptr;
    unsigned m_in_place_item = 0;
    bool m_patch_list_changed = false;
    size_t m_released_in_macro = 0;
    // Set after a macro removed at least this many fixtures: the patch's
    // list change is answered at the start of the next cycle.
    static constexpr size_t c_deferred_refresh_removals = 64;
    bool m_refresh_deferred = false;
    SQueue m_to_engine;
    // Fills of the engine's queue, counted under the queue lock as they
    // begin; the engine thread reads the count without it.
    std::atomic<uint64_t> m_to_engine_fills{0};
    // Engine thread: the count its last drain started from, and per side
    // that the side's last drain left nothing for later drains to trim.
    // With the count unchanged and both sides settled a drain would find
    // and change nothing, and the cycle leaves it out with its lock.
    uint64_t m_to_engine_seen = 0;
    bool m_to_engine_settled[2] = {false, false};
    // Owned by the thread named below while it runs a cycle; no lock. Its
    // stock stays when its slots change hands, serving the staging list and
    // the GUI queue's two sides in turn.
    SQueueSide m_staging{3};
    std::atomic<std::thread::id> m_staging_thread{};

    void Trace(const char* step) const {
        if (i_trace != nullptr) {
            i_trace(step);
        }
    }
    // "create FixtureManager" and the like.
    void TracePart(const char* verb, const char* part) const;

    CGuiHost* m_proxy = nullptr;
    SDL_Thread* m_thread = nullptr;
    // GUI-to-engine macros handled so far; logged by the GUI thread while the
    // engine thread may still count.
    std::atomic<uint32_t> m_macros{0};
    // Macros drained while a save's document was being built, oldest first.
    std::vector<CCmdMacro> m_held;

    // Set once by the GUI thread when the shutdown begins.
    std::atomic<bool> m_stop{false};
    // The engine thread's rests; ended by any thread handing it work.
    CCycleRest m_rest;

    // Made after the queues, which their reports reach. One row each in the
    // parts' table.
    std::unique_ptr<CDashboardMaster> m_DashboardMaster;
    std::unique_ptr<CDashboardTempo> m_DashboardTempo;
    std::unique_ptr<CDashboardSelection> m_DashboardSelection;
    std::unique_ptr<CDashboardFixture> m_DashboardFixture;
    std::unique_ptr<CDashboardGroup> m_DashboardGroup;
    std::unique_ptr<CDashboardPalette> m_DashboardPalette;
    std::unique_ptr<CDashboardProgrammer> m_DashboardProgrammer;
    std::unique_ptr<CDashboardDisplay> m_DashboardDisplay;
    std::unique_ptr<CDashboardBank> m_DashboardBankFader;
    std::unique_ptr<CDashboardBank> m_DashboardBankButton;
    std::unique_ptr<CDashboardCommand> m_DashboardCommand;
    std::unique_ptr<CDashboardPlaybackButtonGrid> m_DashboardPlaybackButtonGrid;
    std::unique_ptr<CDashboardPlaybackFaderGrid> m_DashboardPlaybackFaderGrid;
    std::unique_ptr<CColourManager> m_ColourManager;
    std::unique_ptr<CGoboManager> m_GoboManager;
    std::unique_ptr<CPersManager> m_PersManager;
    std::unique_ptr<CCoreManager> m_CoreManager;
    std::unique_ptr<CFirmwareManager> m_FirmwareManager;
    std::unique_ptr<CBackupManager> m_BackupManager;
    std::unique_ptr<CUniverseManager> m_UniverseManager;
    std::unique_ptr<COptions> m_Options;
    std::unique_ptr<CFixtureManager> m_FixtureManager;
    std::unique_ptr<CGroupManager> m_GroupManager;
    std::unique_ptr<CSelectionFixture> m_SelectionFixture;
    std::unique_ptr<CSelectionGroup> m_SelectionGroup;
    std::unique_ptr<CSelectionPalette> m_SelectionPalette;
    std::unique_ptr<CSelectionPlayback> m_SelectionPlayback;
    std::unique_ptr<CSelectionCuelist> m_SelectionCuelist;
    std::unique_ptr<CSelectionCue> m_SelectionCue;
    std::unique_ptr<CSelectionActionlist> m_SelectionActionlist;
    std::unique_ptr<CSelectionAction> m_SelectionAction;
    std::unique_ptr<CSelectionActionTask> m_SelectionActionTask;
    std::unique_ptr<CSelectionLayer> m_SelectionLayer;
    std::unique_ptr<CProgrammer> m_Programmer;
    std::unique_ptr<CCueManager> m_CueManager;
    std::unique_ptr<CPlaybackManager> m_PlaybackManager;
    std::unique_ptr<CFileBrowser> m_FileBrowser;
    std::unique_ptr<CFileManager> m_FileManager;
    std::unique_ptr<CBeatSynthesiser> m_BeatSynthesiser;
    std::unique_ptr<CMatrix> m_Matrix;
    std::unique_ptr<CMidiManager> m_MidiManager;
    std::unique_ptr<CActionManager> m_ActionManager;
    std::unique_ptr<CPatternManager> m_PatternManager;
    std::unique_ptr<CPaletteManager> m_PaletteManager;
    std::unique_ptr<CTimecodeManager> m_TimecodeManager;
    std::unique_ptr<CArtNetManager> m_ArtNetManager;
    std::unique_ptr<CsAcnManager> m_sAcnManager;
    std::unique_ptr<CCITPManager> m_CITPManager;
    std::unique_ptr<CKiNetManager> m_KiNetManager;
    std::unique_ptr<CUdpManager> m_UdpManager;
    std::unique_ptr<COscManager> m_OscManager;
    std::unique_ptr<CTouchManager> m_TouchManager;
    std::unique_ptr<CAstronomicClock> m_AstronomicClock;
    std::unique_ptr<CCommandLine> m_CommandLine;
    std::unique_ptr<COscRemote> m_OscRemote;
    std::unique_ptr<CDumper> m_Dumper;
    std::unique_ptr<CAudioInManager> m_AudioInManager;

    // Engine thread
    void RaiseEvent(TActionSource source, CActionTrigger& trigger, const CArg& value);
    void TraceClock(const char* part, float delta) const;
    // One step of the cycle: the part's OnClock(delta), when it is there and,
    // for a part that can tell (NeedsClock), has work. A part may only say no
    // while a skipped clock loses nothing: no timer, fade or beat is running.
    template <class TPart> void ClockPart(const std::unique_ptr<TPart>& part, const char* name, float delta);
    // The parts of Cycle() between the schedular's calls: one cycle's
    // clocks, with the commands first unless the cycle fell due during a
    // rest (nothing came to it then), its reports handed over at its end.
    void RunCycle(float& save_timer, bool take_commands);
    // True when nothing in the engine runs in time but the beat and the
    // clocks every empty engine keeps, so that skipping cycles loses
    // nothing: no show, no device, no part clocked for work, no command
    // since `macros` were counted.
    bool CanRest(uint32_t macros) const;
    // The cycles after this one that may be slept through: none that the
    // beat steps in, and few, as input from other threads waits for them.
    unsigned CountRestCycles() const;
    // Parts clocked for work in the current Cycle(); an idle one clocks none.
    unsigned m_clocked_for_work = 0;
    // Seconds of cycles not yet turned into clock events.
    float m_clock_actions = 0.0f;
    // The instant the scheduler took at the start of the current cycle.
    CDateAndTime m_cycle_instant;
};
