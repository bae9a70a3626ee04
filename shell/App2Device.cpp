// The display-device kinds: which kind of screen the shell runs on, the
// high-density flag that follows from it, and the kind's skin suffixes.
#include "shell/App2.h"

#include "app/Platform.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Names of the kinds 0 to 11; the kinds without a name of their own show "-".
const std::array<const char*, 12> c_app2_device_names = {
    "iPhone3", "iPhone4", "iPhone5", "iPhone6", "iPhone6plus", "-", "-", "-", "iPad", "iPadRetina", "Desktop", "-"};

// The sizes are compared first because std::equal reads b for as long as a lasts. It also keeps
// "iPhone6" from matching "iPhone6plus". The casts matter because toupper is undefined for
// negative char values.
bool App2SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

// A kind below 0 or past the end of the table gives "-", the same text as a kind without a name,
// so the result can't always be turned back by StringToiDevice.
std::string CApp2::iDeviceToString(TiDevice device) {
    const auto kind = static_cast<size_t>(device);
    return device >= 0 && kind < c_app2_device_names.size() ? c_app2_device_names[kind] : "-";
}

// Case is ignored, so "ipadretina" finds the same kind as "iPadRetina". An empty or unlisted name
// gives idUnknown.
TiDevice CApp2::StringToiDevice(const std::string& name) {
    for (int kind = idIPhone3; kind <= idDesktop; ++kind) {
        // "-" stands for no name: it names no kind.
        const std::string known = c_app2_device_names[static_cast<size_t>(kind)];
        if (known != "-" && App2SameText(name, known)) {
            return static_cast<TiDevice>(kind);
        }
    }
    return idUnknown;
}

bool CApp2::DetermineRetina(TiDevice device) {
    return device != idIPhone3 && device != idIPad && device != idDesktop && device != idUnknown;
}

void CApp2::DetermineDevice(const std::string& device) {
    switch (GetOperatingSystem()) {
    case osIos:
        DetermineDeviceOnIos();
        return;
    case osAndroid:
        DetermineDeviceOnAndroid(device);
        return;
    default:
        break;
    }
    // The kind is settled before the flag is derived: for apRemote an unknown or desktop name
    // first becomes idIPhone3, and DetermineRetina then gives false for it.
    i_retina = false;
    if (i_application == apProgrammer) {
        i_idevice = idIPad;
    } else if (i_application == apRemote) {
        i_idevice = StringToiDevice(device);
        if (i_idevice == idDesktop || i_idevice == idUnknown) {
            i_idevice = idIPhone3;
        }
        i_retina = DetermineRetina(i_idevice);
    } else {
        i_idevice = idDesktop;
    }
}

// Works from the longer and shorter side, so portrait and landscape give the same kind. The order
// of the tests matters: the exact lengths 2436, 2688 and 2208 must come before >= 2048, and 1792
// before >= 1334, or the wider ranges would take them. A 768 x 1024 screen passes them all and
// ends as idIPad; 640 x 1136 stops at idIPhone5.
void CApp2::DetermineDeviceOnIos() {
    const int longer = std::max(i_display_mode.GetX(), i_display_mode.GetY());
    const int shorter = std::min(i_display_mode.GetX(), i_display_mode.GetY());
    if (shorter <= 320) {
        i_idevice = idIPhone3;
    } else if (longer <= 960) {
        i_idevice = idIPhone4;
    } else if (shorter <= 640) {
        i_idevice = idIPhone5;
    } else if (longer == 2436) {
        i_idevice = idPhoneXr5;
    } else if (longer == 2688) {
        i_idevice = idPhoneXr6;
    } else if (longer == 1792) {
        i_idevice = idPhoneXr7;
    } else if (longer == 2208) {
        i_idevice = idIPhone6Plus;
    } else if (longer >= 2048) {
        i_idevice = idIPadRetina;
    } else if (longer >= 1334) {
        i_idevice = idIPhone6;
    } else {
        i_idevice = idIPad;
    }
    i_retina = i_idevice != idIPhone3 && i_idevice != idIPad;
}

void CApp2::DetermineDeviceOnAndroid(const std::string& device) {
    if (i_application == apRemote) {
        i_idevice = device == "devTablet" ? idIPadRetina : idIPhone5;
    } else if (i_application == apPennant) {
        // Unlike on iOS, width and height aren't swapped into order here: 720 x 1280 gives idIPad,
        // while 1280 x 720 exceeds the width limit and gives idIPadRetina.
        if (i_display_mode.GetX() > 720 || i_display_mode.GetY() > 1280) {
            i_idevice = idIPadRetina;
        } else {
            i_idevice = i_display_mode.GetX() <= 320 ? idIPhone3 : idIPad;
        }
    } else if (i_application == apProgrammer) {
        i_idevice = idIPadRetina;
    } else {
        i_idevice = idUnknown;
    }
    i_retina = true;
}

std::filesystem::path CApp2::AppendDeviceAndPng(const std::string& name) {
    // The suffix and extension are joined to the name as text before the path is built, so they
    // stay in the last path component.
    return GetPathResourcesSpecific() / "skin" / (AppendDevice(name) + ".png");
}
