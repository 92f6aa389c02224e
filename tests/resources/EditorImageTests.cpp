/*
 * Checks the embedded editor pictures at two levels: the stored PNG header bytes and the decoded
 * image. Parameterised tests run over every case from allEditorImageCases and check the header
 * fields, the decoded size and alpha, the visible extent and the image cache. Plain tests check
 * relations between pictures: switch frames that differ, digits that nest inside the eight, right
 * layers that mirror left ones, and meter and glow steps that grow. The helpers in the anonymous
 * namespace read alpha through getPixelAt and are shared by these tests.
 */
#include "EditorImageCases.h"

#include <EditorImageLayers.h>
#include <ImageTesting.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Colour type codes from the PNG standard; the header test picks one of the two from each case's
// alpha flag.
constexpr int pngColourTypeRgb = 2;
constexpr int pngColourTypeRgba = 6;

/** The facts of a PNG stream's header chunk. */
struct PngHeader
{
    // Stays false unless the signature matched and the first chunk is an IHDR of length 13; the
    // other fields mean nothing while it is false.
    bool valid = false;
    juce::uint32 width = 0;
    juce::uint32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
};

// Reads the header straight from the embedded bytes without decoding, so the test sees the stored
// format rather than what the decoder converts it to.
PngHeader readPngHeader (const EmbeddedImage& image)
{
    static constexpr juce::uint8 signature[] { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };
    const auto* bytes = static_cast<const juce::uint8*> (image.data);
    PngHeader header;

    // Signature, then the first chunk: length 13, type "IHDR", then the fields.
    if (image.size < 33 || std::memcmp (bytes, signature, sizeof (signature)) != 0)
        return header;

    // Bytes 8 to 11 hold the first chunk's big-endian length and bytes 12 to 15 its type. The
    // earlier size check of 33 covers 8 signature bytes, 4 length, 4 type, 13 data and 4 CRC
    // bytes.
    if (juce::ByteOrder::bigEndianInt (bytes + 8) != 13 || std::memcmp (bytes + 12, "IHDR", 4) != 0)
        return header;

    header.valid = true;
    // Within the IHDR data, width sits at 16, height at 20, bit depth at 24, colour type at 25 and
    // interlace method at 28; the compression and filter bytes at 26 and 27 are not read.
    header.width = juce::ByteOrder::bigEndianInt (bytes + 16);
    header.height = juce::ByteOrder::bigEndianInt (bytes + 20);
    header.bitDepth = bytes[24];
    header.colourType = bytes[25];
    header.interlace = bytes[28];
    return header;
}

// Splits a vertically stacked strip into count equal frames and returns the one at index. Integer
// division drops leftover rows: a 38-row strip split in 2 gives 19-row frames at y 0 and y 19.
juce::Image frameOf (const juce::Image& strip, int index, int count)
{
    const auto height = strip.getHeight() / count;
    return strip.getClippedImage ({ 0, index * height, strip.getWidth(), height });
}

// Counts every pixel with any alpha, so one faint pixel counts as much as an opaque one.
int countVisible (const juce::Image& image)
{
    auto count = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;

    return count;
}

// Returns at the first pixel whose alpha is below 255.
bool everyPixelOpaque (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 255)
                return false;

    return true;
}

/** Whether every visible pixel of the smaller image is visible in the larger one. */
bool visiblyContains (const juce::Image& larger, const juce::Image& smaller)
{
    // Reads both images at the smaller one's coordinates, so they are taken to share an origin and
    // larger must cover smaller's size.
    for (int y = 0; y < smaller.getHeight(); ++y)
        for (int x = 0; x < smaller.getWidth(); ++x)
            if (smaller.getPixelAt (x, y).getAlpha() > 0 && larger.getPixelAt (x, y).getAlpha() == 0)
                return false;

    return true;
}

// The case name becomes the test-name suffix, so each name must be unique and made only of
// letters, digits and underscores.
std::string caseName (const testing::TestParamInfo<EditorImageCase>& info) { return info.param.name; }
} // namespace

class EditorImage : public testing::TestWithParam<EditorImageCase>
{
};

// Expects RGBA exactly where the case has alpha and RGB elsewhere, 8 bits per channel and
// interlace method 0. The ASSERT ends the test when the header was not found, so no field is
// compared from an unread header.
TEST_P (EditorImage, IsAnEightBitNonInterlacedPngOfItsSize)
{
    const auto& expected = GetParam();
    const auto header = readPngHeader (*expected.image);

    ASSERT_TRUE (header.valid);
    EXPECT_EQ (header.width, (juce::uint32) expected.width);
    EXPECT_EQ (header.height, (juce::uint32) expected.height);
    EXPECT_EQ (header.bitDepth, 8);
    EXPECT_EQ (header.colourType, expected.hasAlpha ? pngColourTypeRgba : pngColourTypeRgb);
    EXPECT_EQ (header.interlace, 0);
}

// Holds the decoded image to the same size and alpha as the header test, so a stored format and a
// decoded result that disagree fail one of the two tests.
TEST_P (EditorImage, DecodesToItsSizeWithAlphaOnlyWhereItsRoleHasIt)
{
    const auto& expected = GetParam();
    const auto image = expected.image->get();

    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), expected.width);
    EXPECT_EQ (image.getHeight(), expected.height);
    EXPECT_EQ (image.hasAlphaChannel(), expected.hasAlpha);
}

TEST_P (EditorImage, VisiblePixelsFillExactlyItsExtent)
{
    const auto& expected = GetParam();
    const auto extent = visibleExtent (expected.image->get());

    // Where the layout leaves the extent free, the picture must still show something.
    if (expected.extent.isEmpty())
        EXPECT_FALSE (extent.isEmpty());
    else
        EXPECT_EQ (extent, expected.extent);
}

// Takes the same bytes straight from juce::ImageCache. juce::Image equality compares the shared
// pixel data, not pixel values, so the test passes only when get() returns the image the cache
// holds for that data pointer and size.
TEST_P (EditorImage, CacheGivesTheSameDecodedImageForTheSameAddress)
{
    const auto& expected = GetParam();
    const auto first = expected.image->get();
    const auto second = juce::ImageCache::getFromMemory (expected.image->data, expected.image->size);

    EXPECT_EQ (first, second);
}

// Runs every parameterised test once per case, in the list's order, under the names from caseName.
INSTANTIATE_TEST_SUITE_P (EditorImages, EditorImage, testing::ValuesIn (allEditorImageCases()), caseName);

// The enable strip has an alpha channel according to its case, yet every one of its pixels must
// still have alpha 255.
TEST (EditorImages, BackgroundAndEnableStripAreOpaqueEverywhere)
{
    EXPECT_TRUE (everyPixelOpaque (EditorImages::backgroundImage.get()));
    EXPECT_TRUE (everyPixelOpaque (EditorImages::enableToggleImage.get()));
}

TEST (EditorImages, SwitchStripsHoldAnOffAndADifferentOnFrameOfTheSwitchSize)
{
    struct Strip
    {
        const EmbeddedImage* image;
        int frameWidth;
        int frameHeight;
    };

    // Each strip holds two frames stacked vertically, off above on: the enable strip's 88 rows
    // give two 44 by 44 frames.
    const Strip strips[] {
        { &EditorImages::enableToggleImage, 44, 44 },
        { &EditorImages::bassOffToggleImage, 69, 19 },
        { &EditorImages::bassOnToggleImage, 70, 19 },
        { &EditorImages::boostToggleImage, 69, 19 },
    };

    for (const auto& strip : strips)
    {
        const auto image = strip.image->get();
        const auto off = frameOf (image, 0, 2);
        const auto on = frameOf (image, 1, 2);

        // The half is found by integer division, so an odd strip height also passes when its half
        // matches. Width is checked on the off frame, which has the strip's full width.
        EXPECT_EQ (image.getHeight() / 2, strip.frameHeight);
        EXPECT_EQ (off.getWidth(), strip.frameWidth);
        EXPECT_GT (countVisible (off), 0);
        // samePixels compares stored bytes, so a single differing byte is enough to tell the
        // frames apart.
        EXPECT_FALSE (ImageTesting::samePixels (off, on)) << "a switch must read differently on and off";
    }
}

TEST (EditorImages, DigitStripHoldsTenDistinctDigitsOfThirteenByTwenty)
{
    const auto strip = EditorImages::digitStripImage.get();
    ASSERT_EQ (strip.getWidth(), 13);
    // Integer division again: any strip height from 200 to 209 gives 20 here, and each cell is 20
    // rows tall.
    ASSERT_EQ (strip.getHeight() / 10, 20);

    std::vector<juce::Image> cells;

    for (int digit = 0; digit < 10; ++digit)
        cells.push_back (frameOf (strip, digit, 10));

    for (int digit = 0; digit < 10; ++digit)
    {
        EXPECT_GT (countVisible (cells[(size_t) digit]), 0) << digit;

        // Compares each pair once, starting after the current digit: 45 comparisons for ten cells.
        for (int other = digit + 1; other < 10; ++other)
            EXPECT_FALSE (ImageTesting::samePixels (cells[(size_t) digit], cells[(size_t) other])) << digit << " and " << other;
    }

    // Every digit's strokes are part of the eight's, so the cells are in digit order.
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_TRUE (visiblyContains (cells[8], cells[(size_t) digit])) << digit;

    // Visible pixel counts must rise from one to seven to zero, which ties those cells to their
    // digit shapes.
    EXPECT_LT (countVisible (cells[1]), countVisible (cells[7]));
    EXPECT_LT (countVisible (cells[7]), countVisible (cells[0]));
}

TEST (EditorImages, ThumbCarriesTheReadoutWindowAndNothingBelowItsCap)
{
    const auto thumb = EditorImages::levelThumbImage.get();

    // Rows 106 to 129 lie below bottom row 105 of the case extent and must be fully transparent.
    // The ASSERT stops at the first visible pixel instead of reporting every one.
    for (int y = 106; y < 130; ++y)
        for (int x = 0; x < 350; ++x)
            ASSERT_EQ (thumb.getPixelAt (x, y).getAlpha(), 0) << x << ", " << y;

    // The frame lines, opaque along their whole length, around dark glass
    // on which the digits stand out.
    for (int x = 261; x <= 305; ++x)
    {
        EXPECT_EQ (thumb.getPixelAt (x, 15).getAlpha(), 255) << x;
        EXPECT_EQ (thumb.getPixelAt (x, 42).getAlpha(), 255) << x;
    }

    // Inside the frame lines, rows 16 to 41 and columns 262 to 304 lie one pixel in from the
    // lines; every pixel there must be opaque, with perceived brightness below 0.15.
    for (int y = 16; y <= 41; ++y)
    {
        for (int x = 262; x <= 304; ++x)
        {
            const auto pixel = thumb.getPixelAt (x, y);
            EXPECT_EQ (pixel.getAlpha(), 255);
            EXPECT_LT (pixel.getPerceivedBrightness(), 0.15f) << x << ", " << y;
        }
    }
}

// Pairs left and right pictures by the same index from EditorImageLayers, starting at 1 so the
// empty index 0 is skipped. A right pixel at column width - 1 - x must equal the left one at x: in
// a 350-wide picture, left column 174 maps to 175 and 151 to 198, matching the glow extents in the
// case list.
TEST (EditorImages, RightLayersAreTheLeftLayersMirroredAboutTheCentreLine)
{
    std::vector<std::pair<const EmbeddedImage*, const EmbeddedImage*>> pairs;

    for (size_t step = 1; step < std::size (EditorImageLayers::leftMeter); ++step)
        pairs.emplace_back (EditorImageLayers::leftMeter[step], EditorImageLayers::rightMeter[step]);

    for (size_t level = 1; level < std::size (EditorImageLayers::leftGlow); ++level)
        pairs.emplace_back (EditorImageLayers::leftGlow[level], EditorImageLayers::rightGlow[level]);

    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const auto left = pairs[i].first->get();
        const auto right = pairs[i].second->get();
        // Mirroring needs equal sizes, so a mismatch ends the test before any pixel of this pair
        // is compared.
        ASSERT_EQ (left.getBounds(), right.getBounds());

        auto mismatches = 0;

        for (int y = 0; y < left.getHeight(); ++y)
            for (int x = 0; x < left.getWidth(); ++x)
                mismatches += left.getPixelAt (x, y) != right.getPixelAt (left.getWidth() - 1 - x, y) ? 1 : 0;

        EXPECT_EQ (mismatches, 0) << "pair " << i;
    }
}

// Starts at step 2 so that step - 1 never reaches the empty index 0. Both sides are bounded by
// leftMeter's length, which rightMeter shares.
TEST (EditorImages, EachMeterStepLightsEverythingTheStepBelowLightsAndMore)
{
    const EmbeddedImage* const* const sides[] { EditorImageLayers::leftMeter, EditorImageLayers::rightMeter };

    for (const auto& side : sides)
    {
        for (size_t step = 2; step < std::size (EditorImageLayers::leftMeter); ++step)
        {
            const auto lower = side[step - 1]->get();
            const auto higher = side[step]->get();

            EXPECT_TRUE (visiblyContains (higher, lower)) << "step " << step;
            // Requires strictly more visible pixels, so two identical neighbouring steps fail even
            // though containment holds.
            EXPECT_GT (countVisible (higher), countVisible (lower)) << "step " << step;
        }
    }
}

// Checks only the left halves, since the mirror test ties the right ones to them. A higher level's
// extent must contain the lower one's: level 2 starts at column 150, level 1 at 151. Summed alpha
// must rise too, so a partly transparent glow counts by its strength.
TEST (EditorImages, EachGlowLevelCoversTheLevelBelowAndShinesMore)
{
    const auto& halves = EditorImageLayers::leftGlow;

    const auto totalLight = [] (const juce::Image& image)
    {
        juce::int64 sum = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                sum += image.getPixelAt (x, y).getAlpha();

        return sum;
    };

    for (size_t level = 2; level < std::size (halves); ++level)
    {
        const auto lower = halves[level - 1]->get();
        const auto higher = halves[level]->get();

        EXPECT_TRUE (visibleExtent (higher).contains (visibleExtent (lower))) << "level " << level;
        EXPECT_GT (totalLight (higher), totalLight (lower)) << "level " << level;
    }
}
