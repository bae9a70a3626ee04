#pragma once

// The matrix mirrors' tests share this: the matrix mirror of a real root
// whose engine only records, filled with the replies the engine would give,
// and the items written as the tests expect them.

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxSelectionMatrixMember.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"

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

    // The cell layouts of the library mirror's model "Acme" "Bar", one mode
    // each, named after their position ("M0"..).
    struct SMode {
        unsigned cells;
        unsigned width;
        TMatrixMapping mapping;
    };
    void Library(const std::vector<SMode>& modes) {
        CPrxPersManager* library = m_root.GetPersonalityManager();
        CPrxPersManufacturer::i_poll_time = 0.0f;
        library->Receive(KitItem(R::PersManager, C::GetCount, {}, CArg(1u)));
        library->Receive(KitItem(R::PersManufacturer, C::GetLabel, {0}, CArg("Acme")));
        library->Receive(KitItem(R::PersManufacturer, C::GetState, {0}, CArg(1u)));
        library->Receive(KitItem(R::PersManufacturer, C::GetUser, {0}, CArg(true)));
        library->Receive(KitItem(R::PersManufacturer, C::GetCount, {0}, CArg(1u)));
        CPrxPersModel* bar = library->GetItem(0u)->GetItem(0u);
        bar->Receive(KitItem(R::PersModel, C::GetLabel, {0, 0}, CArg("Bar")));
        CCmdMacro requests;
        bar->SetCountMode(static_cast<unsigned>(modes.size()), requests);
        for (unsigned i = 0; i < modes.size(); ++i) {
            const int at = static_cast<int>(i);
            CPrxPersMode* mode = bar->GetItemMode(i);
            mode->Receive(KitItem(R::PersMode, C::GetLabel, {0, 0, at}, CArg("M" + std::to_string(i))));
            mode->SetCountSub(modes[i].cells, requests);
            CCmdItem matrix =
                KitItem(R::PersMode, C::ccGetMatrix, {0, 0, at}, CArg(static_cast<unsigned>(modes[i].mapping)));
            matrix.SetArgument2(CArg(modes[i].width));
            mode->Receive(matrix);
        }
        m_engine.TakeMacros();
    }
    // Fixtures as the engine reports the patch: each label with the mode of
    // that position of Library.
    void Patch(const std::vector<std::pair<std::string, unsigned>>& fixtures) {
        CPrxFixtureManager* manager = m_root.GetFixtureManager();
        manager->Receive(KitItem(R::FixtureManager, C::GetCount, {}, CArg(static_cast<unsigned>(fixtures.size()))));
        for (unsigned i = 0; i < fixtures.size(); ++i) {
            const int at = static_cast<int>(i);
            manager->Receive(KitItem(R::Fixture, C::GetLabel, {at}, CArg(fixtures[i].first)));
            CCmdItem personality =
                KitItem(R::Fixture, C::ccGetPersonality, {at},
                        CArg("\"Acme\" \"Bar\" \"M" + std::to_string(fixtures[i].second) + "\" \"-1\""));
            personality.SetArgument2(CArg(true));
            manager->Receive(personality);
        }
        m_engine.TakeMacros();
    }
    CPrxFixture* Fixture(unsigned i) const { return m_root.GetFixtureManager()->GetItem(i, true); }
    // Member i as the engine reports it: label, place and turn.
    void Place(unsigned i, const std::string& label, int x, int y, int rotation = 0) {
        const int at = static_cast<int>(i);
        m_matrix.Receive(MemberItem(at, C::GetLabel, CArg(label)));
        m_matrix.Receive(MemberItem(at, C::ccGetMemberX, CArg(static_cast<float>(x))));
        m_matrix.Receive(MemberItem(at, C::ccGetMemberY, CArg(static_cast<float>(y))));
        m_matrix.Receive(MemberItem(at, C::ccGetMemberRotation, CArg(static_cast<float>(rotation))));
        m_engine.TakeMacros();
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
