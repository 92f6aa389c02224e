#pragma once

#include "PluginInstance.h"
#include "StateBytes.h"

#include <ostream>

namespace vst3test
{
//==============================================================================
/** What an instance holds, as its saved state shows it. */
struct InstanceSettings
{
    ParameterTexts parameters;
    bool bypassed = false;

    bool operator== (const InstanceSettings& other) const;
};

std::ostream& operator<< (std::ostream& out, const InstanceSettings& settings);

/** The settings in the state the instance saves; a test failure when that
    state does not have the bank layout.
*/
InstanceSettings settingsOf (const PluginInstance& instance);
}
