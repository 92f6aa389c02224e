/*
 * Checks a byte range as UTF-8 one sequence at a time: each lead byte fixes how many continuation
 * bytes follow, and the allowed range of the first of them.
 */
#include "Utf8Check.h"

bool Utf8Check::isWellFormed (const std::uint8_t* begin, const std::uint8_t* end) noexcept
{
    auto* text = begin;

    while (text < end)
    {
        const auto lead = *text++;

        if (lead < 0x80)
            continue;

        // The range of the second byte depends on the lead byte; later ones
        // are plain continuation bytes.
        int numContinuations = 0;
        std::uint8_t lowest = 0x80, highest = 0xbf;

        if (lead >= 0xc2 && lead <= 0xdf)
            numContinuations = 1;
        else if (lead >= 0xe0 && lead <= 0xef)
            numContinuations = 2;
        else if (lead >= 0xf0 && lead <= 0xf4)
            numContinuations = 3;
        else
            return false;

        // These narrower ranges reject overlong three- and four-byte forms, the surrogates (ED
        // followed by A0 or more) and code points above U+10FFFF.
        if (lead == 0xe0)
            lowest = 0xa0;
        else if (lead == 0xed)
            highest = 0x9f;
        else if (lead == 0xf0)
            lowest = 0x90;
        else if (lead == 0xf4)
            highest = 0x8f;

        // The length test runs before *text is read, so a sequence cut off at end fails without a
        // read past it.
        if (end - text < numContinuations || *text < lowest || *text > highest)
            return false;

        for (auto i = 1; i < numContinuations; ++i)
            if ((text[i] & 0xc0) != 0x80)
                return false;

        text += numContinuations;
    }

    return true;
}
