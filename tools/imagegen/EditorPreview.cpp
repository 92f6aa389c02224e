/*
 * Builds preview pictures of the editor by layering PNGs from a folder in the editor's drawing
 * order. load keys each PNG by its file name. compose paints one window for a State: the panel,
 * then the lit overlay, meters and glow only while enabled, then the switches, fader, logo and
 * badge on top. sheet lays four States side by side and adds enlarged views of the fader readout
 * and the digit strip. A name missing from the set draws as an empty image instead of failing.
 */
#include "EditorPreview.h"

#include "EditorLayout.h"
#include "ImageOps.h"

namespace
{
constexpr int sheetGap = 16;
constexpr int zoom = 4;
constexpr int digitZoom = 3;

const juce::Image& find (const EditorPreview::ImageSet& images, const juce::String& name)
{
    // This is a function-local static, so the reference returned for a missing name stays valid
    // after the call, and drawing it paints nothing.
    static const juce::Image none;
    const auto found = images.find (name);
    return found != images.end() ? found->second : none;
}
} // namespace

EditorPreview::ImageSet EditorPreview::load (const juce::File& folder)
{
    ImageSet images;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.png"))
        images[file.getFileNameWithoutExtension()] = juce::ImageFileFormat::loadFrom (file);

    return images;
}

juce::Image EditorPreview::compose (const ImageSet& images, const State& state)
{
    auto window = ImageOps::createArgb (EditorLayout::width, EditorLayout::height);
    juce::Graphics g (window);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    g.drawImageAt (find (images, "backgroundImage"), 0, 0);

    if (state.enabled)
    {
        g.drawImageAt (find (images, "enabledOverlayImage"), 0, 0);

        // The step is clamped to 0..8, the nine entries of meterHalfWidths, so the loud state's
        // step 9 uses entry 8, a half-width of 100.
        const auto halfWidth = EditorLayout::meterHalfWidths[(size_t) juce::jlimit (0, 8, state.gainReductionStep)];
        // Step 7 names leftMeterImage7, and any step of 10 or more names leftMeterFullImage.
        const auto layerName = [] (const juce::String& side, int step)
        { return side + "Meter" + (step >= 10 ? juce::String ("FullImage") : "Image" + juce::String (step)); };

        if (state.leftStep >= 1)
            drawMeterLayer (g, find (images, layerName ("left", state.leftStep)), halfWidth, true);

        if (state.rightStep >= 1)
            drawMeterLayer (g, find (images, layerName ("right", state.rightStep)), halfWidth, false);

        if (state.glowLevel >= 1)
        {
            g.drawImageAt (find (images, "leftGlowImage" + juce::String (state.glowLevel)), 0, 0);
            g.drawImageAt (find (images, "rightGlowImage" + juce::String (state.glowLevel)), 0, 0);
        }
    }

    drawSwitch (g, find (images, "enableToggleImage"), EditorLayout::enableBounds, state.enabled);
    drawFader (g, images, state);
    drawSwitch (g, find (images, "bassOffToggleImage"), EditorLayout::bassOffBounds, state.bassOff);
    drawSwitch (g, find (images, "bassOnToggleImage"), EditorLayout::bassOnBounds, state.bassOn);
    drawSwitch (g, find (images, "boostToggleImage"), EditorLayout::boostBounds, state.boost);
    g.drawImageAt (find (images, "logoImage"), EditorLayout::logoBounds.getX(), EditorLayout::logoBounds.getY());

    if (state.updateBadge)
        drawBadge (g, EditorLayout::badgeBounds);

    return window;
}

juce::Image EditorPreview::sheet (const ImageSet& images)
{
    State lively;
    lively.level = 0.8;
    lively.leftStep = 7;
    lively.rightStep = 6;
    lively.gainReductionStep = 4;
    lively.glowLevel = 4;

    State loud;
    loud.level = 0.25;
    loud.leftStep = 10;
    loud.rightStep = 9;
    loud.gainReductionStep = 9;
    loud.glowLevel = 5;
    loud.bassOn = false;
    loud.boost = true;
    loud.updateBadge = true;

    State quiet;
    quiet.level = 1.0;
    quiet.leftStep = 2;
    quiet.rightStep = 1;
    quiet.glowLevel = 1;

    State disabled;
    disabled.enabled = false;
    disabled.level = 0.5;
    disabled.bassOn = false;
    disabled.bassOff = true;

    const State states[] { lively, loud, quiet, disabled };
    const auto columns = (int) std::size (states);
    const auto readout = juce::Rectangle<int> (240, 0, 110, 110);

    // Four columns of 366 pixels plus 440 for the 4x enlargement give 4 * 366 + 440 = 1904 pixels
    // wide, as tall as one window.
    auto sheetImage = ImageOps::createArgb (columns * (EditorLayout::width + sheetGap) + readout.getWidth() * zoom,
                                            EditorLayout::height);
    juce::Graphics g (sheetImage);
    g.fillAll (juce::Colour (0xff808080));

    for (int i = 0; i < columns; ++i)
        g.drawImageAt (compose (images, states[i]), i * (EditorLayout::width + sheetGap), 0);

    // The thumb and its readout, enlarged.
    const auto window = compose (images, lively);
    // For the lively level 0.8 the thumb top is about 65 rows into the slider, so thumbRow is 130
    // and the enlarged source covers rows 126 to 235 of columns 240 to 349.
    const auto thumbRow = EditorLayout::sliderBounds.getY() + EditorLayout::thumbTopFor (lively.level);
    // The sheet has its own Graphics context, so the resampling quality must be set again here,
    // where the 4x enlargement scales the image.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImage (window,
                 columns * (EditorLayout::width + sheetGap),
                 0,
                 readout.getWidth() * zoom,
                 readout.getHeight() * zoom,
                 readout.getX(),
                 thumbRow - 4,
                 readout.getWidth(),
                 readout.getHeight());

    // The ten digits in a row, enlarged, over the readout's glass colour.
    const auto& digits = find (images, "digitStripImage");
    const auto cellW = EditorLayout::digitCellWidth;
    const auto cellH = EditorLayout::digitCellHeight;
    const auto digitsX = columns * (EditorLayout::width + sheetGap);
    const auto digitsY = readout.getHeight() * zoom + 8;
    g.setColour (juce::Colour (0xff0b0806));
    g.fillRect (digitsX, digitsY, 10 * cellW * digitZoom, cellH * digitZoom);

    // Digit d is the d-th 13 x 20 cell down the strip, scaled 3x to 39 x 60.
    for (int digit = 0; digit < 10; ++digit)
        g.drawImage (digits, digitsX + digit * cellW * digitZoom, digitsY, cellW * digitZoom, cellH * digitZoom, 0, digit * cellH, cellW, cellH);

    return sheetImage;
}

void EditorPreview::drawMeterLayer (juce::Graphics& g, const juce::Image& layer, int halfWidth, bool left)
{
    const auto centre = (int) EditorLayout::centreX;
    // The left layer shows from centre - halfWidth to the window's right edge, and the right layer
    // from column 0 to centre + halfWidth. With halfWidth 38 these are columns 137..349 and
    // 0..212. The source and destination rectangles match, so nothing is scaled.
    const auto x0 = left ? centre - halfWidth : 0;
    const auto w = centre + halfWidth;
    g.drawImage (layer, x0, 0, w, EditorLayout::height, x0, 0, w, EditorLayout::height);
}

void EditorPreview::drawFader (juce::Graphics& g, const ImageSet& images, const State& state)
{
    const auto slider = EditorLayout::sliderBounds;
    const auto& thumb = find (images, "levelThumbImage");
    const auto& digits = find (images, "digitStripImage");

    // The clip keeps the 130-row thumb strip inside the slider area, and restoreState lifts it
    // again before the remaining switches are drawn.
    g.saveState();
    g.reduceClipRegion (slider);
    g.drawImageAt (thumb, 0, slider.getY() + EditorLayout::thumbTopFor (state.level));

    if (state.enabled)
    {
        // The readout shows 100 minus the level as a percentage, truncated, so level 0.25 gives
        // 75.
        const auto text = juce::String ((int) ((1.0 - state.level) * 100.0));
        const auto length = text.length();
        const auto digitTop = slider.getY() + EditorLayout::digitTopFor (state.level);
        const auto cellW = EditorLayout::digitCellWidth;
        const auto cellH = EditorLayout::digitCellHeight;

        for (int i = 0; i < length; ++i)
        {
            // Digits are right-aligned in three cells from column 265: "75" lands at 278 and 291,
            // "0" at 291, and "100" fills 265, 278 and 291.
            const auto x = EditorLayout::firstDigitX + (3 - length) * cellW + i * cellW;
            const auto digit = text[i] - '0';
            g.drawImage (digits, x, digitTop, cellW, cellH, 0, digit * cellH, cellW, cellH);
        }
    }

    g.restoreState();
}

void EditorPreview::drawSwitch (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> bounds, bool on)
{
    // The strip stacks two frames, off above on, each half its height. The frame is drawn at the
    // strip's width; only the bounds' position is used.
    const auto frameHeight = strip.getHeight() / 2;
    g.drawImage (strip, bounds.getX(), bounds.getY(), strip.getWidth(), frameHeight, 0, on ? frameHeight : 0, strip.getWidth(), frameHeight);
}

void EditorPreview::drawBadge (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    // Only the position is used: the badge is a 24-pixel red disc with a white bar above a white
    // dot.
    const auto origin = bounds.getPosition().toFloat();
    g.setColour (juce::Colour (0xffff0000));
    g.fillEllipse (juce::Rectangle<float> (24.0f, 24.0f) + origin);
    g.setColour (juce::Colours::white);
    g.fillRect (juce::Rectangle<float> (10.0f, 4.0f, 4.0f, 10.0f) + origin);
    g.fillRect (juce::Rectangle<float> (10.0f, 17.0f, 4.0f, 4.0f) + origin);
}
