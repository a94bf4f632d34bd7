// One libFuzzer target per reader; the build names the reader.
#include <cstddef>
#include <cstdint>

#include "reader_harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    reader_harness::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reader_harness::GROVETIDE_FUZZ_READER(data, size);
    return 0;
}
