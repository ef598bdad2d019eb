// The encodings of text files: UTF-8 and Windows-1252 files become UTF-8 text, declared charsets
// are honoured and, for UTF-8 pages, rewritten.
#include "common/Tekenset.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/Tekst.h"

namespace velmora::common {

namespace {

// How far into a template a charset declaration is looked for.
constexpr std::size_t KopLengte = 65536;

// Knows lower case only, so it must be given text that went through KleinAscii. A quote, ";", ">"
// or blank ends a label.
bool IsLabelTeken(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
}

// The whole label must match, in lower case. ASCII and ISO-8859-1 names count as Windows-1252 too,
// as web browsers treat them.
bool IsWindows1252Label(std::string_view label) {
    static constexpr std::array<std::string_view, 17> Labels = {
        "ansi_x3.4-1968", "ascii",      "cp1252",   "cp819",    "csisolatin1",     "ibm819",
        "iso-8859-1",     "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1",      "iso_8859-1:1987",
        "l1",             "latin1",     "us-ascii", "windows-1252", "x-cp1252"};
    return std::find(Labels.begin(), Labels.end(), label) != Labels.end();
}

// Changes only A-Z and keeps the length, so a byte position found in the result is valid in the
// original text as well. Labels and VerklaarUtf8Pagina rely on that when they cut or replace.
std::string KleinAscii(std::string_view t) {
    std::string uit(t);
    for (char& c : uit)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return uit;
}

// Byte positions in the text given to Labels; they hold only as long as nothing before them
// changes length.
struct Label {
    std::size_t begin, lengte;
    Tekenset soort;
};

// Every charset label of the head (the text before "<body"), in order.
std::vector<Label> Labels(std::string_view inhoud) {
    std::string kop = KleinAscii(inhoud.substr(0, KopLengte));
    if (const std::size_t body = kop.find("<body"); body != std::string::npos) kop.resize(body);
    std::vector<Label> uit;
    // The search resumes one byte further, so a word skipped by the "continue" below cannot be
    // found again.
    for (std::size_t p = kop.find("charset"); p != std::string::npos; p = kop.find("charset", p + 1)) {
        // Skips the 7 letters of "charset". In <meta charset="utf-8"> p is 6, i moves from 13 past
        // "=" and the quote to 15, and e stops at 20: a label of 5 bytes.
        std::size_t i = p + 7;
        while (i < kop.size() && (kop[i] == ' ' || kop[i] == '\t')) ++i;
        // The "=" is optional, which lets the same scan read the CSS form @charset "utf-8".
        if (i < kop.size() && kop[i] == '=') ++i;
        while (i < kop.size() && (kop[i] == ' ' || kop[i] == '\t')) ++i;
        if (i < kop.size() && (kop[i] == '"' || kop[i] == '\'')) ++i;
        std::size_t e = i;
        while (e < kop.size() && IsLabelTeken(kop[e])) ++e;
        if (e == i) continue;  // the word without a label ("charset" in a text)
        const std::string_view label = std::string_view(kop).substr(i, e - i);
        const Tekenset soort = IsWindows1252Label(label)               ? Tekenset::Windows1252
                               : label == "utf-8" || label == "utf8" ? Tekenset::Utf8
                                                                       : Tekenset::Anders;
        // Stores positions and not the view, since kop is gone after the return.
        uit.push_back({i, e - i, soort});
    }
    return uit;
}

// substr shortens itself to the text, so one shorter than the mark simply compares unequal.
bool BegintMetBom(std::string_view t) { return t.substr(0, platform::Utf8Bom.size()) == platform::Utf8Bom; }

}  // namespace

Tekenset VerklaardeTekenset(std::string_view inhoud) {
    const std::vector<Label> l = Labels(inhoud);
    return l.empty() ? Tekenset::Geen : l.front().soort;
}

Bestandscodering HerkenCodering(std::string_view inhoud, Leesregel regel) {
    const bool bom = BegintMetBom(inhoud);
    const Tekenset t = regel == Leesregel::Sjabloon ? VerklaardeTekenset(inhoud) : Tekenset::Geen;
    // A declared UTF-8 wins without a look at the bytes; the mark is remembered so that
    // NaarBestand can put it back.
    if (t == Tekenset::Utf8) return {Codering::Utf8, bom, t};
    // Any other charset is passed through as raw bytes, even behind a mark.
    if (t == Tekenset::Anders) return {Codering::Bytes, false, t};
    if (bom) return {Codering::Utf8, true, t};
    platform::Utf8Toets toets;
    toets.Voeg(inhoud);
    // Reached without a declaration or with a Windows-1252 one, so there the bytes decide: C3 A9
    // counts as UTF-8, while a lone E9 is invalid as UTF-8 and gives Windows-1252.
    return {toets.Geldig() && toets.Hoog() ? Codering::Utf8 : Codering::Windows1252, false, t};
}

std::string NaarTekst(std::string_view inhoud, Bestandscodering codering) {
    switch (codering.codering) {
        case Codering::Windows1252: return platform::Cp1252NaarUtf8(inhoud);
        case Codering::Utf8:
            if (BegintMetBom(inhoud)) inhoud.remove_prefix(platform::Utf8Bom.size());
            return std::string(inhoud);
        case Codering::Bytes: break;
    }
    return std::string(inhoud);
}

std::string NaarBestand(std::string_view tekst, Bestandscodering codering) {
    switch (codering.codering) {
        case Codering::Windows1252: return platform::Utf8NaarCp1252(tekst);
        case Codering::Utf8:
            // A text that itself starts with U+FEFF gets the mark too: reading takes one mark away.
            if (codering.bom || BegintMetBom(tekst)) return std::string(platform::Utf8Bom) + std::string(tekst);
            return std::string(tekst);
        case Codering::Bytes: break;
    }
    return std::string(tekst);
}

std::string VerklaarUtf8Pagina(std::string_view pagina) {
    const std::string klein = KleinAscii(pagina);
    // The labels inside meta tags (not a "charset=" in a title or a text).
    std::vector<Label> labels = Labels(pagina);
    // Drops a label when the nearest "<" before it does not open a meta tag, or when a ">" closes
    // that tag before the label. A tag that is never closed gives npos, which is not below
    // l.begin, so its label stays.
    std::erase_if(labels, [&](const Label& l) {
        const std::size_t open = klein.rfind('<', l.begin);
        return open == std::string::npos || klein.compare(open, 5, "<meta") != 0 ||
               klein.find('>', open) < l.begin;
    });
    std::string uit(pagina);
    if (!labels.empty()) {
        // Works from the last label to the first: replacing "iso-8859-1" by "utf-8" moves
        // everything behind it by 5 bytes, but leaves the earlier positions valid.
        for (auto l = labels.rbegin(); l != labels.rend(); ++l) uit.replace(l->begin, l->lengte, "utf-8");
        return uit;
    }
    // The head tag: "<head" followed by ">" or white space (not "<header").
    for (std::size_t p = klein.find("<head"); p != std::string::npos; p = klein.find("<head", p + 1)) {
        const std::size_t na = p + 5;
        if (na < klein.size() && klein[na] != '>' && klein[na] != ' ' && klein[na] != '\t' && klein[na] != '\r' &&
            klein[na] != '\n')
            continue;
        const std::size_t einde = klein.find('\n', p);
        const std::string meta = "<meta charset=\"utf-8\">";
        if (einde == std::string::npos) return uit + "\r\n" + meta;
        // Inserts at the start of the next line: for a page starting with "<head>" and CR LF,
        // einde is 7 and the declaration goes in at 8.
        uit.insert(einde + 1, meta + "\r\n");
        return uit;
    }
    return uit;
}

std::string VerklaarUtf8Opmaak(std::string_view opmaak) {
    const std::string klein = KleinAscii(opmaak.substr(0, 64));
    if (klein.starts_with("@charset")) {
        // Looks no further than the first ";", so a "charset" later in the style sheet is not
        // taken for the rule's label.
        const std::vector<Label> labels = Labels(opmaak.substr(0, opmaak.find(';')));
        std::string uit(opmaak);
        if (!labels.empty()) uit.replace(labels.front().begin, labels.front().lengte, "utf-8");
        return uit;
    }
    // CSS honours @charset only at the very start of a style sheet, hence in front of everything
    // else.
    return "@charset \"utf-8\";\r\n" + std::string(opmaak);
}

}  // namespace velmora::common
