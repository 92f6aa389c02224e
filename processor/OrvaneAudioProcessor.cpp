#include "OrvaneAudioProcessor.h"
#include "BassEnhancerEngine.h"
#include "Utf8Check.h"
#include <editor/OrvaneAudioProcessorEditor.h>

#include <algorithm>
#include <cmath>

#if JUCE_LINUX || JUCE_BSD
    #include <pthread.h>
    #include <signal.h>
#endif

namespace
{
constexpr const char* stateTag = "MYPLUGINSETTINGS";
constexpr juce::uint32 stateMagic = 0x21324356;
constexpr int stateHeaderSize = 8;

constexpr double compressorRatio = 6.0;
constexpr double compressorAttackMs = 1.0;
constexpr double compressorReleaseMs = 100.0;

constexpr double bassLowPassHz = 100.0;
constexpr double midLowPassHz = 63.0;

constexpr double peakWindowSeconds = 0.03;
constexpr double emptyPeakDb = -160.0;
constexpr double lowestThresholdDb = -6.0;
constexpr double highestThresholdDb = 0.0;

constexpr float maxDriveDb = 10.0f;
constexpr auto meterOrder = std::memory_order_relaxed;

// The maker's update page answers 202 when a version newer than "v" exists.
constexpr const char* updatePagePath = "/orvane_update.php?v=";
constexpr int updateConnectionTimeoutMs = 3000;
constexpr int updateMaxRedirects = 5;
constexpr int newerVersionStatus = 202;

/** Makes a write on a broken connection from this thread fail with EPIPE
    instead of ending the host's process.

    The framework's URL client on Linux, libcurl, is told not to ignore SIGPIPE
    (CURLOPT_NOSIGNAL), and its TLS library can still write to a connection
    that the site has closed. The signal of such a write goes to the writing
    thread: blocked there, it stays pending until the thread ends.
*/
void blockBrokenPipeSignalOnThisThread()
{
#if JUCE_LINUX || JUCE_BSD
    sigset_t brokenPipe;
    sigemptyset (&brokenPipe);
    sigaddset (&brokenPipe, SIGPIPE);
    pthread_sigmask (SIG_BLOCK, &brokenPipe, nullptr);
#endif
}

bool isOn (const juce::AudioProcessorParameter& parameter) noexcept
{
    return parameter.getValue() >= 0.5f;
}

/** A channel's samples, or null when the buffer has no such channel. */
double* channelPointer (juce::AudioBuffer<double>& buffer, int channel)
{
    return channel < buffer.getNumChannels() ? buffer.getWritePointer (channel) : nullptr;
}

/** A state attribute's number, as the framework's reader takes it.

    That reader gathers an exponent in an int: more than nine significant
    digits overflow it. Nine nines say the same of any double, an infinity or
    a zero, so a longer exponent is read as that. "nan" reads as a number too,
    but no parameter may hold one (it would silence the audio and could not be
    saved again), so it reads as 0, like any text that is no number.
*/
double readStateNumber (const juce::String& text)
{
    constexpr size_t maxExponentDigits = 9;
    auto number = text.toStdString();

    for (size_t i = 0; i < number.size(); ++i)
    {
        if (number[i] != 'e' && number[i] != 'E')
            continue;

        auto digits = i + 1;

        if (digits < number.size() && (number[digits] == '+' || number[digits] == '-'))
            ++digits;

        while (digits < number.size() && number[digits] == '0')
            ++digits;

        auto end = digits;

        while (end < number.size() && juce::CharacterFunctions::isDigit (number[end]))
            ++end;

        if (end - digits > maxExponentDigits)
            number.replace (digits, end - digits, std::string (maxExponentDigits, '9'));
    }

    // Parsed in place: a character reference in the state can put a code
    // point beyond Unicode into the text, which a new String made from these
    // bytes would size wrongly and write past.
    const auto value = juce::CharPointer_UTF8 (number.c_str()).getDoubleValue();
    return std::isnan (value) ? 0.0 : value;
}

/** The first step whose limit the value lies below, else the one after the last limit. */
template <typename Value, size_t numLimits>
double stepBelow (Value value, const Value (&limits)[numLimits], double firstStep) noexcept
{
    for (size_t i = 0; i < numLimits; ++i)
        if (value < limits[i])
            return firstStep + (double) i;

    return firstStep + (double) numLimits;
}
} // namespace

//==============================================================================
juce::AudioProcessor::BusesProperties OrvaneAudioProcessor::stereoInputAndOutput()
{
    return BusesProperties()
        .withInput ("Input", juce::AudioChannelSet::stereo(), true)
        .withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

OrvaneAudioProcessor::OrvaneAudioProcessor()
    : AudioProcessor (stereoInputAndOutput()), engine (std::make_unique<BassEnhancerEngine>())
{
    addParameters();
    startBackgroundThreads();
}

OrvaneAudioProcessor::~OrvaneAudioProcessor()
{
    engine.reset();
    peakWindow.reset();

    // Closing an instance waits for a pending update request, so the answer
    // never lands in a destroyed processor.
    if (updateThread.joinable())
        updateThread.join();
}

void OrvaneAudioProcessor::addParameters()
{
    addParameter (enableParam = new juce::AudioParameterBool ({ "zkEnable", 0 }, "Enable", true));

    // The value text keeps the two decimals of the range the parameter is
    // created with, while the value itself moves in steps of 0.001.
    levelParam = new juce::AudioParameterFloat ({ "zkMain", 0 }, "Level", juce::NormalisableRange<float> (0.0f, 1.0f, 0.01f), 1.0f);
    levelParam->range = juce::NormalisableRange<float> (0.0f, 1.0f, 0.001f);
    addParameter (levelParam);

    addParameter (bassOffParam = new juce::AudioParameterBool ({ "zkBassOff", 0 }, "Bass Off", false));
    addParameter (bassOnParam = new juce::AudioParameterBool ({ "zkBassOn", 0 }, "Bass On", true));
    addParameter (boostParam = new juce::AudioParameterBool ({ "zkBoost", 0 }, "Bass Boost", false));
}

//==============================================================================
const juce::String OrvaneAudioProcessor::getName() const
{
    return "Orvane";
}

bool OrvaneAudioProcessor::supportsDoublePrecisionProcessing() const { return true; }
double OrvaneAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool OrvaneAudioProcessor::acceptsMidi() const { return false; }
bool OrvaneAudioProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* OrvaneAudioProcessor::createEditor()
{
    return new OrvaneAudioProcessorEditor (*this);
}

bool OrvaneAudioProcessor::hasEditor() const { return true; }

int OrvaneAudioProcessor::getNumPrograms() { return 1; }
int OrvaneAudioProcessor::getCurrentProgram() { return 0; }
void OrvaneAudioProcessor::setCurrentProgram (int) {}
const juce::String OrvaneAudioProcessor::getProgramName (int) { return {}; }
void OrvaneAudioProcessor::changeProgramName (int, const juce::String&) {}

bool OrvaneAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    return layout.getMainInputChannelSet() == output;
}

//==============================================================================
void OrvaneAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    const auto windowSamples = (int) (sampleRate * peakWindowSeconds);

    peakWindowSize = (samplesPerBlock >= 1 && windowSamples > samplesPerBlock) ? windowSamples / samplesPerBlock : 1;
    peakWindow = std::make_unique<double[]> ((size_t) peakWindowSize);
    std::fill (peakWindow.get(), peakWindow.get() + peakWindowSize, emptyPeakDb);
    peakWindowPos = 0;

    engine->reset();

    // Room for the single-precision entry's copy, so that blocks up to the
    // prepared size never allocate on the audio thread.
    doubleBuffer.setSize (juce::jmax (getTotalNumInputChannels(), getTotalNumOutputChannels()),
                          juce::jmax (0, samplesPerBlock));
}

void OrvaneAudioProcessor::releaseResources()
{
    peakWindow.reset();
}

double OrvaneAudioProcessor::peakToThresholdDb (double peak)
{
    const auto peakDb = std::log10 (peak) * 20.0;

    // The framework's magnitude over all channels passes over not-a-number
    // samples, but should a peak be one it counts as the loudest block, like
    // an infinite sample does, so the threshold stays a usable number.
    if (std::isnan (peakDb))
        return highestThresholdDb;

    return juce::jmax (lowestThresholdDb, juce::jmin (highestThresholdDb, peakDb));
}

double OrvaneAudioProcessor::advancePeakWindow (const juce::AudioBuffer<double>& buffer)
{
    peakWindow[(size_t) peakWindowPos] = peakToThresholdDb (buffer.getMagnitude (0, buffer.getNumSamples()));

    if (++peakWindowPos >= peakWindowSize)
        peakWindowPos = 0;

    return juce::findMaximum (peakWindow.get(), peakWindowSize);
}

void OrvaneAudioProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    const auto numSamples = buffer.getNumSamples();
    const auto numInputs = getTotalNumInputChannels();
    const auto numOutputs = juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels());

    for (auto channel = numInputs; channel < numOutputs; ++channel)
        buffer.clear (channel, 0, numSamples);

    const auto mono = getTotalNumInputChannels() < 2 || getTotalNumOutputChannels() < 2;
    auto* left = channelPointer (buffer, 0);
    auto* right = mono ? left : channelPointer (buffer, 1);

    leftMeterStep.store (0.0, meterOrder);
    rightMeterStep.store (0.0, meterOrder);

    // Without a window (never prepared, or released) the block passes as it
    // came, as while Enable is off.
    if (! isOn (*enableParam) || left == nullptr || right == nullptr || peakWindow == nullptr)
        return;

    const auto sampleRate = getSampleRate();
    engine->setLowPassPair (sampleRate, mono, bassLowPassHz, 0);
    engine->setLowPassPair (sampleRate, mono, midLowPassHz, 1);

    const auto thresholdDb = advancePeakWindow (buffer);

    const auto driveDb = (1.0f - levelParam->get()) * maxDriveDb;
    const auto drive = std::exp (std::log (10.0) * (driveDb / 20.0));

    for (auto i = 0; i < numSamples; ++i)
    {
        const auto bassAmount = (double) (1.0f - levelParam->get());

        engine->processSample (left[i],
                               right[i],
                               left[i],
                               right[i],
                               sampleRate,
                               drive,
                               compressorRatio,
                               compressorAttackMs,
                               compressorReleaseMs,
                               bassAmount,
                               isOn (*bassOnParam),
                               isOn (*boostParam),
                               thresholdDb,
                               mono);
    }

    publishMeters (buffer, mono);
}

void OrvaneAudioProcessor::publishMeters (const juce::AudioBuffer<double>& buffer, bool mono)
{
    const auto numSamples = buffer.getNumSamples();
    const auto leftStep = levelToMeterStep ((float) buffer.getMagnitude (0, 0, numSamples));

    leftMeterStep.store (leftStep, meterOrder);
    rightMeterStep.store (leftStep, meterOrder);

    if (! mono)
        rightMeterStep.store (levelToMeterStep ((float) buffer.getMagnitude (1, 0, numSamples)), meterOrder);

    bassMeterStep.store (meterStepToBassStep ((float) leftMeterStep.load (meterOrder)), meterOrder);
    gainReductionStep.store (gainReductionToStep ((float) engine->getMeterGainReduction()), meterOrder);
}

void OrvaneAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    // Reuses the storage prepared for the block size; only a larger block allocates.
    doubleBuffer.makeCopyOf (buffer, true);
    processBlock (doubleBuffer, midiMessages);
    buffer.makeCopyOf (doubleBuffer, true);
}

//==============================================================================
double OrvaneAudioProcessor::levelToMeterStep (float magnitude)
{
    static constexpr double limitsDb[] { -48.0, -36.0, -24.0, -18.0, -12.0, -9.0, -6.0, -3.0, -0.10000000149011612 };

    const auto level = (double) magnitude;

    if (! std::isnormal (level))
        return 1.0;

    return stepBelow (std::log10 (level) * 20.0, limitsDb, 1.0);
}

double OrvaneAudioProcessor::meterStepToBassStep (float step)
{
    static constexpr float limits[] { 2.0f, 4.0f, 6.0f, 7.0f, 8.0f };

    if (std::isnan (step))
        return 0.0;

    return stepBelow (step, limits, 0.0);
}

double OrvaneAudioProcessor::gainReductionToStep (float gainReductionDb)
{
    static constexpr float limitsDb[] { 1.0f, 2.0f, 3.0f, 4.0f, 6.0f, 7.0f, 8.0f, 9.0f };

    if (std::isnan (gainReductionDb))
        return 0.0;

    return stepBelow (gainReductionDb, limitsDb, 1.0);
}

//==============================================================================
void OrvaneAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::XmlElement xml (stateTag);
    xml.setAttribute ("zkEnable", isOn (*enableParam) ? 1 : 0);
    xml.setAttribute ("zkMain", (double) levelParam->get());
    xml.setAttribute ("zkBassOff", isOn (*bassOffParam) ? 1 : 0);
    xml.setAttribute ("zkBassOn", isOn (*bassOnParam) ? 1 : 0);
    xml.setAttribute ("zkBoost", isOn (*boostParam) ? 1 : 0);
    copyXmlToBinary (xml, destData);
}

void OrvaneAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    getStateInformation (destData);
}

std::unique_ptr<juce::XmlElement> OrvaneAudioProcessor::readStateXml (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= stateHeaderSize)
        return {};

    const auto* bytes = static_cast<const unsigned char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != stateMagic)
        return {};

    const auto textLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (textLength <= 0)
        return {};

    const auto* text = bytes + stateHeaderSize;
    const auto* available = text + juce::jmin (textLength, sizeInBytes - stateHeaderSize);
    const auto* end = std::find (text, available, 0);

    // The framework's own reader hands malformed UTF-8 to its parser, which
    // then steps over the end of the text after a cut-off multi-byte sequence.
    // Saved states are always well-formed, so anything else does not parse.
    if (! Utf8Check::isWellFormed (text, end))
        return {};

    // Only the root element's tag and attributes matter. Its content is left
    // unparsed: the parser loops forever on some malformed content (a
    // processing instruction followed by text) and recurses once per level
    // of nesting, and a damaged project must not hang or crash its host.
    juce::XmlDocument document (juce::String (juce::CharPointer_UTF8 (reinterpret_cast<const char*> (text)),
                                              juce::CharPointer_UTF8 (reinterpret_cast<const char*> (end))));
    return document.getDocumentElement (true);
}

void OrvaneAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = readStateXml (data, sizeInBytes);

    if (xml == nullptr || ! xml->hasTagName (stateTag))
        return;

    restoreParameter (*xml, *enableParam, isOn (*enableParam) ? 1.0 : 0.0);
    restoreParameter (*xml, *levelParam, (double) levelParam->get());
    restoreParameter (*xml, *bassOffParam, isOn (*bassOffParam) ? 1.0 : 0.0);
    restoreParameter (*xml, *bassOnParam, isOn (*bassOnParam) ? 1.0 : 0.0);
    restoreParameter (*xml, *boostParam, isOn (*boostParam) ? 1.0 : 0.0);
}

void OrvaneAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    setStateInformation (data, sizeInBytes);
}

void OrvaneAudioProcessor::restoreParameter (const juce::XmlElement& xml,
                                             juce::RangedAudioParameter& parameter,
                                             double currentValue)
{
    const auto& id = parameter.getParameterID();
    const auto value = xml.hasAttribute (id) ? readStateNumber (xml.getStringAttribute (id)) : currentValue;
    parameter.setValueNotifyingHost ((float) value);
}

//==============================================================================
void OrvaneAudioProcessor::startBackgroundThreads()
{
    auto alreadyStarted = false;

    if (! backgroundTasksStarted.compare_exchange_strong (alreadyStarted, true))
        return;

    updateThread = std::thread (&OrvaneAudioProcessor::runUpdateCheck, this);
}

void OrvaneAudioProcessor::runUpdateCheck()
{
    blockBrokenPipeSignalOnThisThread();

    const juce::String version (JucePlugin_VersionString);
    juce::StringPairArray responseHeaders;
    int statusCode = 0;

    const juce::URL updatePage (juce::String (ORVANE_WEBSITE) + updatePagePath + version);

    // Only the status matters: the body is never read, and destroying the
    // stream closes the connection.
    const auto stream = updatePage.createInputStream (juce::URL::InputStreamOptions (juce::URL::ParameterHandling::inAddress)
                                                          .withProgressCallback ({})
                                                          .withExtraHeaders ({})
                                                          .withConnectionTimeoutMs (updateConnectionTimeoutMs)
                                                          .withResponseHeaders (&responseHeaders)
                                                          .withStatusCode (&statusCode)
                                                          .withNumRedirectsToFollow (updateMaxRedirects)
                                                          .withHttpRequestCmd ({}));

    updateAvailable.store (stream != nullptr && statusCode == newerVersionStatus);
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OrvaneAudioProcessor();
}
