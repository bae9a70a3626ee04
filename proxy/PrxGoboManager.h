#pragma once

class CProxy;

// The GUI's gobo library, read from the program's resources rather than
// mirrored from the engine.
class CPrxGoboManager {
public:
    explicit CPrxGoboManager(CProxy* root);
    CPrxGoboManager(const CPrxGoboManager&) = delete;
    CPrxGoboManager& operator=(const CPrxGoboManager&) = delete;
};
