#pragma once

class CEnginePart;
class CPersManufacturer;

// Whatever points into the personality library: the patch, whose fixtures
// are built from its models. The library tells it of its changes. Engine
// thread.
class CPersLibraryUser {
public:
    // The manufacturer has its models now: what shows one of them takes it.
    virtual void RefreshPersManufacturer(const CPersManufacturer* manufacturer) = 0;
    // The library is about to delete a manufacturer, model, mode,
    // personality sub-fixture or wheel, still whole: whatever uses it lets
    // go now.
    virtual void WillDeletePersonality(const CEnginePart* object) = 0;

protected:
    ~CPersLibraryUser() = default;
};
