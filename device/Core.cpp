#include "device/Core.h"

#include "app/App.h"
#include "base/Tvar.h"

#include <string_view>

namespace {

// The texts StringToType accepts, each with the type it gives; the first
// match decides.
struct CCoreTypeText {
    std::string_view text;
    TCoreType type;
};

// clang-format off
constexpr CCoreTypeText c_core_type_texts[] = {
    {"Vennix", dtVennix1},       {"Vennix1", dtVennix1},       {"Corble", dtVennix1},
    {"Bramble", dtBramble1},     {"Bramble1", dtBramble1},     {"Nestra", dtBramble1},
    {"Quillon", dtQuillon},      {"Quillon1", dtQuillon},      {"Brindle", dtQuillon},
    {"Tamberline", dtQuillon},   {"Harlo6", dtQuillon},        {"Dorrit", dtDorrit},
    {"Posset", dtSkarn1},        {"Skarn-1", dtSkarn1},        {"Glaive1", dtSkarn1},
    {"Glaive-1", dtSkarn1},      {"Skarn-2", dtSkarn2},        {"Glaive2", dtSkarn2},
    {"Glaive-2", dtSkarn2},      {"Trellis", dtTrellis},       {"Vennix2", dtVennix2},
    {"CORBLE 2", dtVennix2},     {"Welkin", dtWelkin},         {"Bramble2", dtBramble2},
    {"Bramble2Tester", dtBramble2Tester}, {"TrellisTester", dtTrellisTester}, {"Pennant Touch", dtPennantTouch},
    {"Vennix3", dtVennix3},      {"Quillon2", dtQuillon2},     {"Ombra", dtOmbra},
    {"OmbraTester", dtOmbraTester},
};
// clang-format on

// The application variants that show the OEM names.
bool CoreIsOemApplication() {
    return CApp::i_application == apKManager || CApp::i_application == apNManager ||
           CApp::i_application == apVevevazuvUva;
}

} // namespace

CCore::CCore(CCoreManager* manager, const CIpAddress& address) : CCore(manager, address, dtNone) {}

CCore::CCore(CCoreManager* manager, const CIpAddress& address, TCoreType type) : CBaseCore(type), m_manager(manager) {
    m_ip = address;
}

CCore::~CCore() = default;

void CCore::SetUniverseOut(unsigned /*output*/, unsigned char* /*levels*/) {}

void CCore::SetEnableMaster(unsigned output, bool master) {
    if (output < c_max_outputs) {
        m_enable_master[output] = master;
    }
}

std::string CCore::TypeToString(TCoreType type) {
    if (type < dtVennix1 || type > dtNone) {
        return "";
    }
    // Types 8 and above have no OEM name of their own.
    return CoreIsOemApplication() ? GetOemTypeName(type) : GetTypeLabel(type, omMaker);
}

TCoreType CCore::StringToType(const std::string& text) {
    for (const CCoreTypeText& entry : c_core_type_texts) {
        if (tvar::EqualsIC(entry.text, text)) {
            return entry.type;
        }
    }
    return dtNone;
}
