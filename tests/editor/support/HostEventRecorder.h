#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <ostream>
#include <vector>

//==============================================================================
/** One thing the host is told about a parameter. */
struct HostEvent
{
    enum class Kind
    {
        gestureBegin,
        valueChanged,
        gestureEnd
    };

    Kind kind;
    int parameterIndex;
    float normalisedValue = 0.0f;

    static HostEvent begin (int index) { return { Kind::gestureBegin, index }; }
    static HostEvent change (int index, float value) { return { Kind::valueChanged, index, value }; }
    static HostEvent end (int index) { return { Kind::gestureEnd, index }; }

    /** Values match to within a millionth: they pass through float steps of 0.001. */
    bool operator== (const HostEvent& other) const;
};

void PrintTo (const HostEvent& event, std::ostream* stream);

//==============================================================================
/**
    Listens to a processor the way a host's wrapper does and records, in
    order, every gesture and every value change that reaches the host.
*/
class HostEventRecorder : public juce::AudioProcessorListener
{
public:
    /** Starts listening to the processor. */
    explicit HostEventRecorder (juce::AudioProcessor& processorToListenTo);

    /** Stops listening. */
    ~HostEventRecorder() override;

    /** Everything recorded so far. */
    std::vector<HostEvent> events;

    void audioProcessorParameterChanged (juce::AudioProcessor*, int parameterIndex, float newValue) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int parameterIndex) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int parameterIndex) override;

private:
    juce::AudioProcessor& processor;
};
