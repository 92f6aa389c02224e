#pragma once

#include <cstddef>
#include <cstdint>

//==============================================================================
/**
    Decides whether the framework's XML parser may be given a stored text.

    The framework's parser reads every document that its writer produces, but
    some malformed texts lead it astray: a UTF-8 sequence or a character
    reference cut off at the end of the text makes it read past the text, a
    processing instruction followed by text inside an element makes it loop
    forever, and deep nesting exhausts the stack of its recursive descent.

    This check accepts a well-formed document: a prolog of whitespace,
    comments and processing instructions, then one element whose content is
    text, elements, comments, character data sections and the predefined or
    numeric character references, with whitespace and comments after it. Names
    are ASCII, the document is valid UTF-8 and nests at most maximumNesting
    elements deep; document type declarations and processing instructions
    inside the element are refused.
*/
class XmlTextCheck
{
public:
    /** How deep elements may nest. */
    static constexpr int maximumNesting = 32;

    /** True when the text, up to its length or its first zero byte, is a
        document that the framework's parser reads without harm.
    */
    static bool isSafeToParse (const uint8_t* text, size_t length) noexcept;

    /** True when the bytes up to end are whole UTF-8 sequences. The framework's
        text functions step over the bytes that a lead byte announces without
        looking at them, so a sequence cut short at the end of a text makes
        them read past it.
    */
    static bool isValidUtf8 (const uint8_t* text, const uint8_t* end) noexcept;

private:
    //==============================================================================
    XmlTextCheck (const uint8_t* text, const uint8_t* end) noexcept;

    bool readDocument() noexcept;
    bool readElement (int depth) noexcept;
    bool readContent (int depth) noexcept;
    bool readAttributeValue() noexcept;
    bool readReference() noexcept;
    bool readName (const uint8_t*& start, size_t& length) noexcept;
    bool skipCommentsAndWhitespace (bool allowInstructions) noexcept;
    bool skipMarkup (const char* opener, const char* terminator) noexcept;
    void skipWhitespace() noexcept;
    bool startsWith (const char* prefix) const noexcept;

    const uint8_t* position;
    const uint8_t* end;
};
