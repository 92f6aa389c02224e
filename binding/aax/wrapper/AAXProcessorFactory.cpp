/*
 * Makes the plug-in's processor with the AAX wrapper type set during its construction. A scoped
 * guard sets the host-type global and the type of the next processor before createPluginFilter
 * runs. It resets the next type to undefined afterwards, and does so also when construction
 * throws.
 */
#include "AAXProcessorFactory.h"

namespace
{
/** Sets the wrapper type for the processors made while it exists. */
struct ScopedWrapperType
{
    ScopedWrapperType()
    {
        // Only the next-processor type is reset later; the host-type global stays at AAX.
        juce::PluginHostType::jucePlugInClientCurrentWrapperType = juce::AudioProcessor::wrapperType_AAX;
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
    }

    ~ScopedWrapperType()
    {
        juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    }

    ScopedWrapperType (const ScopedWrapperType&) = delete;
    ScopedWrapperType& operator= (const ScopedWrapperType&) = delete;
};
}

std::unique_ptr<juce::AudioProcessor> createAAXProcessor()
{
    const ScopedWrapperType wrapperType;
    return std::unique_ptr<juce::AudioProcessor> (createPluginFilter());
}
