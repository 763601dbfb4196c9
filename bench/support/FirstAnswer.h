#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// Times a new engine's first answer to `query` after `open`, from the open until the answer's E has come out, as a
// program waits for it; what the engine does after answering is left out. With `cold`, no corpus image is left for
// it, so that it reads the corpus from the database, and keeps the image once it has answered; else it maps the
// image that the engine before it left. The benchmark must use manual time.
void TimeFirstAnswer(benchmark::State& state, const std::string& open, const std::string& query, bool cold);

}  // namespace bench
