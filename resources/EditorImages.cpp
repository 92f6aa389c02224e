/*
 * Gives each editor picture a constant EmbeddedImage in the EditorImages namespace that points at
 * its encoded bytes from the included data. Nothing here decodes or checks those bytes; each entry
 * only pairs an array with its size.
 */
#include "EditorImages.h"

#include "EditorImageData.inc"

// Each picture is an aggregate of a constant array's address and size, so it
// is set before any code runs and keeps its address for the module's life.
namespace EditorImages
{
// sizeof is taken of the array itself. Each name must therefore be an array with a known bound in
// the included data; a pointer there would give the pointer's size instead of the picture's.
const EmbeddedImage backgroundImage { backgroundImageData, (int) sizeof (backgroundImageData) };
const EmbeddedImage enabledOverlayImage { enabledOverlayImageData, (int) sizeof (enabledOverlayImageData) };
// Each side has nine numbered meter pictures and one full picture, ten in all. That matches the
// ten steps, 1 to 10, that levelToMeterStep yields.
const EmbeddedImage leftMeterImage1 { leftMeterImage1Data, (int) sizeof (leftMeterImage1Data) };
const EmbeddedImage leftMeterImage2 { leftMeterImage2Data, (int) sizeof (leftMeterImage2Data) };
const EmbeddedImage leftMeterImage3 { leftMeterImage3Data, (int) sizeof (leftMeterImage3Data) };
const EmbeddedImage leftMeterImage4 { leftMeterImage4Data, (int) sizeof (leftMeterImage4Data) };
const EmbeddedImage leftMeterImage5 { leftMeterImage5Data, (int) sizeof (leftMeterImage5Data) };
const EmbeddedImage leftMeterImage6 { leftMeterImage6Data, (int) sizeof (leftMeterImage6Data) };
const EmbeddedImage leftMeterImage7 { leftMeterImage7Data, (int) sizeof (leftMeterImage7Data) };
const EmbeddedImage leftMeterImage8 { leftMeterImage8Data, (int) sizeof (leftMeterImage8Data) };
const EmbeddedImage leftMeterImage9 { leftMeterImage9Data, (int) sizeof (leftMeterImage9Data) };
const EmbeddedImage leftMeterFullImage { leftMeterFullImageData, (int) sizeof (leftMeterFullImageData) };
// The right meter set mirrors the left one: nine numbered pictures and a full one. Adding or
// removing a step means changing both sides together with the included data.
const EmbeddedImage rightMeterImage1 { rightMeterImage1Data, (int) sizeof (rightMeterImage1Data) };
const EmbeddedImage rightMeterImage2 { rightMeterImage2Data, (int) sizeof (rightMeterImage2Data) };
const EmbeddedImage rightMeterImage3 { rightMeterImage3Data, (int) sizeof (rightMeterImage3Data) };
const EmbeddedImage rightMeterImage4 { rightMeterImage4Data, (int) sizeof (rightMeterImage4Data) };
const EmbeddedImage rightMeterImage5 { rightMeterImage5Data, (int) sizeof (rightMeterImage5Data) };
const EmbeddedImage rightMeterImage6 { rightMeterImage6Data, (int) sizeof (rightMeterImage6Data) };
const EmbeddedImage rightMeterImage7 { rightMeterImage7Data, (int) sizeof (rightMeterImage7Data) };
const EmbeddedImage rightMeterImage8 { rightMeterImage8Data, (int) sizeof (rightMeterImage8Data) };
const EmbeddedImage rightMeterImage9 { rightMeterImage9Data, (int) sizeof (rightMeterImage9Data) };
const EmbeddedImage rightMeterFullImage { rightMeterFullImageData, (int) sizeof (rightMeterFullImageData) };
// Each side has five glow pictures, one for each nonzero step that meterStepToBassStep yields (1
// to 5). Step 0 has no picture of its own.
const EmbeddedImage leftGlowImage1 { leftGlowImage1Data, (int) sizeof (leftGlowImage1Data) };
const EmbeddedImage leftGlowImage2 { leftGlowImage2Data, (int) sizeof (leftGlowImage2Data) };
const EmbeddedImage leftGlowImage3 { leftGlowImage3Data, (int) sizeof (leftGlowImage3Data) };
const EmbeddedImage leftGlowImage4 { leftGlowImage4Data, (int) sizeof (leftGlowImage4Data) };
const EmbeddedImage leftGlowImage5 { leftGlowImage5Data, (int) sizeof (leftGlowImage5Data) };
const EmbeddedImage rightGlowImage1 { rightGlowImage1Data, (int) sizeof (rightGlowImage1Data) };
const EmbeddedImage rightGlowImage2 { rightGlowImage2Data, (int) sizeof (rightGlowImage2Data) };
const EmbeddedImage rightGlowImage3 { rightGlowImage3Data, (int) sizeof (rightGlowImage3Data) };
const EmbeddedImage rightGlowImage4 { rightGlowImage4Data, (int) sizeof (rightGlowImage4Data) };
const EmbeddedImage rightGlowImage5 { rightGlowImage5Data, (int) sizeof (rightGlowImage5Data) };
// The level thumb and digit strip stand alone. Their sizes come from their arrays the same way as
// every other entry.
const EmbeddedImage levelThumbImage { levelThumbImageData, (int) sizeof (levelThumbImageData) };
const EmbeddedImage digitStripImage { digitStripImageData, (int) sizeof (digitStripImageData) };
// There are four toggle pictures, one for each Boolean parameter of the processor: Enable, Bass
// Off, Bass On and Bass Boost.
const EmbeddedImage enableToggleImage { enableToggleImageData, (int) sizeof (enableToggleImageData) };
const EmbeddedImage bassOffToggleImage { bassOffToggleImageData, (int) sizeof (bassOffToggleImageData) };
const EmbeddedImage bassOnToggleImage { bassOnToggleImageData, (int) sizeof (bassOnToggleImageData) };
const EmbeddedImage boostToggleImage { boostToggleImageData, (int) sizeof (boostToggleImageData) };
// The logo is the last entry. A new picture needs both an array in the included data and a line
// here.
const EmbeddedImage logoImage { logoImageData, (int) sizeof (logoImageData) };
} // namespace EditorImages
