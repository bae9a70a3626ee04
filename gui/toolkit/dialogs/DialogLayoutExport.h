#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;
class CAreaGrid;
class CDialogNotification;
class CFileBrowserView;
class CProxyLantara;

// Picks the file a matrix layout is exported to or imported from: the file
// dialog's smaller sibling on the same engine file browser, filtered to
// "csv". It writes and reads nothing itself. GUI thread only.
class CDialogLayoutExport : public CDialog {
public:
    static constexpr unsigned c_width = 800;
    static constexpr unsigned c_height = 300;

    // 800 x 300 on every display; a name field only when exporting. Scrolls
    // to the browser's selected entry.
    CDialogLayoutExport(CArea2* owner, CProxyLantara* proxy, bool exporting);
    ~CDialogLayoutExport() override;

    void Set(const std::filesystem::path& path);
    // Exporting: the typed name in the browsed folder (an absolute one on
    // its own), or the selected entry; importing: the selected entry, or
    // an empty path.
    std::filesystem::path Get() const;
    bool AlreadyExists() const;

    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);
    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperClick(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row);

    void OnGetCaption(unsigned column, std::string& caption) const;
    void OnGetCell(unsigned column, unsigned row, std::string& text, CColour8& colour, bool& highlighted) const;
    void OnCellClick(unsigned row);
    void OnCellDblClick(unsigned row);
    void OnChange(CArea2* sender);
    void UpdateControls();

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetConfirmButton() const { return m_confirm; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaGrid* GetList() const { return m_list; }
    // Null when importing.
    CAreaEditField* GetNameField() const { return m_name; }
    CDialogNotification* GetOverwriteQuestion() const { return m_question; }
    CFileBrowserView& GetView() const { return *m_view; }
    bool GetExporting() const { return m_exporting; }

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    void OnClose(CArea2* popup, TModalResult result) override;

private:
    void OnConfirm();
    void AreYouSure();
    bool SelectedValid() const;

    bool m_exporting;
    std::unique_ptr<CFileBrowserView> m_view;
    CDialogNotification* m_question = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_confirm = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaGrid* m_list = nullptr;
    CAreaEditField* m_name = nullptr;
};
