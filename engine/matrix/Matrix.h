#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/fixture/FixtureLayers.h"
#include "engine/matrix/BaseMatrix.h"

#include <filesystem>
#include <string>

class CColour8;
class CFixtureManager;
class CFixtureSub;
class CMatrixLayer;
class CMatrixMember;
class CSelectionLayer;
class TiXmlElement;
class TiXmlNode;
struct SMatrixContext;

// The pixel matrix: its layers (virtual fixtures drawing patterns) are
// combined once per engine cycle into one frame, from which its members
// (patched fixtures placed on the grid) take their colours. It owns both
// lists, keeps its mirror informed, and reads and writes its show-file
// section and the member list file. Engine thread only.
class CMatrix : public CEnginePart, public CBaseMatrix, public CFixtureLayers {
public:
    // 20 by 10, Blend, no members, no layers.
    explicit CMatrix(const SMatrixContext& context);
    // Members first, then layers, with their notifications.
    ~CMatrix() override;
    CMatrix(const CMatrix&) = delete;
    CMatrix& operator=(const CMatrix&) = delete;

    // Recipient 134 here, 135 and 136 to the member or layer at the index.
    void Receive(const CCmdItem& item) override;
    void Process(const CCmdItem& item);
    void SetManagers();
    // Deletes every member and layer, then drops the links.
    void ClearManagers();

    void OnClockBegin(float /*delta*/) {}
    // Renders one frame (see Set).
    void OnClock(float delta);
    // While a layer is there, or until the blank frame has been rendered at
    // the current size: only the size can change a matrix without layers.
    bool NeedsClock() const {
        return !m_layers.empty() || !m_blank_rendered || m_empty.GetWidth() != GetWidth() ||
               m_empty.GetHeight() != GetHeight();
    }
    // Every member outputs, in member order.
    void DoOutput();
    // A fixture's label changed: every member looks again; one that links
    // outputs at once.
    void Refresh(const CFixtureSub* sub) override;
    // The sub goes: the members fed by it, or by a cell of it, let it go.
    void ReleaseFixture(const CFixtureSub* sub);

    // Deletes members and layers and takes the default size; mix and
    // indicate stay.
    void Clear();
    bool GetModified() const;
    // False clears every member's and layer's flag too.
    void SetModified(bool modified);

    // Members and layers share one label space, ignoring case; null for a
    // taken label or beyond c_max_members. Silent sends no list notice. A
    // position within the list inserts there (the undo of a removal puts a
    // member back where it stood); any other appends.
    CMatrixMember* AddMember(const std::string& label, bool silent, int position = -1);
    void Remove(const CMatrixMember* member);
    void ClearMembers();
    // One place per step, stopping at either end; steps beyond ±511 or 0
    // move nothing.
    void Move(const CMatrixMember* member, int steps);
    unsigned GetCountMember() const { return m_members.GetCount(); }
    CMatrixMember* GetItemMember(unsigned index) const { return m_members.GetItem(index); }
    CMatrixMember* GetItemMember(const std::string& label) const;
    int IndexOf(const CMatrixMember* member) const { return m_members.IndexOf(member); }

    // Labelled with the first free "LayerNN"; never refused.
    CMatrixLayer* AddLayer();
    void Remove(const CMatrixLayer* layer);
    void ClearLayers();
    // Also has the layer selection report its count, so that its mirror
    // follows the new order.
    void Move(const CMatrixLayer* layer, int steps);
    unsigned GetCountLayer() const { return m_layers.GetCount(); }
    CMatrixLayer* GetItemLayer(unsigned index) const { return m_layers.GetItem(index); }
    CMatrixLayer* GetItemLayer(const std::string& label) const;
    int IndexOf(const CMatrixLayer* layer) const { return m_layers.IndexOf(layer); }
    // The layers as the patch numbers them.
    CFixture* GetLayer(unsigned index) const override;
    CFixture* GetLayer(const std::string& label) const override;
    int IndexOfLayer(const CFixtureSub* sub) const override;

    // Clamped to 1..1024; a new size clears the frame and is reported.
    void SetWidth(unsigned width);
    void SetHeight(unsigned height);
    void SetMix(TMatrixMix mix);
    // Not part of the show: modified stays.
    void SetIndicate(bool indicate);
    // Only a frame that differs becomes the image; the members then output
    // and the mirror gets it.
    void Set(const COrvelImage& image);
    // All-zero outside the frame.
    CColour8 GetPixel(unsigned x, unsigned y) const;

    void Save(TiXmlElement* matrix);
    void Load(TiXmlNode* node);
    void LoadLayers(TiXmlNode* node);
    void LoadMembers(TiXmlNode* node);
    // The member list file: "label,x+1,y+1,rotation" records.
    void Import(const std::filesystem::path& path);
    void Export(const std::filesystem::path& path);

    // Code 88 (and 0) is followed by a count report of the fixture manager.
    void Notify(unsigned code);

private:
    // Applies one record of the member list file to the member at index;
    // false when no member could be had for it.
    bool ImportRecord(unsigned index, const std::string& record, bool& changed);
    // One swap per step; true when anything moved.
    template <class TList, class T> static bool MoveInList(TList& list, const T* item, int steps);

    const SMatrixContext* m_context;
    CFixtureManager* m_fixtures = nullptr;
    CSelectionLayer* m_selection_layer = nullptr;
    bool m_modified = false;
    // Owned; the order is the index.
    COwningList<CMatrixMember, olgNamed> m_members;
    // Owned; the order is the index and the drawing order.
    COwningList<CMatrixLayer, olgNamed> m_layers;
    // Kept between cycles so that a steady frame allocates nothing.
    COrvelImage m_frame;
    COrvelImage m_empty;
    // The last clock had no layer and left the blank frame.
    bool m_blank_rendered = false;
    // The changed frame's report (533) and its picture, kept so that a
    // change is copied into held pixels rather than new ones.
    CCmdItem m_report{TCmdRecepient::Matrix, TCmdCommand::ccGetImage};
    CArg m_report_picture{COrvelImage()};
};
