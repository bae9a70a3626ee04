#pragma once

// Parts of an Art-Net port address: net in the high byte, sub-net in bits 4
// to 7, universe in bits 0 to 3.
unsigned char GetArtNetNet(unsigned short address);
unsigned char GetArtNetSubNet(unsigned short address);
unsigned char GetArtNetUniverse(unsigned short address);

// Each returns the address with one part replaced. The net is not limited to
// the 7 bits of the standard; sub-net and universe keep their low four bits.
unsigned short SetArtNetNet(unsigned short address, unsigned char net);
unsigned short SetArtNetSubNet(unsigned short address, unsigned char subnet);
unsigned short SetArtNetUniverse(unsigned short address, unsigned char universe);

// Called once by the Art-Net manager at construction; has nothing to check.
void UtilitiesArtNetTest();
