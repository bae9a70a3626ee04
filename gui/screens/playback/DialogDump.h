#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <array>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaCheckbox;
class CAreaGrid;
class CAreaLabel;
class CAreaProgressBar;
class CProxyLantara;
class CPrxCoreManager;
class CPrxDumper;

// The dialog that follows the dumper while a playback is recorded into a
// device track: armed (state 1) it offers the sample rate and "Isolate
// Channels" and "Next"; while rendering and sending it shows the status and
// two progress bars; a recording too big for the device (7) shows only the
// message. "Cancel" ends the dump in the engine; the console display opens
// and removes the dialog as the dumper becomes active and idle, the dialog
// never closes itself. GUI thread only.
class CDialogDump : public CDialog {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 300;
    // Frames per second offered, one grid row each.
    static constexpr std::array<unsigned, 5> c_rates = {40, 30, 20, 10, 5};

    // Observes the dumper from here on.
    CDialogDump(CArea2* parent, CProxyLantara* root);
    ~CDialogDump() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // 100 repaints the rate grid; any other code takes the status text,
    // the progress and isolate afresh, and 7 lays out again.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Escape works "Cancel", Return works "Next"; other keys pass on.
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    void OnVisible() override;

    void OnChange(CArea2* sender);
    void OnClick(CArea2* grid, unsigned column, unsigned row);
    static void WrapperClick(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);

    // The rate of a row; a row beyond the list counts as the first rate.
    static unsigned RateOfRow(unsigned row);
    // The row of a rate, -1 for a rate not offered.
    static int RowOfRate(unsigned rate);

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetCancel() const { return m_cancel; }
    CAreaButtonSoft* GetNext() const { return m_next; }
    CAreaLabel* GetStatus() const { return m_status; }
    CAreaProgressBar* GetProgressCreate() const { return m_progress_create; }
    CAreaProgressBar* GetProgressSend() const { return m_progress_send; }
    CAreaCheckbox* GetIsolate() const { return m_isolate; }
    CAreaGrid* GetRates() const { return m_rates; }

private:
    void Refresh();
    // The status text as the dumper stands now.
    std::string StatusText() const;
    void LayoutOptions(int left, int right);
    void LayoutTooBig(int left);
    void LayoutProgress(int left, int right);

    // Not owned; the root proxy outlives the dialog.
    CProxyLantara* m_root;
    CPrxCoreManager* m_cores;
    CPrxDumper* m_dumper;

    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_next = nullptr;
    CAreaLabel* m_status = nullptr;
    CAreaProgressBar* m_progress_create = nullptr;
    CAreaProgressBar* m_progress_send = nullptr;
    CAreaCheckbox* m_isolate = nullptr;
    CAreaGrid* m_rates = nullptr;
};
