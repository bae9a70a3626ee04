#include "engine/cue/Cuelist.h"

CCuelist::CCuelist(CEnginePart* parent) : CEnginePart(parent, TCmdRecepient::CueList) {}

CCuelist::~CCuelist() = default;

void CCuelist::Receive(const CCmdItem& /*item*/) {}

CCue* CCuelist::GetItemCue(unsigned /*index*/) const {
    return nullptr;
}
