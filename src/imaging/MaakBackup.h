// The backup of a photo kept before it is rotated or resized in place.
#pragma once
#include <string>

namespace velmora::imaging {

// Copies the photo into the folder "Backup" beside it, unless a backup of that name already
// exists (a backup is never replaced). Returns the backup path, or "" when none could be made.
std::string MaakBackup(const std::string& fotoPad);

}  // namespace velmora::imaging
