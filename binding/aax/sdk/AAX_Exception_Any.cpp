/*
 * Holds an exception's description, moved in once and returned by reference.
 */
#include "AAX_Exception_Any.h"

#include <utility>

namespace AAX::Exception
{
Any::Any (std::string descriptionToUse)
    : description (std::move (descriptionToUse))
{
}

Any::~Any() = default;

const std::string& Any::What() const noexcept { return description; }
}
