#pragma once

#include <binding/aax/sdk/AAX.h>

#include <cstddef>

class JuceAAX_Processor;

//==============================================================================
/**
    The algorithm context of the wrapper's components: one pointer a field, in
    field order. The host fills the registered fields for each instance before
    each render; fields 4 and 5 (MIDI nodes) are registered only for a
    processor that uses MIDI, so here they stay null.
*/
struct JUCEAlgorithmContext
{
    float* const* inputChannels; /**< 0: the input channels. */
    float* const* outputChannels; /**< 1: the output channels. */
    const int32_t* bufferLength; /**< 2: the block length in samples. */
    const int32_t* bypass; /**< 3: the bypass value, non-zero while bypassed. */
    void* midiNodeIn; /**< 4: unused, no MIDI input. */
    void* midiNodeOut; /**< 5: unused, no MIDI output. */
    JuceAAX_Processor* const* pluginInstance; /**< 6: the instance that renders. */
    const int32_t* isPrepared; /**< 7: non-zero once the instance is prepared. */
    void* meterTapBuffers; /**< 8: a placeholder: the processor has no meters. */
    void* sideChainBuffers; /**< 9: a placeholder: the processor has no side chain. */
};

/** The field indices of the algorithm context's members. */
namespace JUCEAlgorithmIDs
{
constexpr AAX_CFieldIndex fieldIndex (std::size_t offset) noexcept
{
    return static_cast<AAX_CFieldIndex> (offset / sizeof (void*));
}

constexpr AAX_CFieldIndex inputChannels = fieldIndex (offsetof (JUCEAlgorithmContext, inputChannels));
constexpr AAX_CFieldIndex outputChannels = fieldIndex (offsetof (JUCEAlgorithmContext, outputChannels));
constexpr AAX_CFieldIndex bufferLength = fieldIndex (offsetof (JUCEAlgorithmContext, bufferLength));
constexpr AAX_CFieldIndex bypass = fieldIndex (offsetof (JUCEAlgorithmContext, bypass));
constexpr AAX_CFieldIndex pluginInstance = fieldIndex (offsetof (JUCEAlgorithmContext, pluginInstance));
constexpr AAX_CFieldIndex preparedFlag = fieldIndex (offsetof (JUCEAlgorithmContext, isPrepared));
constexpr AAX_CFieldIndex meterTapBuffers = fieldIndex (offsetof (JUCEAlgorithmContext, meterTapBuffers));
constexpr AAX_CFieldIndex sideChainBuffers = fieldIndex (offsetof (JUCEAlgorithmContext, sideChainBuffers));

static_assert (inputChannels == 0 && outputChannels == 1 && bufferLength == 2 && bypass == 3);
static_assert (pluginInstance == 6 && preparedFlag == 7 && meterTapBuffers == 8 && sideChainBuffers == 9);
}
