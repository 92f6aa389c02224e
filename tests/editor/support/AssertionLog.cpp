/*
 * Installs itself as std::cerr's stream buffer, forwarding all output to the previous buffer while
 * keeping a copy, and restores that buffer on destruction. getReports picks out the captured lines
 * that contain JUCE's assertion text. The lock guards the copy between writers and readers.
 */
#include "AssertionLog.h"

#include <iostream>

namespace
{
constexpr const char* assertionReport = "JUCE Assertion failure";
} // namespace

AssertionLog::AssertionLog()
    : original (std::cerr.rdbuf (this))
{
}

AssertionLog::~AssertionLog()
{
    std::cerr.rdbuf (original);
}

juce::StringArray AssertionLog::getReports() const
{
    const std::lock_guard<std::mutex> guard (lock);
    juce::StringArray reports;

    for (const auto& line : juce::StringArray::fromLines (juce::String (written)))
        if (line.contains (assertionReport))
            reports.add (line);

    return reports;
}

int AssertionLog::overflow (int character)
{
    if (character == traits_type::eof())
        return traits_type::not_eof (character);

    const auto c = traits_type::to_char_type (character);
    return xsputn (&c, 1) == 1 ? character : traits_type::eof();
}

std::streamsize AssertionLog::xsputn (const char* text, std::streamsize length)
{
    const std::lock_guard<std::mutex> guard (lock);
    written.append (text, (size_t) length);
    // Returns what the previous buffer accepted, so a short write there is reported to the stream.
    return original->sputn (text, length);
}

int AssertionLog::sync()
{
    return original->pubsync();
}
