#pragma once

namespace bench {

// The engines' corpus images, in the cache folder that XDG_CACHE_HOME names: a folder of the benchmark's own,
// made when it is not set, so that a run never touches the user's images.
void UsePrivateCache();
// Removes every image, so that the next engine reads its corpus from the database.
void RemoveCorpusImages();

}  // namespace bench
