#include <editor/OrvaneAudioProcessorEditor.h>

#include <X11/Xlib.h>

#include <iostream>
#include <memory>

namespace
{
// What the editor shows: the parameters a user sets and the meter values the
// audio thread would have written for them.
struct ProcessorState
{
    const char* fileName;
    bool enable;
    float level;
    double leftMeterStep, rightMeterStep, gainReductionStep, bassMeterStep;
};

// Level is the cube of the fader's position: 0.125 puts the fader at 0.5.
const ProcessorState states[] = {
    { "01-enable-off.png", false, 1.0f, 0.0, 0.0, 4.0, 3.0 },
    { "02-enabled-silent.png", true, 1.0f, 0.0, 0.0, 0.0, 0.0 },
    { "03-mid-level.png", true, 0.216f, 6.0, 5.0, 4.0, 3.0 },
    { "04-full-scale.png", true, 0.0f, 10.0, 10.0, 9.0, 5.0 },
    { "05-fader-1.0.png", true, 1.0f, 3.0, 3.0, 1.0, 1.0 },
    { "06-fader-0.5.png", true, 0.125f, 7.0, 7.0, 5.0, 4.0 },
    { "07-fader-0.0.png", true, 0.0f, 9.0, 8.0, 8.0, 5.0 },
};

// The window that the logo opens, in a display language: the about box, or
// the update question while an update is known.
struct WindowState
{
    const char* fileName;
    const char* displayLanguage;
    bool updateAvailable;
};

const WindowState windowStates[] = {
    { "08-about-box-english.png", "en-GB", false },
    { "09-update-question-english.png", "en-GB", true },
    { "10-about-box-japanese.png", "ja-JP", false },
    { "11-update-question-japanese.png", "ja-JP", true },
};

void setFromHost (juce::AudioProcessorParameter& parameter, float normalisedValue)
{
    parameter.setValue (normalisedValue);
}

// A processor whose update check has ended (the test build's site is a closed
// loopback port), so that the flag holds what the tool sets.
std::unique_ptr<OrvaneAudioProcessor> createProcessor()
{
    auto processor = std::make_unique<OrvaneAudioProcessor>();

    if (processor->updateThread.joinable())
        processor->updateThread.join();

    return processor;
}

// The display language is the tool's choice, not the machine's, and no
// browser is ever started.
std::unique_ptr<OrvaneAudioProcessorEditor> createEditor (OrvaneAudioProcessor& processor, const juce::String& displayLanguage)
{
    DesktopServices desktop;
    desktop.getDisplayLanguage = [displayLanguage]
    { return displayLanguage; };
    desktop.openInBrowser = [] (const juce::URL&) {};
    return std::make_unique<OrvaneAudioProcessorEditor> (processor, std::move (desktop));
}

juce::Image render (juce::Component& component)
{
    juce::Image image (juce::Image::RGB, component.getWidth(), component.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

juce::Image renderEditor (const ProcessorState& state)
{
    const auto processor = createProcessor();
    setFromHost (*processor->enableParam, state.enable ? 1.0f : 0.0f);
    setFromHost (*processor->levelParam, processor->levelParam->convertTo0to1 (state.level));
    processor->leftMeterStep = state.leftMeterStep;
    processor->rightMeterStep = state.rightMeterStep;
    processor->gainReductionStep = state.gainReductionStep;
    processor->bassMeterStep = state.bassMeterStep;

    const auto editor = createEditor (*processor, "en-GB");

    // One tick brings the controls to the parameters, as 50 ms after opening.
    editor->timerCallback();
    return render (*editor);
}

juce::Image renderWindow (const WindowState& state)
{
    const auto processor = createProcessor();
    processor->updateAvailable = state.updateAvailable;

    const auto editor = createEditor (*processor, state.displayLanguage);
    editor->showAboutOrUpdateWindow();

    auto* window = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    return window != nullptr ? render (*window) : juce::Image();
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return image.isValid() && stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}

bool write (const juce::Image& image, const juce::File& file)
{
    if (! writePng (image, file))
    {
        std::cerr << "cannot write " << file.getFullPathName() << "\n";
        return false;
    }

    std::cout << file.getFullPathName() << "\n";
    return true;
}

// The windows go on the desktop, and the framework leaves X error handling to
// the host: like a host, the tool ignores errors such as the BadAtom of a bare
// X server without a window manager, which Xlib's default handler would end
// the process for.
int ignoreXError (Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: OrvaneScreenshots <output folder>\n";
        return 2;
    }

    XSetErrorHandler (ignoreXError);
    juce::ScopedJuceInitialiser_GUI gui;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    for (const auto& state : states)
        if (! write (renderEditor (state), folder.getChildFile (state.fileName)))
            return 1;

    for (const auto& state : windowStates)
        if (! write (renderWindow (state), folder.getChildFile (state.fileName)))
            return 1;

    return 0;
}
