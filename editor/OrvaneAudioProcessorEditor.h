#pragma once

#include "AlertWindowTexts.h"
#include "CustomLookAndFeel.h"
#include "CustomLookAndFeel_BassOffBtn.h"
#include "CustomLookAndFeel_BassOnBtn.h"
#include "CustomLookAndFeel_BoostBtn.h"
#include "CustomLookAndFeel_EnableBtn.h"
#include "CustomLookAndFeel_NoticationBtn.h"
#include "DesktopServices.h"

#include <processor/OrvaneAudioProcessor.h>

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

//==============================================================================
/**
    The plug-in's window: a fixed 350 x 572 panel of images with the Level
    fader, the Enable switch, the three bass buttons, the logo and the update
    badge.

    The editor polls the processor every 50 ms: the tick copies the parameters
    into the controls and repaints the display, which paint draws from the
    processor's meter values. User input goes back through the parameters
    only, inside change gestures, so the host records it.

    Each control is bound to its parameter by the parameter's ID when it is
    created and carries the parameter's name; a parameter the editor does not
    know gets a warning box and no control.

    The logo and the badge open the about box or, while the processor knows of
    a newer version, the update question. The editor owns the latest window of
    each kind; an answer that arrives after the editor is gone does nothing.
*/
class OrvaneAudioProcessorEditor : public juce::AudioProcessorEditor
    , public juce::Slider::Listener
    , public juce::Timer
    , public juce::Button::Listener
{
public:
    //==============================================================================
    /** Creates the controls for the processor's parameters, lays them out and
        starts the timer. The display language, read here and at every opening
        of a window, and the browser come from the desktop services.
    */
    explicit OrvaneAudioProcessorEditor (OrvaneAudioProcessor& p, DesktopServices services = {});

    /** Stops the timer and detaches every look from its control before freeing
        it, then closes the windows it owns.
    */
    ~OrvaneAudioProcessorEditor() override;

    //==============================================================================
    /** Draws the panel and, while Enable is on, the lit display with its meters and glow. */
    void paint (juce::Graphics& g) override;

    /** Places the controls; their bounds are fixed, whatever the editor's size. */
    void resized() override;

    //==============================================================================
    /** Sets Level from a fader move: the cube of the fader's position. */
    void sliderValueChanged (juce::Slider* slider) override;

    /** Begins the change gesture of the slider's parameter. */
    void sliderDragStarted (juce::Slider* slider) override;

    /** Ends the change gesture of the slider's parameter. */
    void sliderDragEnded (juce::Slider* slider) override;

    //==============================================================================
    /** Copies every parameter into its control without notification, sets the
        readout's visibility and, while the editor is showing, the badge's
        visibility, then repaints.
    */
    void timerCallback() override;

    //==============================================================================
    /** Sets the clicked switch's parameter (the bass buttons as a group), or
        opens the about box or the update question for the logo and the badge.
    */
    void buttonClicked (juce::Button* button) override;

    //==============================================================================
    /** The float parameter whose name is the component's name, or nullptr if the
        first parameter of that name is of another kind or none has it.
    */
    juce::AudioParameterFloat* findFloatParameterFor (const juce::Component& component) const;

    /** The switch parameter whose name is the component's name, or nullptr if the
        first parameter of that name is of another kind or none has it.
    */
    juce::AudioParameterBool* findBoolParameterFor (const juce::Component& component) const;

    /** How far, in pixels, both output meters reach out from the centre line
        for the current gain-reduction step.
    */
    int getMeterHalfWidth() const;

    //==============================================================================
    /** Opens the update question while the processor knows of a newer version,
        the about box otherwise, in the user's language. Returns at once; the
        answer arrives later.
    */
    void showAboutOrUpdateWindow();

private:
    //==============================================================================
    void addControlFor (juce::AudioParameterBool& parameter);
    void addControlFor (juce::AudioParameterFloat& parameter);

    template <typename Look>
    std::unique_ptr<juce::ToggleButton> createToggle (const juce::AudioProcessorParameter& parameter,
                                                      std::unique_ptr<Look>& look);

    void setUpLogoButton();
    void setUpUpdateNoticeButton();

    void setSwitch (juce::AudioParameterBool& parameter, bool shouldBeOn);
    void setSwitchShownBy (const juce::Button* button, bool shouldBeOn);

    void drawMeterLayer (juce::Graphics& g, const juce::Image& layer, int halfWidth, bool left) const;
    bool isDisplayLit() const;

    void chooseDefaultTypeface();

    using WindowClosedHandler = void (*) (int result, OrvaneAudioProcessorEditor* editor);
    void showAboutWindow (const AlertWindowTexts& texts, WindowClosedHandler handler);
    void hideAboutWindow (int result);

    // The answer handlers get the editor, or nullptr once it is gone.
    static void aboutClosedHandler (int result, OrvaneAudioProcessorEditor* editor);
    static void updateAnswerHandler (int result, OrvaneAudioProcessorEditor* editor, AlertWindowTexts texts);
    static void aboutAfterUpdateClosedHandler (int result, OrvaneAudioProcessorEditor* editor);

    //==============================================================================
    OrvaneAudioProcessor& processorRef;

    std::unique_ptr<juce::ToggleButton> enableButton;
    juce::ImageButton logoButton;
    std::unique_ptr<juce::Slider> levelSlider;
    std::unique_ptr<juce::ToggleButton> bassOffButton;
    std::unique_ptr<juce::ToggleButton> bassOnButton;
    std::unique_ptr<juce::ToggleButton> boostButton;
    juce::ImageButton updateNoticeButton;
    std::unique_ptr<juce::AlertWindow> updateWindow;
    std::unique_ptr<juce::AlertWindow> aboutWindow;

    std::unique_ptr<CustomLookAndFeel> levelSliderLook;
    std::unique_ptr<CustomLookAndFeel_EnableBtn> enableButtonLook;
    std::unique_ptr<CustomLookAndFeel_BassOffBtn> bassOffButtonLook;
    std::unique_ptr<CustomLookAndFeel_BassOnBtn> bassOnButtonLook;
    std::unique_ptr<CustomLookAndFeel_BoostBtn> boostButtonLook;
    std::unique_ptr<CustomLookAndFeel_NoticationBtn> updateNoticeButtonLook;

    DesktopServices desktopServices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneAudioProcessorEditor)
};
