/*
 * Builds exceptions for failed AAX results: each keeps its result for the catcher and a
 * description found by looking the result up in a table of names.
 */
#include "AAX_Exception_ResultError.h"

namespace AAX::Exception
{
ResultError::ResultError (AAX_Result resultToUse)
    : Any (describe (resultToUse))
    , result (resultToUse)
{
}

AAX_Result ResultError::Result() const noexcept { return result; }

std::string ResultError::describe (AAX_Result resultToDescribe)
{
    struct NamedResult
    {
        AAX_Result result;
        const char* name;
    };

    static constexpr NamedResult names[] {
        { AAX_ERROR_INVALID_PARAMETER_ID, "AAX_ERROR_INVALID_PARAMETER_ID" },
        { AAX_ERROR_NULL_OBJECT, "AAX_ERROR_NULL_OBJECT" },
        { AAX_ERROR_INVALID_CHUNK_INDEX, "AAX_ERROR_INVALID_CHUNK_INDEX" },
        { AAX_ERROR_INVALID_CHUNK_ID, "AAX_ERROR_INVALID_CHUNK_ID" },
        { AAX_ERROR_INCORRECT_CHUNK_SIZE, "AAX_ERROR_INCORRECT_CHUNK_SIZE" },
        { AAX_ERROR_UNIMPLEMENTED, "AAX_ERROR_UNIMPLEMENTED" },
        { AAX_ERROR_UNKNOWN_EXCEPTION, "AAX_ERROR_UNKNOWN_EXCEPTION" }
    };

    // E.g. -20004 becomes "AAX_ERROR_NULL_OBJECT (-20004)"; a code not in the table, such as 5,
    // becomes "AAX result (5)".
    const auto number = " (" + std::to_string (resultToDescribe) + ")";

    for (const auto& named : names)
        if (named.result == resultToDescribe)
            return named.name + number;

    return "AAX result" + number;
}
}
