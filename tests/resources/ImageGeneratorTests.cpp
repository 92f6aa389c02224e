#include "EditorImageCases.h"

#include <gtest/gtest.h>

namespace
{
constexpr int generatorTimeoutMs = 120000;
} // namespace

// The pictures are made by tools/imagegen; the committed files must be what
// it paints today, byte for byte, so that a change to the generator is never
// left without its pictures.
TEST (ImageGenerator, RemakesEveryEmbeddedImageByteForByte)
{
    const auto folder = juce::File::createTempFile ("orvane-images");
    ASSERT_TRUE (folder.createDirectory());

    juce::ChildProcess generator;
    ASSERT_TRUE (generator.start (juce::StringArray { ORVANE_IMAGE_GENERATOR, folder.getFullPathName() }));
    const auto output = generator.readAllProcessOutput();
    ASSERT_TRUE (generator.waitForProcessToFinish (generatorTimeoutMs));
    ASSERT_EQ (generator.getExitCode(), 0u) << output;

    for (const auto& imageCase : allEditorImageCases())
    {
        juce::MemoryBlock made;
        ASSERT_TRUE (folder.getChildFile (juce::String (imageCase.name) + ".png").loadFileAsData (made)) << imageCase.name;
        EXPECT_TRUE (made == juce::MemoryBlock (imageCase.image->data, (size_t) imageCase.image->size)) << imageCase.name;
    }

    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), (int) allEditorImageCases().size());
    folder.deleteRecursively();
}
