#pragma once

#include "ACF.h"

//==============================================================================
/*
    The interface and feature IDs that the module and its hosts exchange. The
    plug-in definition and the stem-format feature carry the platform's IDs;
    the other interfaces are this layer's own, with IDs of its own.
*/

/** The host's plug-in definition {00EEF015-7FD0-11D6-8485-00306542A024}. */
inline constexpr acfIID IID_IACFPluginDefinition { 0x00eef015, 0x7fd0, 0x11d6, { 0x84, 0x85, 0x00, 0x30, 0x65, 0x42, 0xa0, 0x24 } };

/** The unknown interface itself. */
inline constexpr acfIID IID_IACFUnknown { 0x00000000, 0x0000, 0x0000, { 0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46 } };

/** The host's collection, AAX_ICollection. */
inline constexpr acfIID IID_IAAXCollection { 0x190adfe9, 0x6d7b, 0x41d3, { 0x98, 0xfb, 0xe7, 0xee, 0x9d, 0xea, 0x48, 0x9a } };

/** The host's services, AAX_IHostServices. */
inline constexpr acfIID IID_IAAXHostServices { 0x1a6c6496, 0xfc5e, 0x4f4a, { 0x86, 0x3a, 0x1f, 0x54, 0x0a, 0xf7, 0xfe, 0x05 } };

/** An instance's data model, AAX_IEffectParameters. */
inline constexpr acfIID IID_IAAXEffectParameters { 0xf34bbd65, 0x3f04, 0x45e6, { 0x9d, 0xf9, 0x7b, 0x33, 0x93, 0x89, 0xbb, 0x6c } };

/** An instance's user interface, AAX_IEffectGUI. */
inline constexpr acfIID IID_IAAXEffectGUI { 0x8fde78dd, 0xfcaf, 0x429a, { 0xb0, 0x6f, 0x7d, 0x79, 0x40, 0x5e, 0xa7, 0xea } };

/** A host feature: which stem formats the host supports
    {729DD3E6-D3DC-484C-9169-F064A012601D}.
*/
inline constexpr acfUID AAXATTR_ClientFeature_StemFormat { 0x729dd3e6, 0xd3dc, 0x484c, { 0x91, 0x69, 0xf0, 0x64, 0xa0, 0x12, 0x60, 0x1d } };
