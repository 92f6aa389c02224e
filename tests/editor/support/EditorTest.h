#pragma once

#include "AssertionLog.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

//==============================================================================
/**
    The fixture of every editor test: it fails a test in which the framework
    reported a failed assertion (debug builds), and dismisses the alert windows
    a test leaves showing, so that the next test starts with none.
*/
class EditorTest : public testing::Test
{
public:
    /** The alert windows that are showing now; an answered window that its
        owner keeps is hidden.
    */
    static juce::Array<juce::AlertWindow*> openAlertWindows();

protected:
    EditorTest();
    void TearDown() override;

private:
    AssertionLog assertionLog;
};
