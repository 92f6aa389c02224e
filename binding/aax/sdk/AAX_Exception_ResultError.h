#pragma once

#include "AAX.h"
#include "AAX_Exception_Any.h"

namespace AAX::Exception
{
//==============================================================================
/**
    A failed AAX result, raised where a routine tests a result at once; the
    catcher hands the result on to the host.
*/
class ResultError : public Any
{
public:
    /** Makes an exception for a failed result; its description names the
        result, e.g. "AAX_ERROR_NULL_OBJECT (-20004)".
    */
    explicit ResultError (AAX_Result result);

    /** The failed result. */
    AAX_Result Result() const noexcept;

private:
    static std::string describe (AAX_Result result);

    AAX_Result result;
};
}
