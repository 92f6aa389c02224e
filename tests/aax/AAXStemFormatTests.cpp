/*
 * Checks the table of stem formats that AAXStemFormats::all() returns against the framework's
 * conventions. The table must have 34 distinct entries. Each entry's packed index must equal its
 * position, and its packed channel count must match its channel set. The entries must follow the
 * order in which plug-in IDs count channel sets. Each format must map back to its channel set,
 * with unknown formats mapping to disabled. forSide gives the whole table only for a side that has
 * a bus.
 */
#include <binding/aax/wrapper/AAXStemFormats.h>

#include <gtest/gtest.h>

#include <set>

TEST (AAXStemFormats, AreTheFrameworks34FormatsInOrder)
{
    const auto& formats = AAXStemFormats::all();
    ASSERT_EQ (formats.size(), 34u);

    // The first four values are pinned exactly so that a table rotated or reordered at its start
    // fails here, not only in the loop.
    EXPECT_EQ (formats[0].stemFormat, 1);
    EXPECT_EQ (formats[1].stemFormat, 0x10002);
    EXPECT_EQ (formats[2].stemFormat, 0x20003);
    EXPECT_EQ (formats[3].stemFormat, 0x30004);

    std::set<int32_t> values;

    for (size_t i = 0; i < formats.size(); ++i)
    {
        const auto& entry = formats[i];
        EXPECT_EQ (AAX_STEM_FORMAT_INDEX (entry.stemFormat), static_cast<int32_t> (i));
        EXPECT_EQ (AAX_STEM_FORMAT_CHANNEL_COUNT (entry.stemFormat), entry.channelSet.size()) << entry.channelSet.getDescription();
        values.insert (entry.stemFormat);
    }

    // The set collapses equal values, so a size below the table's size means two entries share a
    // stem format.
    EXPECT_EQ (values.size(), formats.size());
}

TEST (AAXStemFormats, FollowTheChannelSetOrderThatPluginIDsCountIn)
{
    // The plug-in IDs add a channel set's position in the framework's table
    // (0 disabled, 1 mono, 2 stereo, ...) to the letter 'a'; the stem formats
    // must walk that table in the same order.
    const juce::String letters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    juce::AAXClientExtensions extensions;
    const auto& formats = AAXStemFormats::all();

    for (size_t i = 0; i < formats.size(); ++i)
    {
        const auto id = extensions.getPluginIDForMainBusConfig (formats[i].channelSet, juce::AudioChannelSet::disabled(), false);
        // The third letter sits in bits 8 to 15 of the ID, so shifting by 8 and masking with 0xff
        // isolates it.
        const auto thirdLetter = static_cast<juce::juce_wchar> ((id >> 8) & 0xff);
        // Position 0 of the framework's table is disabled, so entry i corresponds to letter i + 1.
        // For example, formats[0] must give 'b' and formats[1] must give 'c'.
        EXPECT_EQ (thirdLetter, letters[static_cast<int> (i) + 1]) << formats[i].channelSet.getDescription();
    }
}

TEST (AAXStemFormats, MapBackToTheirChannelSets)
{
    for (const auto& entry : AAXStemFormats::all())
        EXPECT_EQ (AAXStemFormats::channelSetFor (entry.stemFormat), entry.channelSet);

    EXPECT_EQ (AAXStemFormats::channelSetFor (AAX_eStemFormat_None), juce::AudioChannelSet::disabled());
    // A format that is in no table entry falls through to disabled, just as None does.
    EXPECT_EQ (AAXStemFormats::channelSetFor (static_cast<AAX_EStemFormat> (AAX_STEM_FORMAT (99, 2))), juce::AudioChannelSet::disabled());
}

TEST (AAXStemFormats, SideWithoutBusWalksNoneAlone)
{
    // A side without a bus walks only None, while a side with a bus walks all 34 formats.
    const auto none = AAXStemFormats::forSide (false);
    ASSERT_EQ (none.size(), 1u);
    EXPECT_EQ (none[0].stemFormat, AAX_eStemFormat_None);
    EXPECT_EQ (AAXStemFormats::forSide (true).size(), 34u);
}
