// Every input is a 'juce' chunk that an AAX host hands to SetChunk. Its first
// four bytes, read as a chunk ID, also make a chunk that the instance does not
// have, which it must refuse without a change. Whatever the chunk, the
// instance must show the host only values within 0 to 1, leave the bypass
// alone, and save a chunk that it takes back, even from other values, to the
// same state: a continuous parameter at the same value, a discrete one on the
// same step (a damaged chunk can leave a switch between its steps).
#include "AAXModule.h"
#include "FuzzTarget.h"
#include "HostedEffect.h"
#include "MockCollection.h"

#include <juce_core/juce_core.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr AAX_CTypeID juceChunkID = AAX_FourCharCode ("juce");
constexpr auto bypassID = "MasterBypassID";
constexpr double sampleRate = 48000.0;
constexpr size_t stereoComponent = 1;

using Chunk = std::vector<std::uint8_t>;

[[noreturn]] void stop (const char* reason)
{
    std::fprintf (stderr, "AAXSetChunkFuzzer: %s\n", reason);
    std::abort();
}

/** A parameter as the host learnt it: its ID, and its number of steps when
    it is discrete, else 0.
*/
struct HostParameter
{
    std::string id;
    int32_t discreteSteps;
};

/** The host's side: the registered effect and one stereo instance, with its
    parameters.
*/
struct LoadedInstance
{
    MockCollection collection { MockCollection::Options {} };
    std::unique_ptr<HostedEffect> hosted;
    std::vector<HostParameter> hostParameters;

    AAX_IEffectParameters& parameters() const { return *hosted->parameters(); }
};

LoadedInstance* loaded = nullptr;

void unload()
{
    delete loaded;
    loaded = nullptr;
}

std::vector<HostParameter> describedParameters (AAX_IEffectParameters& parameters)
{
    int32_t count = 0;

    if (parameters.GetNumberOfParameters (&count) != AAX_SUCCESS)
        stop ("GetNumberOfParameters failed");

    std::vector<HostParameter> described;

    for (int32_t i = 0; i < count; ++i)
    {
        AAX_SParameterInfo info {};

        if (parameters.GetParameterInfo (i, &info) != AAX_SUCCESS)
            stop ("GetParameterInfo failed");

        const auto isDiscrete = info.type == AAX_eParameterType_Discrete && info.numberOfSteps > 1;
        described.push_back ({ info.id, isDiscrete ? info.numberOfSteps : 0 });
    }

    return described;
}

/** The values the host sees, in the order of the parameters. */
std::vector<double> hostValues()
{
    std::vector<double> values;

    for (const auto& parameter : loaded->hostParameters)
    {
        double value = -1.0;

        if (loaded->parameters().GetParameterNormalizedValue (parameter.id.c_str(), &value) != AAX_SUCCESS)
            stop ("GetParameterNormalizedValue failed");

        values.push_back (value);
    }

    return values;
}

/** The 'juce' chunk, fetched the way a host saves it: its size, then its bytes. */
Chunk savedChunk()
{
    uint32_t size = 0;

    if (loaded->parameters().GetChunkSize (juceChunkID, &size) != AAX_SUCCESS)
        stop ("GetChunkSize failed");

    if (size == 0)
        stop ("the saved chunk is empty");

    Chunk chunk (size);

    if (loaded->parameters().GetChunk (juceChunkID, chunk.data(), size) != AAX_SUCCESS)
        stop ("GetChunk failed for the size that GetChunkSize reported");

    return chunk;
}

AAX_Result setChunk (AAX_CTypeID chunkID, const Chunk& chunk)
{
    // A host never hands over a null pointer, not even for an empty chunk.
    static const std::uint8_t nothing = 0;
    const void* data = chunk.empty() ? &nothing : chunk.data();
    return loaded->parameters().SetChunk (chunkID, data, static_cast<uint32_t> (chunk.size()));
}

void checkUnchanged (const std::vector<double>& valuesBefore, const Chunk& chunkBefore, const char* reason)
{
    if (hostValues() != valuesBefore || savedChunk() != chunkBefore)
        stop (reason);
}

void checkHostValues (const std::vector<double>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
    {
        if (std::isnan (values[i]) || values[i] < 0.0 || values[i] > 1.0)
            stop ("a parameter shows the host a value outside 0 to 1");

        if (loaded->hostParameters[i].id == bypassID && values[i] != 1.0)
            stop ("SetChunk changed the bypass");
    }
}

/** Moves every parameter but the bypass to the far side of its range, so
    that a chunk taken back has to set each of them.
*/
void moveAwayFrom (const std::vector<double>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        if (const auto& id = loaded->hostParameters[i].id; id != bypassID)
            if (loaded->parameters().SetParameterNormalizedValue (id.c_str(), values[i] < 0.5 ? 1.0 : 0.0) != AAX_SUCCESS)
                stop ("SetParameterNormalizedValue failed");
}

/** Whether two sets of values the host saw stand for the same state. */
bool sameState (const std::vector<double>& a, const std::vector<double>& b)
{
    for (size_t i = 0; i < a.size(); ++i)
    {
        const auto steps = loaded->hostParameters[i].discreteSteps;
        const auto same = steps > 0 ? std::round (a[i] * (steps - 1)) == std::round (b[i] * (steps - 1)) : juce::exactlyEqual (a[i], b[i]);

        if (! same)
            return false;
    }

    return true;
}

void checkUnknownChunkRefused (const Chunk& input)
{
    if (input.size() < 4)
        return;

    const auto chunkID = static_cast<AAX_CTypeID> (input[0]) << 24 | static_cast<AAX_CTypeID> (input[1]) << 16
                         | static_cast<AAX_CTypeID> (input[2]) << 8 | static_cast<AAX_CTypeID> (input[3]);

    if (chunkID == juceChunkID)
        return;

    const auto valuesBefore = hostValues();
    const auto chunkBefore = savedChunk();

    if (setChunk (chunkID, input) != AAX_ERROR_INVALID_CHUNK_ID)
        stop ("SetChunk did not refuse an unknown chunk ID");

    checkUnchanged (valuesBefore, chunkBefore, "SetChunk of an unknown chunk ID changed the state");
}

// A chunk is refused only for a size beyond what the processor can take,
// which no fuzz input reaches; every other chunk is handed on.
void checkSetChunk (const Chunk& input)
{
    if (setChunk (juceChunkID, input) != AAX_SUCCESS)
        stop ("SetChunk refused a 'juce' chunk");
}

void checkSavedChunkTakenBack()
{
    const auto values = hostValues();
    checkHostValues (values);
    const auto saved = savedChunk();

    moveAwayFrom (values);

    if (setChunk (juceChunkID, saved) != AAX_SUCCESS)
        stop ("SetChunk refused the chunk that the instance saved");

    if (! sameState (hostValues(), values))
        stop ("the saved chunk, set back, did not restore the state the host saw");

    if (savedChunk() != saved)
        stop ("the saved chunk, set back, saves as a different chunk");
}
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto& module = AAXModule::get();

    if (! module.error.empty())
        stop (module.error.c_str());

    loaded = new LoadedInstance();
    std::atexit (unload);

    IACFPluginDefinition* definition = nullptr;

    if (module.registerPlugin (&loaded->collection, &definition) != ACF_OK || loaded->collection.effect() == nullptr)
        stop ("the module did not describe one effect");

    const auto& effect = *loaded->collection.effect();

    if (effect.components.size() <= stereoComponent)
        stop ("the effect has no stereo component");

    loaded->hosted = std::make_unique<HostedEffect> (effect, *effect.components[stereoComponent], sampleRate);

    if (loaded->hosted->parameters() == nullptr || loaded->hosted->initializeResult != AAX_SUCCESS)
        stop ("the instance could not be made and initialised");

    loaded->hostParameters = describedParameters (loaded->parameters());

    // Bypassed, unlike its default, so that a chunk that reset it would show.
    if (loaded->parameters().SetParameterNormalizedValue (bypassID, 1.0) != AAX_SUCCESS)
        stop ("the instance has no bypass");

    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    const Chunk input (data, data + size);

    checkUnknownChunkRefused (input);
    checkSetChunk (input);
    checkSavedChunkTakenBack();
    return 0;
}
