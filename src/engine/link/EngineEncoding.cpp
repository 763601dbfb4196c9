/*
 * Reads the setting anew on each call and caches nothing.
 */
#include "engine/link/EngineEncoding.h"

#include "kwicoption/AppSettings.h"

namespace engine {

Encoding EngineEncoding() {
    return Encoding(kwicoption::GetEngineEncoding());
}

}  // namespace engine
