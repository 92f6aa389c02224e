#include "OrvaneAudioProcessor.h"
#include "BassEnhancerEngine.h"

OrvaneAudioProcessor::OrvaneAudioProcessor()
    : AudioProcessor (BusesProperties().withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                       .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      engine (std::make_unique<BassEnhancerEngine>())
{
}

OrvaneAudioProcessor::~OrvaneAudioProcessor() = default;

const juce::String OrvaneAudioProcessor::getName() const { return "Orvane"; }
void OrvaneAudioProcessor::prepareToPlay (double, int) {}
void OrvaneAudioProcessor::releaseResources() {}
void OrvaneAudioProcessor::processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) {}
void OrvaneAudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}
bool OrvaneAudioProcessor::supportsDoublePrecisionProcessing() const { return true; }
double OrvaneAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool OrvaneAudioProcessor::acceptsMidi() const { return false; }
bool OrvaneAudioProcessor::producesMidi() const { return false; }
juce::AudioProcessorEditor* OrvaneAudioProcessor::createEditor() { return new juce::GenericAudioProcessorEditor (*this); }
bool OrvaneAudioProcessor::hasEditor() const { return true; }
int OrvaneAudioProcessor::getNumPrograms() { return 1; }
int OrvaneAudioProcessor::getCurrentProgram() { return 0; }
void OrvaneAudioProcessor::setCurrentProgram (int) {}
const juce::String OrvaneAudioProcessor::getProgramName (int) { return {}; }
void OrvaneAudioProcessor::changeProgramName (int, const juce::String&) {}
void OrvaneAudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void OrvaneAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& d) { getStateInformation (d); }
void OrvaneAudioProcessor::setStateInformation (const void*, int) {}
void OrvaneAudioProcessor::setCurrentProgramStateInformation (const void* d, int s) { setStateInformation (d, s); }
bool OrvaneAudioProcessor::isBusesLayoutSupported (const BusesLayout&) const { return true; }
double OrvaneAudioProcessor::levelToMeterStep (float) { return 1.0; }
double OrvaneAudioProcessor::meterStepToBassStep (float) { return 0.0; }
double OrvaneAudioProcessor::gainReductionToStep (float) { return 1.0; }

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvaneAudioProcessor();
}
