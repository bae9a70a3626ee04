/*
 * Exercises a GIF file and its frames: what saving writes, what loading brings back, and what
 * setters, copies, the frame list and bitmap conversion do to values on the way. One builder fills
 * the picture that the golden comparison saves and the round trip extends. Frames come from Insert
 * and are changed through the pointer it returns. Raster bytes are indices into the file's colour
 * table, so many checks ask which entry a colour ends up at.
 */
#include "media/Gif.h"

#include "TestSupport.h"
#include "base/OrvelImage.h"
#include "media/GifTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The file the golden script describes, built through the public operations.
void GifBuildGolden(CGif& gif) {
    for (unsigned i = 0; i < 8; ++i) {
        gif.SetPaletteColour(i, CColour8(static_cast<unsigned char>(i * 30), static_cast<unsigned char>(255 - i * 20),
                                         static_cast<unsigned char>(i * i * 3 % 256)));
    }
    TGifOrvelaDMXData150 data;
    for (unsigned k = 0; k < data.bytes.size(); ++k) {
        data.bytes[k] = static_cast<unsigned char>((k * 7 + 1) % 256);
    }
    gif.SetApplicationData(data);
    gif.SetLoop(false);

    CGifImage* first = gif.Insert(0, -1);
    first->SetDuration(0.057f);
    first->SetDisposalMethod(5);
    first->SetTransparent(true);
    first->SetTransparentIndex(3);
    first->SetInterlaced(true);
    CGifTestRandom random(1);
    // An inserted frame takes the file's size, so these 1200 bytes fill it in a 40 x 30 file but
    // just the first 8 rows at 150 x 150. The remainder by 8 keeps the indices inside the table;
    // the first draw, 16838, gives index 6.
    for (unsigned i = 0; i < 40 * 30; ++i) {
        first->SetRaster(i, static_cast<unsigned char>(random.Next() % 8));
    }
    CGifImage* second = gif.Insert(1, -1);
    // The size is set before the raster, because changing it clears the bytes already there. 7 x 5
    // gives the 35 bytes written below.
    second->SetWidth(7);
    second->SetHeight(5);
    second->SetOffsetX(11);
    second->SetOffsetY(13);
    second->SetDuration(0.5f);
    second->SetDisposalMethod(1);
    for (unsigned i = 0; i < 35; ++i) {
        second->SetRaster(i, static_cast<unsigned char>(i % 5));
    }
}

TEST_F(CGifTest, SaveMatchesTheGoldenFile) {
    CGif gif(nullptr, 40, 30);
    GifBuildGolden(gif);
    ASSERT_TRUE(gif.Save(File("out.gif")));
    const TGifBytes golden = GifReadBytes(TestDataPath("gif/golden.gif"));
    // An unreadable file comes back as an empty list, so this tells missing test data from a wrong
    // save.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(GifReadBytes(File("out.gif")), golden);
    // Written row by row, and the frame says so now.
    EXPECT_FALSE(gif.GetItem(0)->GetInterlaced());
    EXPECT_TRUE(GifLog().empty());
}

TEST_F(CGifTest, SaveThenLoadKeepsEverything) {
    CGif gif(nullptr, 150, 150);
    GifBuildGolden(gif);
    // A quarter of a second is exactly 25 hundredths and survives the file; the builder's 0.057
    // would come back as 0.05 and fail the comparison below.
    gif.GetItem(0)->SetDuration(0.25f);
    gif.SetLoop(true);
    // A full-size 8-bit frame fills the code table many times over.
    gif.SetGlobalBitsPerPixel(8);
    CGifTestRandom random(7);
    // Colours are set after the table is widened, since a change of bit depth zeroes the whole
    // table.
    for (unsigned i = 0; i < 256; ++i) {
        gif.SetPaletteColour(i, CColour8(random.Next() & 0xFFFFFFu));
    }
    // Position 5 is past the end of a two-frame file, so the frame becomes number 2. Its
    // transparent index 200 needs the 256-entry table; with eight entries it would be cut to 7.
    CGifImage* big = gif.Insert(5, -1);
    big->SetTransparent(true);
    big->SetTransparentIndex(200);
    big->SetDisposalMethod(3);
    for (unsigned i = 0; i < 150 * 150; ++i) {
        big->SetRaster(i, static_cast<unsigned char>(random.Next()));
    }
    ASSERT_TRUE(gif.Save(File("round.gif")));

    CGif loaded(nullptr, 10, 10);
    loaded.Load(File("round.gif"));
    ASSERT_EQ(loaded.GetCount(), 3u);
    EXPECT_EQ(GifIndices(loaded), GifIndices(gif));
    EXPECT_EQ(loaded.GetGlobalTable(), gif.GetGlobalTable());
    EXPECT_EQ(loaded.GetWidth(), 150u);
    EXPECT_TRUE(loaded.GetLoop());
    EXPECT_TRUE(loaded.GetApplicationDataFound());
    EXPECT_EQ(loaded.GetApplicationData(), gif.GetApplicationData());
    for (unsigned f = 0; f < 3; ++f) {
        const CGifImage* want = gif.GetItem(f);
        const CGifImage* got = loaded.GetItem(f);
        EXPECT_EQ(got->GetWidth(), want->GetWidth()) << f;
        EXPECT_EQ(got->GetHeight(), want->GetHeight()) << f;
        EXPECT_EQ(got->GetOffsetX(), want->GetOffsetX()) << f;
        EXPECT_EQ(got->GetOffsetY(), want->GetOffsetY()) << f;
        EXPECT_FLOAT_EQ(got->GetDuration(), want->GetDuration()) << f;
        EXPECT_EQ(got->GetTransparent(), want->GetTransparent()) << f;
        EXPECT_EQ(got->GetTransparentIndex(), want->GetTransparentIndex()) << f;
        EXPECT_EQ(got->GetIndex(), static_cast<int>(f));
    }
    // A disposal above 3 went out as 2.
    EXPECT_EQ(loaded.GetItem(0)->GetDisposalMethod(), 2u);
    EXPECT_EQ(loaded.GetItem(1)->GetDisposalMethod(), 1u);
    EXPECT_EQ(loaded.GetItem(2)->GetDisposalMethod(), 3u);

    // The golden file's delay of 0.057 s is 5 hundredths, and its loop is off.
    loaded.Load(TestDataPath("gif/golden.gif"));
    ASSERT_EQ(loaded.GetCount(), 2u);
    EXPECT_FLOAT_EQ(loaded.GetItem(0)->GetDuration(), 0.05f);
    EXPECT_FALSE(loaded.GetLoop());
    // The file's duration is the sum over its frames: 0.05 + 0.5.
    EXPECT_FLOAT_EQ(loaded.GetDuration(), 0.55f);
}

TEST_F(CGifTest, CopiesPickTheNearestColourOfTheirOwnTable) {
    CGif source(nullptr, 4, 1);
    const CColour8 colours[] = {GifRgb(200, 0, 0), GifRgb(5, 5, 5), GifRgb(0, 0, 250), GifRgb(9, 9, 9)};
    for (unsigned i = 0; i < 4; ++i) {
        source.SetPaletteColour(i, colours[i]);
    }
    CGifImage* from = source.Insert(0, -1);
    for (unsigned i = 0; i < 4; ++i) {
        from->SetRaster(i, static_cast<unsigned char>(i));
    }
    from->SetDuration(2.0f);
    from->SetOffsetX(3);
    from->SetTransparent(true);
    from->SetTransparentIndex(2);

    CGif target(nullptr, 9, 9);
    // Two equal reds; (5, 5, 5) is as near to black as to (10, 10, 10).
    const CColour8 table[] = {GifRgb(10, 10, 10), GifRgb(200, 0, 0), GifRgb(200, 0, 0), GifRgb(0, 0, 0),
                              GifRgb(0, 0, 255)};
    for (unsigned i = 0; i < 5; ++i) {
        target.SetPaletteColour(i, table[i]);
    }
    CGifImage* to = target.Insert(0, -1);
    to->SetDisposalMethod(1);
    *to = *from;
    ASSERT_EQ(to->GetWidth(), 4u);
    ASSERT_EQ(to->GetHeight(), 1u);
    // Ties go to the lower index. (200, 0, 0) equals entries 1 and 2 and takes 1; (5, 5, 5) is
    // level between 0 and 3 and takes 0; (0, 0, 250) is nearest to 4 and (9, 9, 9) to 0.
    EXPECT_EQ((TGifBytes{to->GetRaster(0), to->GetRaster(1), to->GetRaster(2), to->GetRaster(3)}),
              (TGifBytes{1, 0, 4, 0}));
    EXPECT_FLOAT_EQ(to->GetDuration(), 2.0f);
    EXPECT_EQ(to->GetOffsetX(), 3u);
    EXPECT_TRUE(to->GetTransparent());
    // The transparent index is carried over as a number, not translated: 2 was the blue in the
    // source and is the second red here.
    EXPECT_EQ(to->GetTransparentIndex(), 2u);
    EXPECT_EQ(to->GetDisposalMethod(), 1u);

    // A whole file copies its table first, so the frames keep their indices.
    CGif copy(nullptr, 1, 1);
    copy = source;
    const CGif& itself = copy;
    // Assigned to itself, the file must not drop its frames before it has read them.
    copy = itself;
    EXPECT_EQ(copy.GetWidth(), 4u);
    EXPECT_EQ(GifIndices(copy), GifIndices(source));
    EXPECT_EQ(GifColours(copy), GifColours(source));
}

TEST_F(CGifTest, SettersLimitTheirValues) {
    CGif gif(nullptr, 20, 10);
    CGifImage* frame = gif.Insert(0, -1);
    EXPECT_EQ(frame->GetWidth(), 20u);
    struct SCase {
        unsigned asked;
        unsigned frame;
        unsigned offset;
        unsigned file;
    };
    // Each row holds the value asked for, then the resulting frame width, frame offset and file
    // width. 150 passes everywhere; above it a frame settles on 149 and the file on 150. 0 is
    // raised to 1 for the frame width alone.
    const SCase cases[] = {{200, 149, 149, 150}, {0, 1, 0, 0}, {150, 150, 150, 150}, {151, 149, 149, 150}};
    for (const SCase& c : cases) {
        frame->SetWidth(c.asked);
        frame->SetOffsetY(c.asked);
        gif.SetWidth(c.asked);
        EXPECT_EQ(frame->GetWidth(), c.frame) << c.asked;
        EXPECT_EQ(frame->GetOffsetY(), c.offset) << c.asked;
        EXPECT_EQ(gif.GetWidth(), c.file) << c.asked;
    }
    // A change of size clears the raster.
    frame->SetRaster(0, 5);
    frame->SetHeight(3);
    EXPECT_EQ(frame->GetRaster(0), 0);
    // The last case left the width at 149, so the raster now has 149 x 3 = 447 bytes; 450 lies
    // past its end and reads as 0.
    EXPECT_EQ(frame->GetRaster(150 * 3), 0);

    gif.SetPaletteColour(7, GifRgb(1, 2, 3));
    EXPECT_EQ(gif.GetPaletteColour(7), GifRgb(1, 2, 3));
    // The table has entries 0 to 7. A colour beyond them reads as opaque black, while a
    // transparent index beyond them is cut to 7.
    EXPECT_EQ(gif.GetPaletteColour(8), GifRgb(0, 0, 0, 255));
    frame->SetTransparentIndex(100);
    EXPECT_EQ(frame->GetTransparentIndex(), 7u);
    frame->SetRaster(1, 200);
    EXPECT_EQ(frame->GetPixel(1, 0), GifRgb(0, 0, 0, 255));

    gif.SetGlobalBitsPerPixel(5);
    // Five bits make 32 entries of three bytes, all 0: colour 7, set above, is gone.
    EXPECT_EQ(gif.GetGlobalTable(), TGifBytes(3 * 32, 0));
    EXPECT_EQ(frame->GetBitsPerPixel(), 5u);
    gif.SetGlobalBitsPerPixel(12);
    EXPECT_EQ(gif.GetGlobalBitsPerPixel(), 8u);
    gif.SetPalette(false);
    EXPECT_FALSE(gif.GetPalette());
    EXPECT_EQ(gif.GetPaletteColour(0), GifRgb(0, 0, 0, 255));
    gif.SetPalette(true);
    EXPECT_EQ(gif.GetGlobalTable().size(), 3u * 256);
}

TEST_F(CGifTest, FrameListKeepsItsOrder) {
    CGif gif(nullptr, 2, 2);
    const auto durations = [&gif] {
        std::vector<float> list;
        for (unsigned i = 0; i < gif.GetCount(); ++i) {
            list.push_back(gif[static_cast<int>(i)]->GetDuration());
        }
        return list;
    };
    gif.Insert(0, -1)->SetDuration(1.0f);
    // Positions outside the list are pulled to its ends: 9 appends, giving 1, 2, and -3 goes to
    // the front, giving 3, 1, 2.
    gif.Insert(9, -1)->SetDuration(2.0f);
    gif.Insert(-3, -1)->SetDuration(3.0f);
    // A copy of frame 1 placed before frame 1.
    CGifImage* copy = gif.Insert(1, 1);
    EXPECT_EQ(durations(), (std::vector<float>{3.0f, 1.0f, 1.0f, 2.0f}));
    EXPECT_EQ(copy->GetIndex(), 1);
    gif.Remove(gif.GetItem(0));
    // Neither null nor a frame of another file changes the list.
    gif.Remove(nullptr);
    CGif other(nullptr, 2, 2);
    CGifImage* stranger = other.Insert(0, -1);
    gif.Remove(stranger);
    EXPECT_EQ(durations(), (std::vector<float>{1.0f, 1.0f, 2.0f}));
    EXPECT_EQ(gif.IndexOf(stranger), -1);
    EXPECT_EQ(gif[7], nullptr);
    EXPECT_EQ(gif[-1], nullptr);
    gif.Clear();
    EXPECT_EQ(gif.GetCount(), 0u);
}

TEST_F(CGifTest, BitmapsGoThroughTheTable) {
    CGif gif(nullptr, 2, 2);
    gif.SetPaletteColour(1, GifRgb(255, 0, 0));
    gif.SetPaletteColour(2, GifRgb(0, 255, 0));
    CGifImage* frame = gif.Insert(0, -1);
    COrvelImage picture(3, 1, CColour8(0u));
    picture.SetPixel(0, 0, GifRgb(250, 10, 0));
    picture.SetPixel(1, 0, GifRgb(0, 200, 30));
    // The frame takes the picture's size, though the file is 2 wide. Each pixel goes to its
    // nearest entry: (250, 10, 0) to red at 1, (0, 200, 30) to green at 2, the untouched zero
    // pixel to black at 0.
    frame->SetBitmap(picture, false);
    ASSERT_EQ(frame->GetWidth(), 3u);
    EXPECT_EQ((TGifBytes{frame->GetRaster(0), frame->GetRaster(1), frame->GetRaster(2)}), (TGifBytes{1, 2, 0}));

    frame->SetTransparent(true);
    frame->SetTransparentIndex(2);
    COrvelImage out;
    // With the flag on, pixels at the transparent index take the colour passed in, alpha included;
    // with it off they show their table colour.
    frame->GetBitmap(out, true, GifRgb(1, 2, 3, 4));
    ASSERT_EQ(out.GetWidth(), 3);
    EXPECT_EQ(out.GetPixel(0, 0), GifRgb(255, 0, 0));
    EXPECT_EQ(out.GetPixel(1, 0), GifRgb(1, 2, 3, 4));
    EXPECT_EQ(out.GetPixel(2, 0), GifRgb(0, 0, 0));
    frame->GetBitmap(out, false, GifRgb(1, 2, 3, 4));
    EXPECT_EQ(out.GetPixel(1, 0), GifRgb(0, 255, 0));

    // Without an owner there is no table to go through.
    CGifImage orphan(nullptr);
    orphan.SetBitmap(picture, false);
    EXPECT_EQ(orphan.GetWidth(), 1u);
}

} // namespace
