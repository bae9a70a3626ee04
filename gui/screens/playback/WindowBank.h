#pragma once

#include "engine/cue/BasePlayback.h"
#include "gui/screens/common/ListWindow.h"
#include "gui/toolkit/Area2.h"
#include "proxy/SubjectList.h"
#include "proxy/cue/PrxPlaybackBank.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaGrid;
class CDialogString;
class CProxyLantara;
class CPrxOptions;
class CPrxPlaybackManager;

// The display window in which the operator arranges the playback
// banks: a grid per kind (fader, button) with number and label, and per kind
// Add, Remove, Change (rename) and moves up and down. Every change is a
// proxy call to the engine; the grids show what the mirrors hold. The
// console display creates it once, hidden, and only shows, hides and places
// it. GUI thread only.
class CWindowBank : public CListWindow<CArea2> {
public:
    static constexpr unsigned c_window = 14;

    // Observes nothing until shown.
    CWindowBank(CArea2* parent, CProxyLantara* root);
    ~CWindowBank() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // Grid rows and the buttons' enabled states from the counts and selections.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void UpdateObserverPlaybackBank(CPrxPlaybackBank* bank, unsigned code);
    void UpdateObserverOptions(unsigned code);

    void OnChange(CArea2* sender);
    // Opens the rename dialog when the selection is one column wide in the
    // label column over a bank.
    void OnChangeChange(TPlaybackType kind);
    void OnDblClick(CArea2* grid, unsigned column, unsigned row);
    void OnLongClick(CArea2* sender);
    void OnRectChanged(CArea2* grid);

    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);

    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;
    void OnUserEvent(int event, bool& handled) override;

    // One column of controls per kind (0 fader, 1 button).
    struct SColumn {
        CAreaGrid* grid = nullptr;
        CAreaButtonSoft* add = nullptr;
        CAreaButtonSoft* remove = nullptr;
        CAreaButtonSoft* change = nullptr;
        CAreaButtonSoft* up = nullptr;
        CAreaButtonSoft* down = nullptr;
        // Owned by the popup mechanism; null when none is open.
        CDialogString* rename = nullptr;
    };
    const SColumn& GetColumn(TPlaybackType kind) const { return m_columns[ColumnOf(kind)]; }
    const CSubjectList<CPrxPlaybackBank>& GetObserved() const { return *m_observed; }

private:
    CAreaButtonSoft* ButtonOfKey(int key) const override;
    static unsigned ColumnOf(TPlaybackType kind) { return kind == ptFader ? 0u : 1u; }
    // The kind whose grid or button that is; -1 for none.
    int KindOf(const CArea2* area) const;
    // The existing banks at the rows of the grid's selection, in row order.
    std::vector<CPrxPlaybackBank*> Selected(TPlaybackType kind) const;
    // The bank at the selection's top row, or null.
    CPrxPlaybackBank* FirstSelected(TPlaybackType kind) const;
    void UpdateColumn(TPlaybackType kind);
    void Move(TPlaybackType kind, int steps);
    void RepaintGrids();
    void Detach();
    void GetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                 bool& highlighted) const;
    void LayoutColumn(SColumn& column, int left, int height);

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxPlaybackManager* m_manager;
    CPrxOptions* m_options;
    std::array<SColumn, 2> m_columns;
    std::unique_ptr<CSubjectList<CPrxPlaybackBank>> m_observed;
};
