// CRC-32 as zip and PNG use it (reflected polynomial 0xEDB88320), table-driven, eight bytes a step.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Checksum of `size` bytes. Pass a previous result as `running` to continue it over more bytes.
uint32_t Crc32(const void* data, size_t size, uint32_t running = 0);

}  // namespace engine
