#include "OrvaneAudioProcessorEditor.h"

#include <resources/EditorImages.h>

#include <array>
#include <cmath>

namespace
{
constexpr int editorWidth = 350;
constexpr int editorHeight = 572;
constexpr int timerIntervalMs = 50;

// Answers of the alert windows: their buttons in order; Escape and a close
// request answer 0.
constexpr int openPageResult = 1;
constexpr int checkLaterResult = 2;
constexpr int aboutButtonResult = 1;

// The default typefaces for Chinese and Japanese display languages.
constexpr const char* chineseTypefaceName = "Microsoft YaHei UI";
constexpr const char* japaneseTypefaceName = "Meiryo UI";

// The maker's home page, which the update question offers to open.
constexpr const char* homePage = ORVANE_WEBSITE "/";

// Parameter names are compared at the length the host would show them.
constexpr int maxParameterNameLength = 100;

// A switch parameter counts as on from this value up; not-a-number counts as off.
constexpr float switchOnThreshold = 0.5f;

// Level is the cube of the fader's position, which gives the low Levels more
// of the fader's travel; the timer's exponent is this literal, not exactly a third.
constexpr double faderFromLevelExponent = 0.33333;
constexpr double levelFromFaderExponent = 3.0;
constexpr double faderInterval = 0.001;
constexpr int faderDragPixels = 500;

// Where the controls stand. Their sizes come from their images, except for
// the fader's height and the badge's size.
constexpr juce::Point<int> enableButtonPosition { 12, 10 };
constexpr juce::Point<int> levelSliderPosition { 0, 65 };
constexpr juce::Point<int> bassOffButtonPosition { 67, 541 };
constexpr juce::Point<int> bassOnButtonPosition { 138, 541 };
constexpr juce::Point<int> boostButtonPosition { 210, 541 };
constexpr juce::Point<int> updateNoticeButtonPosition { 320, 6 };
constexpr juce::Point<int> logoButtonPosition { 185, 11 };
constexpr int levelSliderHeight = 448;
constexpr int updateNoticeSize = 24;

// The display is symmetric about this column; the left meter lies to its left.
constexpr int displayCentre = 175;
constexpr int layerHeight = 572;

constexpr std::array<int, 9> meterHalfWidths { 12, 19, 28, 38, 54, 61, 72, 82, 100 };

// Full scale starts just below the top step, so that a meter at its top shows the full bar.
constexpr double fullScaleStep = 9.9;

using MeterLayers = std::array<const EmbeddedImage*, 10>;
using GlowHalves = std::array<const EmbeddedImage*, 5>;

// Steps 1 to 9, then full scale.
const MeterLayers leftMeterLayers { &EditorImages::leftMeterImage1,
                                    &EditorImages::leftMeterImage2,
                                    &EditorImages::leftMeterImage3,
                                    &EditorImages::leftMeterImage4,
                                    &EditorImages::leftMeterImage5,
                                    &EditorImages::leftMeterImage6,
                                    &EditorImages::leftMeterImage7,
                                    &EditorImages::leftMeterImage8,
                                    &EditorImages::leftMeterImage9,
                                    &EditorImages::leftMeterFullImage };

const MeterLayers rightMeterLayers { &EditorImages::rightMeterImage1,
                                     &EditorImages::rightMeterImage2,
                                     &EditorImages::rightMeterImage3,
                                     &EditorImages::rightMeterImage4,
                                     &EditorImages::rightMeterImage5,
                                     &EditorImages::rightMeterImage6,
                                     &EditorImages::rightMeterImage7,
                                     &EditorImages::rightMeterImage8,
                                     &EditorImages::rightMeterImage9,
                                     &EditorImages::rightMeterFullImage };

// Glow levels 1 to 5.
const GlowHalves leftGlowHalves { &EditorImages::leftGlowImage1,
                                  &EditorImages::leftGlowImage2,
                                  &EditorImages::leftGlowImage3,
                                  &EditorImages::leftGlowImage4,
                                  &EditorImages::leftGlowImage5 };

const GlowHalves rightGlowHalves { &EditorImages::rightGlowImage1,
                                   &EditorImages::rightGlowImage2,
                                   &EditorImages::rightGlowImage3,
                                   &EditorImages::rightGlowImage4,
                                   &EditorImages::rightGlowImage5 };

bool isOn (const juce::AudioProcessorParameter& switchParameter)
{
    return switchParameter.getValue() >= switchOnThreshold;
}

double load (const std::atomic<double>& meterValue)
{
    return meterValue.load (std::memory_order_relaxed);
}

// The layer of the largest whole step from 1 to 9 that the value reaches, the
// full-scale layer from 9.9 up, or none below 1 (and for not-a-number).
const EmbeddedImage* chooseMeterLayer (double step, const MeterLayers& layers)
{
    if (step >= fullScaleStep)
        return layers.back();

    for (auto level = (int) layers.size() - 1; level >= 1; --level)
        if (step >= level)
            return layers[(size_t) level - 1];

    return nullptr;
}

// The glow step rounded to the nearest level, none below 0.5 (and for not-a-number).
const EmbeddedImage* chooseGlowHalf (double step, const GlowHalves& halves)
{
    for (auto level = (int) halves.size(); level >= 1; --level)
        if (step >= level - 0.5)
            return halves[(size_t) level - 1];

    return nullptr;
}

// A switch is one frame of its two-frame strip in size.
void placeToggle (juce::Component& toggle, juce::Point<int> position, const juce::Image& strip)
{
    toggle.setBounds (position.x, position.y, strip.getWidth(), strip.getHeight() / 2);
}

void drawWhole (juce::Graphics& g, const juce::Image& image)
{
    g.drawImage (image, 0, 0, image.getWidth(), image.getHeight(), 0, 0, image.getWidth(), image.getHeight());
}

// The same image, unscaled and untinted, whether the button is up, under the
// mouse or pressed.
void showInEveryState (juce::ImageButton& button, const juce::Image& image)
{
    const auto untinted = juce::Colours::transparentBlack;
    button.setImages (false, false, false, image, 1.0f, untinted, image, 1.0f, untinted, image, 1.0f, untinted, 0.0f);
}

void showParamError (const juce::String& parameterId)
{
    juce::AlertWindow::showAsync (juce::MessageBoxOptions::makeOptionsOk (juce::MessageBoxIconType::WarningIcon,
                                                                          "ParamError",
                                                                          "paramID : " + parameterId),
                                  nullptr);
}

template <typename ParameterType>
ParameterType* findParameterNamed (const juce::AudioProcessor& processor, const juce::String& name)
{
    for (auto* parameter : processor.getParameters())
        if (parameter->getName (maxParameterNameLength) == name)
            return dynamic_cast<ParameterType*> (parameter);

    return nullptr;
}
} // namespace

//==============================================================================
OrvaneAudioProcessorEditor::OrvaneAudioProcessorEditor (OrvaneAudioProcessor& p, DesktopServices services)
    : juce::AudioProcessorEditor (p)
    , processorRef (p)
    , desktopServices (std::move (services))
{
    chooseDefaultTypeface();

    levelSliderLook = std::make_unique<CustomLookAndFeel>();

    for (auto* parameter : juce::Array<juce::AudioProcessorParameter*> (processorRef.getParameters()))
    {
        if (auto* switchParameter = dynamic_cast<juce::AudioParameterBool*> (parameter))
            addControlFor (*switchParameter);

        if (auto* floatParameter = dynamic_cast<juce::AudioParameterFloat*> (parameter))
            addControlFor (*floatParameter);
    }

    setUpLogoButton();
    setUpUpdateNoticeButton();

    setSize (editorWidth, editorHeight);
    startTimer (timerIntervalMs);
}

OrvaneAudioProcessorEditor::~OrvaneAudioProcessorEditor()
{
    stopTimer();

    for (auto* control : std::initializer_list<juce::Component*> { levelSlider.get(),
                                                                   enableButton.get(),
                                                                   boostButton.get(),
                                                                   bassOnButton.get(),
                                                                   bassOffButton.get() })
        if (control != nullptr)
            control->setLookAndFeel (nullptr);

    updateNoticeButton.setLookAndFeel (nullptr);

    enableButton.reset();
    levelSlider.reset();
    bassOffButton.reset();
    bassOnButton.reset();
    boostButton.reset();

    levelSliderLook.reset();
    enableButtonLook.reset();
    bassOffButtonLook.reset();
    bassOnButtonLook.reset();
    boostButtonLook.reset();
    updateNoticeButtonLook.reset();

    // A window still open closes with the editor; the framework then reports
    // its dismissal to a handler that finds the editor gone.
    aboutWindow.reset();
    updateWindow.reset();
}

// The editor draws no text of its own; the default typeface serves the about
// box and the update question, and should hold the user's script. The setting
// belongs to the framework's default look, so it outlives the editor.
void OrvaneAudioProcessorEditor::chooseDefaultTypeface()
{
    const auto language = desktopServices.getDisplayLanguage();
    const char* typefaceName = nullptr;

    if (language.startsWith ("zh"))
        typefaceName = chineseTypefaceName;
    else if (AlertWindowTexts::isJapanese (language))
        typefaceName = japaneseTypefaceName;

    // A name that the system has no typeface for leaves the default look with
    // none at all, and every text drawn with it blank; the framework's own
    // default finds the script's glyphs in other fonts instead.
    if (typefaceName != nullptr && desktopServices.getTypefaceNames().contains (typefaceName))
        juce::Desktop::getInstance().getDefaultLookAndFeel().setDefaultSansSerifTypefaceName (typefaceName);
}

//==============================================================================
void OrvaneAudioProcessorEditor::addControlFor (juce::AudioParameterBool& parameter)
{
    const auto& id = parameter.getParameterID();

    if (id == "zkEnable")
        enableButton = createToggle (parameter, enableButtonLook);
    else if (id == "zkBassOff")
        bassOffButton = createToggle (parameter, bassOffButtonLook);
    else if (id == "zkBassOn")
        bassOnButton = createToggle (parameter, bassOnButtonLook);
    else if (id == "zkBoost")
        boostButton = createToggle (parameter, boostButtonLook);
    else
        showParamError (id);
}

void OrvaneAudioProcessorEditor::addControlFor (juce::AudioParameterFloat& parameter)
{
    if (parameter.getParameterID() != "zkMain")
    {
        showParamError (parameter.getParameterID());
        return;
    }

    auto slider = std::make_unique<juce::Slider>();
    slider->setName (parameter.getName (maxParameterNameLength));
    slider->setSliderStyle (juce::Slider::LinearVertical);
    slider->setRange (0.0, 1.0, faderInterval);
    slider->setSliderSnapsToMousePosition (false);
    slider->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slider->setMouseDragSensitivity (faderDragPixels);
    slider->addListener (this);
    addAndMakeVisible (*slider);
    levelSlider = std::move (slider);
    levelSlider->setLookAndFeel (levelSliderLook.get());
}

template <typename Look>
std::unique_ptr<juce::ToggleButton> OrvaneAudioProcessorEditor::createToggle (const juce::AudioProcessorParameter& parameter,
                                                                              std::unique_ptr<Look>& look)
{
    // Every switch starts lit; the first tick brings it to its parameter.
    auto toggle = std::make_unique<juce::ToggleButton>();
    toggle->setName (parameter.getName (maxParameterNameLength));
    toggle->setToggleState (true, juce::dontSendNotification);
    toggle->setMouseCursor (juce::MouseCursor::PointingHandCursor);
    toggle->setWantsKeyboardFocus (false);
    toggle->addListener (this);
    addAndMakeVisible (*toggle);
    look = std::make_unique<Look>();
    toggle->setLookAndFeel (look.get());
    return toggle;
}

void OrvaneAudioProcessorEditor::setUpLogoButton()
{
    addAndMakeVisible (logoButton);
    logoButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    logoButton.setToggleState (true, juce::dontSendNotification);
    logoButton.setWantsKeyboardFocus (false);
    logoButton.addListener (this);

    showInEveryState (logoButton, EditorImages::logoImage.get());
}

void OrvaneAudioProcessorEditor::setUpUpdateNoticeButton()
{
    addAndMakeVisible (updateNoticeButton);
    updateNoticeButtonLook = std::make_unique<CustomLookAndFeel_NoticationBtn>();
    updateNoticeButton.setLookAndFeel (updateNoticeButtonLook.get());
    updateNoticeButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    updateNoticeButton.setToggleState (true, juce::dontSendNotification);
    updateNoticeButton.addListener (this);
    updateNoticeButton.setVisible (false);

    // The badge's look ignores the image, but an image button draws through its
    // look only while it holds a valid one.
    showInEveryState (updateNoticeButton, EditorImages::logoImage.get());
}

//==============================================================================
void OrvaneAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    drawWhole (g, EditorImages::backgroundImage.get());

    if (isDisplayLit())
        drawWhole (g, EditorImages::enabledOverlayImage.get());

    // Enable is read again: the host may have switched it meanwhile.
    if (! isDisplayLit())
        return;

    const auto halfWidth = getMeterHalfWidth();

    if (const auto* layer = chooseMeterLayer (load (processorRef.leftMeterStep), leftMeterLayers))
        drawMeterLayer (g, layer->get(), halfWidth, true);

    if (const auto* layer = chooseMeterLayer (load (processorRef.rightMeterStep), rightMeterLayers))
        drawMeterLayer (g, layer->get(), halfWidth, false);

    if (const auto* half = chooseGlowHalf (load (processorRef.bassMeterStep), leftGlowHalves))
        drawWhole (g, half->get());

    if (const auto* half = chooseGlowHalf (load (processorRef.bassMeterStep), rightGlowHalves))
        drawWhole (g, half->get());
}

int OrvaneAudioProcessorEditor::getMeterHalfWidth() const
{
    const auto step = load (processorRef.gainReductionStep);

    // The step rounded to the nearest whole number indexes the table; steps
    // from 7.5 up, and not-a-number, give the widest.
    for (size_t i = 0; i + 1 < meterHalfWidths.size(); ++i)
        if (step < (double) i + 0.5)
            return meterHalfWidths[i];

    return meterHalfWidths.back();
}

void OrvaneAudioProcessorEditor::drawMeterLayer (juce::Graphics& g, const juce::Image& layer, int halfWidth, bool left) const
{
    // Each layer holds its bar on its own side of the centre; revealing only
    // the columns within halfWidth of the centre makes the bars grow outward.
    const auto x = left ? displayCentre - halfWidth : 0;
    const auto width = displayCentre + halfWidth;
    g.drawImage (layer, x, 0, width, layerHeight, x, 0, width, layerHeight);
}

bool OrvaneAudioProcessorEditor::isDisplayLit() const
{
    return isOn (*processorRef.enableParam);
}

void OrvaneAudioProcessorEditor::resized()
{
    if (enableButton != nullptr)
        placeToggle (*enableButton, enableButtonPosition, EditorImages::enableToggleImage.get());

    if (levelSlider != nullptr)
        levelSlider->setBounds (levelSliderPosition.x, levelSliderPosition.y, EditorImages::levelThumbImage.get().getWidth(), levelSliderHeight);

    if (bassOffButton != nullptr)
        placeToggle (*bassOffButton, bassOffButtonPosition, EditorImages::bassOffToggleImage.get());

    if (bassOnButton != nullptr)
        placeToggle (*bassOnButton, bassOnButtonPosition, EditorImages::bassOnToggleImage.get());

    if (boostButton != nullptr)
        placeToggle (*boostButton, boostButtonPosition, EditorImages::boostToggleImage.get());

    updateNoticeButton.setBounds (updateNoticeButtonPosition.x, updateNoticeButtonPosition.y, updateNoticeSize, updateNoticeSize);

    const auto logo = EditorImages::logoImage.get();
    logoButton.setBounds (logoButtonPosition.x, logoButtonPosition.y, logo.getWidth(), logo.getHeight());
}

//==============================================================================
void OrvaneAudioProcessorEditor::timerCallback()
{
    if (enableButton != nullptr)
        enableButton->setToggleState (isOn (*processorRef.enableParam), juce::dontSendNotification);

    levelSliderLook->readoutVisible = isOn (*processorRef.enableParam);

    if (levelSlider != nullptr)
        levelSlider->setValue (std::pow ((double) processorRef.levelParam->get(), faderFromLevelExponent), juce::dontSendNotification);

    if (bassOffButton != nullptr)
        bassOffButton->setToggleState (isOn (*processorRef.bassOffParam), juce::dontSendNotification);

    if (bassOnButton != nullptr)
        bassOnButton->setToggleState (isOn (*processorRef.bassOnParam), juce::dontSendNotification);

    if (boostButton != nullptr)
        boostButton->setToggleState (isOn (*processorRef.boostParam), juce::dontSendNotification);

    if (isShowing())
    {
        updateNoticeButton.setVisible (processorRef.updateAvailable.load());
        repaint();
    }
}

//==============================================================================
void OrvaneAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    auto* parameter = findFloatParameterFor (*slider);

    if (parameter == nullptr || slider != levelSlider.get())
        return;

    const auto level = (float) std::pow (slider->getValue(), levelFromFaderExponent);

    if (juce::approximatelyEqual (parameter->get(), level))
        return;

    const auto& range = parameter->getNormalisableRange();
    parameter->setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (level)));
}

void OrvaneAudioProcessorEditor::sliderDragStarted (juce::Slider* slider)
{
    if (auto* parameter = findFloatParameterFor (*slider))
        parameter->beginChangeGesture();
}

void OrvaneAudioProcessorEditor::sliderDragEnded (juce::Slider* slider)
{
    if (auto* parameter = findFloatParameterFor (*slider))
        parameter->endChangeGesture();
}

//==============================================================================
void OrvaneAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == &logoButton || button == &updateNoticeButton)
    {
        showAboutOrUpdateWindow();
        return;
    }

    auto* parameter = findBoolParameterFor (*button);

    if (parameter == nullptr)
        return;

    // A toggle has already changed its state when the click arrives.
    const auto isOnNow = button->getToggleState();

    if (button == enableButton.get())
    {
        setSwitch (*parameter, isOnNow);
    }
    else if (button == bassOffButton.get() || button == bassOnButton.get())
    {
        // Bass Off and Bass On cannot be clicked off: one of the bass buttons
        // stays lit, and the next tick lights this one again.
        if (! isOnNow)
            return;

        const auto* other = button == bassOffButton.get() ? bassOnButton.get() : bassOffButton.get();
        setSwitch (*parameter, isOnNow);
        setSwitchShownBy (other, false);
        setSwitchShownBy (boostButton.get(), false);
    }
    else if (button == boostButton.get())
    {
        setSwitch (*parameter, isOnNow);
        setSwitchShownBy (bassOffButton.get(), false);
        setSwitchShownBy (bassOnButton.get(), false);
    }
}

void OrvaneAudioProcessorEditor::setSwitch (juce::AudioParameterBool& parameter, bool shouldBeOn)
{
    // A gesture of its own, even when the value does not change, so the host
    // sees every click.
    parameter.beginChangeGesture();
    parameter = shouldBeOn;
    parameter.endChangeGesture();
}

void OrvaneAudioProcessorEditor::setSwitchShownBy (const juce::Button* button, bool shouldBeOn)
{
    if (button == nullptr)
        return;

    if (auto* parameter = findBoolParameterFor (*button))
        setSwitch (*parameter, shouldBeOn);
}

juce::AudioParameterFloat* OrvaneAudioProcessorEditor::findFloatParameterFor (const juce::Component& component) const
{
    return findParameterNamed<juce::AudioParameterFloat> (processorRef, component.getName());
}

juce::AudioParameterBool* OrvaneAudioProcessorEditor::findBoolParameterFor (const juce::Component& component) const
{
    return findParameterNamed<juce::AudioParameterBool> (processorRef, component.getName());
}

//==============================================================================
void OrvaneAudioProcessorEditor::showAboutOrUpdateWindow()
{
    // The about texts are built even when the question opens: declining it
    // shows them as they were when it was asked.
    const auto texts = AlertWindowTexts::forDisplayLanguage (desktopServices.getDisplayLanguage());

    if (! processorRef.updateAvailable.load())
    {
        showAboutWindow (texts, aboutClosedHandler);
        return;
    }

    updateWindow = std::make_unique<juce::AlertWindow> (texts.updateTitle, texts.updateMessage, juce::MessageBoxIconType::WarningIcon, nullptr);
    updateWindow->addButton (texts.openPageButton, openPageResult);
    updateWindow->addButton (texts.checkLaterButton, checkLaterResult);

    // Return presses a button that holds the keyboard focus, and the framework
    // would focus the first one. Return must not open the browser, so neither
    // button takes the focus and Return reaches the window, which ignores it.
    for (int i = 0; i < updateWindow->getNumButtons(); ++i)
        updateWindow->getButton (i)->setWantsKeyboardFocus (false);
    updateWindow->enterModalState (true, juce::ModalCallbackFunction::forComponent (updateAnswerHandler, this, texts), false);
    updateWindow->grabKeyboardFocus();
}

void OrvaneAudioProcessorEditor::showAboutWindow (const AlertWindowTexts& texts, WindowClosedHandler handler)
{
    aboutWindow = std::make_unique<juce::AlertWindow> (texts.aboutTitle, juce::String(), juce::MessageBoxIconType::NoIcon, nullptr);
    aboutWindow->addButton (AlertWindowTexts::aboutButton, aboutButtonResult);
    aboutWindow->setMessage (texts.aboutText);
    aboutWindow->enterModalState (true, juce::ModalCallbackFunction::forComponent (handler, this), false);
    aboutWindow->grabKeyboardFocus();
}

void OrvaneAudioProcessorEditor::hideAboutWindow (int result)
{
    // The modal state has already ended when the framework reports the answer.
    aboutWindow->exitModalState (result);
    aboutWindow->setVisible (false);
}

void OrvaneAudioProcessorEditor::aboutClosedHandler (int result, OrvaneAudioProcessorEditor* editor)
{
    if (editor != nullptr)
        editor->hideAboutWindow (result);
}

void OrvaneAudioProcessorEditor::aboutAfterUpdateClosedHandler (int result, OrvaneAudioProcessorEditor* editor)
{
    if (editor != nullptr)
        editor->hideAboutWindow (result);
}

void OrvaneAudioProcessorEditor::updateAnswerHandler (int result, OrvaneAudioProcessorEditor* editor, AlertWindowTexts texts)
{
    if (editor == nullptr)
        return;

    editor->updateWindow->exitModalState (result);
    editor->updateWindow->setVisible (false);

    if (result == openPageResult)
    {
        editor->desktopServices.openInBrowser (juce::URL (homePage));
        return;
    }

    editor->showAboutWindow (texts, aboutAfterUpdateClosedHandler);
}
