// Texts about a photo that a page writer puts outside the caption field: the items of the
// automatic presentation's script data and the alt text of an image.
#pragma once
#include <string>

namespace velmora::generator {

// A caption as an item of the captions list (FOTOBIJSCHRIFTENLIJST), which a template places in
// a quoted script string and splits on "$$": "'" becomes "\'" and one blank follows, as always;
// further "\" becomes "\\", "</" becomes "<\/" (so "</script>" cannot end the page's script), a
// line feed "\n" and a carriage return "\r" (a script string reads all these back as the caption
// itself); a "$" of a run of two or more becomes "\&#36;" (written "\\&#36;"), so no "$$"
// survives inside an item. That is the caption's own HTML notation for "$": shown as HTML the way
// its photo page shows it (the shipped sets' vmpresentatie.js does), the item reads as the
// caption. A caption holding none of these characters is written as before.
std::string PresentatieBijschrift(const std::string& bijschrift);

// A photo name as an item of the names list (FOTONAMENLIJST): "\" and "</" as for captions, a
// double quote "\"", and a "$" of a run of two or more "%24", which the browser reads back as
// "$" in the photo's address. A plain name is written as it is.
std::string PresentatieNaam(const std::string& naam);

// The alt text of a photo: the text its caption shows (the caption HTML-encoded as on its page,
// without the tags a caption may carry), or `zonder` when that is empty. Safe inside double quotes.
std::string AltTekst(const std::string& bijschrift, const std::string& zonder);

}  // namespace velmora::generator
