// Reading text files made elsewhere: UTF-8 files become Windows-1252, declared charsets are honoured.
#include "common/Tekenset.h"

#include <algorithm>
#include <array>

#include "platform/Tekst.h"

namespace velmora::common {

namespace {

// How far into a template a charset declaration is looked for.
constexpr std::size_t KopLengte = 65536;

bool IsLabelTeken(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
}

bool IsWindows1252Label(std::string_view label) {
    static constexpr std::array<std::string_view, 17> Labels = {
        "ansi_x3.4-1968", "ascii",      "cp1252",   "cp819",    "csisolatin1",     "ibm819",
        "iso-8859-1",     "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1",      "iso_8859-1:1987",
        "l1",             "latin1",     "us-ascii", "windows-1252", "x-cp1252"};
    return std::find(Labels.begin(), Labels.end(), label) != Labels.end();
}

}  // namespace

Tekenset VerklaardeTekenset(std::string_view inhoud) {
    std::string kop = platform::KleineLetters(inhoud.substr(0, KopLengte));
    if (const std::size_t body = kop.find("<body"); body != std::string::npos) kop.resize(body);
    for (std::size_t p = kop.find("charset"); p != std::string::npos; p = kop.find("charset", p + 1)) {
        std::size_t i = p + 7;
        while (i < kop.size() && (kop[i] == ' ' || kop[i] == '\t')) ++i;
        if (i < kop.size() && kop[i] == '=') ++i;
        while (i < kop.size() && (kop[i] == ' ' || kop[i] == '\t')) ++i;
        if (i < kop.size() && (kop[i] == '"' || kop[i] == '\'')) ++i;
        std::size_t e = i;
        while (e < kop.size() && IsLabelTeken(kop[e])) ++e;
        if (e == i) continue;  // the word without a label ("charset" in a text)
        return IsWindows1252Label(std::string_view(kop).substr(i, e - i)) ? Tekenset::Windows1252 : Tekenset::Anders;
    }
    return Tekenset::Geen;
}

bool IsUtf8Bestand(std::string_view inhoud, Codering codering) {
    if (codering == Codering::Bytes) return false;
    if (codering == Codering::Sjabloon && VerklaardeTekenset(inhoud) == Tekenset::Anders) return false;
    if (inhoud.substr(0, platform::Utf8Bom.size()) == platform::Utf8Bom) return true;
    platform::Utf8Toets toets;
    toets.Voeg(inhoud);
    return toets.Geldig() && toets.Hoog();
}

std::string NaarProgrammaTekst(std::string_view inhoud, Codering codering, Omzetting* omzetting) {
    if (omzetting) *omzetting = Omzetting{};
    if (!IsUtf8Bestand(inhoud, codering)) return std::string(inhoud);
    if (omzetting) omzetting->utf8 = true;
    if (inhoud.substr(0, platform::Utf8Bom.size()) == platform::Utf8Bom) inhoud.remove_prefix(platform::Utf8Bom.size());

    // Line by line, so that a loss is told with its line: a file holding a carriage return has its
    // lines ended by it (a line feed right after belongs to the end), any other file by line feeds.
    // Line ends are ASCII and never part of a UTF-8 sequence.
    const char einde = inhoud.find('\r') != std::string_view::npos ? '\r' : '\n';
    std::string uit;
    uit.reserve(inhoud.size());
    long nummer = 1;
    std::size_t van = 0;
    while (van <= inhoud.size()) {
        const std::size_t p = inhoud.find(einde, van);
        const std::size_t tot = p == std::string_view::npos ? inhoud.size() : p;
        bool verlies = false;
        uit += platform::Utf8NaarCp1252(inhoud.substr(van, tot - van), &verlies);
        if (verlies && omzetting) omzetting->verlies.push_back(nummer);
        if (p == std::string_view::npos) break;
        uit += einde;
        van = p + 1;
        if (einde == '\r' && van < inhoud.size() && inhoud[van] == '\n') {
            uit += '\n';
            ++van;
        }
        ++nummer;
    }
    return uit;
}

std::string VerliesMelding(const std::string& pad, const Omzetting& omzetting) {
    const auto& r = omzetting.verlies;
    if (r.empty()) return "";
    std::string regels;
    const std::size_t getoond = std::min<std::size_t>(r.size(), 10);
    for (std::size_t i = 0; i < getoond; ++i) {
        if (i > 0) regels += i + 1 == getoond && getoond == r.size() ? " en " : ", ";
        regels += std::to_string(r[i]);
    }
    if (getoond < r.size()) regels += ", ...";
    return pad + " is als UTF-8 gelezen; tekens die Windows-1252 niet kent, zijn \"?\" geworden in " +
           (r.size() == 1 ? "regel " : "de regels ") + regels + ".";
}

}  // namespace velmora::common
