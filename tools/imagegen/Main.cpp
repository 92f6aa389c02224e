/*
 * The command-line entry point checks the arguments, loads the fonts, then paints and checks every
 * image before writing them to the output folder. With --preview it also composes a sheet from the
 * files just written. Exit codes are 2 for bad usage, 1 for any failure and 0 for success, and
 * nothing is written when the check finds faults.
 */
#include "ArtFonts.h"
#include "EditorPreview.h"
#include "ImageSetGenerator.h"

#include <iostream>

namespace
{
constexpr auto usage = "usage: OrvaneImageGen <output folder> [--preview <sheet.png>]\n"
                       "Paints the editor's images and writes them as <output folder>/<role name>.png;\n"
                       "with --preview, also composes the editor in a few states into one PNG.\n";

/** Frees the framework's shared objects, the font list among them, when main
    returns, as an application's shutdown would.
*/
struct FrameworkShutdown
{
    ~FrameworkShutdown() { juce::DeletedAtShutdown::deleteAll(); }
};

juce::File fileFromArgument (const juce::String& argument)
{
    // Relative arguments resolve against the working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile (argument);
}

int writePreview (const juce::File& imageFolder, const juce::File& sheetFile)
{
    // The sheet is built from the PNGs read back from the folder, not from the images still in
    // memory.
    const auto sheet = EditorPreview::sheet (EditorPreview::load (imageFolder));
    // Deleted first because a JUCE FileOutputStream appends to an existing file.
    sheetFile.deleteFile();
    juce::FileOutputStream stream (sheetFile);

    if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (sheet, stream))
    {
        std::cerr << "cannot write " << sheetFile.getFullPathName() << "\n";
        return 1;
    }

    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    // Declared first so that it is destroyed last, after the fonts and images held by later
    // locals.
    const FrameworkShutdown frameworkShutdown;
    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (argv[i]);

    const auto previewIndex = arguments.indexOf ("--preview");
    const auto wantsPreview = previewIndex >= 0;

    // Accepts either one argument, or exactly three with --preview second. "out --preview
    // sheet.png" passes, while "out --preview" and "--preview sheet.png out" print the usage.
    if (arguments.size() != (wantsPreview ? 3 : 1) || (wantsPreview && previewIndex != 1))
    {
        std::cerr << usage;
        return 2;
    }

    const ArtFonts fonts;

    if (! fonts.isValid())
    {
        std::cerr << "The Inter fonts are missing from " << ArtFonts::fontFolder().getFullPathName()
                  << "; tools/setup.sh installs them (Debian package fonts-inter).\n";
        return 1;
    }

    const auto images = ImageSetGenerator (fonts).generate();
    const auto faults = ImageSetGenerator::findFaults (images);

    // Faults stop the run before anything is written.
    if (! faults.isEmpty())
    {
        std::cerr << faults.joinIntoString ("\n") << "\n";
        return 1;
    }

    const auto folder = fileFromArgument (arguments[0]);
    const auto error = ImageSetGenerator::write (images, folder);

    if (error.isNotEmpty())
    {
        std::cerr << error << "\n";
        return 1;
    }

    return wantsPreview ? writePreview (folder, fileFromArgument (arguments[2])) : 0;
}
