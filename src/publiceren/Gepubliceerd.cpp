// The record file: "[galerij KEY]" lines, each followed by the names of that gallery's files.
#include "publiceren/Gepubliceerd.h"

#include <cstdint>
#include <cstdio>
#include <set>

#include "common/Functies.h"
#include "platform/Tekst.h"

namespace velmora::publiceren {

namespace {

// Turns the record text into lists of names per gallery key and back, and works out which
// published files may go. NaarMap reads with Lees, asks TeVerwijderen, then stores the new list
// and writes Tekst. That order matters: TeVerwijderen compares against the stored list, so it must
// run before the new one replaces it.
constexpr const char* Kop = "[galerij ";

bool IsOpnemen(const std::string& naam) {
    // RecordNaam has to stay in lower case, because the lowered name is compared with it.
    return !naam.empty() && common::IsKaleNaam(naam) && naam != "." && naam != ".." &&
           platform::KleineLetters(naam) != RecordNaam;
}

}  // namespace

std::string GalerijSleutel(const std::string& scriptPad) {
    // 64-bit FNV-1a over the path in lower case.
    std::uint64_t h = 14695981039346656037ull;
    // Unsigned bytes keep UTF-8 values above 127 from being sign-extended into the hash. Another
    // hash would give other keys, and lists stored under the old ones would count as another
    // gallery's.
    for (unsigned char c : platform::KleineLetters(scriptPad)) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char tekst[17];
    std::snprintf(tekst, sizeof tekst, "%016llx", static_cast<unsigned long long>(h));
    return tekst;
}

Record Record::Lees(const std::string& tekst) {
    Record r;
    // Stays null until the first heading, so names before it are dropped. Map elements do not move
    // when others are added, so the pointer stays good.
    std::vector<std::string>* huidige = nullptr;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        std::size_t eind = tekst.find('\n', begin);
        if (eind == std::string::npos) eind = tekst.size();
        std::string regel = tekst.substr(begin, eind - begin);
        begin = eind + 1;
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        if (regel.empty() || regel[0] == '#') continue;
        if (regel.rfind(Kop, 0) == 0 && regel.back() == ']') {
            // "[galerij ab]" has 12 characters and Kop 9, which leaves 2 for "ab". A repeated key
            // adds to its existing list.
            huidige = &r.galerijen[regel.substr(std::char_traits<char>::length(Kop),
                                                regel.size() - std::char_traits<char>::length(Kop) - 1)];
            continue;
        }
        if (huidige && IsOpnemen(regel)) huidige->push_back(regel);
    }
    return r;
}

std::string Record::Tekst() const {
    std::string t = "# Door Velmora gepubliceerde bestanden, per galerij. Velmora verwijdert hier alleen\r\n"
                    "# bestanden die in deze lijst staan en die de galerij niet meer heeft.\r\n";
    for (const auto& [sleutel, namen] : galerijen) {
        t += Kop + sleutel + "]\r\n";
        for (const std::string& naam : namen) t += naam + "\r\n";
    }
    return t;
}

std::vector<std::string> Record::TeVerwijderen(const std::string& sleutel, const std::vector<std::string>& nieuw) const {
    std::vector<std::string> weg;
    const auto eigen = galerijen.find(sleutel);
    if (eigen == galerijen.end()) return weg;
    std::set<std::string> blijft;
    for (const std::string& naam : nieuw) blijft.insert(platform::KleineLetters(naam));
    for (const auto& [andere, namen] : galerijen)
        if (andere != sleutel)
            for (const std::string& naam : namen) blijft.insert(platform::KleineLetters(naam));
    // With B.jpg, b.JPG and c.jpg stored, nothing new and c.jpg also in another gallery, only
    // B.jpg is returned, once.
    std::set<std::string> gezien;
    for (const std::string& naam : eigen->second) {
        const std::string klein = platform::KleineLetters(naam);
        if (!blijft.count(klein) && gezien.insert(klein).second) weg.push_back(naam);
    }
    return weg;
}

}  // namespace velmora::publiceren
