#pragma once

#include <binding/aax/sdk/AAX_IEffectParameters.h>
#include <binding/aax/sdk/ACFObject.h>

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

//==============================================================================
/**
    One AAX instance: the plug-in's processor made with the AAX wrapper type,
    its parameters as the host sees them (the processor's, identified by
    index, and the wrapper's own "Master Bypass"), its state as the chunk
    'juce', and the algorithm that renders it.

    The host creates it through Create, initialises it, then initialises the
    private data of its algorithm context, and renders it through
    algorithmProcessCallback.
*/
class JuceAAX_Processor final : public ACFObject<AAX_IEffectParameters, IID_IAAXEffectParameters>
    , private juce::AudioProcessorListener
{
public:
    /** The effect-parameters creation procedure: a new instance with one
        reference, or null when its processor cannot be made.
    */
    static IACFUnknown* Create();

    /** The native process procedure: renders each instance of the batch. */
    static void algorithmProcessCallback (void* const instancesBegin[], const void* instancesEnd);

    /** Makes an instance with a new processor; throws what the processor's
        construction throws.
    */
    JuceAAX_Processor();
    ~JuceAAX_Processor() override;

    //==============================================================================
    /** Takes the sample rate and the stem formats from the controller, sets
        the processor's main buses for them and prepares it.
    */
    AAX_Result Initialize (AAX_IController* controller) override;

    /** Writes this instance into its instance field, the prepared state into
        the prepared flag, and zeros into the placeholders.
    */
    AAX_Result ResetFieldData (AAX_CFieldIndex field, void* data, uint32_t size) override;

    /** The processor's parameters plus the bypass. */
    AAX_Result GetNumberOfParameters (int32_t* count) const override;

    /** Describes one parameter in the wrapper's standard form. */
    AAX_Result GetParameterInfo (int32_t index, AAX_SParameterInfo* info) const override;

    /** The normalised value the host last saw for a parameter. */
    AAX_Result GetParameterNormalizedValue (AAX_CParamID id, double* value) const override;

    /** Sets a parameter of the processor, or the bypass, from the host. */
    AAX_Result SetParameterNormalizedValue (AAX_CParamID id, double value) override;

    /** One chunk: 'juce'. */
    AAX_Result GetNumberOfChunks (int32_t* count) const override;

    /** 'juce' for index 0. */
    AAX_Result GetChunkIDFromIndex (int32_t index, AAX_CTypeID* chunkID) const override;

    /** Takes the processor's state for the calling thread and reports its size. */
    AAX_Result GetChunkSize (AAX_CTypeID chunkID, uint32_t* size) override;

    /** Copies out the calling thread's state. */
    AAX_Result GetChunk (AAX_CTypeID chunkID, void* data, uint32_t size) override;

    /** Hands the state to the processor, then shows the host every parameter
        but the bypass at its processor's value, held within 0 to 1.
    */
    AAX_Result SetChunk (AAX_CTypeID chunkID, const void* data, uint32_t size) override;

    //==============================================================================
    /** The processor of this instance. */
    juce::AudioProcessor& getPluginInstance() noexcept;

    /** The chunk that holds the processor's state. */
    static constexpr AAX_CTypeID juceChunkID = AAX_FourCharCode ("juce");

    /** The block size prepared at initialisation; longer blocks prepare again. */
    static constexpr int initialMaximumBlockSize = 1024;

private:
    //==============================================================================
    /** A parameter as the host sees it: its ID, the framework parameter behind
        it, and the normalised value last shown to the host.
    */
    struct HostParameter
    {
        juce::String id;
        juce::AudioProcessorParameter* parameter;
        std::atomic<double> value;
    };

    void addHostParameters();
    HostParameter* findParameter (AAX_CParamID id) const;
    void postBypass();
    void prepare (int maximumBlockSize);
    void render (float* const* inputs, float* const* outputs, int numSamples, bool bypassed, bool isPrepared) noexcept;
    juce::MemoryBlock takeChunkSnapshot();

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float newValue) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override;

    //==============================================================================
    const juce::ScopedJuceInitialiser_GUI guiSupport;
    const std::unique_ptr<juce::AudioProcessor> processor;
    juce::AudioParameterBool bypassParameter;
    std::vector<std::unique_ptr<HostParameter>> hostParameters;

    AAX_IController* controller = nullptr;
    double sampleRate = 0.0;
    std::atomic<int> preparedBlockSize { 0 };
    int numInputChannels = 0;
    int numOutputChannels = 0;

    juce::AudioBuffer<float> renderBuffer;
    juce::MidiBuffer midiBuffer;

    std::mutex chunkLock;
    std::map<std::thread::id, juce::MemoryBlock> chunkSnapshots;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JuceAAX_Processor)
};
