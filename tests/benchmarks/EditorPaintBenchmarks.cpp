#include <editor/OrvaneAudioProcessorEditor.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// One full repaint of the editor, controls included, by the framework's
// software renderer into an image of the window's size: what the 50 ms timer
// costs the message thread on every tick.
void repaintEditor (benchmark::State& state, bool enable, double meterStep, double gainReductionStep, double bassMeterStep)
{
    OrvaneAudioProcessor processor;
    *processor.enableParam = enable;
    processor.leftMeterStep = meterStep;
    processor.rightMeterStep = meterStep;
    processor.gainReductionStep = gainReductionStep;
    processor.bassMeterStep = bassMeterStep;

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
    dynamic_cast<juce::Timer&> (*editor).timerCallback();

    juce::Image image (juce::Image::RGB, editor->getWidth(), editor->getHeight(), true, juce::SoftwareImageType());

    for (auto _ : state)
    {
        juce::Graphics g (image);
        editor->paintEntireComponent (g, true);
        benchmark::ClobberMemory();
    }

    processor.editorBeingDeleted (editor.get());
}

// Every layer drawn: the lit display, both meters at full scale revealed at
// the widest half-width, the largest glow, and the fader with its readout.
void busiest (benchmark::State& state)
{
    repaintEditor (state, true, 10.0, 9.0, 5.0);
}

// The background and the controls only.
void disabled (benchmark::State& state)
{
    repaintEditor (state, false, 0.0, 0.0, 0.0);
}
} // namespace

BENCHMARK (busiest)->Name ("EditorRepaint/busiest")->Unit (benchmark::kMicrosecond);
BENCHMARK (disabled)->Name ("EditorRepaint/disabled")->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
