#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The framework's GUI support is held for the whole run, as a host holds it
// while a plug-in is loaded, so that every test may create processors and
// editors on this thread, which becomes the message thread.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juceGui;
    return RUN_ALL_TESTS();
}
