// The eight orientations of a picture, numbered as the EXIF orientation tag, and how they
// combine. Orientation o names the turn or mirror that makes a picture stored that way stand as
// it is shown: 1 leaves it as it is, 2 mirrors left-right, 3 turns it half round, 4 mirrors
// top-bottom, 5 mirrors it about the diagonal from the top left (transpose), 6 turns it a quarter
// clockwise, 7 mirrors it about the other diagonal (transverse), 8 turns it a quarter
// counter-clockwise. Together they form a group: any two in a row equal a single one.
#pragma once
#include <utility>

namespace velmora::imaging {

// Orientations 5 to 8 turn the picture a quarter: its shown width is the stored height.
inline bool DraaitKwart(int orientatie) { return orientatie >= 5 && orientatie <= 8; }

// A number 1..8 as it is, anything else 1 (a tag with a value outside the range is ignored).
int GeldigeOrientatie(int orientatie);

// Where pixel (x, y) of a breedte x hoogte picture lands when orientation o is applied.
std::pair<int, int> Plaats(int orientatie, int x, int y, int breedte, int hoogte);

// The orientation that undoes o (6 and 8 undo each other; every other one undoes itself).
int Omgekeerd(int orientatie);

// The single orientation that equals applying `eerst` and then `dan`.
int Samengesteld(int eerst, int dan);

// The orientations of the turns: a quarter clockwise 6, counter-clockwise 8, half round 3.
constexpr int OrientatieRechtsom = 6;
constexpr int OrientatieLinksom = 8;
constexpr int OrientatieHalfrond = 3;

}  // namespace velmora::imaging
