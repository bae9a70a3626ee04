#pragma once

#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/SubjectList.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersonality.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaGrid;
class CAreaUpDownDual;
class CProxyLantara;
class CPrxPersManager;
class CPrxSelectionPersManufacturer;
class CPrxSelectionPersMode;
class CPrxSelectionPersModel;

// The fixture-type picker: manufacturers, the chosen manufacturer's models
// and the chosen model's modes side by side, working on the root proxy's
// three personality selections so that it reopens on the last choice. The
// add form has a count and "Add", the change form a caption bar and "Ok".
// Typed letters jump to a manufacturer or model. It ends with 1 on a
// complete choice, 2 on Cancel, and changes nothing in the show itself.
// GUI thread only.
class CDialogPersonality : public CDialog {
public:
    static constexpr unsigned c_width = 800;
    static constexpr unsigned c_height = 300;
    static constexpr unsigned c_count_max = 512;
    // The typed text is forgotten once this much timer time passed since
    // the last letter.
    static constexpr float c_search_reset = 2.0f;
    static constexpr CColour8 c_colour_focus = CColour8(255, 255, 255, 255);
    static constexpr CColour8 c_colour_unfocused = CColour8(208, 208, 208, 255);

    enum TList : int { plManufacturer = 0, plModel = 1, plMode = 2 };

    // The add form when `add`, else the change form. A null root gives empty
    // lists and a disabled confirm button.
    CDialogPersonality(CArea2* parent, CProxyLantara* root, bool add);
    ~CDialogPersonality() override;

    // Empty before confirmation.
    CPrxPersonality GetPersonality() const { return m_result; }
    // 0 in the change form.
    unsigned GetCount() const;
    void SetCount(unsigned count);
    // Selects that personality's manufacturer, model and mode.
    void SetPersonality(const CPrxPersonality& personality);

    CAreaGrid* GetList(TList list) const { return m_lists[list]; }
    TList GetFocusList() const { return m_focus_list; }
    CAreaButtonSoft* GetConfirmButton() const { return m_confirm; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetFolderButton() const { return m_folder; }
    CAreaUpDownDual* GetCounter() const { return m_count; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    const std::string& GetSearch() const { return m_search; }
    // " [text...]" or " [search]": the hint after the focused list's caption.
    std::string GetSearchString() const;

    // Runs the search when one is pending, then sets the lists' pens and
    // rows and the confirm button.
    void UpdateControls();

    static void WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                               CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons);
    static void WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption);
    static void WrapperSelect(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row);
    static void WrapperButton(void* self, CArea2* sender);

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnTextInput(std::string text, bool& handled) override;
    void OnTimer(float delta) override;
    void OnResize() override;

private:
    CPrxPersManufacturer* ChosenManufacturer() const;
    CPrxPersModel* ChosenModel() const;
    CPrxPersMode* ChosenMode() const;
    TList ListOf(const CArea2* grid) const;
    bool Complete() const;

    void UpdateObserverPersonalityManager(unsigned code);
    void UpdateObserverManufacturer(CPrxPersManufacturer* manufacturer, unsigned code);
    void UpdateObserverModel(CPrxPersModel* model, unsigned code);
    void UpdateObserverMode(CPrxPersMode* mode, unsigned code);
    void UpdateObserverSelectionManufacturer();
    void UpdateObserverSelectionModel();
    void UpdateObserverSelectionMode();

    void BuildManufacturers();
    void BuildModels();
    void BuildModes();
    // The rows of the entries whose selection state the last change touched.
    template <class TSelection, class TParent>
    void InvalidateChanged(const TSelection* selection, const TParent* parent, TList list);

    void Search();
    void InvalidateSearchCaption();
    void SetFocusList(TList list);
    void Step(bool forward);
    void Confirm();
    void GotoChosen();

    void CellManufacturer(unsigned row, std::string& text, bool& highlighted) const;
    void CellModel(unsigned column, unsigned row, std::string& text, bool& highlighted,
                   std::vector<COrvelImage>& icons) const;
    void CellMode(unsigned column, unsigned row, std::string& text, bool& highlighted) const;

    // Not owned; the root proxy outlives the dialog. Null without a root,
    // and the manager once it is released.
    CPrxPersManager* m_manager;
    CPrxSelectionPersManufacturer* m_selection_manufacturer;
    CPrxSelectionPersModel* m_selection_model;
    CPrxSelectionPersMode* m_selection_mode;

    CAreaGrid* m_lists[3] = {nullptr, nullptr, nullptr};
    CAreaButtonSoft* m_confirm = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_folder = nullptr;
    CAreaUpDownDual* m_count = nullptr;
    CAreaCaptionBar* m_caption = nullptr;

    TList m_focus_list = plManufacturer;
    CPrxPersonality m_result;
    std::string m_search;
    bool m_search_pending = false;
    // Timer time since the search was last applied; a clock time would
    // never pass the reset across midnight.
    float m_search_age = 0.0f;

    CSubjectList<CPrxPersManufacturer> m_subjects_manufacturer;
    CSubjectList<CPrxPersModel> m_subjects_model;
    CSubjectList<CPrxPersMode> m_subjects_mode;
};
