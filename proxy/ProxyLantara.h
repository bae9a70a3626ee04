#pragma once

#include "proxy/ProxyCue.h"

#include <memory>

class CPrxAstronomicClock;
class CPrxAudioInManager;
class CPrxBackupManager;
class CPrxCommandLine;
class CPrxCoreManager;
class CPrxDashboardCommand;
class CPrxDumper;
class CPrxFirmwareManager;
class CPrxMatrix;
class CPrxPatternManager;
class CPrxSelectionLayer;
class CPrxSelectionMatrixMember;
class CPrxSelectionPattern;
class CPrxSelectionPatternPage;

// The root of the GUI-side mirror tree, the only layer ever built: the
// mirrors of the remaining engine parts (pixel matrix, patterns, devices,
// firmware, device backups, audio input, astronomic clock, command line,
// dumper), and the routing of every engine-to-GUI item to the mirror that
// owns its recipient kind. The shell builds it after the engine root and
// tells the engine of it. GUI thread only.
class CProxyLantara : public CProxyCue {
public:
    // The engine is only stored, not called.
    explicit CProxyLantara(CEngine* engine);
    ~CProxyLantara() override;

    void Refresh() override {}
    // Called by the engine once per frame for every macro it queued, in
    // order. Each item goes to the mirror of its recipient kind, the
    // engine's own kind to Process; kinds without a mirror are dropped
    // without a word. Undo items are not routed.
    void SendToProxy(const CCmdMacro& macro) override;
    // The engine root's own items: a new show empties undo and redo, and
    // the judged button actions sound their result.
    void Process(const CCmdItem& item);

    CPrxCoreManager* GetCoreManager() const { return m_core_manager.get(); }
    CPrxFirmwareManager* GetFirmwareManager() const { return m_firmware_manager.get(); }
    CPrxBackupManager* GetBackupManager() const { return m_backup_manager.get(); }
    CPrxAudioInManager* GetAudioInManager() const { return m_audio_in_manager.get(); }
    CPrxPatternManager* GetPatternManager() const { return m_pattern_manager.get(); }
    CPrxMatrix* GetMatrix() const { return m_matrix.get(); }
    CPrxAstronomicClock* GetAstronomicClock() const { return m_astronomic_clock.get(); }
    CPrxDashboardCommand* GetDashboardCommand() const { return m_dashboard_command.get(); }
    CPrxCommandLine* GetCommandLine() const { return m_command_line.get(); }
    CPrxDumper* GetDumper() const { return m_dumper.get(); }
    CPrxSelectionLayer* GetSelectionLayer() const { return m_selection_layer.get(); }
    CPrxSelectionMatrixMember* GetSelectionMatrixMember() const { return m_selection_matrix_member.get(); }
    CPrxSelectionPatternPage* GetSelectionPatternPage() const { return m_selection_pattern_page.get(); }
    CPrxSelectionPattern* GetSelectionPattern() const { return m_selection_pattern.get(); }

private:
    // Through the application's UI sound player, when there is one
    // (CProxyHost); it plays nothing while the sounds are switched off.
    static void PlaySound(const char* name);

    std::unique_ptr<CPrxCoreManager> m_core_manager;
    std::unique_ptr<CPrxFirmwareManager> m_firmware_manager;
    std::unique_ptr<CPrxBackupManager> m_backup_manager;
    std::unique_ptr<CPrxAudioInManager> m_audio_in_manager;
    std::unique_ptr<CPrxPatternManager> m_pattern_manager;
    std::unique_ptr<CPrxMatrix> m_matrix;
    std::unique_ptr<CPrxAstronomicClock> m_astronomic_clock;
    std::unique_ptr<CPrxDashboardCommand> m_dashboard_command;
    std::unique_ptr<CPrxCommandLine> m_command_line;
    std::unique_ptr<CPrxDumper> m_dumper;
    std::unique_ptr<CPrxSelectionLayer> m_selection_layer;
    std::unique_ptr<CPrxSelectionMatrixMember> m_selection_matrix_member;
    std::unique_ptr<CPrxSelectionPatternPage> m_selection_pattern_page;
    std::unique_ptr<CPrxSelectionPattern> m_selection_pattern;
};
