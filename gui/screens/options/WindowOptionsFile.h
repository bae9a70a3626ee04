#pragma once

#include "gui/toolkit/Area2.h"

#include <filesystem>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;
class CDialogFile;
class CDialogNotification;
class CProxyLantara;
class CPrxFileManager;
class CPrxOptions;

// The file page of the options (a display window): the show file saved
// last, and New, Open, Import and Save as on the show, each through a
// dialog whose OK goes to the file manager's mirror. Observes the options
// only while shown; the console display creates it once and only shows,
// hides and places it. GUI thread only.
class CWindowOptionsFile : public CArea2 {
public:
    static constexpr unsigned c_window = 27;
    static constexpr int c_button_width = 100;
    static constexpr unsigned c_label_width = 120;
    static constexpr unsigned c_gap = 4;
    static constexpr unsigned c_rows = 6;
    static constexpr CColour8 c_colour_question = CColour8(255, 255, 0, 255);

    // Observes nothing until shown; labels are set when first shown.
    CWindowOptionsFile(CArea2* parent, CProxyLantara* root);
    ~CWindowOptionsFile() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // The last saved path into the field (left alone while it has the focus).
    void UpdateControls();
    void SetLabels();
    // 10 the path, 120 the labels, 0 both; other codes are ignored.
    void UpdateObserverOptions(unsigned code);

    void OnChange(CArea2* button);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    // Sends a pending save: the save-as dialog is gone by then.
    void OnTimer(float delta) override;
    void OnResize() override;
    void OnVisible() override;
    void OnClose(CArea2* popup, TModalResult result) override;

    CAreaButtonSoft* GetNewButton() const { return m_new; }
    CAreaButtonSoft* GetOpenButton() const { return m_open; }
    CAreaButtonSoft* GetImportButton() const { return m_import; }
    CAreaButtonSoft* GetSaveAsButton() const { return m_save_as; }
    CAreaEditField* GetField() const { return m_field; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CDialogNotification* GetNewDialog() const { return m_dialog_new; }
    CDialogFile* GetOpenDialog() const { return m_dialog_open; }
    CDialogFile* GetImportDialog() const { return m_dialog_import; }
    CDialogFile* GetSaveAsDialog() const { return m_dialog_save_as; }
    bool GetSavePending() const { return m_save_pending; }

private:
    // A file dialog in that mode and proportion, preset with the last saved
    // path when there is one, opened as a popup; an import one starts with
    // the file manager's filter.
    CDialogFile* OpenFileDialog(const char* mode, float proportion, bool import);
    void OpenNewQuestion();

    CAreaButtonSoft* m_new;
    CAreaButtonSoft* m_open;
    CAreaButtonSoft* m_import;
    CAreaButtonSoft* m_save_as;
    CAreaEditField* m_field;
    // Owned by the popup mechanism; null when none is open.
    CDialogNotification* m_dialog_new = nullptr;
    CDialogFile* m_dialog_open = nullptr;
    CDialogFile* m_dialog_import = nullptr;
    CDialogFile* m_dialog_save_as = nullptr;
    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CAreaCaptionBar* m_caption;
    CPrxFileManager* m_files;
    CPrxOptions* m_options;
    bool m_save_pending = false;
    std::filesystem::path m_pending_path;
};
