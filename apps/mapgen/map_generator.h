#pragma once
// The road-network generator: lays the career's cities on the chunk grid by
// their real position, joins each city link by a chain of road chunks whose
// game length follows the link's km, gives every city a street block with
// one spawn chunk per logistics centre, and writes the maps, the chunk and
// environment templates and the debug record as the files under data/world/.
#include <map>
#include <string>

namespace MapGen {

// Every generated file: path relative to the data folder -> contents.
std::map<std::string, std::string> GenerateAll(const std::string& dataDir);

// Writes the files under dataDir; returns the number written.
int WriteAll(const std::string& dataDir);

}  // namespace MapGen
