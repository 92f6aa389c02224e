/*
 * Turns each listener callback into a HostEvent, appended to events in the order the callbacks
 * arrive. Equality compares kind, index and value within a tolerance, and PrintTo lets googletest
 * show events in failure messages. The constructor registers with the processor and the destructor
 * removes the recorder, so the processor must outlive it.
 */
#include "HostEventRecorder.h"

#include <cmath>

bool HostEvent::operator== (const HostEvent& other) const
{
    // For example, 0.437 and 0.4370005 differ by 5e-7 and match, while 0.437 and 0.438 do not;
    // gesture events both hold 0.
    constexpr float valueTolerance = 1.0e-6f;

    return kind == other.kind
           && parameterIndex == other.parameterIndex
           && std::abs (normalisedValue - other.normalisedValue) <= valueTolerance;
}

void PrintTo (const HostEvent& event, std::ostream* stream)
{
    switch (event.kind)
    {
        case HostEvent::Kind::gestureBegin:
            *stream << "begin(" << event.parameterIndex << ")";
            break;
        case HostEvent::Kind::valueChanged:
            *stream << "change(" << event.parameterIndex << ", " << event.normalisedValue << ")";
            break;
        case HostEvent::Kind::gestureEnd:
            *stream << "end(" << event.parameterIndex << ")";
            break;
    }
}

HostEventRecorder::HostEventRecorder (juce::AudioProcessor& processorToListenTo)
    : processor (processorToListenTo)
{
    processor.addListener (this);
}

HostEventRecorder::~HostEventRecorder()
{
    processor.removeListener (this);
}

void HostEventRecorder::audioProcessorParameterChanged (juce::AudioProcessor*, int parameterIndex, float newValue)
{
    // Every call is recorded, so the same value sent twice appears twice.
    events.push_back (HostEvent::change (parameterIndex, newValue));
}

// Changes to the processor as a whole are not parameter events, so nothing is recorded.
void HostEventRecorder::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&)
{
}

void HostEventRecorder::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int parameterIndex)
{
    events.push_back (HostEvent::begin (parameterIndex));
}

void HostEventRecorder::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int parameterIndex)
{
    events.push_back (HostEvent::end (parameterIndex));
}
