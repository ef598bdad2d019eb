// Error mapping shared by the image engines.
#include "imaging/Fouten.h"

#include "imaging/Codec.h"
#include "platform/Tekst.h"

namespace velmora::imaging {

platform::VbFout AlsVbFout(std::exception_ptr fout) {
    try {
        // Rethrowing lets the handlers below select by type; fout must not be null.
        std::rethrow_exception(fout);
    } catch (const CodecFout& e) {
        return platform::VbFout(platform::FoutProgramma1, e.what());
    } catch (...) {
        return platform::AlsVbFout(std::current_exception());
    }
}

// Only the first five characters count: "linksom" is cut to "links", while shorter or empty text
// gives false without throwing.
bool IsLinksom(const std::string& richting) { return platform::KleineLetters(richting.substr(0, 5)) == "links"; }

}  // namespace velmora::imaging
