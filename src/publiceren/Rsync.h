// Publishing to "gebruiker@host:pad" with the system's rsync over ssh: the record is fetched
// first, the changed files are sent, then the files the gallery no longer has are removed and the
// new record written. ssh runs with BatchMode, so it never prompts: the user's keys and agent
// decide.
#pragma once
#include <string>
#include <vector>

#include "publiceren/Doel.h"
#include "publiceren/Publicatieset.h"
#include "publiceren/Publiceren.h"

namespace velmora::publiceren {

// `sleutel` is the gallery's key in the record (GalerijSleutel).
Resultaat NaarServer(const std::string& sleutel, const Publicatieset& set, const Doel& doel, const Toezicht& t);

// The remote shell rsync is given: ssh that never asks for a password or a host key and gives
// up on a host that does not answer.
extern const char* const SshOpdracht;

// What a failed rsync run (its exit status and standard error) means, as a message naming the
// target: an unknown host, one that cannot be reached or refuses, a key not accepted (pointing
// to ssh-agent), an unknown host key, no permission, a full disk, no rsync on the server.
std::string RsyncMelding(int code, const std::string& fouten, const Doel& doel);

}  // namespace velmora::publiceren
