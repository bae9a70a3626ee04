#pragma once

#include "gui/toolkit/Area2.h"

// A screen or dialog whose real content is not built yet: it fills itself with the
// console grey and writes its class name in the middle, so that the frame
// around it can be laid out and looked at. The real class later replaces
// the painting and keeps its constructor. GUI thread only.
class CAreaPlaceholder : public CArea2 {
public:
    CAreaPlaceholder(CArea2* parent, const std::string& className, unsigned width, unsigned height);
    ~CAreaPlaceholder() override;

    void OnPaint(CTexture& target) override;

    // What the middle shows instead of the class name, when not empty.
    void SetCaption(const std::string& caption);
    const std::string& GetCaption() const { return m_caption; }

private:
    std::string m_caption;
};
