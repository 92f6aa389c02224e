// Feeds random bytes to the processor's state reader. Random bytes must never
// crash it, a blob it refuses must leave every parameter bit for bit as it was
// and tell the host nothing, and a blob it takes must set all five parameters,
// in order, to values they can hold, which then save again as a valid blob.
#include "FuzzTarget.h"

#include <processor/OrvaneAudioProcessor.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace
{
#define FUZZ_CHECK(condition)                                                            \
    do                                                                                   \
    {                                                                                    \
        if (! (condition))                                                               \
        {                                                                                \
            std::fprintf (stderr, "check failed: %s (line %d)\n", #condition, __LINE__); \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

constexpr std::uint32_t stateMagic = 0x21324356u;

struct Notifications : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { indices.push_back (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::vector<int> indices;
};

/** Well-formed UTF-8 after the Unicode standard's table of byte sequences:
    for each lead byte range, the range of the second byte and the number of
    bytes in all.
*/
bool isWellFormedUtf8 (const std::uint8_t* bytes, size_t size)
{
    struct Row
    {
        std::uint8_t leadLow, leadHigh, secondLow, secondHigh;
        size_t length;
    };

    static constexpr Row table[] {
        { 0x00, 0x7f, 0x00, 0x00, 1 },
        { 0xc2, 0xdf, 0x80, 0xbf, 2 },
        { 0xe0, 0xe0, 0xa0, 0xbf, 3 },
        { 0xe1, 0xec, 0x80, 0xbf, 3 },
        { 0xed, 0xed, 0x80, 0x9f, 3 },
        { 0xee, 0xef, 0x80, 0xbf, 3 },
        { 0xf0, 0xf0, 0x90, 0xbf, 4 },
        { 0xf1, 0xf3, 0x80, 0xbf, 4 },
        { 0xf4, 0xf4, 0x80, 0x8f, 4 },
    };

    for (size_t i = 0; i < size;)
    {
        const auto* row = std::find_if (std::begin (table), std::end (table), [&] (const Row& r)
                                        { return bytes[i] >= r.leadLow && bytes[i] <= r.leadHigh; });

        if (row == std::end (table) || size - i < row->length)
            return false;

        if (row->length > 1 && (bytes[i + 1] < row->secondLow || bytes[i + 1] > row->secondHigh))
            return false;

        for (size_t k = 2; k < row->length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xbf)
                return false;

        i += row->length;
    }

    return true;
}

/** Whether a blob passes the header, parse and tag tests, decided apart from the reader. */
std::unique_ptr<juce::XmlElement> acceptedElement (const std::uint8_t* data, size_t size)
{
    if (size <= 8 || juce::ByteOrder::littleEndianInt (data) != stateMagic)
        return {};

    const auto length = (std::int32_t) juce::ByteOrder::littleEndianInt (data + 4);

    if (length <= 0)
        return {};

    const auto available = std::min ((size_t) length, size - 8);
    const auto* text = reinterpret_cast<const char*> (data + 8);
    const auto textLength = (size_t) (std::find (text, text + available, '\0') - text);

    if (! isWellFormedUtf8 (data + 8, textLength))
        return {};

    auto xml = juce::XmlDocument (juce::String::fromUTF8 (text, (int) textLength)).getDocumentElement (true);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase ("MYPLUGINSETTINGS"))
        return {};

    return xml;
}

std::uint32_t bitsOf (float value)
{
    std::uint32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

std::vector<std::uint32_t> parameterBits (OrvaneAudioProcessor& processor)
{
    std::vector<std::uint32_t> bits;

    for (auto* parameter : processor.getParameters())
        bits.push_back (bitsOf (parameter->getValue()));

    return bits;
}

/** A starting point unlike the defaults, so that every change shows. */
void setStartingValues (OrvaneAudioProcessor& processor)
{
    const float values[] { 0.7f, 0.437f, 0.2f, 0.0f, 1.0f };

    for (auto i = 0; i < 5; ++i)
        processor.getParameters()[i]->setValue (values[i]);
}

/** A short decimal such as -12.5, which every reader reads the same way. */
bool isPlainDecimal (const std::string& text)
{
    static const std::regex decimal (R"(-?[0-9]{1,6}(\.[0-9]{1,6})?)");
    return std::regex_match (text, decimal);
}

void checkTakenValues (OrvaneAudioProcessor& processor, const juce::XmlElement& xml)
{
    static const char* ids[] { "zkEnable", "zkMain", "zkBassOff", "zkBassOn", "zkBoost" };
    const auto& parameters = processor.getParameters();

    for (auto i = 0; i < 5; ++i)
    {
        const auto value = parameters[i]->getValue();
        FUZZ_CHECK (! std::isnan (value));

        if (i == 1)
        {
            FUZZ_CHECK (value >= 0.0f && value <= 1.0f);
            FUZZ_CHECK (std::abs (value * 1000.0f - std::round (value * 1000.0f)) < 0.01f);
        }
        else if (const auto text = xml.getStringAttribute (ids[i]).toStdString(); isPlainDecimal (text))
        {
            // Compared as numbers: the framework reads "-0" as +0.
            FUZZ_CHECK (juce::exactlyEqual (value, (float) std::strtod (text.c_str(), nullptr)));
        }
    }
}

void checkSavesAgain (OrvaneAudioProcessor& processor)
{
    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    const auto* bytes = static_cast<const std::uint8_t*> (blob.getData());

    FUZZ_CHECK (blob.getSize() > 9);
    FUZZ_CHECK (juce::ByteOrder::littleEndianInt (bytes) == stateMagic);
    FUZZ_CHECK (juce::ByteOrder::littleEndianInt (bytes + 4) == blob.getSize() - 9);
    FUZZ_CHECK (bytes[blob.getSize() - 1] == 0);
    FUZZ_CHECK (acceptedElement (bytes, blob.getSize()) != nullptr);
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // A processor's first update check initialises the network libraries,
    // which register their own clean-up at exit. The processor shared by the
    // runs below is made only after this one has finished its check, so at
    // exit it is destroyed, joining its check, before those libraries are
    // cleaned up. Otherwise a process that ends at once (a merge, one input
    // replayed) can hang in its exit.
    const OrvaneAudioProcessor first;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    if (size > (size_t) std::numeric_limits<int>::max())
        return 0;

    static OrvaneAudioProcessor processor;
    static Notifications notifications;
    static const auto listening = (processor.addListener (&notifications), true);
    juce::ignoreUnused (listening);

    setStartingValues (processor);
    const auto before = parameterBits (processor);
    notifications.indices.clear();

    processor.setStateInformation (data, (int) size);

    if (const auto xml = acceptedElement (data, size))
    {
        FUZZ_CHECK ((notifications.indices == std::vector<int> { 0, 1, 2, 3, 4 }));
        checkTakenValues (processor, *xml);
    }
    else
    {
        FUZZ_CHECK (notifications.indices.empty());
        FUZZ_CHECK (parameterBits (processor) == before);
    }

    checkSavesAgain (processor);
    return 0;
}
