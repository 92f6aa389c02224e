#include "MeterPainter.h"

#include "EditorLayout.h"
#include "ImageOps.h"
#include "MeterSegments.h"

namespace
{
constexpr float bloomRadius = 2.2f;
constexpr float bloomStrength = 0.55f;
constexpr float seamFadeWidth = 4.5f;
} // namespace

juce::Image MeterPainter::leftStep (int step) { return paintLayer (step, false); }

juce::Image MeterPainter::leftFull() { return paintLayer (EditorLayout::numMeterSteps, true); }

juce::Image MeterPainter::paintLayer (int topStep, bool fullScale)
{
    const auto widen = fullScale ? 1 : 0;
    const auto outer = (float) (EditorLayout::meterOuterColumn - widen);
    const auto inner = (float) (EditorLayout::meterInnerColumn + 1 + widen);
    const auto brightness = fullScale ? 1.0f : 0.86f;

    auto segments = ImageOps::createArgb (EditorLayout::width, EditorLayout::height);

    {
        juce::Graphics g (segments);

        for (const auto& segment : MeterSegments::all())
        {
            if (segment.step > topStep)
                continue;

            const juce::Rectangle<float> area { outer, (float) segment.top, inner - outer, (float) (segment.bottom - segment.top) };
            paintSegment (g, area, segment.colour, brightness);
        }
    }

    // The light of the segments bleeds into the gaps between them, but never
    // above the layer's top row nor past its columns.
    const auto topRow = EditorLayout::meterTops[(size_t) (topStep - 1)];
    const juce::Rectangle<int> extent { (int) outer, topRow, (int) (inner - outer), EditorLayout::meterBottom + 1 - topRow };

    auto layer = ImageOps::createArgb (EditorLayout::width, EditorLayout::height);

    {
        juce::Graphics g (layer);
        g.setOpacity (bloomStrength);
        g.drawImageAt (ImageOps::blurred (segments, bloomRadius), 0, 0);
        g.setOpacity (1.0f);
        g.drawImageAt (segments, 0, 0);
    }

    ImageOps::clearOutside (layer, extent);
    return layer;
}

void MeterPainter::paintSegment (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour colour, float brightness)
{
    const auto lit = colour.withMultipliedBrightness (brightness);

    // Full strength over most of the segment, fading out towards the seam at
    // the centre line.
    juce::ColourGradient body (lit.darker (0.12f), area.getX(), 0.0f, lit.withAlpha (0.12f), area.getRight(), 0.0f, false);
    body.addColour ((area.getWidth() - seamFadeWidth) / area.getWidth(), lit.brighter (0.1f));
    g.setGradientFill (body);
    g.fillRoundedRectangle (area, 1.2f);

    // A diffuser catches more light along its top edge and less at its foot.
    juce::ColourGradient sheen (juce::Colours::white.withAlpha (0.30f), 0.0f, area.getY(), juce::Colours::black.withAlpha (0.22f), 0.0f, area.getBottom(), false);
    sheen.addColour (0.45, juce::Colours::transparentWhite);
    g.setGradientFill (sheen);
    g.fillRoundedRectangle (area.withTrimmedRight (seamFadeWidth), 1.2f);
}
