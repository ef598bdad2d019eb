// The encodings of text files: how a file's bytes become the program's UTF-8 text and back, and
// which charset a page or style sheet declares.
#pragma once
#include <string>
#include <string_view>

namespace velmora::common {

// What the bytes of a file are.
enum class Codering {
    Windows1252,  // converted to UTF-8 when read, back when written
    Utf8,         // taken as they are (a byte-order mark is dropped when read, written again when bom)
    Bytes,        // a template in another declared charset: its bytes pass through unchanged
};


// How reading decides a file's encoding.
enum class Leesregel {
    Tekst,     // UTF-8 when the file starts with a byte-order mark, or is valid UTF-8 holding bytes
               // above 127; Windows-1252 otherwise (scripts, sjabloon.ini, Velmo.ini, vm_tn.txt, logs)
    Sjabloon,  // as Tekst, but a file that declares UTF-8 is UTF-8 and one that declares another
               // charset than Windows-1252 passes as bytes (templates, vm.css)
};

enum class Tekenset { Geen, Windows1252, Utf8, Anders };

struct Bestandscodering {
    Codering codering = Codering::Windows1252;
    bool bom = false;
    Tekenset verklaard = Tekenset::Geen;  // what a template declares (read under Leesregel::Sjabloon)
    bool operator==(const Bestandscodering&) const = default;
};

inline constexpr Bestandscodering Windows1252{Codering::Windows1252, false};
inline constexpr Bestandscodering Utf8MetBom{Codering::Utf8, true};
inline constexpr Bestandscodering Utf8ZonderBom{Codering::Utf8, false};

// The charset a template declares before its body: "charset=..." of a meta tag, or the
// "@charset" rule of a stylesheet. The labels that browsers read as Windows-1252 (iso-8859-1,
// us-ascii, latin1, ...) count as Windows-1252, "utf-8" and "utf8" as UTF-8.
Tekenset VerklaardeTekenset(std::string_view inhoud);

// The encoding of a whole file's bytes under the rule.
Bestandscodering HerkenCodering(std::string_view inhoud, Leesregel regel);
// The bytes of a file as the program's text: without the byte-order mark, Windows-1252 converted.
std::string NaarTekst(std::string_view inhoud, Bestandscodering codering);
// The program's text as the bytes of a file in the encoding: converted to Windows-1252 (a
// character it cannot hold becomes "?"), or UTF-8 with the mark when bom.
std::string NaarBestand(std::string_view tekst, Bestandscodering codering);

// A page's text declaring UTF-8: every charset label of the head (meta charset, the content of an
// http-equiv meta tag) becomes "utf-8"; a page declaring none gets <meta charset="utf-8"> as the
// line after its <head> line (nothing without a <head> line). The lines end in CR LF.
std::string VerklaarUtf8Pagina(std::string_view pagina);
// The same for a style sheet: its @charset rule names "utf-8", or one is put in front.
std::string VerklaarUtf8Opmaak(std::string_view opmaak);

}  // namespace velmora::common
