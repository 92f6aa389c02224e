/*
 * Exercises the processor's saved state, a blob made of a four-byte magic word, a four-byte length
 * word, the XML text and one zero byte. Helpers build such blobs by hand with any magic or length
 * word, so the save tests can compare exact bytes and the restore tests can feed malformed input.
 * Save tests check the text written for each parameter. Restore tests check the values and host
 * notifications that follow. The rejected cases check that a bad blob leaves every parameter as it
 * was and notifies nobody. valuesOf lists enable, level, bass off, bass on and boost, the same
 * order as the parameter indices the attribute cases use.
 */
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>

using orvane_test::bitsOf;
using orvane_test::HostNotifications;

namespace
{
// The declaration that opens every saved text; it is 38 characters long.
const std::string declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

// Text a new processor writes: enable and bass on set, level 1.0, the rest off; 38 + 85 = 123
// characters, the length word of the default blob.
std::string defaultText()
{
    return declaration + R"( <MYPLUGINSETTINGS zkEnable="1" zkMain="1.0" zkBassOff="0" zkBassOn="1" zkBoost="0"/>)";
}

/** The blob layout: magic, length word, text, one zero byte. */
juce::MemoryBlock blobOf (const std::string& text, std::optional<std::uint32_t> lengthWord = std::nullopt, std::uint32_t magic = 0x21324356u)
{
    juce::MemoryBlock blob;
    juce::MemoryOutputStream out (blob, false);
    // JUCE's output stream writes ints little-endian, so this magic comes out as the bytes 56 43
    // 32 21 that NewProcessorSavesTheDefaultBlob expects.
    out.writeInt ((int) magic);
    // Without an explicit length word the text's own size is written; other tests pass different
    // values to see how far the reader trusts it.
    out.writeInt ((int) lengthWord.value_or ((std::uint32_t) text.size()));
    out.write (text.data(), text.size());
    // The zero byte is written whatever the length word says, so tests can tell which of the two
    // ends the text.
    out.writeByte (0);
    out.flush();
    return blob;
}

juce::MemoryBlock elementBlob (const std::string& element)
{
    // One space between declaration and element, as in the saved text.
    return blobOf (declaration + " " + element);
}

juce::MemoryBlock saved (OrvaneAudioProcessor& processor)
{
    // A fresh block for each save, so the result reflects only the processor's current state.
    juce::MemoryBlock blob;
    processor.getStateInformation (blob);
    return blob;
}

std::string textOf (const juce::MemoryBlock& blob)
{
    // Skips the 8-byte header and drops the final zero byte; for the default 132-byte blob that
    // leaves the 123 text characters. Needs a blob of at least 9 bytes.
    return std::string (static_cast<const char*> (blob.getData()) + 8, blob.getSize() - 9);
}

std::array<float, 5> valuesOf (OrvaneAudioProcessor& processor)
{
    using orvane_test::valueOf;
    // Level is read through get() in its own units; the four switches are read through valueOf.
    return { valueOf (*processor.enableParam),
             processor.levelParam->get(),
             valueOf (*processor.bassOffParam),
             valueOf (*processor.bassOnParam),
             valueOf (*processor.boostParam) };
}

/** Level's text as the blob writes it: fixed notation, 16 to 18 decimals by
    magnitude, trailing zeros dropped but one digit kept after the point.
*/
std::string expectedLevelText (double x)
{
    if (juce::exactlyEqual (x, 0.0))
        return "0.0";

    if (juce::exactlyEqual (x, 1.0))
        return "1.0";

    // More decimals for smaller values keep sixteen significant digits: 0.53f prints with 16 as
    // 0.5300000309944153, 0.05f with 17 as 0.05000000074505806, and 0.001f with 18 as
    // 0.001000000047497451.
    const auto decimals = x >= 0.1 ? 16 : (x >= 0.01 ? 17 : 18);
    char text[64];
    std::snprintf (text, sizeof (text), "%.*f", decimals, x);
    std::string result (text);

    // Trims trailing zeros but keeps the digit right after the point: 0.5 prints as
    // 0.5000000000000000 and ends as 0.5.
    while (result.back() == '0' && result[result.size() - 2] != '.')
        result.pop_back();

    return result;
}
} // namespace

//==============================================================================
TEST (StateSave, NewProcessorSavesTheDefaultBlob)
{
    OrvaneAudioProcessor processor;
    const auto blob = saved (processor);
    // 132 bytes: the 8-byte header, the 123 text characters and the zero byte.
    ASSERT_EQ (blob.getSize(), 132u);

    // The magic word in little-endian byte order, then the length word 123 (0x7b) in the same
    // order.
    const unsigned char header[] { 0x56, 0x43, 0x32, 0x21, 0x7b, 0x00, 0x00, 0x00 };
    EXPECT_EQ (std::memcmp (blob.getData(), header, sizeof (header)), 0);
    EXPECT_EQ (textOf (blob), defaultText());
    // Byte 131 is the last one, the terminating zero.
    EXPECT_EQ (static_cast<const char*> (blob.getData())[131], 0);
}

TEST (StateSave, ReplacesWhateverTheBlockHeld)
{
    OrvaneAudioProcessor processor;
    // A block larger than the result and full of non-zero bytes. The result equals a fresh save
    // only if the save replaces the contents, rather than appending to them or leaving stale bytes
    // behind.
    juce::MemoryBlock blob (1000, true);
    blob.fillWith (0xab);
    processor.getStateInformation (blob);
    EXPECT_EQ (blob, saved (processor));
}

TEST (StateSave, LevelZeroAndEverySwitchOff)
{
    OrvaneAudioProcessor processor;
    // Bass off and boost are already off by default, so with these three calls every switch is
    // off.
    processor.enableParam->setValueNotifyingHost (0.0f);
    processor.levelParam->setValueNotifyingHost (0.0f);
    processor.bassOnParam->setValueNotifyingHost (0.0f);

    const auto blob = saved (processor);
    // Still 132 bytes, because 0.0 takes as many characters as 1.0.
    EXPECT_EQ (blob.getSize(), 132u);
    EXPECT_EQ (textOf (blob), declaration + R"( <MYPLUGINSETTINGS zkEnable="0" zkMain="0.0" zkBassOff="0" zkBassOn="0" zkBoost="0"/>)");
}

TEST (StateSave, SwitchesAreWrittenAsOnFromOneHalf)
{
    OrvaneAudioProcessor processor;
    // A switch is written as 1 from one half upwards: 0.5 and 0.7 become 1 and 0.49 becomes 0,
    // whatever fraction the parameter holds.
    processor.enableParam->setValueNotifyingHost (0.5f);
    processor.bassOffParam->setValueNotifyingHost (0.7f);
    processor.bassOnParam->setValueNotifyingHost (0.49f);
    processor.boostParam->setValueNotifyingHost (1.0f);
    EXPECT_EQ (textOf (saved (processor)),
               declaration + R"( <MYPLUGINSETTINGS zkEnable="1" zkMain="1.0" zkBassOff="1" zkBassOn="0" zkBoost="1"/>)");
}

TEST (StateSave, EveryLevelValueIsWrittenInFullPrecision)
{
    OrvaneAudioProcessor processor;

    // Steps level over 1001 values from 0 to 1 in thousandths. The expected text is built from the
    // value the parameter holds after its own rounding, not from the float that was set.
    for (auto k = 0; k <= 1000; ++k)
    {
        processor.levelParam->setValueNotifyingHost ((float) k * 0.001f);
        const auto held = (double) processor.levelParam->get();
        const auto expected = declaration + R"( <MYPLUGINSETTINGS zkEnable="1" zkMain=")" + expectedLevelText (held)
                              + R"(" zkBassOff="0" zkBassOn="1" zkBoost="0"/>)";
        // ASSERT stops at the first mismatch, and k is streamed so the failing step is reported.
        ASSERT_EQ (textOf (saved (processor)), expected) << k;
    }
}

TEST (StateSave, LevelTextExamples)
{
    // Values that the parameter holds exactly print short. Others print the full expansion of the
    // float held, and 0.75f set reads back as 0.7500000596046448, so the parameter does not hold
    // exactly 0.75.
    const struct
    {
        float set;
        const char* text;
    } examples[] { { 0.5f, "0.5" },
                   { 0.25f, "0.25" },
                   { 0.53f, "0.5300000309944153" },
                   { 0.75f, "0.7500000596046448" },
                   { 0.05f, "0.05000000074505806" },
                   { 0.001f, "0.001000000047497451" } };

    OrvaneAudioProcessor processor;

    for (const auto& example : examples)
    {
        processor.levelParam->setValueNotifyingHost (example.set);
        // Searches only for the zkMain attribute with its quotes, so the other attributes do not
        // matter.
        EXPECT_NE (textOf (saved (processor)).find (std::string ("zkMain=\"") + example.text + "\""), std::string::npos)
            << example.text;
    }
}

TEST (StateSave, ProgramStateIsTheSameBlob)
{
    OrvaneAudioProcessor processor;
    processor.levelParam->setValueNotifyingHost (0.3f);
    juce::MemoryBlock programState;
    // The program-state call gives the same bytes as getStateInformation.
    processor.getCurrentProgramStateInformation (programState);
    EXPECT_EQ (programState, saved (processor));
}

//==============================================================================
TEST (StateRestore, RoundTripIntoAnotherProcessor)
{
    OrvaneAudioProcessor source;
    // Every parameter is moved off its default, so the round trip shows each one being carried.
    source.enableParam->setValueNotifyingHost (0.0f);
    source.levelParam->setValueNotifyingHost (0.437f);
    source.bassOffParam->setValueNotifyingHost (1.0f);
    source.bassOnParam->setValueNotifyingHost (0.0f);
    source.boostParam->setValueNotifyingHost (1.0f);
    const auto blob = saved (source);

    OrvaneAudioProcessor target;
    HostNotifications notifications (target);
    target.setStateInformation (blob.getData(), (int) blob.getSize());

    EXPECT_EQ (valuesOf (target), valuesOf (source));
    // Restoring notifies the host once per parameter, in index order.
    EXPECT_EQ (notifications.indices, (std::vector<int> { 0, 1, 2, 3, 4 }));
    // Saving the target reproduces the source's blob byte for byte, so no value drifts across a
    // restore and a save.
    EXPECT_EQ (saved (target), blob);
}

TEST (StateRestore, ProgramStateVariantRestoresTheSameWay)
{
    OrvaneAudioProcessor source;
    source.levelParam->setValueNotifyingHost (0.125f);
    juce::MemoryBlock blob;
    source.getCurrentProgramStateInformation (blob);

    OrvaneAudioProcessor target;
    // The program-state setter accepts what the program-state getter wrote.
    target.setCurrentProgramStateInformation (blob.getData(), (int) blob.getSize());
    EXPECT_EQ (valuesOf (target), valuesOf (source));
}

//==============================================================================
// The bytes are kept in a std::string: the framework's leak detector would
// count memory blocks held in a static table of cases as leaked.
struct RejectedCase
{
    // Becomes the suffix of the instance's test name.
    const char* name;
    std::string blob;
    // Added to the byte count given to setStateInformation, so a case can pass a size other than
    // the string's own.
    int sizeAdjustment = 0;
};

class StateRejected : public testing::TestWithParam<RejectedCase>
{
};

TEST_P (StateRejected, ChangesNothingAndTellsNoOne)
{
    const auto& c = GetParam();
    OrvaneAudioProcessor processor;
    // Two parameters are moved off their defaults first, so a restore that fell back to defaults
    // would show up as a change.
    processor.levelParam->setValueNotifyingHost (0.6f);
    processor.bassOnParam->setValueNotifyingHost (0.0f);
    const auto before = valuesOf (processor);

    // Attached after those changes, so their notifications are not counted.
    HostNotifications notifications (processor);

    // The size is passed as an int, so a negative adjustment can make it negative; NegativeSize
    // passes -1.
    processor.setStateInformation (c.blob.data(), (int) c.blob.size() + c.sizeAdjustment);

    EXPECT_EQ (valuesOf (processor), before);
    EXPECT_TRUE (notifications.indices.empty());
}

namespace
{
juce::MemoryBlock truncated (const juce::MemoryBlock& blob, size_t size)
{
    // Copies only the first size bytes of the blob.
    return { blob.getData(), size };
}

std::vector<RejectedCase> rejectedCases()
{
    const auto valid = blobOf (defaultText());

    auto wrongMagic = valid;
    // Only the first magic byte is altered, so the rejection comes from the magic alone.
    static_cast<unsigned char*> (wrongMagic.getData())[0] = 0x57;

    auto rejected = [] (const char* name, const juce::MemoryBlock& blob, int sizeAdjustment = 0)
    {
        const auto* bytes = static_cast<const char*> (blob.getData());
        // An empty block maps to an empty string without its data pointer being read.
        return RejectedCase { name, blob.isEmpty() ? std::string() : std::string (bytes, blob.getSize()), sizeAdjustment };
    };

    // Covered in turn: blobs too short or of negative size; a wrong magic, including the right
    // bytes in the other order; length words of zero, with the top bit set or all ones; text that
    // is not XML, breaks off inside an attribute or names another root tag; malformed UTF-8, each
    // case named for its form. A length word of 60 stops inside the root tag.
    return {
        rejected ("Empty", {}),
        rejected ("EightBytes", truncated (valid, 8)),
        rejected ("NegativeSize", valid, -(int) valid.getSize() - 1),
        rejected ("WrongMagic", wrongMagic),
        rejected ("BigEndianMagic", blobOf (defaultText(), std::nullopt, 0x56433221u)),
        rejected ("LengthZero", blobOf (defaultText(), 0u)),
        rejected ("LengthWithTopBitSet", blobOf (defaultText(), 0x80000000u | 123u)),
        rejected ("LengthAllOnes", blobOf (defaultText(), 0xffffffffu)),
        rejected ("NotXml", blobOf ("zkEnable=0 zkMain=0.5")),
        rejected ("UnmatchedQuote", blobOf (declaration + R"( <MYPLUGINSETTINGS zkEnable="0)")),
        rejected ("OtherTag", elementBlob (R"(<OTHERSETTINGS zkEnable="0" zkMain="0.5"/>)")),
        rejected ("TagWithSuffix", elementBlob (R"(<MYPLUGINSETTINGSX zkEnable="0"/>)")),
        rejected ("LengthCutsTheTextShort", blobOf (defaultText(), 60u)),
        rejected ("ZeroByteCutsTheTextShort", blobOf (declaration + R"( <MYPLUGINSETTINGS zkEnable="0)" + std::string (1, '\0') + "\"/>")),
        rejected ("InvalidUtf8", blobOf ("\xff\xfe<\xc3")),
        rejected ("CutOffSequenceAtTheEnd", blobOf (declaration + R"( <MYPLUGINSETTINGS zkMain="0.5"/>)" + "\xe6\x97")),
        rejected ("CutOffSequenceBeforeTheZeroByte", blobOf (declaration + R"( <MYPLUGINSETTINGS zkMain="0.5"/>)" + "\xc3" + std::string (1, '\0') + "tail")),
        rejected ("LoneContinuationByte", elementBlob ("<MYPLUGINSETTINGS zkMain=\"0.5\" note=\"\x80\"/>")),
        rejected ("OverlongSlash", elementBlob ("<MYPLUGINSETTINGS zkMain=\"0.5\" note=\"\xc0\xaf\"/>")),
        rejected ("Surrogate", elementBlob ("<MYPLUGINSETTINGS zkMain=\"0.5\" note=\"\xed\xa0\x80\"/>")),
        rejected ("BeyondUnicode", elementBlob ("<MYPLUGINSETTINGS zkMain=\"0.5\" note=\"\xf4\x90\x80\x80\"/>")),
        rejected ("LeadByteBeforeAscii", elementBlob ("<MYPLUGINSETTINGS zkMain=\"0.5\" note=\"\xc3"
                                                      "A\"/>")),
    };
}
} // namespace

// Each instance is named after its case, e.g.
// Blobs/StateRejected.ChangesNothingAndTellsNoOne/WrongMagic.
INSTANTIATE_TEST_SUITE_P (Blobs, StateRejected, testing::ValuesIn (rejectedCases()), [] (const auto& caseInfo)
                          { return std::string (caseInfo.param.name); });

//==============================================================================
class StateRestoreFromDefaults : public testing::Test
{
protected:
    // Passes the whole blob and its size, as a host would.
    void restore (const juce::MemoryBlock& blob) { processor.setStateInformation (blob.getData(), (int) blob.getSize()); }

    OrvaneAudioProcessor processor;
    // Declared after processor, so it is built once the processor exists and records every
    // notification from then on.
    HostNotifications notifications { processor };
};

TEST_F (StateRestoreFromDefaults, LowerCaseTagIsAccepted)
{
    // The tag name matches regardless of case, yet TagWithSuffix shows that the whole name must
    // match.
    restore (elementBlob (R"(<myPluginSettings zkEnable="0" zkMain="0.5"/>)"));
    EXPECT_EQ (orvane_test::valueOf (*processor.enableParam), 0.0f);
    EXPECT_EQ (processor.levelParam->get(), 0.5f);
    // All five parameters are notified even though only two attributes are given.
    EXPECT_EQ (notifications.indices.size(), 5u);
}

TEST_F (StateRestoreFromDefaults, AttributeNamesAreMatchedExactly)
{
    // Enable is moved off its default and the notifications are cleared, so only the restore's
    // notifications are counted.
    processor.enableParam->setValueNotifyingHost (0.7f);
    notifications.indices.clear();
    notifications.values.clear();

    // ZKENABLE does not match zkEnable, so enable counts as absent and takes its default of on,
    // not the 0 in the text.
    restore (elementBlob (R"(<MYPLUGINSETTINGS ZKENABLE="0" zkMain="0.25"/>)"));

    // The current value of a switch is restored as a clean on or off.
    EXPECT_EQ (orvane_test::valueOf (*processor.enableParam), 1.0f);
    EXPECT_EQ (processor.levelParam->get(), 0.25f);
    EXPECT_EQ (notifications.indices, (std::vector<int> { 0, 1, 2, 3, 4 }));
}

TEST_F (StateRestoreFromDefaults, OnlyLevelGivenSetsEveryParameterAndNotifiesInOrder)
{
    restore (elementBlob (R"(<MYPLUGINSETTINGS zkMain="0.25"/>)"));

    // Absent attributes take the values a new processor starts with, and each of those defaults is
    // still sent to the host.
    EXPECT_EQ (valuesOf (processor), (std::array<float, 5> { 1.0f, 0.25f, 0.0f, 1.0f, 0.0f }));
    EXPECT_EQ (notifications.indices, (std::vector<int> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ (notifications.values, (std::vector<float> { 1.0f, 0.25f, 0.0f, 1.0f, 0.0f }));
}

TEST_F (StateRestoreFromDefaults, LengthWordLargerThanTheDataReadsToTheTrailingZero)
{
    // The length word runs far past the blob, so reading stops at the zero byte instead. The level
    // read back is the same float the parameter holds when 0.75f is set.
    restore (blobOf (declaration + R"( <MYPLUGINSETTINGS zkEnable="1" zkMain="0.75" zkBassOff="0" zkBassOn="0" zkBoost="1"/>)", 5000u));
    EXPECT_EQ (valuesOf (processor), (std::array<float, 5> { 1.0f, 0.7500000596046448f, 0.0f, 0.0f, 1.0f }));
}

TEST_F (StateRestoreFromDefaults, LengthWordShorterThanTheDataEndsTheTextThere)
{
    const auto text = declaration + R"( <MYPLUGINSETTINGS zkMain="0.125"/>)";
    // The length word covers only the valid text, so the garbage appended after it is never read.
    auto blob = blobOf (text + "<trailing garbage", (std::uint32_t) text.size());
    restore (blob);
    EXPECT_EQ (processor.levelParam->get(), 0.125f);
}

TEST_F (StateRestoreFromDefaults, TextEndingAfterAnAttributeStillParses)
{
    // The framework's parser closes an element that the text ends inside of;
    // stored projects rely on what it accepts.
    restore (blobOf (declaration + R"( <MYPLUGINSETTINGS zkEnable="0")" + std::string (1, '\0') + "/>"));
    // Compare ZeroByteCutsTheTextShort, where the text ends inside an open quote and the blob is
    // rejected.
    EXPECT_EQ (orvane_test::valueOf (*processor.enableParam), 0.0f);
    EXPECT_EQ (notifications.indices.size(), 5u);
}

TEST_F (StateRestoreFromDefaults, ChildrenAndExtraAttributesAreIgnored)
{
    // The child element named zkMain and the colour attribute are ignored, so level keeps its
    // default 1.0 and only boost changes.
    restore (elementBlob (R"(<MYPLUGINSETTINGS zkBoost="1" colour="red"><zkMain>0.1</zkMain>text</MYPLUGINSETTINGS>)"));
    EXPECT_EQ (valuesOf (processor), (std::array<float, 5> { 1.0f, 1.0f, 0.0f, 1.0f, 1.0f }));
}

TEST_F (StateRestoreFromDefaults, WellFormedMultiByteTextIsAccepted)
{
    // Well-formed multi-byte sequences in an ignored attribute pass the same check that rejects
    // the malformed cases.
    restore (elementBlob ("<MYPLUGINSETTINGS zkMain=\"0.5\" note=\"\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xb5 \xf4\x8f\xbf\xbf\"/>"));
    EXPECT_EQ (processor.levelParam->get(), 0.5f);
    EXPECT_EQ (notifications.indices.size(), 5u);
}

TEST_F (StateRestoreFromDefaults, ContentThatWouldHangTheParserIsNeverParsed)
{
    // A processing instruction followed by text sends the framework's parser
    // round in circles; only the root element's attributes are read.
    restore (elementBlob (R"(<MYPLUGINSETTINGS zkMain="0.5"><?pi data?>text</MYPLUGINSETTINGS>)"));
    EXPECT_EQ (processor.levelParam->get(), 0.5f);
    EXPECT_EQ (notifications.indices.size(), 5u);
}

TEST_F (StateRestoreFromDefaults, DeeplyNestedContentIsNeverParsed)
{
    std::string nested;

    // 200000 opening tags that are never closed; the root's level is still read, since nothing
    // after the root's start tag is parsed.
    for (auto i = 0; i < 200000; ++i)
        nested += "<a>";

    restore (elementBlob (R"(<MYPLUGINSETTINGS zkMain="0.125">)" + nested));
    EXPECT_EQ (processor.levelParam->get(), 0.125f);
}

TEST_F (StateRestoreFromDefaults, TextWithoutDeclarationIsAccepted)
{
    // No declaration: the root element alone is enough.
    restore (blobOf (R"(<MYPLUGINSETTINGS zkBassOn="0"/>)"));
    EXPECT_EQ (orvane_test::valueOf (*processor.bassOnParam), 0.0f);
}

struct AttributeCase
{
    const char* name;
    const char* element;
    // Index into getParameters(); that parameter's normalised value is the one compared.
    int parameterIndex;
    float expectedValue;
};

class StateAttributeText : public testing::TestWithParam<AttributeCase>
{
};

TEST_P (StateAttributeText, ReadsAsTheParameterTakesIt)
{
    const auto& c = GetParam();
    OrvaneAudioProcessor processor;
    const auto blob = elementBlob (c.element);
    processor.setStateInformation (blob.getData(), (int) blob.getSize());
    // Bit patterns are compared, so the parameter must hold exactly this float, not merely one
    // equal in value such as -0.0 for 0.0.
    EXPECT_EQ (bitsOf (processor.getParameters()[c.parameterIndex]->getValue()), bitsOf (c.expectedValue));
}

// A switch fraction is kept as written on restore (0.7 stays 0.7), although saving writes it as 0
// or 1. Level is clamped to 0..1, a non-number or empty text reads as 0, and a leading number
// keeps only its number. 0.5006 lands on 0.5010000467300415. Exponents too long for an int
// saturate to 1 or 0, and zero-padded ones read as written, so 7e-1 gives 0.7.
INSTANTIATE_TEST_SUITE_P (
    Texts,
    StateAttributeText,
    testing::Values (AttributeCase { "SwitchFraction", R"(<MYPLUGINSETTINGS zkEnable="0.7"/>)", 0, 0.7f },
                     AttributeCase { "SwitchBelowHalf", R"(<MYPLUGINSETTINGS zkEnable="0.3"/>)", 0, 0.3f },
                     AttributeCase { "LevelAboveRange", R"(<MYPLUGINSETTINGS zkMain="2"/>)", 1, 1.0f },
                     AttributeCase { "LevelBelowRange", R"(<MYPLUGINSETTINGS zkMain="-1"/>)", 1, 0.0f },
                     AttributeCase { "LevelWord", R"(<MYPLUGINSETTINGS zkMain="loud"/>)", 1, 0.0f },
                     AttributeCase { "LevelEmpty", R"(<MYPLUGINSETTINGS zkMain=""/>)", 1, 0.0f },
                     AttributeCase { "LevelSnapped", R"(<MYPLUGINSETTINGS zkMain="0.5006"/>)", 1, 0.5010000467300415f },
                     AttributeCase { "LevelLeadingNumber", R"(<MYPLUGINSETTINGS zkMain="0.5dB"/>)", 1, 0.5f },
                     AttributeCase { "LevelNotANumber", R"(<MYPLUGINSETTINGS zkMain="nan"/>)", 1, 0.0f },
                     AttributeCase { "LevelInfinite", R"(<MYPLUGINSETTINGS zkMain="inf"/>)", 1, 1.0f },
                     AttributeCase { "SwitchNotANumber", R"(<MYPLUGINSETTINGS zkBassOn="NaN"/>)", 3, 0.0f },
                     AttributeCase { "SwitchWord", R"(<MYPLUGINSETTINGS zkBoost="yes"/>)", 4, 0.0f },
                     AttributeCase { "LevelExponentTooLongForAnInt", R"(<MYPLUGINSETTINGS zkMain="1e99999999999"/>)", 1, 1.0f },
                     AttributeCase { "LevelNegativeExponentTooLongForAnInt", R"(<MYPLUGINSETTINGS zkMain="7e-2147483649"/>)", 1, 0.0f },
                     AttributeCase { "SwitchExponentWithLeadingZeros", R"(<MYPLUGINSETTINGS zkEnable="7e-0000000000000000001"/>)", 0, 0.7f },
                     AttributeCase { "SwitchLongExponentAfterTheNumber", R"(<MYPLUGINSETTINGS zkEnable="0.25x e12345678901"/>)", 0, 0.25f },
                     AttributeCase { "LevelBeforeACodePointBeyondUnicode", R"(<MYPLUGINSETTINGS zkMain="0.5&#xb0000000; and a text long enough to overrun"/>)", 1, 0.5f },
                     AttributeCase { "LevelWithALongExponentBeforeACodePointBeyondUnicode", R"(<MYPLUGINSETTINGS zkMain="5e-12345678901&#xb0000000; and a text long enough to overrun"/>)", 1, 0.0f },
                     AttributeCase { "LevelAfterACodePointBeyondUnicode", R"(<MYPLUGINSETTINGS zkMain="&#xb0000000;0.5"/>)", 1, 0.0f }),
    [] (const auto& caseInfo)
    { return std::string (caseInfo.param.name); });

TEST (StateRestore, EveryRestoredStateSavesAgain)
{
    OrvaneAudioProcessor processor;

    // Non-finite texts that must leave no NaN in any parameter.
    for (const auto* element : { R"(<MYPLUGINSETTINGS zkMain="nan" zkEnable="nan"/>)",
                                 R"(<MYPLUGINSETTINGS zkMain="-inf" zkEnable="inf"/>)",
                                 R"(<MYPLUGINSETTINGS zkMain="1e999" zkBoost="-1e999"/>)" })
    {
        const auto blob = elementBlob (element);
        processor.setStateInformation (blob.getData(), (int) blob.getSize());

        for (auto* parameter : processor.getParameters())
            EXPECT_FALSE (std::isnan (parameter->getValue())) << element;

        // 132 bytes means a three-character level text and one character for each switch, as with
        // 0.0 or 1.0, so each value saves back as an end of its range.
        EXPECT_EQ (saved (processor).getSize(), 132u) << element;
    }
}
