// The record a target keeps of what was published there, ".velmora-gepubliceerd.txt": per
// gallery the names of the files its last publication put there. It is what lets a later
// publication remove the files the gallery no longer has, and nothing else.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace velmora::publiceren {

inline constexpr const char* RecordNaam = ".velmora-gepubliceerd.txt";

// The key of a gallery in the record: a hash of its script's path (without regard to case), so
// that the record does not spell out where the gallery lives.
std::string GalerijSleutel(const std::string& scriptPad);

struct Record {
    // Gallery key -> the names of its files in the target.
    std::map<std::string, std::vector<std::string>> galerijen;

    // Reads the text of a record. Lines that are no plain file name (a folder part, "..", the
    // record itself) are dropped, so that a tampered record cannot reach outside the target.
    static Record Lees(const std::string& tekst);
    std::string Tekst() const;

    // The names the gallery `sleutel` put there that `nieuw` no longer holds and no other gallery
    // of the record lists (compared without regard to case).
    std::vector<std::string> TeVerwijderen(const std::string& sleutel, const std::vector<std::string>& nieuw) const;
};

}  // namespace velmora::publiceren
