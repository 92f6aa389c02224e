#pragma once

#include <processor/OrvaneAudioProcessor.h>

/** Waits until the processor's update check has ended, so that its flag holds
    still: a test that sets the flag itself does so after this.
*/
inline void waitForUpdateCheck (OrvaneAudioProcessor& processor)
{
    if (processor.updateThread.joinable())
        processor.updateThread.join();
}
