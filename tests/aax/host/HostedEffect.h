#pragma once

#include "MockController.h"
#include "MockEffectDescriptor.h"

#include <binding/aax/sdk/AAX_IEffectGUI.h>
#include <binding/aax/sdk/AAX_IEffectParameters.h>

#include <cstddef>
#include <vector>

//==============================================================================
/**
    The host's side of one instance of a described effect, run the way a host
    runs it: made through the effect-parameters creation procedure,
    initialised with a controller for one component's stem formats, its
    private data initialised by the instance, and rendered through the
    component's process procedure with an algorithm context built from the
    component's fields.
*/
class HostedEffect
{
public:
    /** Channels of audio, one vector of samples each. */
    using Channels = std::vector<std::vector<float>>;

    /** Makes and initialises an instance for one of the effect's components. */
    HostedEffect (const MockEffectDescriptor& effect, const MockComponentDescriptor& component, double sampleRate);

    /** Releases the instance. */
    ~HostedEffect();

    HostedEffect (const HostedEffect&) = delete;
    HostedEffect& operator= (const HostedEffect&) = delete;

    /** The instance, or null when it could not be made. */
    AAX_IEffectParameters* parameters() const noexcept { return instance; }

    /** What Initialize returned. */
    AAX_Result initializeResult = AAX_ERROR_NULL_OBJECT;

    /** Renders one block: input holds the component's input channels, the
        result its output channels.
    */
    Channels render (const Channels& input);

    /** Makes a GUI through the GUI creation procedure and binds it to this
        instance; the caller releases it. Null when it cannot be made.
    */
    AAX_IEffectGUI* createGUI() const;

    /** The bytes of a private-data field as the instance initialised them. */
    const std::vector<std::byte>& privateData (AAX_CFieldIndex field) const;

private:
    void buildContext();

    MockController controller;
    const MockEffectDescriptor& effect;
    const MockComponentDescriptor& component;
    AAX_IEffectParameters* instance = nullptr;

    std::vector<void*> context;
    std::vector<std::pair<AAX_CFieldIndex, std::vector<std::byte>>> privateBlocks;
    Channels inputChannels;
    Channels outputChannels;
    std::vector<float*> inputPointers;
    std::vector<float*> outputPointers;
    int32_t bufferLength = 0;
};
