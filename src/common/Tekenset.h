// How the bytes of a text file become the program's Windows-1252 text: which files are read as
// UTF-8 and converted, and which charset a template declares.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace velmora::common {

// What reading does with the encoding of a file.
enum class Codering {
    Bytes,     // the bytes as they are
    Tekst,     // a file that starts with a UTF-8 byte-order mark, or that is valid UTF-8 and holds
               // bytes above 127, is converted to Windows-1252 (scripts, sjabloon.ini, Velmo.ini)
    Sjabloon,  // as Tekst, unless the file declares a charset other than Windows-1252 (templates)
};

// What reading a file found about its encoding.
struct Omzetting {
    bool utf8 = false;          // the file was read as UTF-8 and converted
    std::vector<long> verlies;  // its lines (from 1, as the line model counts them) in which a
                                // character outside Windows-1252 became "?"
};

enum class Tekenset { Geen, Windows1252, Anders };

// The charset a template declares before its body: "charset=..." of a meta tag, or the
// "@charset" rule of a stylesheet. The labels that browsers read as Windows-1252 (iso-8859-1,
// us-ascii, latin1, ...) count as Windows-1252.
Tekenset VerklaardeTekenset(std::string_view inhoud);

// Whether a whole file text is read as UTF-8 under this coding (see Codering).
bool IsUtf8Bestand(std::string_view inhoud, Codering codering);

// The text of a whole file as the program reads it: converted to Windows-1252 without its
// byte-order mark when IsUtf8Bestand, otherwise unchanged. Line ends stay where they are.
std::string NaarProgrammaTekst(std::string_view inhoud, Codering codering, Omzetting* omzetting = nullptr);

// The warning for a file read from UTF-8 in which characters became "?", naming the file and the
// lines (at most ten, then "..."); "" when nothing was lost.
std::string VerliesMelding(const std::string& pad, const Omzetting& omzetting);

}  // namespace velmora::common
