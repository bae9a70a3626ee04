#include "engine/cue/Cue.h"

CCue::CCue(CEnginePart* parent) : CEnginePart(parent, TCmdRecepient::Cue) {}

CCue::~CCue() = default;

void CCue::Receive(const CCmdItem& /*item*/) {}
