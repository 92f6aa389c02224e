#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

//==============================================================================
/**
    The look of the Level fader: no track, an image thumb, and on the thumb a
    three-digit readout of how far the fader stands below its top.

    Every other drawing operation stays the framework's.
*/
class CustomLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** Creates the look with the readout hidden. */
    CustomLookAndFeel();

    /** Draws no track and no background, only the thumb. */
    void drawLinearSlider (juce::Graphics& g,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPos,
                           float minSliderPos,
                           float maxSliderPos,
                           juce::Slider::SliderStyle style,
                           juce::Slider& slider) override;

    /** Draws the thumb image of a vertical fader, with the readout while it is
        visible; other styles get the framework's standard thumb.
    */
    void drawLinearSliderThumb (juce::Graphics& g,
                                int x,
                                int y,
                                int width,
                                int height,
                                float sliderPos,
                                float minSliderPos,
                                float maxSliderPos,
                                juce::Slider::SliderStyle style,
                                juce::Slider& slider) override;

    /** While true, the thumb carries the readout digits. */
    bool readoutVisible = false;

private:
    void setupColours();
};
