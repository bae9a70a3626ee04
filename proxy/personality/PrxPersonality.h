#pragma once

#include "base/Attribute.h"

#include <string>

class CArg;
class CHash;
class CPrxPersManager;
class CPrxPersManufacturer;
class CPrxPersMode;
class CPrxPersModel;
class CPrxPersSub;
class CPrxPersWheel;

// The GUI's reference to a fixture type: manufacturer, model, mode and
// sub-fixture in the mirrored library, plus the texts it was given so that
// it can be bound later, when the mirror has grown (Refresh). Its text form
// is the engine's reference text. It answers the capability questions by
// asking the proxies it points to.
//
// The library mirror deletes proxies on count replies while fixtures, cells
// and wheels still hold references to them; a reference bound through Parse
// therefore remembers the library, the user flag and per level the label it
// bound (else the text it was given), and re-resolves from them before its
// next query once any manufacturer, model, mode or sub-fixture proxy was
// destroyed (CPrxPersManager::GetGeneration). One made from pointers keeps
// its binding. GUI thread only.
class CPrxPersonality {
public:
    CPrxPersonality() = default;
    CPrxPersonality(CPrxPersManufacturer* manufacturer, CPrxPersModel* model, CPrxPersMode* mode);

    CPrxPersManufacturer* GetManufacturer() const;
    CPrxPersModel* GetModel() const;
    CPrxPersMode* GetMode() const;
    CPrxPersSub* GetSub() const;
    // Sets the pointer only.
    void SetManufacturer(CPrxPersManufacturer* manufacturer);
    // The manufacturer's first model of that name in any letter case (null
    // when none), and the model text; true when either changed.
    bool SetModel(const std::string& name);
    // Likewise the model's mode.
    bool SetMode(const std::string& name);
    // `number` counts the model's common sub-fixtures first, then the
    // mode's; stores the position within the list that holds the cell.
    // True when the pointer or the stored number changed.
    bool SetSub(int number);

    // The manufacturer text as last parsed, kept when it did not resolve.
    const std::string& GetUnknownManufacturer() const { return m_text_manufacturer; }
    const std::string& GetTextModel() const { return m_text_model; }
    const std::string& GetTextMode() const { return m_text_mode; }
    // Position in the list holding the sub-fixture; -1 for none.
    int GetSubNumber() const { return m_sub_number; }

    // Manufacturer and model, and a mode unless the model has none.
    bool IsValid() const;
    // Only what resolved: the quoted manufacturer and model labels, the
    // mode's ("-" for none) and the sub-fixture's number ("-1" for none),
    // blank-separated. The number counts the model's common sub-fixtures
    // first, as SetSub reads it.
    std::string ToString() const;
    // Feeds the text form, so that an engine reference and its proxy's agree.
    void FeedHash(CHash& hash) const;
    // Reads the four quoted fields (texts between quotes 1-2, 3-4, 5-6 and
    // 7-8) and resolves them in the user or factory part of the library;
    // true when the result is valid. A null library resolves nothing.
    bool Parse(const std::string& text, const CPrxPersManager* library, bool user);

    // Late binding, exact labels: the model when none is bound, it belongs
    // to the bound manufacturer and its label is the model text; the mode
    // and the sub-fixture likewise. A model bound so also binds the mode and
    // the cell it holds that the texts name.
    bool Refresh(CPrxPersModel* model);
    bool Refresh(CPrxPersMode* mode);
    bool Refresh(CPrxPersSub* sub);

    // 0 without model.
    unsigned GetCountChannel() const;
    // 0 without model and for a single cell.
    unsigned GetCountSub() const;
    // Unknown without model; a cell maps its fixture's class.
    TFixtureClass GetClass() const;
    bool SupportsColourRgb() const;
    bool SupportsColourWhite() const;
    // A mode's wheels of a part continue the numbering after the model's.
    bool SupportsAttribute(TAttribute attribute) const;
    CPrxPersWheel* GetItemWheelAttribute(TAttribute attribute) const;
    CPrxPersWheel* GetItemWheelPart(TPart part, unsigned n) const;
    // 1 for a cell; the mode's width unless 0, else the model's; 0 with
    // neither.
    unsigned GetMatrixWidth() const;
    // GetCountSub() over GetMatrixWidth(); 0 when the width is 0.
    unsigned GetMatrixHeight() const;
    // The mode's when there is one, as the engine reads it; Unknown without
    // model.
    TMatrixMapping GetMatrixMapping() const;
    // GetCountSub, GetMatrixWidth and GetMatrixMapping bound once, for the
    // matrix's hit tests, which ask for every member at every point.
    struct SMatrixCells {
        unsigned count = 0;
        unsigned width = 0;
        TMatrixMapping mapping = mmUnknown;
    };
    SMatrixCells GetMatrixCells() const;
    // Moves whenever a mode or model mirror takes another cell count,
    // matrix width or mapping, or a cell mirror another reference, so that
    // the matrix member mirrors know when their kept placements are stale.
    static unsigned GetCellsGeneration() { return i_cells_generation; }
    static void NextCellsGeneration() { ++i_cells_generation; }
    // The library's built-in type of the pixel matrix layers.
    bool IsMatrixLayer() const;
    // The value of an attribute that no source drives: slot 0 of a colour
    // wheel, else the class's default, else white.
    CArg GetDefaultValue(TAttribute attribute) const;

    // The four pointers, and the manufacturer texts byte for byte.
    bool operator==(const CPrxPersonality& other) const;
    bool operator!=(const CPrxPersonality& other) const { return !(*this == other); }

private:
    static unsigned i_cells_generation;

    // Re-resolves a parsed reference when proxies were destroyed since it
    // was bound.
    void Rebind() const;
    // The queries on what is bound, without rebinding.
    unsigned MatrixWidthBound() const;
    TMatrixMapping MatrixMappingBound() const;
    // Remembers what is bound now, for Rebind.
    void Remember();
    void Resolve(bool user) const;

    mutable CPrxPersManufacturer* m_manufacturer = nullptr;
    mutable CPrxPersModel* m_model = nullptr;
    mutable CPrxPersMode* m_mode = nullptr;
    mutable CPrxPersSub* m_sub = nullptr;
    std::string m_text_manufacturer;
    std::string m_text_model;
    std::string m_text_mode;
    int m_sub_number = -1;

    // For Rebind: null for a reference made from pointers.
    const CPrxPersManager* m_library = nullptr;
    bool m_user = false;
    // The sub-fixture was one of the mode's own.
    bool m_sub_in_mode = false;
    bool m_had_sub = false;
    mutable unsigned m_generation = 0;
    std::string m_name_manufacturer;
    std::string m_name_model;
    std::string m_name_mode;
};
