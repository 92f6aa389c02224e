#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>

/** Composes pictures of the editor from the image set the way the editor
    draws them: the panel, the lit display with meters and glow, the fader's
    thumb and readout, the switches, the logo and the update badge. Used to
    look at the art as a user would see it.
*/
class EditorPreview
{
public:
    /** What the editor shows at one moment. */
    struct State
    {
        bool enabled = true;
        double level = 1.0;
        int leftStep = 0;
        int rightStep = 0;
        int gainReductionStep = 0;
        int glowLevel = 0;
        bool bassOff = false;
        bool bassOn = true;
        bool boost = false;
        bool updateBadge = false;
    };

    using ImageSet = std::map<juce::String, juce::Image>;

    /** Reads <folder>/<name>.png for every name the editor uses. */
    static ImageSet load (const juce::File& folder);

    /** The editor window, 350 x 572, in the given state. */
    static juce::Image compose (const ImageSet& images, const State& state);

    /** Several states side by side, with an enlarged view of the readout. */
    static juce::Image sheet (const ImageSet& images);

private:
    static void drawMeterLayer (juce::Graphics& g, const juce::Image& layer, int halfWidth, bool left);
    static void drawFader (juce::Graphics& g, const ImageSet& images, const State& state);
    static void drawSwitch (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> bounds, bool on);
    static void drawBadge (juce::Graphics& g, juce::Rectangle<int> bounds);
};
