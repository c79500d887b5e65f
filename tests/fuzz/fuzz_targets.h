#pragma once
// The parsers that read outside input, as fuzz targets: each takes any bytes
// and must neither crash, hang nor read what it cannot hold. Built as
// libFuzzer programs by `make fuzz`; their seed corpora under
// tests/fuzz/corpus/NAME (every input that once crashed or hung among them)
// are replayed by the test suite. Targets that read stored records go
// through the key-value store of the app's data folder, which the caller
// sets (a fresh temporary folder).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Fuzz {

using Target = void (*)(const uint8_t* data, size_t size);

struct NamedTarget {
    const char* name;
    Target run;
};

// Every target, by the name of its corpus folder.
const std::vector<NamedTarget>& Targets();
// The target of that name, or null.
Target Find(std::string_view name);

}  // namespace Fuzz
