#pragma once

#include "base/Attribute.h"

#include <optional>

class CArea2;
class CArg;
class CDialogCoordinate;
class CDialogFloat;
class CDialogFx;
class CDialogGobo;
class CDialogProgrammerColour;
class CProxyLantara;
class CPrxOptions;

// The value dialogs a grid of attribute values (the cue and palette windows)
// opens on a double click: the one that fits the value's kind, over the
// owner, and the value it gives once it closes with Ok. The owner passes on
// its OnClose and deletes nothing itself. GUI thread only.
class CAttributeValueDialogs {
public:
    // Where a value of one kind differs between the windows.
    struct SKinds {
        // An intensity FX held as a float opens the FX dialog.
        bool intensity_fx_as_fx = false;
        // The FX dialog of an FX value is that attribute's; atParked for
        // the attribute edited.
        TAttribute fx_dialog = atParked;
    };

    // The dialogs open over `owner`; the root and options feed the pickers.
    CAttributeValueDialogs(CArea2* owner, CProxyLantara* root, CPrxOptions* options, SKinds kinds);

    // Opens the dialog of the value's kind for `attribute`; false when no
    // dialog fits, as for a bool, which its opener toggles itself.
    bool Open(TAttribute attribute, const CArg& value);
    // The value of `popup` when it is one of these dialogs and has one to
    // write. An untouched picker (FX, colour, gobo) gives none: its value,
    // the first selected row's, would land on every selected row.
    std::optional<CArg> ValueOf(const CArea2* popup) const;
    // Lets go of `popup` when it is one of these dialogs (it is closing).
    void Forget(const CArea2* popup);

    CDialogFloat* GetDialogFloat() const { return m_float; }
    CDialogCoordinate* GetDialogCoordinate() const { return m_coordinate; }
    CDialogFx* GetDialogFx() const { return m_fx; }
    CDialogProgrammerColour* GetDialogColour() const { return m_colour; }
    CDialogGobo* GetDialogGobo() const { return m_gobo; }

private:
    void OpenFx(TAttribute attribute, const CArg& value);

    CArea2* m_owner;
    CProxyLantara* m_root;
    CPrxOptions* m_options;
    SKinds m_kinds;
    CDialogFloat* m_float = nullptr;
    CDialogCoordinate* m_coordinate = nullptr;
    CDialogFx* m_fx = nullptr;
    CDialogProgrammerColour* m_colour = nullptr;
    CDialogGobo* m_gobo = nullptr;
};
