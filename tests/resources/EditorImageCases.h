#pragma once

#include <resources/EditorImages.h>

#include <ostream>
#include <vector>

/** One picture of the editor's image set and what the editor relies on it to be. */
struct EditorImageCase
{
    const char* name;
    const EmbeddedImage* image;
    int width;
    int height;
    bool hasAlpha;

    /** The smallest rectangle holding every visible pixel; empty where the layout leaves it free. */
    juce::Rectangle<int> extent;
};

/** Names the case in test output. */
void PrintTo (const EditorImageCase& imageCase, std::ostream* stream);

/** Every picture of the set, in the order of the editor's image table. */
std::vector<EditorImageCase> allEditorImageCases();

/** The smallest rectangle holding every pixel of non-zero alpha, or an empty one. */
juce::Rectangle<int> visibleExtent (const juce::Image& image);
