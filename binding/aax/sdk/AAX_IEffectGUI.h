#pragma once

#include "AAX.h"
#include "AAX_IEffectParameters.h"

//==============================================================================
/**
    The user interface of one instance.
*/
class AAX_IEffectGUI : public IACFUnknown
{
public:
    /** Binds the interface to the instance it shows, which it holds from now
        on; effectParameters must come from the same module.
    */
    virtual AAX_Result Initialize (AAX_IEffectParameters* effectParameters) = 0;

    /** Creates the view. */
    virtual AAX_Result CreateViewContents() = 0;

    /** The size of the view in pixels. */
    virtual AAX_Result GetViewSize (float* width, float* height) const = 0;

    /** Deletes the view. */
    virtual AAX_Result DeleteViewContents() = 0;

protected:
    ~AAX_IEffectGUI() = default;
};
