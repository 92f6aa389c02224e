#pragma once

#include <string>

namespace AAX::Exception
{
//==============================================================================
/**
    The base of the exceptions that the SDK's routines throw and catch
    inside the module: a failure with a description for the host's trace.
*/
class Any
{
public:
    /** Makes an exception with the given description. */
    explicit Any (std::string description);
    virtual ~Any();

    Any (const Any&) = default;
    Any& operator= (const Any&) = default;

    /** The description, as the host's trace shows it. */
    const std::string& What() const noexcept;

private:
    std::string description;
};
}
