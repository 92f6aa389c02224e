#pragma once

#include <cstdint>

//==============================================================================
/*
    Stem formats: the channel layouts of AAX audio streams. A stem format's
    value carries the layout's index in its upper 16 bits and its number of
    channels in its lower 16 bits, so hosts and plug-ins can read the channel
    count without a table.
*/

/** Builds a stem format's value from its layout index and channel count. */
constexpr int32_t AAX_STEM_FORMAT (int32_t index, int32_t channelCount) noexcept
{
    return static_cast<int32_t> (static_cast<uint32_t> (index) << 16) | (channelCount & 0xffff);
}

/** The channel count of a stem format. */
constexpr int32_t AAX_STEM_FORMAT_CHANNEL_COUNT (int32_t stemFormat) noexcept
{
    return stemFormat & 0xffff;
}

/** The layout index of a stem format. */
constexpr int32_t AAX_STEM_FORMAT_INDEX (int32_t stemFormat) noexcept
{
    return stemFormat >> 16;
}

/** The stem formats, in the order of their layout indices. */
enum AAX_EStemFormat : int32_t
{
    AAX_eStemFormat_Mono = AAX_STEM_FORMAT (0, 1),
    AAX_eStemFormat_Stereo = AAX_STEM_FORMAT (1, 2),
    AAX_eStemFormat_LCR = AAX_STEM_FORMAT (2, 3),
    AAX_eStemFormat_LCRS = AAX_STEM_FORMAT (3, 4),
    AAX_eStemFormat_Quad = AAX_STEM_FORMAT (4, 4),
    AAX_eStemFormat_5_0 = AAX_STEM_FORMAT (5, 5),
    AAX_eStemFormat_5_1 = AAX_STEM_FORMAT (6, 6),
    AAX_eStemFormat_6_0 = AAX_STEM_FORMAT (7, 6),
    AAX_eStemFormat_6_1 = AAX_STEM_FORMAT (8, 7),
    AAX_eStemFormat_7_0_DTS = AAX_STEM_FORMAT (9, 7),
    AAX_eStemFormat_7_1_DTS = AAX_STEM_FORMAT (10, 8),
    AAX_eStemFormat_7_0_SDDS = AAX_STEM_FORMAT (11, 7),
    AAX_eStemFormat_7_1_SDDS = AAX_STEM_FORMAT (12, 8),
    AAX_eStemFormat_7_0_2 = AAX_STEM_FORMAT (13, 9),
    AAX_eStemFormat_7_1_2 = AAX_STEM_FORMAT (14, 10),
    AAX_eStemFormat_Ambi_1_ACN = AAX_STEM_FORMAT (15, 4),
    AAX_eStemFormat_Ambi_2_ACN = AAX_STEM_FORMAT (16, 9),
    AAX_eStemFormat_Ambi_3_ACN = AAX_STEM_FORMAT (17, 16),
    AAX_eStemFormat_5_0_2 = AAX_STEM_FORMAT (18, 7),
    AAX_eStemFormat_5_1_2 = AAX_STEM_FORMAT (19, 8),
    AAX_eStemFormat_5_0_4 = AAX_STEM_FORMAT (20, 9),
    AAX_eStemFormat_5_1_4 = AAX_STEM_FORMAT (21, 10),
    AAX_eStemFormat_7_0_4 = AAX_STEM_FORMAT (22, 11),
    AAX_eStemFormat_7_1_4 = AAX_STEM_FORMAT (23, 12),
    AAX_eStemFormat_7_0_6 = AAX_STEM_FORMAT (24, 13),
    AAX_eStemFormat_7_1_6 = AAX_STEM_FORMAT (25, 14),
    AAX_eStemFormat_9_0_4 = AAX_STEM_FORMAT (26, 13),
    AAX_eStemFormat_9_1_4 = AAX_STEM_FORMAT (27, 14),
    AAX_eStemFormat_9_0_6 = AAX_STEM_FORMAT (28, 15),
    AAX_eStemFormat_9_1_6 = AAX_STEM_FORMAT (29, 16),
    AAX_eStemFormat_Ambi_4_ACN = AAX_STEM_FORMAT (30, 25),
    AAX_eStemFormat_Ambi_5_ACN = AAX_STEM_FORMAT (31, 36),
    AAX_eStemFormat_Ambi_6_ACN = AAX_STEM_FORMAT (32, 49),
    AAX_eStemFormat_Ambi_7_ACN = AAX_STEM_FORMAT (33, 64),

    /** No stream: a side without a bus. */
    AAX_eStemFormat_None = AAX_STEM_FORMAT (-100, 0)
};
