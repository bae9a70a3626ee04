#pragma once

// The matrix mirrors' tests share this: the matrix mirror of a real root
// whose engine only records, filled with the replies the engine would give,
// and the items written as the tests expect them.

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxSelectionMatrixMember.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_matrix_test {

using C = TCmdCommand;
using R = TCmdRecepient;

inline CCmdItem MatrixItem(C command, const CArg& argument = CArg()) {
    return KitItem(R::Matrix, command, {}, argument);
}
inline CCmdItem LayerItem(int index, C command, const CArg& argument = CArg()) {
    return KitItem(R::MatrixLayer, command, {index}, argument);
}
inline CCmdItem MemberItem(int index, C command, const CArg& argument = CArg()) {
    return KitItem(R::MatrixMember, command, {index}, argument);
}

class PrxMatrixTest : public testing::Test {
protected:
    PrxMatrixTest() : m_root(&m_engine), m_matrix(*m_root.GetMatrix()) {
        m_engine.TakeMacros();
        m_observer.AddSubject(&m_matrix);
    }

    // A 20 by 10 matrix with labelled layers "L0".. and members "M0"..; what
    // the mirror asked for meanwhile is dropped.
    void Fill(unsigned layers, unsigned members) {
        m_matrix.Receive(MatrixItem(C::ccGetWidth, CArg(20u)));
        m_matrix.Receive(MatrixItem(C::ccGetHeight, CArg(10u)));
        m_matrix.Receive(MatrixItem(C::ccGetCountLayer, CArg(layers)));
        m_matrix.Receive(MatrixItem(C::ccGetCountMember, CArg(members)));
        for (unsigned i = 0; i < layers; ++i) {
            m_matrix.Receive(LayerItem(static_cast<int>(i), C::GetLabel, CArg("L" + std::to_string(i))));
        }
        for (unsigned i = 0; i < members; ++i) {
            m_matrix.Receive(MemberItem(static_cast<int>(i), C::GetLabel, CArg("M" + std::to_string(i))));
        }
        m_engine.TakeMacros();
        m_observer.TakeCodes();
    }

    CPrxMatrixLayer* Layer(unsigned i) const { return m_matrix.GetItemLayer(i); }
    CPrxMatrixMember* Member(unsigned i) const { return m_matrix.GetItemMember(i); }

    // Each macro sent since the last take, as its items' texts.
    std::vector<std::vector<std::string>> TakeMacroTexts() {
        std::vector<std::vector<std::string>> texts;
        for (const CCmdMacro& macro : m_engine.TakeMacros()) {
            texts.push_back(ItemTexts(ItemsOf(macro)));
        }
        return texts;
    }

    // The one macro that must have been sent, items and undo items apart.
    void ExpectOneMacro(const std::vector<CCmdItem>& items, const std::vector<CCmdItem>& undo_items) {
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts(items));
        EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), ItemTexts(undo_items));
    }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
    CPrxMatrix& m_matrix;
    CRecordingObserver m_observer;
};

} // namespace prx_matrix_test
