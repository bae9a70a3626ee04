#include "engine/programmer/FxAdmin.h"

#include "engine/core/BeatSynthesiser.h"
#include "engine/core/Engine.h"
#include "shell/App2.h"

bool CFxAdmin::GetBreak() const {
    const CEngine* engine = CApp2::GetEngine();
    if (!engine) {
        return false;
    }
    const CBeatSynthesiser* beat = engine->GetBeatSynthesiser();
    return beat && beat->GetBreak();
}
