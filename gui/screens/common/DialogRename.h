#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <string>
#include <vector>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;
class CAreaLabel;
class CPrxAction;
class CPrxActionManager;
class CPrxActionlist;
class CPrxColourItem;
class CPrxColourLibrary;
class CPrxColourManager;
class CPrxCue;
class CPrxCueManager;
class CPrxCuelist;
class CPrxFile;
class CPrxFileManager;
class CPrxFixture;
class CPrxFixtureManager;
class CPrxGroup;
class CPrxGroupManager;
class CPrxMatrix;
class CPrxMatrixLayer;
class CPrxPalette;
class CPrxPaletteManager;
class CPrxPattern;
class CPrxPatternManager;
class CPrxPatternPage;
class CPrxPlaybackBank;
class CPrxPlaybackManager;
class CPrxUniverse;
class CPrxUniverseManager;

// The one dialog through which the operator relabels show objects of one
// kind: one object gets the typed label, several are numbered in series
// from it. The label is checked on every edit (forbidden characters, 64
// bytes, empty labels where the kind needs one, clashes when one object of a
// named kind is relabelled) and "Ok" is enabled only while no message shows.
// "Ok" sends each object's relabel request through its mirror (result 1);
// the mirrors' labels change on the engine's echo. "Cancel" gives 2.
//
// The objects and the context manager are observed: an object that the
// engine deletes while the dialog is open is dropped, and when none is left
// the dialog closes with 2. GUI thread only.
class CDialogRename : public CDialog {
public:
    // Which kind of object gets the new label.
    enum TKind : int {
        rkGroup = 0,
        rkFixture = 1,
        rkUniverse = 2,
        rkColourLibrary = 3,
        rkColourItem = 4,
        rkCuelist = 5,
        rkCue = 6,
        rkFile = 7,
        rkActionlist = 8,
        rkAction = 9,
        rkPalette = 10,
        rkLayer = 11,
        rkPatternPage = 12,
        rkPattern = 13,
        rkBank = 14,
    };
    static constexpr std::size_t c_max_length = 64;
    static constexpr const char* c_forbidden = "\\\"?*/:<>|";
    static constexpr CColour8 c_colour_message = CColour8(255, 128, 0, 255);
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 250;
    // User events posted at construction and at destruction.
    static constexpr int c_event_opened = 2;
    static constexpr int c_event_closed = 3;

    // Each builds the dialog (kind 1, no objects) under the parent and keeps
    // the context the kinds need: see SetUp for which.
    explicit CDialogRename(CArea2* parent);
    CDialogRename(CArea2* parent, CPrxGroupManager* manager);
    CDialogRename(CArea2* parent, CPrxFixtureManager* manager);
    CDialogRename(CArea2* parent, CPrxUniverseManager* manager);
    CDialogRename(CArea2* parent, CPrxActionManager* manager);
    CDialogRename(CArea2* parent, CPrxPatternManager* manager);
    CDialogRename(CArea2* parent, CPrxColourManager* manager);
    CDialogRename(CArea2* parent, CPrxCueManager* manager);
    CDialogRename(CArea2* parent, CPrxCuelist* cuelist);
    CDialogRename(CArea2* parent, CPrxFileManager* manager);
    CDialogRename(CArea2* parent, CPrxPaletteManager* manager);
    CDialogRename(CArea2* parent, CPrxPlaybackManager* manager);
    CDialogRename(CArea2* parent, CPrxMatrix* matrix);
    // Posts c_event_closed.
    ~CDialogRename() override;

    // The set-up of each kind. One object (or a list of one) shows its
    // label in both fields with the new one selected; several leave the
    // fields as they are. Each checks the label and sets the kind's title.
    // Null entries of a list are left out.
    void SetGroup(const std::vector<CPrxGroup*>& groups);
    // Null empties the list and leaves the fields as they are.
    void SetGroup(CPrxGroup* group);
    void Set(const std::vector<CPrxFixture*>& fixtures);
    void SetFixture(CPrxFixture* fixture);
    void Set(const std::vector<CPrxUniverse*>& universes);
    void SetColourLibrary(CPrxColourLibrary* library);
    void SetColourItem(CPrxColourItem* colour);
    void Set(const std::vector<CPrxCuelist*>& cuelists);
    void Set(CPrxCuelist* cuelist);
    void SetCue(CPrxCue* cue);
    void SetFile(CPrxFile* file);
    void Set(const std::vector<CPrxActionlist*>& actionlists);
    void Set(const std::vector<CPrxAction*>& actions);
    void Set(CPrxAction* action);
    void Set(const std::vector<CPrxPalette*>& palettes);
    void SetPalette(CPrxPalette* palette);
    void Set(const std::vector<CPrxMatrixLayer*>& layers);
    void Set(CPrxMatrixLayer* layer);
    void Set(const std::vector<CPrxPatternPage*>& pages);
    void Set(const std::vector<CPrxPattern*>& patterns);
    void Set(CPrxPattern* pattern);
    void Set(CPrxPlaybackBank* bank);

    int GetKind() const { return m_kind; }
    // The objects of the kind still held (1 or 0 for the single kinds).
    unsigned GetCountObjects() const;

    // The check of the new label; shows or clears the message and enables
    // "Ok" exactly while none shows.
    void UpdateControls();
    // Sends the relabel requests and closes with 1.
    void OnChangeButtonOk();
    void OnChange(CArea2* source);

    // The clash tests: true when another object of the context (the one
    // relabelled aside) has the label, letter case aside. Without the
    // context, false.
    bool LabelInUseByFixtures(const std::string& label) const;
    bool LabelInUseByUniverses(const std::string& label) const;
    bool LabelInUseByActionlists(const std::string& label) const;
    bool LabelInUseByColourLibraries(const std::string& label) const;
    bool LabelInUseByColourItems(const std::string& label) const;
    bool LabelInUseByCueLists(const std::string& label) const;
    // Files are never relabelled: always false.
    bool LabelInUseByFiles(const std::string& label) const;

    CAreaEditField* GetCurrentField() const { return m_current; }
    CAreaEditField* GetNewField() const { return m_new; }
    CAreaLabel* GetMessageLabel() const { return m_message; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetClearButton() const { return m_clear; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    bool GetMessageShown() const { return m_message_shown; }

    void SetVisible(bool visible) override;
    // Return and Escape reach the buttons even while the field shows a
    // selection, which would otherwise only end the selection.
    void KeyDown(int key, bool& handled) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnTimer(float delta) override;
    void OnResize() override;
    // Cut, copy and paste (c_event_cut, c_event_copy, c_event_paste) of the new label through the program
    // clipboard; all three are handled whatever they find.
    void OnUserEvent(int code, bool& handled) override;
    // A released object or context is let go (see the class comment).
    void UpdateObserver(CSubject* subject, unsigned code) override;

private:
    // One row of the kinds table.
    struct SKind {
        const char* title;
        bool empty_allowed;
    };
    static const SKind& KindOf(int kind);

    void Initialise();
    // Observes the context, once.
    void Watch(CSubject* subject);
    // The common end of every set-up: observe the objects, show the one
    // label, check and title.
    void SetUp(int kind, const std::vector<CSubject*>& objects, const std::string* single_label);
    template <class T> void SetList(int kind, std::vector<T*>& store, const std::vector<T*>& items);
    template <class T> void SetOne(int kind, T*& store, T* item);
    // The first failed rule's message, or null.
    const char* Check(const std::string& text) const;
    bool InUse(const std::string& text) const;
    // Several objects: the base and the counter, with the free-label search
    // of the kind where it has one.
    template <class T, class TTaken>
    void Number(const std::vector<T*>& objects, const std::string& base, const char* format, TTaken taken);
    // Drops the released subject from every list and context.
    void Drop(CSubject* subject);

    CAreaEditField* m_current = nullptr;
    CAreaEditField* m_new = nullptr;
    CAreaLabel* m_message = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_clear = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    int m_kind = rkFixture;
    // The objects the set-up gave; the dialog closes once all are released.
    unsigned m_objects_set = 0;

    CPrxGroupManager* m_group_manager = nullptr;
    CPrxFixtureManager* m_fixture_manager = nullptr;
    CPrxUniverseManager* m_universe_manager = nullptr;
    CPrxActionManager* m_action_manager = nullptr;
    CPrxPatternManager* m_pattern_manager = nullptr;
    CPrxColourManager* m_colour_manager = nullptr;
    CPrxCueManager* m_cue_manager = nullptr;
    CPrxCuelist* m_cuelist = nullptr;
    CPrxFileManager* m_file_manager = nullptr;
    CPrxPaletteManager* m_palette_manager = nullptr;
    CPrxPlaybackManager* m_playback_manager = nullptr;
    CPrxMatrix* m_matrix = nullptr;

    std::vector<CPrxGroup*> m_groups;
    std::vector<CPrxFixture*> m_fixtures;
    std::vector<CPrxUniverse*> m_universes;
    std::vector<CPrxActionlist*> m_actionlists;
    std::vector<CPrxAction*> m_actions;
    std::vector<CPrxPatternPage*> m_pages;
    std::vector<CPrxPattern*> m_patterns;
    std::vector<CPrxCuelist*> m_cuelists;
    std::vector<CPrxPalette*> m_palettes;
    std::vector<CPrxMatrixLayer*> m_layers;
    CPrxColourLibrary* m_colour_library = nullptr;
    CPrxColourItem* m_colour_item = nullptr;
    CPrxCue* m_cue = nullptr;
    CPrxFile* m_file = nullptr;
    CPrxPlaybackBank* m_bank = nullptr;
    bool m_message_shown = false;
};
