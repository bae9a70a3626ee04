#pragma once

#include "engine/action/ActionTask.h"

class CAction;
struct SActionContext;
class CPalette;
class CPaletteManager;
class CSelectionFixture;

// Palette: sets one attribute in every stream of a palette, or recalls it:
// "Select" makes its fixtures the selection, "Activate" also loads it into
// the programmer. The identifier is the palette slot. Engine thread.
class CActionTaskPalette : public CActionTask {
public:
    CActionTaskPalette(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    // The value is the event with "Control", else parameter 1; a NaN or
    // infinite Float changes nothing.
    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // The palette in the identifier's slot, or null.
    CPalette* GetPalette() const;

private:
    CPaletteManager* m_palettes;
    CSelectionFixture* m_selection;
};
