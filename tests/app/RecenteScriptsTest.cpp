// The recent-script list: the saved script first, duplicates in any spelling and empty entries
// dropped, eight at most; the store keys and the menu captions.
#include <gtest/gtest.h>

#include "app/RecenteScripts.h"

namespace velmora::app {
namespace {

using Lijst = std::vector<std::string>;

// The returned vector is compared element by element, so order and length both count. In the row
// where an older script moves up, c:\C.VMS replaces the stored C:\c.vms: the match ignores case,
// and the spelling just saved is the one kept.
TEST(RecenteScriptsTest, ASavedScriptGoesFirst) {
    // A full list shows that the old entry goes before the cut to eight: C:\9.vms pushes out
    // C:\8.vms, while saving C:\8.vms again loses nothing.
    const Lijst acht{"C:\\1.vms", "C:\\2.vms", "C:\\3.vms", "C:\\4.vms",
                     "C:\\5.vms", "C:\\6.vms", "C:\\7.vms", "C:\\8.vms"};
    const struct {
        const char* naam;
        Lijst voor;
        std::string pad;
        Lijst na;
    } gevallen[] = {
        {"empty store", {"", "", ""}, "C:\\a.vms", {"C:\\a.vms"}},
        {"new in front", {"C:\\a.vms", "C:\\b.vms"}, "C:\\c.vms", {"C:\\c.vms", "C:\\a.vms", "C:\\b.vms"}},
        {"the newest again", {"C:\\a.vms", "C:\\b.vms"}, "C:\\a.vms", {"C:\\a.vms", "C:\\b.vms"}},
        {"an older one moves up", {"C:\\a.vms", "C:\\b.vms", "C:\\c.vms"}, "c:\\C.VMS",
         {"c:\\C.VMS", "C:\\a.vms", "C:\\b.vms"}},
        {"gaps close", {"C:\\a.vms", "", "C:\\b.vms"}, "C:\\c.vms", {"C:\\c.vms", "C:\\a.vms", "C:\\b.vms"}},
        {"a duplicate stored", {"C:\\a.vms", "C:\\A.vms", "C:\\b.vms"}, "C:\\c.vms",
         {"C:\\c.vms", "C:\\a.vms", "C:\\b.vms"}},
        {"the eighth drops off", acht, "C:\\9.vms",
         {"C:\\9.vms", "C:\\1.vms", "C:\\2.vms", "C:\\3.vms", "C:\\4.vms", "C:\\5.vms", "C:\\6.vms", "C:\\7.vms"}},
        {"the eighth moves up", acht, "C:\\8.vms",
         {"C:\\8.vms", "C:\\1.vms", "C:\\2.vms", "C:\\3.vms", "C:\\4.vms", "C:\\5.vms", "C:\\6.vms", "C:\\7.vms"}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(VoegRecentToe(g.voor, g.pad), g.na) << g.naam;
}

TEST(RecenteScriptsTest, KeysAndCaptions) {
    // The index counts from zero and the key from one, with the first key left unnumbered: 1 gives
    // ScriptFile2.
    EXPECT_EQ(RecentSleutel(0), "ScriptFile");
    EXPECT_EQ(RecentSleutel(1), "ScriptFile2");
    EXPECT_EQ(RecentSleutel(7), "ScriptFile8");
    // Positions here count from one, and the first caption carries no number. In a menu a single
    // ampersand marks the shortcut key, so those in a path are doubled.
    EXPECT_EQ(RecentMenutekst(1, "/home/anna/zomer.vms"), "/home/anna/zomer.vms");
    EXPECT_EQ(RecentMenutekst(1, "/foto & film/r.vms"), "/foto && film/r.vms");
    EXPECT_EQ(RecentMenutekst(2, "/home/anna/zomer.vms"), "&2 /home/anna/zomer.vms");
    EXPECT_EQ(RecentMenutekst(8, "/foto & film/r&b.vms"), "&8 /foto && film/r&&b.vms");
}

}  // namespace
}  // namespace velmora::app
