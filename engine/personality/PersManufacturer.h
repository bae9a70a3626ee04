#pragma once

#include "app/EnginePart.h"

#include <string>
#include <vector>

class CColourManager;
class CGoboManager;
class CPersManager;
class CPersModel;

// One manufacturer of the personality library, standing for one file; it
// owns its models.
class CPersManufacturer : public CEnginePart {
public:
    CPersManufacturer(CPersManager* manager, CColourManager* colour_manager, CGoboManager* gobo_manager,
                      const std::string& extension);
    ~CPersManufacturer() override;
    CPersManufacturer(const CPersManufacturer&) = delete;
    CPersManufacturer& operator=(const CPersManufacturer&) = delete;

    // Items for the models and everything below them go to the model at the
    // second index.
    void Receive(const CCmdItem& item) override;

    const std::string& GetLabel() const { return m_label; }
    void SetLabel(const std::string& label, bool silent);

    unsigned GetCount() const { return static_cast<unsigned>(m_models.size()); }
    CPersModel* GetItem(unsigned index) const;
    // The first model of that label in any letter case.
    CPersModel* GetItem(const std::string& label) const;
    int IndexOf(const CPersModel* model) const;
    // Position in the library, -1 without one.
    int GetIndex() const;
    // Writes the first index of the items of this manufacturer and below.
    bool SetIndex(CCmdItem& item) const;

    // A free label is kept, a taken one gets " - Copy"; an empty one gives
    // "Model01", "Model02", ... Positions outside the list append.
    CPersModel* Add(const std::string& label, int position, bool silent);

    bool GetModified() const;
    void SetModified(bool modified);
    void Notify(unsigned code);

private:
    CPersManager* m_manager;
    CColourManager* m_colour_manager;
    CGoboManager* m_gobo_manager;
    std::vector<CPersModel*> m_models;
    std::string m_label;
    std::string m_extension;
    bool m_modified = false;
};
