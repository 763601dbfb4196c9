#include "zenko/worksheet/EngineEncoding.h"

#include "kwicoption/AppSettings.h"

namespace zenko {

engine::Encoding EngineEncoding() {
    try {
        return engine::Encoding(kwicoption::GetEngineEncoding());
    } catch (const engine::UnknownEncoding&) {
        return engine::Encoding::Utf8();
    }
}

}  // namespace zenko
