#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

//==============================================================================
/**
    The look of the Bass On switch: a frame of its two-frame image strip, with
    no hover, pressed or disabled appearance.
*/
class CustomLookAndFeel_BassOnBtn : public juce::LookAndFeel_V4
{
public:
    /** Draws the switch's off or on frame at its (0, 0); the proposed box is not used. */
    void drawTickBox (juce::Graphics& g,
                      juce::Component& component,
                      float x,
                      float y,
                      float w,
                      float h,
                      bool ticked,
                      bool isEnabled,
                      bool shouldDrawButtonAsHighlighted,
                      bool shouldDrawButtonAsDown) override;
};
