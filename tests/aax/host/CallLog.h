#pragma once

#include <cstdint>
#include <string>
#include <vector>

//==============================================================================
/**
    The calls that a module makes into the mock host, one line each, in the
    order they were made: the name of the call and its arguments.
*/
class CallLog
{
public:
    /** Adds one line. */
    void add (std::string line);

    /** Every line so far. */
    const std::vector<std::string>& lines() const noexcept;

    /** Formats a call's line: its name, then each argument after a space. */
    template <typename... Args>
    static std::string line (const std::string& name, const Args&... args)
    {
        auto text = name;
        ((text += " " + toText (args)), ...);
        return text;
    }

private:
    static std::string toText (const std::string& text) { return text; }
    static std::string toText (const char* text) { return text != nullptr ? text : "(null)"; }

    template <typename Number>
    static std::string toText (Number number)
    {
        return std::to_string (number);
    }

    std::vector<std::string> entries;
};
