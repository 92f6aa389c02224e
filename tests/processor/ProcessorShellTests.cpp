#include <processor/OrvaneAudioProcessor.h>

#include <gtest/gtest.h>

TEST (ProcessorShell, NameIsOrvane)
{
    OrvaneAudioProcessor processor;
    EXPECT_EQ (processor.getName(), juce::String ("Orvane"));
}
