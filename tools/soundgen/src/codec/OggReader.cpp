/*
 * Decodes a whole Ogg Vorbis stream held in memory into a float Buffer by way of libvorbisfile.
 * Three callbacks let the library treat the byte vector as a seekable file, sharing one cursor
 * that stays within 0..size. The decoder opens the stream, sizes the result from the reported
 * length, copies block after block and finally cuts the buffer to the frames that really arrived.
 */
#include "codec/OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace soundgen {

namespace {

struct Memory {
    const std::vector<unsigned char>* bytes;
    std::size_t pos = 0;
};

size_t readMemory(void* dst, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    const std::size_t want = size * count;
    // The subtraction cannot wrap because pos never exceeds the size; at the end n becomes 0,
    // which the library takes as end of file.
    const std::size_t n = std::min(want, m->bytes->size() - m->pos);
    std::memcpy(dst, m->bytes->data() + m->pos, n);
    m->pos += n;
    return size ? n / size : 0;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    long long base = 0;
    if (whence == SEEK_CUR)
        base = (long long)m->pos;
    if (whence == SEEK_END)
        base = (long long)m->bytes->size();
    const long long target = base + offset;
    if (target < 0 || target > (long long)m->bytes->size())
        return -1;
    m->pos = std::size_t(target);
    return 0;
}

long tellMemory(void* source) {
    return long(static_cast<Memory*>(source)->pos);
}

}  // namespace

Buffer OggReader::decode(const std::vector<unsigned char>& bytes) {
    Memory memory{&bytes};
    ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
        throw std::runtime_error("not an Ogg Vorbis stream");
    }
    const vorbis_info* info = ov_info(&file, -1);
    Buffer out(int(info->rate), info->channels);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    // The reported total is only a first guess and is negative on error, so the loop below can
    // still grow the buffer.
    if (total > 0)
        out.resize(std::size_t(total));
    std::size_t pos = 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Yields at most 4096 frames in memory owned by the library, so they are copied out before
        // the next call.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == 0)
            break;
        if (n < 0) {
            ov_clear(&file);
            throw std::runtime_error("corrupt Vorbis data");
        }
        if (pos + std::size_t(n) > out.frames())
            out.resize(pos + std::size_t(n));
        for (int c = 0; c < out.channels(); ++c)
            std::copy_n(pcm[c], n, out.channel(c).data() + pos);
        pos += std::size_t(n);
    }
    ov_clear(&file);
    out.resize(pos);
    return out;
}

}  // namespace soundgen
