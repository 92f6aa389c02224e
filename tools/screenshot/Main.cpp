#include <editor/OrvaneAudioProcessorEditor.h>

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

void setFromHost (juce::AudioProcessorParameter& parameter, float normalisedValue)
{
    parameter.setValue (normalisedValue);
}

juce::Image renderEditor (const ProcessorState& state)
{
    OrvaneAudioProcessor processor;
    setFromHost (*processor.enableParam, state.enable ? 1.0f : 0.0f);
    setFromHost (*processor.levelParam, processor.levelParam->convertTo0to1 (state.level));
    processor.leftMeterStep = state.leftMeterStep;
    processor.rightMeterStep = state.rightMeterStep;
    processor.gainReductionStep = state.gainReductionStep;
    processor.bassMeterStep = state.bassMeterStep;

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    // One tick brings the controls to the parameters, as 50 ms after opening.
    if (auto* timer = dynamic_cast<juce::Timer*> (editor.get()))
        timer->timerCallback();

    juce::Image image (juce::Image::RGB, editor->getWidth(), editor->getHeight(), true, juce::SoftwareImageType());
    {
        juce::Graphics g (image);
        editor->paintEntireComponent (g, true);
    }

    processor.editorBeingDeleted (editor.get());
    return image;
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: OrvaneScreenshots <output folder>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI gui;
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    for (const auto& state : states)
    {
        const auto file = folder.getChildFile (state.fileName);

        if (! writePng (renderEditor (state), file))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return 1;
        }

        std::cout << file.getFullPathName() << "\n";
    }

    return 0;
}
