/*
 * Reads an instance's settings back out of the state it saves. settingsOf asks the instance for
 * its state, parses it with readSavedState and keeps the parameter texts and the header's bypass
 * field, while equality and printing let tests compare settings and report them.
 */
#include "InstanceSettings.h"

#include <gtest/gtest.h>

namespace vst3test
{
bool InstanceSettings::operator== (const InstanceSettings& other) const
{
    // Only the parameter texts and the bypass flag take part in the comparison.
    return parameters == other.parameters && bypassed == other.bypassed;
}

std::ostream& operator<< (std::ostream& out, const InstanceSettings& settings)
{
    const auto& p = settings.parameters;
    // Prints the five parameter texts in a fixed order, then the bypass state.
    return out << "{ " << p.enable << ' ' << p.level << ' ' << p.bassOff << ' ' << p.bassOn << ' ' << p.boost
               << (settings.bypassed ? " bypassed }" : " active }");
}

InstanceSettings settingsOf (const PluginInstance& instance)
{
    const auto state = readSavedState (instance.saveState());

    // A state that does not parse records a non-fatal failure and yields default settings, so the
    // calling test keeps running.
    if (! state.has_value())
    {
        ADD_FAILURE() << "the saved state does not have the bank layout";
        return {};
    }

    // Any non-zero headerBypass counts as bypassed.
    return { state->parameters, state->headerBypass != 0 };
}
}
