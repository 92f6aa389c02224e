/*
 * Runs the module's registration: describes the effects into a view of the host's collection, then
 * asks the host for its plug-in definition and hands it back. Failures inside travel as exceptions
 * up to AAXRegisterPlugin, which traces each one and turns it into a result.
 */
#include "AAXRegisterPlugin.h"
#include "AAX_CHostServices.h"
#include "AAX_Exception_ResultError.h"
#include "AAX_UIDs.h"
#include "AAX_VCollection.h"

#include <exception>
#include <string>

namespace
{
// Turns a failed result into a ResultError, so registration stops at the first failing step.
void checkResult (AAX_Result result)
{
    if (result != AAX_SUCCESS)
        throw AAX::Exception::ResultError (result);
}

void traceCaught (const std::string& description)
{
    const auto line = "AAXRegisterPlugin exception caught: " + description;
    AAX_CHostServices::Trace (AAX_eTracePriority_Critical, line.c_str());
}

void registerPlugin (IACFUnknown* host, IACFPluginDefinition** pluginDefinition)
{
    AAX_VCollection collection (host);
    checkResult (GetEffectDescriptions (&collection));

    // Checked only after the description, so the effects are described even when the out-pointer
    // is null.
    if (pluginDefinition == nullptr)
        throw AAX::Exception::ResultError (AAX_ERROR_NULL_OBJECT);

    *pluginDefinition = nullptr;
    void* definition = nullptr;

    if (host == nullptr || host->QueryInterface (IID_IACFPluginDefinition, &definition) != ACF_OK)
        throw AAX::Exception::ResultError (AAX_ERROR_NULL_OBJECT);

    *pluginDefinition = static_cast<IACFPluginDefinition*> (definition);
}
}

ACFRESULT AAXRegisterPlugin (IACFUnknown* host, IACFPluginDefinition** pluginDefinition)
{
    try
    {
        registerPlugin (host, pluginDefinition);
        return AAX_SUCCESS;
    }
    catch (const AAX::Exception::ResultError& e)
    {
        // ResultError is caught before Any, its base, so its own result reaches the host; the
        // later catches keep only a description and end in AAX_ERROR_UNKNOWN_EXCEPTION.
        traceCaught (e.What());
        return e.Result();
    }
    catch (const AAX::Exception::Any& e)
    {
        traceCaught (e.What());
    }
    catch (const std::exception& e)
    {
        traceCaught (e.what());
    }
    catch (...)
    {
        traceCaught ("unknown");
    }

    return AAX_ERROR_UNKNOWN_EXCEPTION;
}
