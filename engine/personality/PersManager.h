#pragma once

#include "app/EnginePart.h"

#include <vector>

class CEngine;
class CPersManufacturer;

// The personality library of the engine.
class CPersManager : public CEnginePart {
public:
    explicit CPersManager(CEngine* engine);
    ~CPersManager() override;
    CPersManager(const CPersManager&) = delete;
    CPersManager& operator=(const CPersManager&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void Load();

    unsigned GetCount() const { return static_cast<unsigned>(m_manufacturers.size()); }
    CPersManufacturer* GetItem(unsigned index) const;
    int IndexOf(const CPersManufacturer* manufacturer) const;

private:
    std::vector<CPersManufacturer*> m_manufacturers;
};
