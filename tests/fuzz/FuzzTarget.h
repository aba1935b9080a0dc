#pragma once
// What every fuzz target defines: libFuzzer's entry point, called once per input. Built into a libFuzzer
// program with -DALLEYPAW_FUZZ=ON (clang), and into a replay program that runs the corpus in any build.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
