// Feeds arbitrary bytes to the image's readers of outside bytes: the LZW
// byte stream, the old text form and Base64 text into a 16 x 16 image.

#include "base/OrvelImage.h"
#include "media/OrvelImageFiles.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    COrvelImage streamed(2, 2, CColour8(1, 2, 3, 4));
    if (COrvelImageFiles::Load(streamed, std::vector<unsigned char>(data, data + size)) &&
        (streamed.GetWidth() > 255 || streamed.GetHeight() > 255)) {
        std::abort();
    }

    const std::string text(reinterpret_cast<const char*>(data), size);
    COrvelImage old;
    old.LoadOld(text);
    if (old.GetWidth() > COrvelImage::c_image_max_size || old.GetHeight() > COrvelImage::c_image_max_size) {
        std::abort();
    }

    COrvelImage square(16, 16, CColour8());
    const int written = square.DecodeBase64(text);
    if (written > 16 * 16 * 4 || square.GetWidth() != 16 || square.GetHeight() != 16) {
        std::abort();
    }
    return 0;
}
