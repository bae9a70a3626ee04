#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/EnginePart.h"
#include "engine/personality/PersRange.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersSlotColour.h"
#include "engine/personality/PersSub.h"
#include "engine/personality/PersWheel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Stands at the top of a personality tree and keeps what reaches it.
class CRecorder : public CEnginePart {
public:
    CRecorder() : CEnginePart(nullptr, TCmdRecepient::PersManufacturer) {}

    void Receive(const CCmdItem&) override {}
    void Send(const CCmdMacro& macro) override { macros.push_back(macro); }
    void NotifyUpwards(const CCmdItem& item) override { items.push_back(item); }
    void InvalidateDigest() override {}

    void Clear() {
        macros.clear();
        items.clear();
    }
    // The codes of the Notify items, in order.
    std::vector<unsigned> Codes() const {
        std::vector<unsigned> codes;
        for (const CCmdItem& item : items) {
            if (item.GetCommand() == TCmdCommand::Notify) {
                codes.push_back(item.GetArgument1().GetUnsigned());
            }
        }
        return codes;
    }
    // The replies sent to one request: exactly one macro is expected.
    std::vector<CCmdItem> Replies() const {
        std::vector<CCmdItem> replies;
        EXPECT_LE(macros.size(), 1u);
        for (const CCmdMacro& macro : macros) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                replies.push_back(macro.GetItem(i));
            }
        }
        return replies;
    }

    std::vector<CCmdMacro> macros;
    std::vector<CCmdItem> items;
};

// A sub-fixture whose owners' path is `levels` indices 10, 11, ... and which
// counts what its wheels ask of it.
class CTestSub : public CPersSub {
public:
    CTestSub(TCmdRecepient kind, unsigned levels)
        : CPersSub(nullptr, nullptr, nullptr, nullptr, kind), m_levels(levels) {
        SetEnginePartParent(&recorder);
    }

    unsigned SetIndex(CCmdItem& item) const override {
        for (unsigned level = 0; level < m_levels; ++level) {
            item.SetIndex(level, static_cast<int>(10 + level));
        }
        return m_levels;
    }
    void SetModified(bool modified) override {
        if (modified) {
            ++raised;
        }
        CPersSub::SetModified(modified);
    }
    void InvalidateCountChannel() override {
        ++invalidated;
        CPersSub::InvalidateCountChannel();
    }

    CRecorder recorder;
    int raised = 0;
    int invalidated = 0;

private:
    unsigned m_levels;
};

// The four owners a wheel can have: their kind and the length of their path.
struct SOwnerKind {
    TCmdRecepient sub;
    unsigned levels;
    TCmdRecepient wheel;
    TCmdRecepient slot;
    TCmdRecepient range;
    TCmdRecepient slot_range;
    TCmdRecepient slot_colour;
};

inline const SOwnerKind c_owner_kinds[] = {
    {TCmdRecepient::PersModel, 2, TCmdRecepient::PersModelWheel, TCmdRecepient::PersModelSlot,
     TCmdRecepient::PersModelRange, TCmdRecepient::PersModelSlotRange, TCmdRecepient::PersModelSlotColour},
    {TCmdRecepient::PersMode, 3, TCmdRecepient::PersModeWheel, TCmdRecepient::PersModeSlot,
     TCmdRecepient::PersModeRange, TCmdRecepient::PersModeSlotRange, TCmdRecepient::PersModeSlotColour},
    {TCmdRecepient::PersModelSub, 3, TCmdRecepient::PersModelSubWheel, TCmdRecepient::PersModelSubSlot,
     TCmdRecepient::PersModelSubRange, TCmdRecepient::PersModelSubSlotRange, TCmdRecepient::PersModelSubSlotColour},
    {TCmdRecepient::PersModeSub, 4, TCmdRecepient::PersModeSubWheel, TCmdRecepient::PersModeSubSlot,
     TCmdRecepient::PersModeSubRange, TCmdRecepient::PersModeSubSlotRange, TCmdRecepient::PersModeSubSlotColour},
};

// An item with the owners' path (10, 11, ...) followed by `path`.
inline CCmdItem MakeItem(TCmdRecepient kind, TCmdCommand command, unsigned levels, std::vector<int> path = {},
                         const CArg& arg1 = CArg(), const CArg& arg2 = CArg()) {
    CCmdItem item(kind, command);
    for (unsigned level = 0; level < levels; ++level) {
        item.SetIndex(level, static_cast<int>(10 + level));
    }
    for (size_t i = 0; i < path.size(); ++i) {
        item.SetIndex(levels + static_cast<unsigned>(i), path[i]);
    }
    item.SetArgument1(arg1);
    item.SetArgument2(arg2);
    return item;
}

// A model-level wheel of one part in a recording sub-fixture.
class WheelFixture : public testing::Test {
protected:
    CPersWheel* Wheel(TPart part) { return m_sub.AcquireWheel(part); }
    // Model wheel paths: the wheel is at level 2, its children at level 3.
    CCmdItem WheelItem(const CPersWheel* wheel, TCmdCommand command, const CArg& a1 = CArg(), const CArg& a2 = CArg()) {
        return MakeItem(TCmdRecepient::PersModelWheel, command, 2, {m_sub.IndexOf(wheel)}, a1, a2);
    }

    CTestSub m_sub{TCmdRecepient::PersModel, 2};
    CRecorder& m_top = m_sub.recorder;
};
