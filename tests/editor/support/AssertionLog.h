#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <streambuf>
#include <string>

//==============================================================================
/**
    Collects the framework's assertion reports for as long as it lives.

    In a debug build a failed jassert calls juce::logAssertion, which writes
    "JUCE Assertion failure in <file>:<line>" with DBG, that is with
    juce::Logger::outputDebugString straight to std::cerr: the framework
    offers no callback for it (only JUCE_LOG_ASSERTIONS, a setting of the whole
    library, would route it through the current juce::Logger). So this reads
    the standard error stream: it passes everything on unchanged and keeps the
    assertion lines. Release builds compile jassert out and report nothing.
*/
class AssertionLog : private std::streambuf
{
public:
    /** Starts reading std::cerr. */
    AssertionLog();

    /** Gives std::cerr its own buffer back. */
    ~AssertionLog() override;

    /** The assertion reports written so far, one a line. */
    juce::StringArray getReports() const;

private:
    int overflow (int character) override;
    std::streamsize xsputn (const char* text, std::streamsize length) override;
    int sync() override;

    std::streambuf* const original;
    mutable std::mutex lock;
    std::string written;
};
