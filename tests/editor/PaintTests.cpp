/*
 * Checks the editor's own paint as Enable and the four meter steps on the processor change.
 * paintWith sets Enable the way a host would, writes the steps directly, and renders the editor
 * with renderPaint. The expected picture is the background, plus the enabled overlay when Enable
 * is on. On top come left and right meter layers picked from their steps and cut to the columns
 * within a half-width of the centre line, where the half-width comes from the gain-reduction step,
 * and then both glow halves at a level from the bass step. Each parameterised suite tables step
 * against layer, width or level, including negative, NaN and out-of-range steps.
 */
#include "support/EditorHarness.h"
#include "support/EditorTest.h"
#include "support/SetFromHost.h"

#include <EditorImageLayers.h>
#include <ImageTesting.h>
#include <resources/EditorImages.h>

#include <limits>

namespace
{
// Used as a meter step to check that the paint falls back to a defined layer or width.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The columns left of the display's centre line belong to the left meter.
constexpr int displayCentre = 175;

// Serves both as the highest meter step and as the index of the full-scale layer.
constexpr int fullScale = 10;

// The editor's paint, with Enable and the four meter values set as given.
class PaintTest : public EditorTest
{
protected:
    // Enable goes through setFromHost like a host change, while the meter steps are plain fields
    // read at paint time.
    juce::Image paintWith (float enable, double left, double right, double gainReduction, double bass)
    {
        setFromHost (*harness.processor->enableParam, enable);
        harness.processor->leftMeterStep = left;
        harness.processor->rightMeterStep = right;
        harness.processor->gainReductionStep = gainReduction;
        harness.processor->bassMeterStep = bass;
        return ImageTesting::renderPaint (*harness.editor);
    }

    // The lit display without meters or glow.
    static juce::Image litDisplay()
    {
        // The editor's full size; renderPaint's output must match it.
        auto image = ImageTesting::blankImage (350, 572);
        juce::Graphics g (image);
        ImageTesting::drawAt (g, EditorImages::backgroundImage.get(), 0, 0);
        ImageTesting::drawAt (g, EditorImages::enabledOverlayImage.get(), 0, 0);
        return image;
    }

    // The lit display with the given meter layers revealed to the half-width,
    // and the given glow halves.
    static juce::Image expectedDisplay (int leftLayer, int rightLayer, int halfWidth, int glowLevel)
    {
        auto image = litDisplay();
        juce::Graphics g (image);

        // Layer 0 means no layer is drawn. The two arguments are the start column and the column
        // count. With halfWidth 12, the left layer covers columns 163 to 349 and the right layer
        // columns 0 to 186.
        if (leftLayer > 0)
            ImageTesting::drawColumns (g, EditorImageLayers::leftMeter[leftLayer]->get(), displayCentre - halfWidth, 350 - (displayCentre - halfWidth));

        if (rightLayer > 0)
            ImageTesting::drawColumns (g, EditorImageLayers::rightMeter[rightLayer]->get(), 0, displayCentre + halfWidth);

        // Both halves always share one level.
        if (glowLevel > 0)
        {
            ImageTesting::drawAt (g, EditorImageLayers::leftGlow[glowLevel]->get(), 0, 0);
            ImageTesting::drawAt (g, EditorImageLayers::rightGlow[glowLevel]->get(), 0, 0);
        }

        return image;
    }

    EditorHarness harness;
};
} // namespace

//==============================================================================
TEST_F (PaintTest, EnableOffDrawsTheBackgroundOnlyWhateverTheMetersHold)
{
    auto expected = ImageTesting::blankImage (350, 572);
    {
        juce::Graphics g (expected);
        ImageTesting::drawAt (g, EditorImages::backgroundImage.get(), 0, 0);
    }

    // Enable below 0.5, or NaN, counts as off, so even full-scale meters and gain reduction draw
    // nothing.
    EXPECT_TRUE (ImageTesting::samePixels (paintWith (0.0f, fullScale, fullScale, 9, 5), expected));
    EXPECT_TRUE (ImageTesting::samePixels (paintWith (0.49f, fullScale, fullScale, 9, 5), expected));
    EXPECT_TRUE (ImageTesting::samePixels (paintWith (std::numeric_limits<float>::quiet_NaN(), fullScale, fullScale, 9, 5), expected));
}

TEST_F (PaintTest, EnabledAndSilentDrawsTheLitDisplayOnly)
{
    // With every step at 0, no layer or glow is drawn, whatever half-width gain reduction 0 would
    // give.
    EXPECT_TRUE (ImageTesting::samePixels (paintWith (1.0f, 0, 0, 0, 0), litDisplay()));
}

//==============================================================================
struct MeterCase
{
    // Steps as written to the processor, which may be fractional, negative or NaN.
    double leftStep, rightStep;
    int leftLayer, rightLayer; // 0 none, 1 to 9 the step layers, 10 full scale
};

// Names a failing case by its two steps.
void PrintTo (const MeterCase& meterCase, std::ostream* stream)
{
    *stream << "left " << meterCase.leftStep << ", right " << meterCase.rightStep;
}

class MeterLayerTest : public PaintTest
    , public testing::WithParamInterface<MeterCase>
{
};

TEST_P (MeterLayerTest, DrawsTheLayerOfTheLargestStepReached)
{
    const auto& meterCase = GetParam();
    // Gain-reduction step 9 gives half-width 100, the widest, so each layer is compared over its
    // largest reveal.
    constexpr int widest = 100;

    const auto expected = expectedDisplay (meterCase.leftLayer, meterCase.rightLayer, widest, 0);
    EXPECT_TRUE (ImageTesting::samePixels (paintWith (1.0f, meterCase.leftStep, meterCase.rightStep, 9, 0), expected));

    // Guards against a vacuous pass, where the expected layer images would be identical to the
    // bare display.
    if (meterCase.leftLayer + meterCase.rightLayer > 0)
    {
        EXPECT_FALSE (ImageTesting::samePixels (expected, litDisplay())) << "the expected layers draw nothing";
    }
}

// A step picks the layer of the whole step reached: 1.99 gives 1 and 8.99 gives 8. Only 9.9 and
// above reach full scale, so 9.89 stays at 9, and 42 clamps to 10. Steps of -1 and NaN draw no
// layer.
INSTANTIATE_TEST_SUITE_P (Steps,
                          MeterLayerTest,
                          testing::Values (MeterCase { 0, 0, 0, 0 },
                                           MeterCase { 0.99, 0.99, 0, 0 },
                                           MeterCase { 1, 1, 1, 1 },
                                           MeterCase { 1.5, 1.99, 1, 1 },
                                           MeterCase { 2, 3, 2, 3 },
                                           MeterCase { 4, 5, 4, 5 },
                                           MeterCase { 5, 4, 5, 4 },
                                           MeterCase { 6, 7, 6, 7 },
                                           MeterCase { 8, 8.99, 8, 8 },
                                           MeterCase { 9, 9.89, 9, 9 },
                                           MeterCase { 9.9, 10, 10, 10 },
                                           MeterCase { 42, 0, 10, 0 },
                                           MeterCase { 0, 3, 0, 3 },
                                           MeterCase { -1, notANumber, 0, 0 }));

//==============================================================================
struct HalfWidthCase
{
    double gainReductionStep;
    int halfWidth;
};

void PrintTo (const HalfWidthCase& halfWidthCase, std::ostream* stream)
{
    *stream << "gain-reduction step " << halfWidthCase.gainReductionStep;
}

class HalfWidthTest : public PaintTest
    , public testing::WithParamInterface<HalfWidthCase>
{
};

TEST_P (HalfWidthTest, RevealsTheColumnsWithinTheHalfWidthOfTheCentre)
{
    const auto& halfWidthCase = GetParam();
    // Half-width in pixels expected for this case's gain-reduction step.
    const auto h = halfWidthCase.halfWidth;

    // Both meters are at full scale, so every column that the half-width reveals differs from the
    // bare display.
    const auto painted = paintWith (1.0f, fullScale, fullScale, halfWidthCase.gainReductionStep, 0);
    // The editor's own value must agree with the table, not just its picture.
    EXPECT_EQ (harness.editor->getMeterHalfWidth(), h);

    // The left layer shows from column 175 - h to the right edge, the right one
    // from the left edge to column 174 + h.
    EXPECT_TRUE (ImageTesting::samePixels (painted, expectedDisplay (fullScale, fullScale, h, 0)));

    // The range of columns where the paint differs from the bare display. For step 3 (h 38) it
    // must lie within columns 137 to 213.
    const auto columns = ImageTesting::differingColumns (painted, litDisplay());
    EXPECT_FALSE (columns.isEmpty());
    EXPECT_GE (columns.getStart(), displayCentre - h);
    EXPECT_LE (columns.getEnd(), displayCentre + h);
}

// Steps round to the nearest whole step (0.49 gives 12, 0.5 gives 19, 7.49 gives 82, 7.5 gives
// 100). Negative steps count as 0, and NaN gives the widest 100.
INSTANTIATE_TEST_SUITE_P (Steps,
                          HalfWidthTest,
                          testing::Values (HalfWidthCase { -3, 12 },
                                           HalfWidthCase { 0, 12 },
                                           HalfWidthCase { 0.49, 12 },
                                           HalfWidthCase { 0.5, 19 },
                                           HalfWidthCase { 1, 19 },
                                           HalfWidthCase { 1.5, 28 },
                                           HalfWidthCase { 2, 28 },
                                           HalfWidthCase { 3, 38 },
                                           HalfWidthCase { 4, 54 },
                                           HalfWidthCase { 5, 61 },
                                           HalfWidthCase { 6, 72 },
                                           HalfWidthCase { 7, 82 },
                                           HalfWidthCase { 7.49, 82 },
                                           HalfWidthCase { 7.5, 100 },
                                           HalfWidthCase { 8, 100 },
                                           HalfWidthCase { 9, 100 },
                                           HalfWidthCase { notANumber, 100 }));

//==============================================================================
struct GlowCase
{
    double bassMeterStep;
    int level;
};

void PrintTo (const GlowCase& glowCase, std::ostream* stream)
{
    *stream << "glow step " << glowCase.bassMeterStep;
}

class GlowTest : public PaintTest
    , public testing::WithParamInterface<GlowCase>
{
};

TEST_P (GlowTest, DrawsBothHalvesOfTheNearestLevel)
{
    const auto& glowCase = GetParam();
    // Both meters are off, so the half-width passed here has no effect on the picture.
    const auto expected = expectedDisplay (0, 0, 12, glowCase.level);

    EXPECT_TRUE (ImageTesting::samePixels (paintWith (1.0f, 0, 0, 0, glowCase.bassMeterStep), expected));

    // Guards against a vacuous pass, where the glow images would match the bare display.
    if (glowCase.level > 0)
    {
        EXPECT_FALSE (ImageTesting::samePixels (expected, litDisplay())) << "the expected glow draws nothing";
    }
}

// Steps round to the nearest level and clamp to 5 (7 gives 5), while negative and NaN steps give
// no glow.
INSTANTIATE_TEST_SUITE_P (Steps,
                          GlowTest,
                          testing::Values (GlowCase { 0, 0 },
                                           GlowCase { 0.49, 0 },
                                           GlowCase { 0.5, 1 },
                                           GlowCase { 1, 1 },
                                           GlowCase { 1.5, 2 },
                                           GlowCase { 2, 2 },
                                           GlowCase { 3, 3 },
                                           GlowCase { 4, 4 },
                                           GlowCase { 4.49, 4 },
                                           GlowCase { 4.5, 5 },
                                           GlowCase { 5, 5 },
                                           GlowCase { 7, 5 },
                                           GlowCase { -1, 0 },
                                           GlowCase { notANumber, 0 }));
