#pragma once

class CUniverseManager;

// Told by the universe manager whenever a universe is added, removed or
// moved, or all of them go: whoever keeps universes by their position, to
// skip the look-up per DMX byte, lets go of them then.
class CUniverseListener {
public:
    virtual ~CUniverseListener() = default;
    // Engine thread; the list is already in its new order.
    virtual void OnUniversesChanged(const CUniverseManager& universes) = 0;
};
