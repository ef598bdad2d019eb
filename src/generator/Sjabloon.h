// The template language: reading templates into lines, filling fields, HTML encoding, colour notations.
#pragma once
#include <string>

#include "common/RegelLijst.h"

namespace velmora::generator {

// Capacity of a template line list; LeesSjabloon grows a list for a longer template.
inline constexpr int SjabloonCapaciteit = 512;

// Reads a template as UTF-8 text, noting its encoding in the list (see common::Leesregel::Sjabloon).
void LeesSjabloon(const std::string& pad, common::RegelLijst& regels);
void VulVeld(std::string& regel, const std::string& naam, const std::string& waarde);
std::string CodeerHTML(const std::string& tekst);
std::string KleurNaarHTML(const std::string& kleur);
long HTMLNaarKleur(const std::string& tekst, long standaard);
bool IsHTMLKleur(const std::string& tekst);
std::string HaalVeld(int index, const std::string& scheiding, const std::string& tekst);
int TelTeken(const std::string& tekst, const std::string& teken);
std::string VerwijderDubbeleSpaties(const std::string& tekst);
std::string MaakClassAttribuut(const std::string& klasse);

// Structural lines of a template (compared without regard to case).
bool IsHerhaalMarkering(const std::string& regel);  // "<!-- ... HERHAAL ... VELMORA ... = ... -->"
bool IsHerhaalBegin(const std::string& regel);      // a repetition marker containing "BEGIN"
bool IsHerhaalEinde(const std::string& regel);      // a repetition marker with "EINDE" (and no "BEGIN")
bool BegintMet(const std::string& regel, const std::string& begin);  // prefix test, ASCII letters in any case

}  // namespace velmora::generator
