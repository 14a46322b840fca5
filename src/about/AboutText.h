// The words the About box shows. Kept apart from the window so they can be read and
// checked without one.
#pragma once

#include <QString>

namespace about {

// The program's title as it appears in captions: "Pairlore".
QString programTitle();

// "Pairlore Version 2.0.5 (64bit)": the title, the version of this build and the word
// size of this build (32 or 64).
QString titleLine();

// "Pairlore - About".
QString aboutCaption();

// One paragraph about Careware: five parts joined directly, each ending in a blank.
QString carewareText();

// Seven paragraphs separated by an empty line: copyright, warranty disclaimer,
// limitation of liability, permission, condition, third-party parts, trademarks.
QString licenceText();

// The one-line ownership notice at the foot of the box.
QString disclaimerText();

} // namespace about
