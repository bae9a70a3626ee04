#include "base/ArtNetPortAddress.h"

unsigned char GetArtNetNet(unsigned short address) {
    return static_cast<unsigned char>(address >> 8);
}

unsigned char GetArtNetSubNet(unsigned short address) {
    return static_cast<unsigned char>((address >> 4) & 0x0F);
}

unsigned char GetArtNetUniverse(unsigned short address) {
    return static_cast<unsigned char>(address & 0x0F);
}

unsigned short SetArtNetNet(unsigned short address, unsigned char net) {
    return static_cast<unsigned short>((address & 0x00FF) | (net << 8));
}

unsigned short SetArtNetSubNet(unsigned short address, unsigned char subnet) {
    return static_cast<unsigned short>((address & 0xFF0F) | ((subnet & 0x0F) << 4));
}

unsigned short SetArtNetUniverse(unsigned short address, unsigned char universe) {
    return static_cast<unsigned short>((address & 0xFFF0) | (universe & 0x0F));
}

void UtilitiesArtNetTest() {}
