#include "engine/cue/Cue.h"

CCue::CCue(CEnginePart* parent) : CEnginePart(parent, TCmdRecepient::Cue) {}

CCue::~CCue() = default;

void CCue::Receive(const CCmdItem& /*item*/) {}

bool SortOnCueNumber(const CCue* a, const CCue* b) {
    return b->GetNumber() > a->GetNumber();
}
