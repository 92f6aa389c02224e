/*
 * Paints every image the editor uses, in a fixed order, and checks the result against a table of
 * expected names, sizes, non-transparent extents and opacity that is built in the same order.
 * generate drives the painters and mirrors the left meter and glow layers to make the right ones.
 * findFaults pairs each made image with the table entry at the same index, so the two lists must
 * keep step with each other. write then stores each image as a PNG named after it.
 */
#include "ImageSetGenerator.h"

#include "DigitPainter.h"
#include "DisplayPainter.h"
#include "EditorLayout.h"
#include "FaderThumbPainter.h"
#include "GlowPainter.h"
#include "ImageOps.h"
#include "LogoPainter.h"
#include "MeterPainter.h"
#include "PanelPainter.h"
#include "SwitchPainter.h"

namespace
{
// One row of the check table. An empty extent means the non-transparent bounds are not checked,
// and opaque asks for ImageOps::isOpaque to accept the image.
struct Expectation
{
    juce::String name;
    int width;
    int height;
    juce::Rectangle<int> extent;
    bool opaque;
};

// Builds the table in exactly the order generate pushes its images, since findFaults matches them
// by position. Rectangles written as { width, height } start at the origin, so they cover the
// whole image.
std::vector<Expectation> expectations()
{
    const auto W = EditorLayout::width;
    const auto H = EditorLayout::height;
    std::vector<Expectation> list;

    list.push_back ({ "backgroundImage", W, H, { W, H }, true });
    list.push_back ({ "enabledOverlayImage", EditorLayout::overlayWidth, EditorLayout::overlayHeight, EditorLayout::overlayExtent, false });

    for (const auto* side : { "left", "right" })
    {
        const auto isLeft = juce::String (side) == "left";

        for (int step = 1; step <= EditorLayout::numMeterSteps; ++step)
        {
            // The last step is the full-scale layer, which reaches one column further out and one
            // further in than the other steps.
            const auto full = step == EditorLayout::numMeterSteps;
            const auto outer = EditorLayout::meterOuterColumn - (full ? 1 : 0);
            const auto inner = EditorLayout::meterInnerColumn + (full ? 1 : 0);
            const auto top = EditorLayout::meterTops[(size_t) (step - 1)];
            // The right meter is the left one mirrored, so a column c maps to W - 1 - c; mirroring
            // the inner column gives the right extent's left edge. The width counts both edge
            // columns, hence the + 1.
            const auto left = isLeft ? outer : W - 1 - inner;
            // Steps below the last are named with their number and the last one FullImage,
            // matching the names generate gives.
            const auto name = juce::String (side) + "Meter" + (full ? juce::String ("FullImage") : "Image" + juce::String (step));
            // The extent runs from the step's top row down to meterBottom inclusive.
            list.push_back ({ name, W, H, { left, top, inner - outer + 1, EditorLayout::meterBottom + 1 - top }, false });
        }
    }

    for (const auto* side : { "left", "right" })
    {
        for (int level = 1; level <= 5; ++level)
        {
            auto extent = EditorLayout::leftGlowExtents[(size_t) (level - 1)];

            if (juce::String (side) == "right")
                extent.setX (W - extent.getRight());

            list.push_back ({ juce::String (side) + "GlowImage" + juce::String (level), W, H, extent, false });
        }
    }

    // Only the thumb's top thumbVisibleRows rows are expected to hold pixels.
    list.push_back ({ "levelThumbImage", EditorLayout::thumbWidth, EditorLayout::thumbHeight, { EditorLayout::thumbWidth, EditorLayout::thumbVisibleRows }, false });
    // Ten digit cells stacked vertically; here and for the three key strips only the size is
    // checked.
    list.push_back ({ "digitStripImage", EditorLayout::digitCellWidth, EditorLayout::digitCellHeight * 10, {}, false });
    list.push_back ({ "enableToggleImage", 44, 88, { 44, 88 }, true });
    list.push_back ({ "bassOffToggleImage", 69, 38, {}, false });
    list.push_back ({ "bassOnToggleImage", 70, 38, {}, false });
    list.push_back ({ "boostToggleImage", 69, 38, {}, false });
    list.push_back ({ "logoImage", 143, 47, { 143, 47 }, false });
    return list;
}
} // namespace

ImageSetGenerator::ImageSetGenerator (const ArtFonts& f)
    : fonts (f)
{
}

std::vector<ImageSetGenerator::NamedImage> ImageSetGenerator::generate() const
{
    std::vector<NamedImage> images;

    const auto background = PanelPainter (fonts).paint();
    // The background is stored without an alpha channel, and the table expects it to be opaque.
    images.push_back ({ "backgroundImage", background.convertedToFormat (juce::Image::RGB) });
    images.push_back ({ "enabledOverlayImage", DisplayPainter (fonts).overlay() });

    std::vector<juce::Image> leftMeters;

    // Steps 1 to numMeterSteps - 1 come from leftStep and the full layer is appended last, so
    // index i holds step i + 1 and the final entry is the full-scale layer.
    for (int step = 1; step < EditorLayout::numMeterSteps; ++step)
        leftMeters.push_back (MeterPainter::leftStep (step));

    leftMeters.push_back (MeterPainter::leftFull());

    for (size_t i = 0; i < leftMeters.size(); ++i)
        images.push_back ({ i + 1 < leftMeters.size() ? "leftMeterImage" + juce::String ((int) i + 1) : juce::String ("leftMeterFullImage"), leftMeters[i] });

    // The right meters are mirrored copies of the left layers, pushed after all the left ones to
    // keep the table's order.
    for (size_t i = 0; i < leftMeters.size(); ++i)
        images.push_back ({ i + 1 < leftMeters.size() ? "rightMeterImage" + juce::String ((int) i + 1) : juce::String ("rightMeterFullImage"), ImageOps::mirrored (leftMeters[i]) });

    std::vector<juce::Image> leftGlows;

    for (int level = 1; level <= 5; ++level)
        leftGlows.push_back (GlowPainter::leftHalf (level));

    for (size_t i = 0; i < leftGlows.size(); ++i)
        images.push_back ({ "leftGlowImage" + juce::String ((int) i + 1), leftGlows[i] });

    for (size_t i = 0; i < leftGlows.size(); ++i)
        images.push_back ({ "rightGlowImage" + juce::String ((int) i + 1), ImageOps::mirrored (leftGlows[i]) });

    // One painter serves all four switch strips; the enable strip is handed the painted
    // background.
    const SwitchPainter switches (fonts);
    images.push_back ({ "levelThumbImage", FaderThumbPainter::paint() });
    images.push_back ({ "digitStripImage", DigitPainter::paintStrip() });
    images.push_back ({ "enableToggleImage", switches.enableStrip (background) });
    images.push_back ({ "bassOffToggleImage", switches.keyStrip (EditorLayout::bassOffBounds, "OFF") });
    images.push_back ({ "bassOnToggleImage", switches.keyStrip (EditorLayout::bassOnBounds, "ON") });
    images.push_back ({ "boostToggleImage", switches.keyStrip (EditorLayout::boostBounds, "BOOST") });
    images.push_back ({ "logoImage", LogoPainter (fonts).paint() });
    return images;
}

juce::StringArray ImageSetGenerator::findFaults (const std::vector<NamedImage>& images)
{
    juce::StringArray faults;
    const auto expected = expectations();

    // A count mismatch is reported once, and the pairwise checks below still run over the shorter
    // list, so an image missing midway shows up as name faults on every later entry.
    if (images.size() != expected.size())
        faults.add ("expected " + juce::String ((int) expected.size()) + " images, made " + juce::String ((int) images.size()));

    for (size_t i = 0; i < juce::jmin (images.size(), expected.size()); ++i)
    {
        const auto& image = images[i];
        const auto& expectation = expected[i];
        const auto describe = [&image] (const juce::String& text)
        { return image.name + ": " + text; };

        // A name mismatch means the two orders have drifted apart at this index; one image can
        // collect several faults.
        if (image.name != expectation.name)
            faults.add (describe ("expected " + expectation.name + " here"));

        if (image.image.getWidth() != expectation.width || image.image.getHeight() != expectation.height)
            faults.add (describe ("size " + juce::String (image.image.getWidth()) + " x " + juce::String (image.image.getHeight())));

        const auto extent = ImageOps::alphaExtent (image.image);

        // An empty expected extent skips this check, though the extent is still measured.
        if (! expectation.extent.isEmpty() && extent != expectation.extent)
            faults.add (describe ("extent " + extent.toString() + ", expected " + expectation.extent.toString()));

        if (expectation.opaque && ! ImageOps::isOpaque (image.image))
            faults.add (describe ("not opaque"));
    }

    return faults;
}

juce::String ImageSetGenerator::write (const std::vector<NamedImage>& images, const juce::File& folder)
{
    // An existing folder is reused; this fails only when the folder can be neither found nor made.
    if (! folder.createDirectory())
        return "cannot create " + folder.getFullPathName();

    for (const auto& image : images)
    {
        const auto file = folder.getChildFile (image.name + ".png");
        // A JUCE FileOutputStream opened on an existing file appends at its end, so the old file
        // is deleted first to have the PNG replace it.
        file.deleteFile();
        juce::FileOutputStream stream (file);

        // The first failure ends the loop, and files written before it stay on disk.
        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image.image, stream))
            return "cannot write " + file.getFullPathName();
    }

    // An empty string signals success.
    return {};
}
