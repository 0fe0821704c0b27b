#pragma once
// Which of the formats on the clipboard a capture stores.
//
// The system makes up some formats from others: CF_TEXT, CF_OEMTEXT and CF_UNICODETEXT from
// whichever of them the copying program placed; CF_BITMAP, CF_DIB and CF_DIBV5 from one
// another; CF_METAFILEPICT and CF_ENHMETAFILE from one another. Storing the made-up ones
// costs up to four times the bytes and most of the read time, and gives nothing back: the
// system makes them again from the stored original when the clip is restored. The original
// is the first of its group in the clipboard's order: the system lists the formats in the
// order they were placed and adds the ones it makes up when the copying program closes the
// clipboard (the Windows documentation on synthesized formats; under Wine 8, a program
// placing only CF_UNICODETEXT leaves 13, 16, 1, 7 and one placing only CF_TEXT 1, 16, 7, 13).
//
// CF_BITMAP is a drawing object, not memory: it is never stored, and the first DIB of the
// group (the one the system made from the bitmap, when the program placed only a bitmap)
// stands for it. Metafiles and palettes are stored by the bytes that rebuild them. Formats
// whose handle is an object that no bytes describe (owner-drawn, display and private GDI
// formats) are left out. CF_LOCALE is kept: it tells the system the code page of the text.
#include <vector>

#include "platform/types.h"

namespace kip {

// The formats to store, in the clipboard's order.
std::vector<platform::ClipFormat> SelectFormats(const std::vector<platform::ClipFormat>& offered);

// Whether any of `formats` is content: anything but CF_LOCALE. A clipboard emptied by a
// program, or left with only a locale by an owner that rendered nothing, holds no clip.
bool HoldsContent(const std::vector<platform::ClipFormat>& formats);

}  // namespace kip
