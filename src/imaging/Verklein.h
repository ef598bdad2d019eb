// The arithmetic of the resize dialog: the numbers in its boxes, the photo's size as shown, the
// remembered size turned to the photo, the proportional side and when OK may be pressed.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velmora::imaging {

// The numeric value of a box's text: its leading number (blanks before it, decimals allowed),
// 0 when the text does not start with one. "800" 800, "99.5" 99.5, "8x" 8, "abc" 0, "" 0.
double GetalWaarde(std::string_view tekst);
// A value rounded to a 16-bit whole number, halves to the even number: 99.5 -> 100, 98.5 -> 98,
// 99.4 -> 99; limited to -32768..32767.
int RondAf16(double waarde);

// The size of the photo as it is shown: the frame size with the sides swapped when its EXIF
// orientation turns it a quarter (a 4000 x 3000 photo with orientation 6 shows 3000 x 4000);
// 0 x 0 when its dimensions text is "Error".
struct GetoondeMaat {
    long breedte = 0, hoogte = 0;
};
GetoondeMaat BepaalGetoondeMaat(const std::string& fotoPad);

// 'L' when the photo is wider than high, otherwise 'P' (a square photo counts as 'P').
char BepaalOrientatie(long breedte, long hoogte);

// The remembered new size turned to the orientation: the larger value goes to the height for
// 'P', to the width for 'L'. nullopt when no size is remembered (a side below 1).
struct NieuweMaat {
    int breedte = 0, hoogte = 0;
};
std::optional<NieuweMaat> VoorgesteldeMaat(int verkleinBreedte, int verkleinHoogte, char orientatie);

// OK may be pressed: both new sides above 99 and below the current ones.
bool IsVerkleinbaar(double nieuweBreedte, double nieuweHoogte, long huidigeBreedte, long huidigeHoogte);

// The other side that keeps the proportions when one side is typed: floor(waarde / huidig x
// ander), only when the value is above 99 and below the current side; nullopt otherwise.
std::optional<long> ProportioneleZijde(double waarde, long huidig, long ander);

// The characters a size box takes: the digits, "." and Backspace.
bool IsMaatTeken(char teken);

}  // namespace velmora::imaging
