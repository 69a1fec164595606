#pragma once
#include <functional>
#include <string>

class QIODevice;

// Writes a file that replaces the target only once complete: the content goes to a
// temporary file beside the target, every byte is flushed and checked to be on disk, and
// only then is the temporary renamed over the target. (QSaveFile alone would flush its
// last bytes inside commit(), ignore a failure there, and rename a truncated file over the
// target.) On any failure the target is untouched, no temporary is left, and reason says why.
bool AfxWriteFileSafely(const std::string& path, const std::function<bool(QIODevice&)>& write,
                        std::string& reason);
