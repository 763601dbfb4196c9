#include "support/FirstAnswer.h"

#include <memory>

#include "support/CorpusImages.h"
#include "support/EngineProcess.h"

namespace bench {

void TimeFirstAnswer(benchmark::State& state, const std::string& open, const std::string& query, bool cold) {
    if (!cold) {
        EngineProcess first;
        first.Ask(open, false);
        first.Ask(query, true);
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) RemoveCorpusImages();
        auto engine = std::make_unique<EngineProcess>();
        // A bare E answers at once: the process has started and loaded its libraries.
        engine->Ask("E", true);
        state.ResumeTiming();
        engine->Ask(open, false);
        engine->Ask(query, true);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

}  // namespace bench
