#pragma once

#include "app/EnginePart.h"

#include <string>

class CEngine;
class CFixtureSub;
class CMatrix;
class TiXmlElement;
class TiXmlNode;

// A patched fixture, or one cell of it, placed on the matrix. This form keeps
// the placement (label, position, rotation) and its show-file element; the
// link to the fixture and the output of the pixels under its cells come with
// the member's own work, so the three hooks below only count their calls.
class CMatrixMember : public CEnginePart {
public:
    CMatrixMember(CMatrix* matrix, CEngine* engine, const std::string& label);
    ~CMatrixMember() override = default;
    CMatrixMember(const CMatrixMember&) = delete;
    CMatrixMember& operator=(const CMatrixMember&) = delete;

    void Receive(const CCmdItem& /*item*/) override {}

    // The linked fixture's label, else the stored one.
    virtual std::string GetLabel() const { return m_label; }
    void SetLabel(const std::string& label);
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    unsigned GetRotation() const { return m_rotation; }
    void SetX(int x);
    void SetY(int y);
    void SetRotation(unsigned degrees);
    // The sub-fixture the member feeds; null while unlinked.
    const CFixtureSub* GetSub() const { return nullptr; }

    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    void RefreshFixture() { ++m_refreshes; }
    void ReleaseFixture() { ++m_releases; }
    void DoOutput() { ++m_outputs; }
    unsigned GetCountRefresh() const { return m_refreshes; }
    unsigned GetCountRelease() const { return m_releases; }
    unsigned GetCountOutput() const { return m_outputs; }

    // Attributes "x", "y", "rotation" and the label as text.
    void Save(TiXmlElement* member);
    // A number that does not read leaves its value and is logged.
    void Load(TiXmlNode* node);

private:
    CMatrix* m_matrix;
    std::string m_label;
    int m_x = 0;
    int m_y = 0;
    unsigned m_rotation = 0;
    bool m_modified = false;
    unsigned m_refreshes = 0;
    unsigned m_releases = 0;
    unsigned m_outputs = 0;
};
