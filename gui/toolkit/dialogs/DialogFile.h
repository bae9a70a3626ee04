#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaCheckbox;
class CAreaEditField;
class CAreaGrid;
class CAreaLabel;
class CDialogNotification;
class CFileBrowserView;
class CProxyLantara;

// The file browser dialog: opens, saves and imports shows and picks other
// files. It reads no folder itself but steers the engine's one file browser
// through the root proxy's mirror and shows what the mirror reports; every
// answer arrives in a later frame. The mode text ("Save as", "Open",
// "Import", "Select File", "Select Program"; anything else acts as "Open")
// is caption and confirming button. GUI thread only.
class CDialogFile : public CDialog {
public:
    static constexpr unsigned c_width = 900;
    static constexpr unsigned c_height = 300;
    static constexpr unsigned c_import_width = 1000;
    static constexpr int c_import_button_left = 700;
    static constexpr int c_filter_left = 805;
    // The check boxes' labels and letters, in their order on screen.
    static constexpr unsigned c_filter_boxes = 8;
    static const std::array<const char*, c_filter_boxes> c_filter_labels;
    static const std::array<char, c_filter_boxes> c_filter_letters;

    // 900 x 300 on every display; sets the browser's filter to "xml" and
    // asks it to read its folder again.
    CDialogFile(CArea2* owner, CProxyLantara* proxy, const std::string& mode);
    ~CDialogFile() override;

    // The browser enters the path's folder (when it exists) and selects the
    // entry of that name.
    void Set(const std::filesystem::path& path);
    void Set(const std::string& path);
    // The typed name in the browsed folder (an absolute one on its own), or
    // the selected entry, or an empty path.
    std::filesystem::path Get() const;
    // Whether Get() names something; false when the file system cannot tell.
    bool AlreadyExists() const;
    // Switches to import mode with these section letters: eight check boxes
    // and 1000 wide.
    void SetImportFilter(const std::string& filter);
    const std::string& GetImportFilter() const { return m_filter; }

    // The name field's extension rule: ".xml" unless the text already ends
    // in a real extension "xml" (letter case aside); a text without a dot,
    // or whose only dot is its first character, always gets it.
    static std::string WithExtension(const std::string& name, const std::string& extension);
    // "The file \"name\" already exists.", quotes and backslashes escaped.
    static std::string OverwriteLine(const std::filesystem::path& path);

    // --- the list's and the controls' callbacks ---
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
    // After every change: rows, the confirming button, the check boxes.
    void UpdateControls();

    // --- parts, for owners and tests ---
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaButtonSoft* GetConfirmButton() const { return m_confirm; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetFolderButton() const { return m_folder; }
    CAreaGrid* GetList() const { return m_list; }
    // Null unless "Save as".
    CAreaEditField* GetNameField() const { return m_name; }
    // Null until SetImportFilter.
    CAreaLabel* GetFilterLabel() const { return m_filter_label; }
    CAreaCheckbox* GetFilterBox(unsigned index) const { return index < c_filter_boxes ? m_boxes[index] : nullptr; }
    CDialogNotification* GetOverwriteQuestion() const { return m_question; }
    CFileBrowserView& GetView() const { return *m_view; }
    bool GetSaveMode() const { return m_save; }
    bool GetValidOnly() const { return m_valid_only; }
    bool GetImportMode() const { return m_import; }
    bool GetCloseArmed() const { return m_armed_row >= 0; }

    // --- the area's slots ---
    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    void OnClose(CArea2* popup, TModalResult result) override;

private:
    void OnConfirm();
    void AreYouSure();
    void OnFilterBox(unsigned index);
    // Whether the row holds an entry that may be confirmed.
    bool Choosable(int row) const;

    bool m_save = false;
    bool m_valid_only = true;
    bool m_import = false;
    // The row a double click armed the close for; -1 when not armed.
    int m_armed_row = -1;
    std::string m_filter;
    std::unique_ptr<CFileBrowserView> m_view;
    CDialogNotification* m_question = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_confirm = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_folder = nullptr;
    CAreaGrid* m_list = nullptr;
    CAreaEditField* m_name = nullptr;
    CAreaLabel* m_filter_label = nullptr;
    std::array<CAreaCheckbox*, c_filter_boxes> m_boxes{};
};
