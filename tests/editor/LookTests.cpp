/*
 * Checks pixel by pixel how the editor's custom look draws its controls. Each test renders a real
 * component with ImageTesting::renderWhole and compares it with samePixels against an image built
 * from the same embedded images. The tests cover the level fader's thumb and digit readout at
 * several values, a horizontal slider that must get only the framework's standard thumb, each
 * switch's frame in every button state, the update badge's exact pixels, and the logo button.
 * EditorHarness supplies the components, and the fader look's readoutVisible flag turns the
 * readout on or off.
 */
#include "support/EditorHarness.h"
#include "support/EditorTest.h"

#include <ImageTesting.h>
#include <resources/EditorImages.h>

namespace
{
// The digit strip's cells.
constexpr int cellWidth = 13;
constexpr int cellHeight = 20;

struct Digit
{
    int value;
    int x;
};

// The fader alone: its thumb at thumbTop and the digits at digitTop, in the
// fader's own coordinates.
juce::Image expectedFader (int thumbTop, int digitTop, const std::vector<Digit>& digits)
{
    // The blank canvas has to be the size renderWhole gives for the level slider, or the pixel
    // comparison cannot match.
    auto image = ImageTesting::blankImage (350, 448);
    juce::Graphics g (image);
    ImageTesting::drawAt (g, EditorImages::levelThumbImage.get(), 0, thumbTop);

    const auto strip = EditorImages::digitStripImage.get();

    // Each digit copies one cell of the strip, whose cells are stacked vertically by value. Digit
    // 9, for example, takes source rows 180 to 199. An empty digits list leaves only the thumb,
    // which is what the hidden-readout test relies on.
    for (const auto& digit : digits)
        g.drawImage (strip, digit.x, digitTop, cellWidth, cellHeight, 0, digit.value * cellHeight, cellWidth, cellHeight);

    return image;
}

using LookTest = EditorTest;
} // namespace

//==============================================================================
struct ReadoutCase
{
    // Value given to the level slider before rendering.
    double faderValue;
    int thumbTop;
    // Given per case rather than derived from thumbTop, because the gap between the two is 21 at
    // the top two values and 22 below.
    int digitTop;
    // The digits are right-aligned on column 291, and each further digit sits 13 pixels to the
    // left. A value of 1.0 shows "0" at 291, while 0.0 shows "100" at 265, 278 and 291.
    std::vector<Digit> digits;
};

// Lets googletest name a failing case by its fader value instead of dumping raw bytes.
void PrintTo (const ReadoutCase& readoutCase, std::ostream* stream)
{
    *stream << "fader at " << readoutCase.faderValue;
}

// Each test gets a fresh harness, so the slider value and readout flag set by one case never carry
// into the next.
class FaderThumbTest : public EditorTest
    , public testing::WithParamInterface<ReadoutCase>
{
protected:
    juce::Image renderFaderAt (double value, bool readoutVisible)
    {
        // Without notification, so moving the fader for the picture reaches no listener.
        harness.levelSlider->setValue (value, juce::dontSendNotification);
        // Set directly on the look, so the readout can be shown or hidden without touching Enable.
        harness.faderLook().readoutVisible = readoutVisible;
        return ImageTesting::renderWhole (*harness.levelSlider);
    }

    EditorHarness harness;
};

TEST_P (FaderThumbTest, DrawsTheThumbAndTheReadoutWhereTheyFall)
{
    const auto& readoutCase = GetParam();

    EXPECT_TRUE (ImageTesting::samePixels (renderFaderAt (readoutCase.faderValue, true),
                                           expectedFader (readoutCase.thumbTop, readoutCase.digitTop, readoutCase.digits)));
}

// Uses the same thumb positions with no digits, so the thumb must not move when the readout is
// hidden.
TEST_P (FaderThumbTest, DrawsTheThumbAloneWhileTheReadoutIsHidden)
{
    const auto& readoutCase = GetParam();

    EXPECT_TRUE (ImageTesting::samePixels (renderFaderAt (readoutCase.faderValue, false),
                                           expectedFader (readoutCase.thumbTop, readoutCase.digitTop, {})));
}

// The thumb's top is truncated toward zero (-2.38 gives -2, -0.685 gives 0),
// and so is the readout: 0.8 shows 19, not 20.
INSTANTIATE_TEST_SUITE_P (Values,
                          FaderThumbTest,
                          testing::Values (ReadoutCase { 1.0, -2, 19, { { 0, 291 } } },
                                           ReadoutCase { 0.995, 0, 21, { { 0, 291 } } },
                                           ReadoutCase { 0.8, 65, 87, { { 1, 278 }, { 9, 291 } } },
                                           ReadoutCase { 0.5, 167, 189, { { 5, 278 }, { 0, 291 } } },
                                           ReadoutCase { 0.0, 337, 359, { { 1, 265 }, { 0, 278 }, { 0, 291 } } }));

//==============================================================================
TEST_F (LookTest, ASliderOfAnotherStyleGetsTheStandardThumbOnly)
{
    // The same colours, but nothing drawn except the framework's standard thumb.
    struct StandardThumbOnly : public CustomLookAndFeel
    {
        // Drawing only the V2 thumb gives the reference picture for a slider that the custom look
        // does not restyle.
        void drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style, juce::Slider& slider) override
        {
            juce::LookAndFeel_V2::drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        }
    };

    CustomLookAndFeel look;
    StandardThumbOnly reference;
    // With the readout on, any readout drawn on a horizontal slider would show up as a difference.
    look.readoutVisible = true;

    juce::Slider slider (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    slider.setRange (0.0, 1.0);
    slider.setValue (0.25);
    slider.setSize (200, 40);

    // The same slider is rendered under both looks, so size, value and style are identical in both
    // pictures.
    slider.setLookAndFeel (&reference);
    const auto expected = ImageTesting::renderWhole (slider);
    slider.setLookAndFeel (&look);
    const auto drawn = ImageTesting::renderWhole (slider);
    // Detaches the slider so no component is left pointing at either look object.
    slider.setLookAndFeel (nullptr);

    EXPECT_TRUE (ImageTesting::samePixels (drawn, expected));
    // Rules out a pass in which both looks draw nothing at all.
    EXPECT_FALSE (ImageTesting::samePixels (drawn, ImageTesting::blankImage (200, 40)));
}

//==============================================================================
TEST_F (LookTest, ASwitchShowsItsOffOrOnFrameUnscaledWhateverItsButtonState)
{
    EditorHarness harness;

    // Each switch's strip holds two frames stacked vertically: the top half is off and the bottom
    // half is on.
    const std::pair<juce::ToggleButton*, const EmbeddedImage*> switches[] = { { harness.enableButton, &EditorImages::enableToggleImage },
                                                                              { harness.bassOffButton, &EditorImages::bassOffToggleImage },
                                                                              { harness.bassOnButton, &EditorImages::bassOnToggleImage },
                                                                              { harness.boostButton, &EditorImages::boostToggleImage } };

    for (const auto& [toggle, strip] : switches)
    {
        const auto image = strip->get();
        const auto width = image.getWidth();
        // Integer halving, so a 60-pixel strip gives 30-pixel frames and the on frame starts at
        // row 30.
        const auto frameHeight = image.getHeight() / 2;

        for (const auto isOn : { false, true })
        {
            auto expected = ImageTesting::blankImage (width, frameHeight);
            // The source and destination are the same size, so the expected frame is never scaled.
            juce::Graphics (expected).drawImage (image, 0, 0, width, frameHeight, 0, isOn ? frameHeight : 0, width, frameHeight);

            toggle->setToggleState (isOn, juce::dontSendNotification);

            for (const auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
            {
                toggle->setState (state);
                EXPECT_TRUE (ImageTesting::samePixels (ImageTesting::renderWhole (*toggle), expected))
                    << toggle->getName() << (isOn ? " on" : " off") << ", button state " << (int) state;
            }

            // After the three button states, disabling the switch must not change the frame
            // either.
            toggle->setEnabled (false);
            EXPECT_TRUE (ImageTesting::samePixels (ImageTesting::renderWhole (*toggle), expected)) << toggle->getName() << " disabled";
            toggle->setEnabled (true);
            // Restores enabled and normal, so the next toggle state starts from a plain button.
            toggle->setState (juce::Button::buttonNormal);
        }
    }
}

TEST_F (LookTest, TheBadgeIsAWhiteExclamationMarkOnARedDisc)
{
    EditorHarness harness;
    const auto badge = ImageTesting::renderWhole (*harness.updateNoticeButton);
    // Stops here on a size mismatch, because the loops below read a fixed 24 by 24 grid.
    ASSERT_EQ (badge.getBounds(), juce::Rectangle<int> (0, 0, 24, 24));

    const juce::Image::BitmapData pixels (badge, juce::Image::BitmapData::readOnly);
    // Reads the locked bitmap's pixel as a native ARGB value.
    const auto pixelAt = [&] (int x, int y)
    { return *reinterpret_cast<const juce::PixelARGB*> (pixels.getPixelPointer (x, y)); };

    // The bar and the dot are both columns 10 to 13. The bar covers rows 4 to 13 and the dot rows
    // 17 to 20, leaving rows 14 to 16 as the gap between them.
    const auto isBar = [] (int x, int y)
    { return x >= 10 && x <= 13 && y >= 4 && y <= 13; };
    const auto isDot = [] (int x, int y)
    { return x >= 10 && x <= 13 && y >= 17 && y <= 20; };

    for (int y = 0; y < 24; ++y)
    {
        for (int x = 0; x < 24; ++x)
        {
            const auto pixel = pixelAt (x, y);

            if (isBar (x, y) || isDot (x, y))
            {
                // Fully opaque white.
                EXPECT_EQ (pixel.getNativeARGB(), 0xffffffffu) << x << ", " << y;
            }
            else
            {
                // Red, at the disc's edge partly transparent: nothing of the
                // button's image shows.
                EXPECT_EQ (pixel.getRed(), pixel.getAlpha()) << x << ", " << y;
                // Pixels are premultiplied, so red equal to alpha means pure red at whatever
                // coverage the pixel has, and green and blue must then be zero.
                EXPECT_EQ (pixel.getGreen(), 0) << x << ", " << y;
                EXPECT_EQ (pixel.getBlue(), 0) << x << ", " << y;
            }
        }
    }

    // Between the bar and the dot, and well inside the disc: opaque red.
    for (const auto& [x, y] : { std::pair { 10, 14 }, { 13, 16 }, { 5, 12 }, { 18, 12 }, { 12, 2 } })
        EXPECT_EQ (pixelAt (x, y).getNativeARGB(), 0xffff0000u) << x << ", " << y;

    // Outside the disc: nothing.
    for (const auto& [x, y] : { std::pair { 0, 0 }, { 23, 0 }, { 0, 23 }, { 23, 23 } })
        EXPECT_EQ (pixelAt (x, y).getNativeARGB(), 0u) << x << ", " << y;
}

// The button must render exactly the logo's width and height, with the logo at its origin and no
// scaling.
TEST_F (LookTest, TheLogoButtonShowsTheLogoAtItsOwnSize)
{
    EditorHarness harness;
    const auto logo = EditorImages::logoImage.get();

    auto expected = ImageTesting::blankImage (logo.getWidth(), logo.getHeight());
    {
        juce::Graphics g (expected);
        ImageTesting::drawAt (g, logo, 0, 0);
    }

    EXPECT_TRUE (ImageTesting::samePixels (ImageTesting::renderWhole (*harness.logoButton), expected));
}
