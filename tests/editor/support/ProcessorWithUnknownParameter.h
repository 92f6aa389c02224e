#pragma once

#include <processor/OrvaneAudioProcessor.h>

#include <memory>

//==============================================================================
/**
    The real processor with a parameter that its editor does not know: either
    one more parameter after its own five, or one of its five moved to another
    ID (the same kind, name and place), so that the editor has no control for
    it. The processor's parameter members keep pointing at the parameters of
    their roles.
*/
class ProcessorWithUnknownParameter : public OrvaneAudioProcessor
{
public:
    /** Adds the parameter after the processor's own five. */
    explicit ProcessorWithUnknownParameter (std::unique_ptr<juce::AudioProcessorParameter> extraParameter);

    /** Moves the parameter with this ID to the ID with unknownSuffix appended. */
    explicit ProcessorWithUnknownParameter (const juce::String& idToMove);

    /** What a moved parameter's ID gets appended. */
    static constexpr const char* unknownSuffix = "X";

private:
    void pointMembersAtParameters();
};
