/*
 * Checks a stored text in two passes before the parser sees it. The first is a byte scan for whole
 * UTF-8 sequences; the second is a recursive-descent walk that only accepts and builds nothing.
 * Every read method shares one cursor, position. Each moves it past what it accepted and returns
 * false at the first byte it refuses. Element depth travels as a parameter, so the recursion stops
 * at maximumNesting.
 */
#include "XmlTextCheck.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace
{
constexpr uint32_t largestCodePoint = 0x10ffff;
constexpr uint32_t firstSurrogate = 0xd800;
constexpr uint32_t lastSurrogate = 0xdfff;

bool isWhitespace (uint8_t c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameStart (uint8_t c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool isNameCharacter (uint8_t c) noexcept
{
    return isNameStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

int digitValue (uint8_t c, bool hexadecimal) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';

    if (hexadecimal && c >= 'a' && c <= 'f')
        return c - 'a' + 10;

    if (hexadecimal && c >= 'A' && c <= 'F')
        return c - 'A' + 10;

    return -1;
}
}

bool XmlTextCheck::isSafeToParse (const uint8_t* text, size_t length) noexcept
{
    // Bytes from the first zero on are ignored; with no zero, end is text + length.
    const auto* end = std::find (text, text + length, uint8_t (0));
    XmlTextCheck check (text, end);
    // The && runs the walk only on text that passed the UTF-8 scan.
    return isValidUtf8 (text, end) && check.readDocument();
}

XmlTextCheck::XmlTextCheck (const uint8_t* text, const uint8_t* endOfText) noexcept
    : position (text), end (endOfText)
{
}

bool XmlTextCheck::readDocument() noexcept
{
    // Processing instructions are taken only before the root element. The final comparison refuses
    // any second element or stray text after the root.
    return skipCommentsAndWhitespace (true)
           && readElement (1)
           && skipCommentsAndWhitespace (false)
           && position == end;
}

bool XmlTextCheck::readElement (int depth) noexcept
{
    const uint8_t* name = nullptr;
    size_t nameLength = 0;

    // The root has depth 1, so a 33rd nested level is refused before any of it is read.
    if (depth > maximumNesting || ! startsWith ("<"))
        return false;

    ++position;

    if (! readName (name, nameLength))
        return false;

    for (;;)
    {
        // The start is remembered so that an attribute with no whitespace before it is refused: in
        // <a b="1"c="2">, c follows the quote directly.
        const auto* beforeWhitespace = position;
        skipWhitespace();

        if (startsWith ("/>"))
        {
            position += 2;
            return true;
        }

        if (startsWith (">"))
        {
            ++position;
            break;
        }

        const uint8_t* attribute = nullptr;
        size_t attributeLength = 0;

        if (position == beforeWhitespace || ! readName (attribute, attributeLength))
            return false;

        skipWhitespace();

        if (! startsWith ("="))
            return false;

        ++position;
        skipWhitespace();

        if (! readAttributeValue())
            return false;
    }

    // readContent succeeds only while standing on "</", so the closing tag is read next.
    if (! readContent (depth))
        return false;

    const uint8_t* closingName = nullptr;
    size_t closingLength = 0;

    if (! startsWith ("</"))
        return false;

    position += 2;

    // The closing name must match the opening one byte for byte; whitespace may follow it, as in
    // </a >.
    if (! readName (closingName, closingLength)
        || closingLength != nameLength
        || std::memcmp (closingName, name, nameLength) != 0)
        return false;

    skipWhitespace();

    if (! startsWith (">"))
        return false;

    ++position;
    return true;
}

bool XmlTextCheck::readContent (int depth) noexcept
{
    // Any other byte, including '>' and the bytes of multi-byte UTF-8 characters, counts as plain
    // text.
    while (position < end)
    {
        if (startsWith ("</"))
            return true;

        if (startsWith ("<!--"))
        {
            if (! skipMarkup ("<!--", "-->"))
                return false;
        }
        else if (startsWith ("<![CDATA["))
        {
            if (! skipMarkup ("<![CDATA[", "]]>"))
                return false;
        }
        else if (startsWith ("<"))
        {
            // Any other '<', such as "<?" or "<!DOCTYPE", comes here and fails in readName,
            // because '?' and '!' cannot start a name.
            if (! readElement (depth + 1))
                return false;
        }
        else if (startsWith ("&"))
        {
            if (! readReference())
                return false;
        }
        else
        {
            ++position;
        }
    }

    // Reaching the end before a closing tag means an element was never closed.
    return false;
}

bool XmlTextCheck::readAttributeValue() noexcept
{
    // Either quote may open the value, and only the same one closes it, so 'a"b' is a single
    // value.
    if (position >= end || (*position != '"' && *position != '\''))
        return false;

    const auto quote = *position++;

    while (position < end && *position != quote)
    {
        if (*position == '<')
            return false;

        if (*position == '&')
        {
            if (! readReference())
                return false;
        }
        else
        {
            ++position;
        }
    }

    // The text ended before the closing quote.
    if (position >= end)
        return false;

    ++position;
    return true;
}

bool XmlTextCheck::readReference() noexcept
{
    ++position;

    if (startsWith ("#"))
    {
        ++position;
        const auto hexadecimal = startsWith ("x");
        position += hexadecimal ? 1 : 0;

        uint32_t codePoint = 0;
        auto numDigits = 0;

        for (; position < end && *position != ';'; ++position, ++numDigits)
        {
            const auto digit = digitValue (*position, hexadecimal);

            // Testing the range before multiplying keeps the sum within 32 bits. Once the value
            // exceeds 0x10ffff, the next digit is refused: "&#x1100000;" fails at its seventh
            // digit.
            if (digit < 0 || codePoint > largestCodePoint)
                return false;

            codePoint = codePoint * (hexadecimal ? 16u : 10u) + uint32_t (digit);
        }

        // Refused here: a reference cut off before ';', an empty "&#;" or "&#x;", "&#0;", anything
        // above 0x10ffff, and surrogates, for example "&#55296;" (0xd800).
        if (position >= end || numDigits == 0 || codePoint == 0 || codePoint > largestCodePoint
            || (codePoint >= firstSurrogate && codePoint <= lastSurrogate))
            return false;

        ++position;
        return true;
    }

    // Each entity name carries its ';', so "&amp" without one is refused, as is any other named
    // entity.
    for (const auto* entity : { "amp;", "lt;", "gt;", "quot;", "apos;" })
    {
        if (startsWith (entity))
        {
            position += std::strlen (entity);
            return true;
        }
    }

    return false;
}

bool XmlTextCheck::readName (const uint8_t*& start, size_t& length) noexcept
{
    start = position;

    // Names are ASCII only, so a name that starts with a UTF-8 byte is refused.
    if (position >= end || ! isNameStart (*position))
        return false;

    while (position < end && isNameCharacter (*position))
        ++position;

    length = size_t (position - start);
    return true;
}

bool XmlTextCheck::skipCommentsAndWhitespace (bool allowInstructions) noexcept
{
    for (;;)
    {
        skipWhitespace();

        if (startsWith ("<!--"))
        {
            if (! skipMarkup ("<!--", "-->"))
                return false;
        }
        else if (allowInstructions && startsWith ("<?"))
        {
            if (! skipMarkup ("<?", "?>"))
                return false;
        }
        else
        {
            return true;
        }
    }
}

bool XmlTextCheck::skipMarkup (const char* opener, const char* terminator) noexcept
{
    // Callers have already matched the opener. The search starts after it, so "<!-->" does not
    // close itself.
    position += std::strlen (opener);
    const auto terminatorLength = std::strlen (terminator);
    const auto* found = std::search (position, end, terminator, terminator + terminatorLength);

    if (found == end)
        return false;

    position = found + terminatorLength;
    return true;
}

void XmlTextCheck::skipWhitespace() noexcept
{
    while (position < end && isWhitespace (*position))
        ++position;
}

bool XmlTextCheck::startsWith (const char* prefix) const noexcept
{
    const auto prefixLength = std::strlen (prefix);
    // The length is compared first so that memcmp never reads past end.
    return size_t (end - position) >= prefixLength && std::memcmp (position, prefix, prefixLength) == 0;
}

bool XmlTextCheck::isValidUtf8 (const uint8_t* text, const uint8_t* endOfText) noexcept
{
    while (text < endOfText)
    {
        const auto lead = *text++;

        if (lead < 0x80)
            continue;

        // Bytes from 0x80 to 0xbf cannot lead a sequence, and 0xc0, 0xc1 and 0xf5 and above are
        // refused too.
        if (lead < 0xc2 || lead >= 0xf5)
            return false;

        // A lead from 0xe0 to 0xef announces two following bytes, 0xf0 to 0xf4 three, and 0xc2 to
        // 0xdf one.
        const auto numFollowing = lead >= 0xf0 ? 3 : (lead >= 0xe0 ? 2 : 1);

        // Each following byte must have the form 10xxxxxx, and a sequence cut off by the end of
        // the text is refused.
        for (int i = 0; i < numFollowing; ++i, ++text)
            if (text >= endOfText || (*text & 0xc0) != 0x80)
                return false;
    }

    return true;
}
