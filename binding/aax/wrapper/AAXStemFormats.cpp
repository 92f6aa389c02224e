/*
 * Maps AAX stem formats to the framework's channel sets and builds the bus layouts that
 * description and initialisation test against the processor. One static table supplies both the
 * formats walked when describing components and the lookup from a host's stem format back to a
 * channel set, so the two always agree.
 */
#include "AAXStemFormats.h"

namespace AAXStemFormats
{
const std::vector<Entry>& all()
{
    using Set = juce::AudioChannelSet;

    // Built once, on the first call, and then shared by every caller; the entry order is the order
    // that the plug-in IDs count in.
    static const std::vector<Entry> table {
        { AAX_eStemFormat_Mono, Set::mono() },
        { AAX_eStemFormat_Stereo, Set::stereo() },
        { AAX_eStemFormat_LCR, Set::createLCR() },
        { AAX_eStemFormat_LCRS, Set::createLCRS() },
        { AAX_eStemFormat_Quad, Set::quadraphonic() },
        { AAX_eStemFormat_5_0, Set::create5point0() },
        { AAX_eStemFormat_5_1, Set::create5point1() },
        { AAX_eStemFormat_6_0, Set::create6point0() },
        { AAX_eStemFormat_6_1, Set::create6point1() },
        { AAX_eStemFormat_7_0_DTS, Set::create7point0() },
        { AAX_eStemFormat_7_1_DTS, Set::create7point1() },
        { AAX_eStemFormat_7_0_SDDS, Set::create7point0SDDS() },
        { AAX_eStemFormat_7_1_SDDS, Set::create7point1SDDS() },
        { AAX_eStemFormat_7_0_2, Set::create7point0point2() },
        { AAX_eStemFormat_7_1_2, Set::create7point1point2() },
        { AAX_eStemFormat_Ambi_1_ACN, Set::ambisonic (1) },
        { AAX_eStemFormat_Ambi_2_ACN, Set::ambisonic (2) },
        { AAX_eStemFormat_Ambi_3_ACN, Set::ambisonic (3) },
        { AAX_eStemFormat_5_0_2, Set::create5point0point2() },
        { AAX_eStemFormat_5_1_2, Set::create5point1point2() },
        { AAX_eStemFormat_5_0_4, Set::create5point0point4() },
        { AAX_eStemFormat_5_1_4, Set::create5point1point4() },
        { AAX_eStemFormat_7_0_4, Set::create7point0point4() },
        { AAX_eStemFormat_7_1_4, Set::create7point1point4() },
        { AAX_eStemFormat_7_0_6, Set::create7point0point6() },
        { AAX_eStemFormat_7_1_6, Set::create7point1point6() },
        { AAX_eStemFormat_9_0_4, Set::create9point0point4() },
        { AAX_eStemFormat_9_1_4, Set::create9point1point4() },
        { AAX_eStemFormat_9_0_6, Set::create9point0point6() },
        { AAX_eStemFormat_9_1_6, Set::create9point1point6() },
        { AAX_eStemFormat_Ambi_4_ACN, Set::ambisonic (4) },
        { AAX_eStemFormat_Ambi_5_ACN, Set::ambisonic (5) },
        { AAX_eStemFormat_Ambi_6_ACN, Set::ambisonic (6) },
        { AAX_eStemFormat_Ambi_7_ACN, Set::ambisonic (7) }
    };

    return table;
}

std::vector<Entry> forSide (bool hasBus)
{
    // A side with a bus offers all 34 formats; a side without one gets a single None entry with
    // the disabled set, so the nested description loop still runs once for that side.
    if (hasBus)
        return all();

    return { { AAX_eStemFormat_None, juce::AudioChannelSet::disabled() } };
}

// A linear search of the table. For example, AAX_eStemFormat_Stereo yields the stereo set, while
// AAX_eStemFormat_None is not in the table and falls through to the disabled set.
juce::AudioChannelSet channelSetFor (AAX_EStemFormat stemFormat)
{
    for (const auto& entry : all())
        if (entry.stemFormat == stemFormat)
            return entry.channelSet;

    return juce::AudioChannelSet::disabled();
}

juce::AudioProcessor::BusesLayout fullLayout (const juce::AudioProcessor& processor,
                                              const juce::AudioChannelSet& mainInput,
                                              const juce::AudioChannelSet& mainOutput)
{
    // Starting from the current layout keeps any buses past index 0 as they are; only bus 0 of
    // each side is replaced.
    auto layout = processor.getBusesLayout();

    // A side with no buses ignores its argument, which keeps a None format from creating a bus.
    if (! layout.inputBuses.isEmpty())
        layout.inputBuses.getReference (0) = mainInput;

    if (! layout.outputBuses.isEmpty())
        layout.outputBuses.getReference (0) = mainOutput;

    return layout;
}
}
