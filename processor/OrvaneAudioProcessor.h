#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>
#include <thread>

class BassEnhancerEngine;

//==============================================================================
/**
    The Orvane bass enhancer: five parameters, a per-block driver around the
    BassEnhancerEngine, the four meter values that the editor draws, and the
    state blob that hosts keep in their projects.

    Members that the editor and the format bindings read are public and used
    directly.
*/
class OrvaneAudioProcessor : public juce::AudioProcessor
{
public:
    //==============================================================================
    OrvaneAudioProcessor();
    ~OrvaneAudioProcessor() override;

    //==============================================================================
    const juce::String getName() const override;

    /** Sizes the peak window for the block size and resets the engine. */
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;

    /** Frees the peak window. */
    void releaseResources() override;

    /** The block driver: processes the buffer in place, in double precision. */
    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;

    /** Widens the block to double precision, runs the driver and narrows the result. */
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    bool supportsDoublePrecisionProcessing() const override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    /** Replaces the block's content with the state blob of the five parameter values. */
    void getStateInformation (juce::MemoryBlock& destData) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;

    /** Sets every parameter from a state blob, or changes nothing if the blob is not one. */
    void setStateInformation (const void* data, int sizeInBytes) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    /** Accepts mono to mono and stereo to stereo on the main buses, nothing else. */
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    //==============================================================================
    /** The peak window's entry for a block peak: its level in dB between -6
        and 0, where a peak that is not a number counts as 0 dB.
    */
    static double peakToThresholdDb (double peak);

    /** The output meter step, 1 to 10, of a block's peak magnitude. */
    static double levelToMeterStep (float magnitude);

    /** The glow step, 0 to 5, of an output meter step. */
    static double meterStepToBassStep (float step);

    /** The gain-reduction meter step, 1 to 9 (0 for not-a-number), of a reduction in dB. */
    static double gainReductionToStep (float gainReductionDb);

    //==============================================================================
    /** Starts this instance's update check on a thread of its own and returns at
        once. Only the first call starts one; later calls do nothing.

        Throws std::system_error when the system cannot start another thread.
    */
    void startBackgroundThreads();

    //==============================================================================
    juce::AudioParameterBool* enableParam = nullptr;
    juce::AudioParameterBool* bassOnParam = nullptr;
    juce::AudioParameterBool* bassOffParam = nullptr;
    juce::AudioParameterBool* boostParam = nullptr;
    juce::AudioParameterFloat* levelParam = nullptr;

    /** Meter values written by the audio thread and read by the editor without a lock:
        each is stored and loaded whole, with relaxed ordering.
    */
    std::atomic<double> leftMeterStep { 0.0 };
    std::atomic<double> rightMeterStep { 0.0 };
    std::atomic<double> gainReductionStep { 0.0 };
    std::atomic<double> bassMeterStep { 0.0 };

    std::unique_ptr<BassEnhancerEngine> engine;
    std::unique_ptr<double[]> peakWindow;
    int peakWindowSize = 1;
    int peakWindowPos = 0;

    /** Claimed by the first startBackgroundThreads. */
    std::atomic<bool> backgroundTasksStarted { false };

    /** The update check; joinable from its start until the destructor joins it. */
    std::thread updateThread;

    /** Whether the maker's site reported a newer version: written once by the
        update check, read by the editor.
    */
    std::atomic<bool> updateAvailable { false };

private:
    //==============================================================================
    static BusesProperties stereoInputAndOutput();
    void addParameters();

    /** Asks the maker's update page whether a newer version exists and stores
        the answer in updateAvailable. Runs once, on updateThread.
    */
    void runUpdateCheck();

    /** Writes the block's input peak into the window and returns the window's maximum. */
    double advancePeakWindow (const juce::AudioBuffer<double>& buffer);

    /** Publishes the four meter values after a processed block. */
    void publishMeters (const juce::AudioBuffer<double>& buffer, bool mono);

    /** The root element of a state blob, or null when the blob is none. */
    static std::unique_ptr<juce::XmlElement> readStateXml (const void* data, int sizeInBytes);

    /** Sets a parameter from its attribute, or to its current value when the attribute is absent. */
    static void restoreParameter (const juce::XmlElement& xml, juce::RangedAudioParameter& parameter, double currentValue);

    /** The single-precision entry's copy, sized by prepareToPlay. */
    juce::AudioBuffer<double> doubleBuffer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneAudioProcessor)
};
