#include "engine/personality/PersXml.h"

#include "base/DmxRange.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>

bool ReadXmlInteger(const char* text, long long& value) {
    if (text == nullptr) {
        return false;
    }
    char* end = nullptr;
    const long long read = std::strtoll(text, &end, 10);
    if (end == text) {
        return false;
    }
    value = read;
    return true;
}

bool ReadXmlFloat(const char* text, float& value) {
    if (text == nullptr) {
        return false;
    }
    char* end = nullptr;
    const double read = std::strtod(text, &end);
    if (end == text || !std::isfinite(read) || std::fabs(read) > 3.0e38) {
        return false;
    }
    value = static_cast<float>(read);
    return true;
}

void ReadXmlRange(TiXmlElement* element, CDmxRange& range) {
    if (element == nullptr) {
        return;
    }
    const unsigned offset = range.GetOffset();
    range.Load(element);
    long long ignored = 0;
    const char* text = element->Attribute("offset");
    if (text != nullptr && !ReadXmlInteger(text, ignored)) {
        CDmxRange restored(range.GetType(), offset, range.GetMin(), range.GetMax());
        range = restored;
    }
}

std::string XmlFileName(const TiXmlElement* element) {
    const TiXmlDocument* document = element != nullptr ? element->GetDocument() : nullptr;
    return document != nullptr && document->Value() != nullptr ? document->Value() : std::string();
}
