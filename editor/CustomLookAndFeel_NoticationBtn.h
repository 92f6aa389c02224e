#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

//==============================================================================
/**
    The look of the update badge: a red disc with a white exclamation mark,
    drawn in place of the button's image.
*/
class CustomLookAndFeel_NoticationBtn : public juce::LookAndFeel_V4
{
public:
    /** Draws the badge at the button's (0, 0); the image and its placing are not used. */
    void drawImageButton (juce::Graphics& g,
                          juce::Image* image,
                          int imageX,
                          int imageY,
                          int imageW,
                          int imageH,
                          const juce::Colour& overlayColour,
                          float imageOpacity,
                          juce::ImageButton& button) override;
};
