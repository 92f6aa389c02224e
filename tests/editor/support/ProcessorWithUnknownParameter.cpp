/*
 * Builds one of two processor variants. The first appends an extra parameter after the processor's
 * own five. The second rebuilds the whole parameter tree from copies of those five, renaming one,
 * and then points the processor's parameter members at the copies by their IDs with the suffix
 * removed.
 */
#include "ProcessorWithUnknownParameter.h"

namespace
{
constexpr int maxNameLength = 100;

juce::String idOf (const juce::AudioProcessorParameter& parameter)
{
    // The reference cast throws std::bad_cast for a parameter without a parameter ID.
    return dynamic_cast<const juce::HostedAudioProcessorParameter&> (parameter).getParameterID();
}

std::unique_ptr<juce::AudioProcessorParameter> copyWithId (const juce::AudioProcessorParameter& parameter,
                                                           const juce::String& id)
{
    const juce::ParameterID newId { id, 1 };

    // The current value is passed as the copy's default value, so the copy starts at the
    // original's value.
    if (auto* switchParameter = dynamic_cast<const juce::AudioParameterBool*> (&parameter))
        return std::make_unique<juce::AudioParameterBool> (newId, switchParameter->getName (maxNameLength), switchParameter->get());

    // Any kind other than bool is taken as float; another kind makes this cast throw.
    auto& floatParameter = dynamic_cast<const juce::AudioParameterFloat&> (parameter);
    return std::make_unique<juce::AudioParameterFloat> (newId,
                                                        floatParameter.getName (maxNameLength),
                                                        floatParameter.getNormalisableRange(),
                                                        floatParameter.get());
}
} // namespace

ProcessorWithUnknownParameter::ProcessorWithUnknownParameter (std::unique_ptr<juce::AudioProcessorParameter> extraParameter)
{
    // The five existing parameters stay where they are, so their members need no repointing; the
    // new one takes index 5.
    addParameter (extraParameter.release());
}

ProcessorWithUnknownParameter::ProcessorWithUnknownParameter (const juce::String& idToMove)
{
    juce::AudioProcessorParameterGroup tree;

    // Copying in the order of getParameters keeps each parameter at its place.
    for (auto* parameter : getParameters())
    {
        const auto id = idOf (*parameter);
        // For example, with idToMove "zkMain" the copy becomes "zkMainX". If no ID matches, every
        // copy keeps its ID.
        tree.addChild (copyWithId (*parameter, id == idToMove ? id + unknownSuffix : id));
    }

    setParameterTree (std::move (tree));
    // The members set by the base constructor refer to the parameters of the tree just replaced,
    // so they must be pointed at the copies.
    pointMembersAtParameters();
}

void ProcessorWithUnknownParameter::pointMembersAtParameters()
{
    for (auto* parameter : getParameters())
    {
        // For example, "zkMainX" gives "zkMain", while an ID without the suffix, such as
        // "zkEnable", comes back whole.
        const auto role = idOf (*parameter).upToFirstOccurrenceOf (unknownSuffix, false, false);
        // For zkMain this cast gives nullptr; the float cast below is used instead.
        auto* switchParameter = dynamic_cast<juce::AudioParameterBool*> (parameter);

        if (role == "zkEnable")
            enableParam = switchParameter;
        else if (role == "zkBassOff")
            bassOffParam = switchParameter;
        else if (role == "zkBassOn")
            bassOnParam = switchParameter;
        else if (role == "zkBoost")
            boostParam = switchParameter;
        else if (role == "zkMain")
            levelParam = dynamic_cast<juce::AudioParameterFloat*> (parameter);
    }
}
