#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "base/Point.h"
#include "engine/matrix/BaseMatrix.h"
#include "proxy/PrxMirrored.h"
#include "proxy/matrix/PrxMatrixLayer.h"
#include "proxy/matrix/PrxMatrixMember.h"

#include <filesystem>
#include <string>
#include <vector>

class CCmdMacro;
class CObserver;
class CProxyLantara;
class CPrxClipboard;
class CPrxFixture;
class CPrxFixtureSub;
template <class T> class CSubjectList;

// The GUI-side mirror of the pixel matrix: its size, mix, identification
// switch and rendered frame, and one mirror per member and per layer, each
// position mirroring the engine's object there. It changes only when the
// engine reports; an edit builds one undoable macro and hands it to the
// root. Its members and layers send through it. GUI thread only.
class CPrxMatrix : public CSubject, public CBaseMatrix, public CPrxMirrored<CPrxMatrix> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::Matrix;

    // Empty lists and a 0 by 0 frame; the engine's values arrive with its
    // first full report.
    explicit CPrxMatrix(CProxyLantara* root);
    // Tells its observers 6 first, then deletes the members last first and
    // the layers.
    ~CPrxMatrix() override;
    CPrxMatrix(const CPrxMatrix&) = delete;
    CPrxMatrix& operator=(const CPrxMatrix&) = delete;

    CProxyLantara* GetRoot() const { return m_root; }

    unsigned GetCountMember() const { return m_members.GetCount(); }
    // Null at or beyond the count.
    CPrxMatrixMember* GetItemMember(unsigned index) const { return m_members.GetItem(index); }
    // -1 when absent.
    int IndexOf(const CPrxMatrixMember* member) const { return m_members.IndexOf(member); }
    unsigned GetCountLayer() const { return m_layers.GetCount(); }
    CPrxMatrixLayer* GetItemLayer(unsigned index) const { return m_layers.GetItem(index); }
    int IndexOf(const CPrxMatrixLayer* layer) const { return m_layers.IndexOf(layer); }

    // How many members occupy the point; cells under more than one member
    // are drawn apart.
    unsigned GetCountMember(const CPoint& point) const;
    // The first member in list order that occupies the point; null when none.
    CPrxMatrixMember* GetFirstMember(const CPoint& point) const;

    // To the root's SendToEngine; nothing without a root.
    void Send(const CCmdMacro& macro);

    // Receive (CPrxMirrored): recipient 134 from the rows, 135 to the
    // member and 136 to the layer at index level 0. Anything else, or an
    // index outside a list, is ignored. Change notices ask for what their
    // code concerns (3 for everything); replies are stored and told only
    // when they differ, those of another kind counted and dropped; count
    // replies resize the lists.
    // The members' and layers' items, notices, counts and the frame.
    bool TakeOwn(const CCmdItem& item);
    // Deletes the member and tells 3; nothing for one not listed.
    void RemoveDirect(const CPrxMatrixMember* member);

    // Each only when the value differs from the mirrored one; the undo item
    // carries the mirrored value.
    void SetWidth(unsigned width);
    void SetHeight(unsigned height);
    void SetMix(TMatrixMix mix);
    void SetIndicate(bool indicate);

    // The engine appends a layer; undone by removing the position it lands.
    void AddLayer();
    // A layer per layer snapshot of the clipboard, appended and configured
    // from the snapshot; undone by removing the first new position once per
    // layer.
    void AddLayer(const CPrxClipboard* clipboard);
    // By position, highest first, each once; the undo re-adds one layer per
    // removed one (the engine appends them with its defaults).
    void Remove(const std::vector<CPrxMatrixLayer*>& layers);
    // Each listed layer once, the one farthest in the direction of the move
    // first, so that no move shifts a layer still to come; the undo moves
    // them back in the mirrored order. A move by 0 sends nothing.
    void Move(const std::vector<CPrxMatrixLayer*>& layers, int steps);
    void Move(const CPrxMatrixLayer* layer, int steps);
    // Every layer; the undo re-adds as many.
    void ClearLayers();

    // A member per sub-fixture mirror, named by its label, up to the first
    // null entry; undone by removing the first new position once per
    // member. Anything with GetLabel() serves.
    template <class TSub> void Add(const std::vector<TSub*>& subs) {
        std::vector<std::string> labels;
        for (const TSub* sub : subs) {
            if (sub == nullptr) {
                break;
            }
            labels.push_back(sub->GetLabel());
        }
        AddMembers(labels);
    }
    // By label, each listed member once, in the order given; the undo
    // re-adds them by label, so each comes back at the end of the list.
    void Remove(const std::vector<CPrxMatrixMember*>& members);
    // Undone by the opposite move from where it lands; a move by 0 sends
    // nothing.
    void Move(const CPrxMatrixMember* member, int steps);
    // Every member; the undo re-adds them by label in order.
    void ClearMembers();

    // Member placement file; no undo.
    void Import(const std::filesystem::path& path);
    void Export(const std::filesystem::path& path);

    // A screen's lists: the members, or the layers, in order.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxMatrixMember>* list) const;
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxMatrixLayer>* list) const;

    // Each fixture placed on the matrix once, through the fixture of every
    // linked member's cell; unlinked members are skipped.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxFixture>* list) const;

    // The selection cleaner's re-link and unlink requests. Every unlinked
    // member looks its label up again.
    void RefreshFixture();
    // The members whose label begins with the object's (case-sensitive)
    // ask it for their link; those linked to it whose label it no longer
    // carries look theirs up again.
    void RefreshFixture(CPrxFixture* fixture);
    void RefreshFixture(CPrxFixtureSub* sub);
    // Unlinks every member linked to the object or to a cell of it; a
    // fixture passes as its own sub-fixture.
    void ReleaseFixture(const CPrxFixtureSub* sub);

private:
    void AddMembers(const std::vector<std::string>& labels);
    template <class TRefresh>
    void RefreshFixtureLinks(const CPrxFixtureSub* sub, const std::string& label, TRefresh refresh);
    void SendSet(TCmdCommand command, const CArg& value, const CArg& current);
    void ResizeMembers(const CArg& count);
    void ResizeLayers(const CArg& count);

    CProxyLantara* m_root;
    COwningList<CPrxMatrixMember> m_members;
    COwningList<CPrxMatrixLayer> m_layers;
};
