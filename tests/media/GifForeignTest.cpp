// Files written by CGif::Save decoded by two independent readers (Pillow and
// giflib's tools), and files those tools make read by CGif::Load. The tools
// come from scripts/install-deps and run as child processes.

#include "media/Gif.h"

#include "media/GifTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

namespace fs = std::filesystem;

// Debian's interpreter: python3-pil installs there, whatever python3 the
// PATH finds first.
const char* const c_gif_python = "/usr/bin/python3";

// Writes every frame as RGB at the screen's size, in order, and prints the
// frame count and the screen size.
const char* const c_gif_pillow_decode = R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1])
count = 0
with open(sys.argv[2], "wb") as out:
    while True:
        out.write(im.convert("RGB").tobytes())
        count += 1
        try:
            im.seek(im.tell() + 1)
        except EOFError:
            break
print(count, im.size[0], im.size[1])
)";

class CGifForeignTest : public CGifTest {
protected:
    // Runs a command line of the test's own making; its standard output.
    static std::string Run(const std::string& command) {
        std::string output;
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        if (pipe == nullptr) {
            ADD_FAILURE() << "cannot start " << command;
            return output;
        }
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) {
            output.append(buffer, n);
        }
        const int status = pclose(pipe);
        EXPECT_EQ(status, 0) << command << "\n" << output << "\n(scripts/install-deps installs the tools)";
        return output;
    }

    std::string Python(const std::string& script, const std::string& arguments) const {
        const fs::path file = File("script.py");
        std::ofstream(file) << script;
        return Run(std::string(c_gif_python) + " " + file.string() + " " + arguments);
    }

    // Pillow's colours of every frame, each at the screen's size.
    TGifBytes PillowColours(const fs::path& gif, unsigned& frames) const {
        const fs::path out = File("pillow.rgb");
        const std::string answer = Python(c_gif_pillow_decode, gif.string() + " " + out.string());
        frames = static_cast<unsigned>(std::atoi(answer.c_str()));
        return GifReadBytes(out);
    }

    // giflib's colours of a one-frame file.
    TGifBytes GiflibColours(const fs::path& gif) const {
        const fs::path out = File("giflib.rgb");
        Run("gif2rgb -1 -o " + out.string() + " " + gif.string());
        return GifReadBytes(out);
    }

    // A file made by gifbuild from its text form.
    fs::path Build(const std::string& name, const std::string& text) const {
        const fs::path source = File(name + ".txt");
        std::ofstream(source) << text;
        Run("gifbuild " + source.string() + " > " + File(name).string());
        return File(name);
    }

    // The frame's colours placed at its offsets, as a reader composes it on
    // a screen of the given width.
    static void ExpectFrameIn(const CGifImage& frame, const TGifBytes& screen, unsigned width, unsigned index) {
        for (unsigned y = 0; y < frame.GetHeight(); ++y) {
            for (unsigned x = 0; x < frame.GetWidth(); ++x) {
                const size_t at = 3 * (static_cast<size_t>(y + frame.GetOffsetY()) * width + x + frame.GetOffsetX());
                ASSERT_LT(at + 2, screen.size());
                const CColour8 c = frame.GetPixel(x, y);
                ASSERT_EQ((TGifBytes{c.GetRed(), c.GetGreen(), c.GetBlue()}),
                          (TGifBytes{screen[at], screen[at + 1], screen[at + 2]}))
                    << "frame " << index << " at " << x << "," << y;
            }
        }
    }
};

// The end code must sit where a strict reader looks for it: walks the code
// stream of the file's one frame with the reader's widths and gives whether
// the end code closes it, and whether the width grew just before it.
bool GifEndCodeInPlace(const TGifBytes& file, bool& widenedAtEnd) {
    // Header, screen and the table, then the writer's three extensions and
    // the control extension of the frame; the descriptor follows.
    size_t at = 13 + ((file[10] & 0x80) ? 3u << ((file[10] & 7) + 1) : 0u);
    while (file[at] == 0x21) {
        at += 2;
        while (file[at] != 0) {
            at += file[at] + 1u;
        }
        ++at;
    }
    at += 10;
    const unsigned codeSize = file[at++];
    TGifBytes data;
    while (file[at] != 0) {
        data.insert(data.end(), file.begin() + static_cast<long>(at) + 1,
                    file.begin() + static_cast<long>(at) + 1 + file[at]);
        at += file[at] + 1u;
    }
    const unsigned clear = 1u << codeSize;
    unsigned width = codeSize + 1;
    unsigned next = clear + 2;
    bool first = true;
    size_t position = 0;
    while (position + width <= data.size() * 8) {
        unsigned code = 0;
        for (unsigned b = 0; b < width; ++b, ++position) {
            code |= ((data[position / 8] >> (position % 8)) & 1u) << b;
        }
        if (code == clear + 1) {
            // Only the padding of the last byte may follow.
            return (position + 7) / 8 == data.size();
        }
        widenedAtEnd = false;
        if (code == clear) {
            width = codeSize + 1;
            next = clear + 2;
            first = true;
            continue;
        }
        if (!first && next < 4096) {
            ++next;
        }
        first = false;
        if (next == (1u << width) && width < 12) {
            ++width;
            widenedAtEnd = true;
        }
    }
    return false;
}

TEST_F(CGifForeignTest, OtherReadersDecodeWhatSaveWrites) {
    struct SCase {
        unsigned bits;
        unsigned width;
        unsigned height;
        bool random;
    };
    // Random full frames (the 3- and 8-bit ones fill the 4096 codes and
    // clear), and flat frames whose streams end right at a width step.
    const SCase cases[] = {{1, 150, 150, true}, {3, 150, 150, true}, {8, 150, 150, true}, {1, 56, 1, false},
                           {1, 66, 1, false},   {1, 67, 1, false},   {1, 16, 22, false},  {1, 18, 21, false},
                           {1, 107, 16, false}, {1, 59, 30, false},  {1, 112, 67, false}, {2, 150, 150, false}};
    unsigned widened = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits " + std::to_string(c.width) + "x" + std::to_string(c.height));
        CGif gif(nullptr, static_cast<int>(c.width), static_cast<int>(c.height));
        gif.SetGlobalBitsPerPixel(c.bits);
        CGifTestRandom random(c.bits * 1000 + c.width);
        for (unsigned i = 0; i < (1u << c.bits); ++i) {
            gif.SetPaletteColour(i, CColour8(random.Next() & 0xFFFFFFu));
        }
        CGifImage* frame = gif.Insert(0, -1);
        for (unsigned i = 0; c.random && i < c.width * c.height; ++i) {
            frame->SetRaster(i, static_cast<unsigned char>(random.Next() % (1u << c.bits)));
        }
        const fs::path file = File("written.gif");
        ASSERT_TRUE(gif.Save(file));

        bool widenedAtEnd = false;
        EXPECT_TRUE(GifEndCodeInPlace(GifReadBytes(file), widenedAtEnd));
        widened += widenedAtEnd ? 1 : 0;
        unsigned frames = 0;
        EXPECT_EQ(PillowColours(file, frames), GifColours(gif));
        EXPECT_EQ(frames, 1u);
        EXPECT_EQ(GiflibColours(file), GifColours(gif));
    }
    // The flat sizes were chosen so that some streams end at a width step.
    EXPECT_GE(widened, 3u);
}

TEST_F(CGifForeignTest, PillowFilesLoad) {
    // A two-colour image; a second frame with colours of its own, so with a
    // local table; an interlaced 150 x 150 frame; 200 colours.
    const char* const make = R"(
import sys, random
from PIL import Image
random.seed(49)
def frame(size, colours):
    im = Image.new("P", size)
    im.putpalette([random.randrange(256) for _ in range(3 * colours)])
    im.putdata([random.randrange(colours) for _ in range(size[0] * size[1])])
    return im
frame((31, 7), 2).save(sys.argv[1] + "/two-colour.gif")
first = frame((150, 150), 16)
first.save(sys.argv[1] + "/local.gif", save_all=True, append_images=[frame((150, 150), 16)])
frame((150, 150), 16).save(sys.argv[1] + "/interlaced.gif", interlace=True)
frame((150, 150), 200).save(sys.argv[1] + "/large.gif")
frame((151, 10), 4).save(sys.argv[1] + "/too-wide.gif")
)";
    Python(make, m_folder.string());
    for (const char* name : {"two-colour.gif", "local.gif", "interlaced.gif", "large.gif"}) {
        SCOPED_TRACE(name);
        unsigned frames = 0;
        const TGifBytes screens = PillowColours(File(name), frames);
        CGif gif(nullptr, 10, 10);
        gif.Load(File(name));
        ASSERT_EQ(gif.GetCount(), frames);
        const size_t size = screens.size() / frames;
        for (unsigned f = 0; f < frames; ++f) {
            ExpectFrameIn(*gif.GetItem(f),
                          TGifBytes(screens.begin() + static_cast<long>(f * size),
                                    screens.begin() + static_cast<long>((f + 1) * size)),
                          gif.GetWidth(), f);
        }
    }
    CGif local(nullptr, 10, 10);
    local.Load(File("local.gif"));
    ASSERT_EQ(local.GetCount(), 2u);
    EXPECT_TRUE(local.GetItem(1)->GetLocalPalette());
    CGif interlaced(nullptr, 10, 10);
    interlaced.Load(File("interlaced.gif"));
    ASSERT_EQ(interlaced.GetCount(), 1u);
    EXPECT_TRUE(interlaced.GetItem(0)->GetInterlaced());
    EXPECT_TRUE(GifLog().empty());

    CGif wide(nullptr, 10, 10);
    wide.Load(File("too-wide.gif"));
    EXPECT_EQ(wide.GetCount(), 0u);
    EXPECT_EQ(GifLog(), (std::vector<std::string>{"Dimensions too big: 151x10 pixels. Maximum allowed dimensions "
                                                  "are 150x150 pixels. Cannot load GIF."}));
}

TEST_F(CGifForeignTest, GiflibFilesLoad) {
    // Two control extensions before one image, a comment, a loop block whose
    // sub-block starts with 0, and interlaced frames of one and of ten rows.
    const std::string header = R"(screen width 3
screen height 10
screen map
	rgb 000 000 000 is a
	rgb 255 255 255 is b
	rgb 255 000 000 is c
end

extension ff
NETSCAPE2.0
\000\001\000
end

comment
skipped
end

graphics control
	disposal mode 1
	delay 7
	transparent index 2
end

graphics control
	disposal mode 3
	delay 9
end

image
image interlaced
image bits 3 by 1
abc

image
image interlaced
image bits 3 by 10
aaa
aab
abb
bbb
bbc
bcc
ccc
cca
caa
cab
)";
    const fs::path file = Build("tools.gif", header);
    CGif gif(nullptr, 10, 10);
    gif.Load(file);
    ASSERT_EQ(gif.GetCount(), 2u);
    EXPECT_FALSE(gif.GetLoop());
    EXPECT_FALSE(gif.GetApplicationDataFound());
    EXPECT_EQ(gif.GetGlobalBitsPerPixel(), 2u);
    const CGifImage* one = gif.GetItem(0);
    EXPECT_FLOAT_EQ(one->GetDuration(), 0.07f);
    EXPECT_EQ(one->GetDisposalMethod(), 1u);
    EXPECT_TRUE(one->GetTransparent());
    EXPECT_EQ(one->GetTransparentIndex(), 2u);
    const CGifImage* ten = gif.GetItem(1);
    EXPECT_FLOAT_EQ(ten->GetDuration(), 1.0f);
    EXPECT_EQ(ten->GetDisposalMethod(), 2u);
    EXPECT_EQ(GifIndices(gif), (TGifBytes{0, 1, 2, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1,
                                          2, 1, 2, 2, 2, 2, 2, 2, 2, 0, 2, 0, 0, 2, 0, 1}));

    // A two-colour table: the code stream has four root codes.
    const fs::path small = Build("small.gif", R"(screen width 2
screen height 2
screen map
	rgb 010 020 030 is a
	rgb 200 100 000 is b
end

image
image bits 2 by 2
ab
ba
)");
    EXPECT_EQ(GifReadBytes(small)[10] & 7, 0);
    gif.Load(small);
    ASSERT_EQ(gif.GetCount(), 1u);
    EXPECT_EQ(GifColours(gif), GiflibColours(small));
    EXPECT_EQ(GifIndices(gif), (TGifBytes{0, 1, 1, 0}));
}

} // namespace
