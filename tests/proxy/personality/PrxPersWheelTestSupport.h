#pragma once

// The kit of the wheel, slot, range and sub-fixture mirror tests: a real root
// on the engine double with one manufacturer (0) and one model (0) in its
// library, a mode and two sub-fixtures of that model, and helpers that feed
// the engine's replies to a mirror.

#include "engine/personality/PersLibrarySupport.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersWheel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prx_pers_wheel_kit {

using C = TCmdCommand;
using R = TCmdRecepient;

// An item with up to seven levels and two arguments.
inline CCmdItem It(R recipient, C command, std::vector<int> path, const CArg& first = CArg(),
                   const CArg& second = CArg()) {
    CCmdItem item(recipient, command);
    for (size_t level = 0; level < path.size(); ++level) {
        item.SetIndex(static_cast<unsigned>(level), path[level]);
    }
    item.SetArgument1(first);
    item.SetArgument2(second);
    return item;
}

inline std::vector<std::string> Texts(const std::vector<CCmdItem>& items) {
    return ItemTexts(items);
}

// The shipped gobo and colour libraries on both sides (PersLibrary), the
// engine twins' recorder in m_top.
class PrxPersTree : public PersLibrary {
protected:
    void SetUp() override {
        PersLibrary::SetUp();
        m_root = std::make_unique<CProxyLantara>(&m_engine);
        CPrxPersManager* library = m_root->GetPersonalityManager();
        library->Receive(It(R::PersManager, C::GetCount, {}, CArg(1u)));
        library->Receive(It(R::PersManufacturer, C::GetCount, {0}, CArg(1u)));
        m_model = library->GetItem(0u)->GetItem(0u);
        ASSERT_NE(m_model, nullptr);
        m_mode = std::make_unique<CPrxPersMode>(m_root.get(), m_model);
        m_model_sub = std::make_unique<CPrxPersSub>(m_root.get(), m_model);
        m_mode_sub = std::make_unique<CPrxPersSub>(m_root.get(), m_model, m_mode.get());
        m_engine.TakeMacros();
    }
    void TearDown() override {
        m_mode_sub.reset();
        m_model_sub.reset();
        m_mode.reset();
        m_root.reset();
        PersLibrary::TearDown();
    }

    std::vector<std::string> Sent() { return Texts(m_engine.TakeItems()); }
    // The macros sent since the last take, each with its undo items.
    std::vector<CCmdMacro> SentMacros() { return m_engine.TakeMacros(); }

    // `count` wheels in the parent; the requests are dropped.
    CPrxPersWheel* Wheels(CPrxPersSub* parent, unsigned count) {
        CCmdMacro requests;
        parent->SetCountWheel(count, requests);
        m_engine.TakeMacros();
        return parent->GetItemWheel(0);
    }
    // A model wheel of that part with `ranges` own ranges and `slots` slots.
    CPrxPersWheel* ModelWheel(TPart part, unsigned ranges = 0, unsigned slots = 0, unsigned position = 0) {
        CCmdMacro requests;
        m_model->SetCountWheel(position + 1, requests);
        CPrxPersWheel* wheel = m_model->GetItemWheel(position);
        Reply(*wheel, C::ccGetPart, CArg(static_cast<unsigned>(part)), CArg(slots));
        Reply(*wheel, C::ccGetCountRange, CArg(ranges));
        m_engine.TakeMacros();
        return wheel;
    }
    // The engine's values of a range, as its replies bring them.
    void Fill(CPrxPersRange* range, TRangeType type, unsigned offset, unsigned min = 0, unsigned max = 255) {
        range->Receive(
            It(range->GetRecepient(), C::ccGetOffsetType, {}, CArg(offset), CArg(static_cast<unsigned>(type))));
        range->Receive(It(range->GetRecepient(), C::ccGetMinMax, {}, CArg(min), CArg(max)));
    }
    // One reply to a mirror's own Process; its requests are dropped.
    template <class TMirror>
    void Reply(TMirror& mirror, C command, const CArg& first = CArg(), const CArg& second = CArg()) {
        mirror.Receive(It(mirror.GetRecepient(), command, {}, first, second));
    }
    void Reply(CPrxPersSub& sub, C command, const CArg& first = CArg()) {
        sub.Receive(It(sub.GetRecipient(), command, {}, first));
    }

    CRecordingEngine m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    CPrxPersModel* m_model = nullptr;
    std::unique_ptr<CPrxPersMode> m_mode;
    std::unique_ptr<CPrxPersSub> m_model_sub;
    std::unique_ptr<CPrxPersSub> m_mode_sub;
};

} // namespace prx_pers_wheel_kit
