#include "engine/action/ActionTaskTimecode.h"

#include "engine/action/ActionContext.h"
#include "engine/input/TimecodeManager.h"

#include <algorithm>
#include <iterator>

namespace {

struct STimecodeCommand {
    TActionTaskFeature feature;
    void (CTimecodeManager::*run)();
};

const STimecodeCommand c_timecode_commands[] = {
    {atfeStart, &CTimecodeManager::Play},      {atfeStartPause, &CTimecodeManager::PlayPause},
    {atfePause, &CTimecodeManager::Pause},     {atfeStop, &CTimecodeManager::Stop},
    {atfeRestart, &CTimecodeManager::Restart},
};

} // namespace

CActionTaskTimecode::CActionTaskTimecode(CAction* action, const SActionContext* context, TCmdRecepient recipient)
    : CActionTask(action, context, recipient, attTimecode),
      m_timecode(context != nullptr ? context->timecode_manager : nullptr) {
    SetupParameters();
}

void CActionTaskTimecode::OnEvent(const CArg& /*value*/, unsigned /*depth*/) {
    const TActionTaskFeature feature = GetFeature();
    const auto row = std::find_if(std::begin(c_timecode_commands), std::end(c_timecode_commands),
                                  [feature](const STimecodeCommand& each) { return each.feature == feature; });
    if (m_timecode != nullptr && row != std::end(c_timecode_commands)) {
        (m_timecode->*row->run)();
    }
}

void CActionTaskTimecode::InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const {}
