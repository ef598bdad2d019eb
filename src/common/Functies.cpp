// Path and string functions on Windows paths ("\" separators) and UTF-8 texts; positions count from 1.
#include "common/Functies.h"

#include "platform/Bestanden.h"
#include "platform/Systeem.h"
#include "platform/Tekst.h"

namespace velmora::common {

namespace {

// A text that is empty or made only of characters from wit returns "" here, so below there is at
// least one byte to keep and size() - 1 cannot wrap. The search goes byte by byte; the sets passed
// in are ASCII, so it never cuts into a UTF-8 character.
std::string Bijgesneden(std::string_view tekst, std::string_view wit, bool achteraan) {
    const std::size_t b = tekst.find_first_not_of(wit);
    if (b == std::string_view::npos) return {};
    const std::size_t e = achteraan ? tekst.find_last_not_of(wit) : tekst.size() - 1;
    return std::string(tekst.substr(b, e - b + 1));
}

}  // namespace

std::string Trim(std::string_view tekst) { return Bijgesneden(tekst, " ", true); }
std::string LTrim(std::string_view tekst) { return Bijgesneden(tekst, " ", false); }
std::string TrimWit(std::string_view tekst) { return Bijgesneden(tekst, " \t\r\n\v\f", true); }

// Repeating the call changes nothing: "C:\a" and "C:\a\" both give "C:\a\". An empty path becomes
// a lone "\".
std::string MetBackslash(const std::string& pad) {
    if (!pad.empty() && pad.back() == '\\') return pad;
    return pad + "\\";
}

std::string MetSlash(const std::string& tekst) {
    if (!tekst.empty() && tekst.back() == '/') return tekst;
    return tekst + "/";
}

std::string ZonderBackslash(const std::string& pad) {
    // Bytes and characters are both tested because they differ: "é\" is 3 bytes but 2 characters,
    // so it keeps its backslash.
    if (pad.size() >= 3 && pad.back() == '\\' && platform::AantalTekens(pad) >= 3) return pad.substr(0, pad.size() - 1);
    return pad;
}

std::string BepaalDirectory(const std::string& pad) {
    // The position counts from 1, so cutting that many bytes keeps the backslash, and
    // ZonderBackslash then removes it: "C:\foto\a.jpg" gives 8, "C:\foto\" and finally "C:\foto".
    int p = ZoekLaatste(pad, "\\");
    if (p == 0) return "";
    return ZonderBackslash(pad.substr(0, static_cast<std::size_t>(p)));
}

std::string BepaalNaam(const std::string& pad) {
    // The 1-based position of the last backslash is also the 0-based index of the byte after it,
    // and the 0 for "not found" starts at the beginning. The name stops at the first dot from
    // there: "a.b.jpg" gives "a".
    std::size_t begin = static_cast<std::size_t>(ZoekLaatste(pad, "\\"));  // 0-based start
    std::size_t punt = pad.find('.', begin);
    if (punt == std::string::npos) punt = pad.size();
    return pad.substr(begin, punt - begin);
}

std::string BepaalExtensie(const std::string& pad) {
    std::size_t p = pad.rfind('.');
    if (p == std::string::npos) return "";
    return pad.substr(p);
}

std::string EersteHoofdletter(const std::string& tekst) {
    if (tekst.empty()) return tekst;
    // The first character (code point) in upper case, which may make it longer ("ß" -> "SS").
    const std::string r = platform::KleineLetters(tekst);
    // The byte length of the first character, so that "één" is split after 2 bytes and not halfway
    // through the "é". The rest stays in lower case: "DE FOTO" becomes "De foto".
    const std::size_t eerste = platform::BytePositie(r, 1);
    return platform::Hoofdletters(std::string_view(r).substr(0, eerste)) + r.substr(eerste);
}

int ZoekLaatste(const std::string& tekst, const std::string& teken) {
    if (teken.empty() || platform::AantalTekens(teken) != 1) return 0;
    const std::size_t p = tekst.rfind(teken);
    return p == std::string::npos ? 0 : static_cast<int>(p + 1);
}

std::string Vervang(const std::string& tekst, const std::string& zoek, const std::string& vervanging) {
    // An empty search text matches at every position, so without this return the loop below would
    // never end.
    if (zoek.empty()) return tekst;
    std::string r = tekst;
    std::size_t p = r.find(zoek);
    while (p != std::string::npos) {
        r.replace(p, zoek.size(), vervanging);
        p = r.find(zoek, p + vervanging.size());  // inserted text is never searched again
    }
    return r;
}

std::string BepaalSysteemDirectory() { return platform::SysteemMap(); }

bool IJLAanwezigIn(const std::string& systeemMap) {
    // Without a system folder, MetBackslash would give "\IJL11.DLL", the root of the current drive.
    if (systeemMap.empty()) return false;
    return platform::IsBestand(MetBackslash(systeemMap) + "IJL11.DLL");
}

bool IJLAanwezig() { return IJLAanwezigIn(BepaalSysteemDirectory()); }

bool IsKaleNaam(const std::string& naam) { return naam.find_first_of("\\/:") == std::string::npos; }

bool KrijgtThumbnail(const std::string& naam) {
    return platform::KleineLetters(BepaalExtensie(naam)) == ".jpg" &&
           !platform::KleineLetters(BepaalNaam(naam)).ends_with("_tn");
}

std::string ThumbnailNaam(const std::string& foto) { return Vervang(foto, ".jpg", "_tn.jpg"); }

bool GeldigeMapNaam(const std::string& naam) {
    // The space is in this set too, so "mijn map" is refused.
    static const std::string verboden = "\\/:*? <>|\"'";
    return naam.find_first_of(verboden) == std::string::npos;
}

}  // namespace velmora::common
