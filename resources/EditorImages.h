#pragma once

#include "EmbeddedImage.h"

/** The editor's pictures, each reached by its role name.

    The full-window layers (the background, the meter layers and the glow
    halves) are 350 x 572 and land pixel for pixel on the editor; the overlay
    is drawn at (0, 0) at its own size; the thumb, the digit strip and the
    switch strips are drawn by the looks, the logo by its image button.
*/
namespace EditorImages
{
extern const EmbeddedImage backgroundImage;
extern const EmbeddedImage enabledOverlayImage;
extern const EmbeddedImage leftMeterImage1;
extern const EmbeddedImage leftMeterImage2;
extern const EmbeddedImage leftMeterImage3;
extern const EmbeddedImage leftMeterImage4;
extern const EmbeddedImage leftMeterImage5;
extern const EmbeddedImage leftMeterImage6;
extern const EmbeddedImage leftMeterImage7;
extern const EmbeddedImage leftMeterImage8;
extern const EmbeddedImage leftMeterImage9;
extern const EmbeddedImage leftMeterFullImage;
extern const EmbeddedImage rightMeterImage1;
extern const EmbeddedImage rightMeterImage2;
extern const EmbeddedImage rightMeterImage3;
extern const EmbeddedImage rightMeterImage4;
extern const EmbeddedImage rightMeterImage5;
extern const EmbeddedImage rightMeterImage6;
extern const EmbeddedImage rightMeterImage7;
extern const EmbeddedImage rightMeterImage8;
extern const EmbeddedImage rightMeterImage9;
extern const EmbeddedImage rightMeterFullImage;
extern const EmbeddedImage leftGlowImage1;
extern const EmbeddedImage leftGlowImage2;
extern const EmbeddedImage leftGlowImage3;
extern const EmbeddedImage leftGlowImage4;
extern const EmbeddedImage leftGlowImage5;
extern const EmbeddedImage rightGlowImage1;
extern const EmbeddedImage rightGlowImage2;
extern const EmbeddedImage rightGlowImage3;
extern const EmbeddedImage rightGlowImage4;
extern const EmbeddedImage rightGlowImage5;
extern const EmbeddedImage levelThumbImage;
extern const EmbeddedImage digitStripImage;
extern const EmbeddedImage enableToggleImage;
extern const EmbeddedImage bassOffToggleImage;
extern const EmbeddedImage bassOnToggleImage;
extern const EmbeddedImage boostToggleImage;
extern const EmbeddedImage logoImage;
} // namespace EditorImages
