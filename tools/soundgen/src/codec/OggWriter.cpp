/*
 * Encodes a Buffer to Ogg Vorbis entirely in memory. Samples go in chunks to the Vorbis analysis
 * stage, which turns them into packets; the Ogg stream gathers these into pages, and the pages are
 * appended to the result. The three header packets must come first and in fixed order, then the
 * audio, then an empty write that marks the end.
 */
#include "codec/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace soundgen {

namespace {

void appendPage(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Feeds analysis blocks to the encoder and collects the finished pages.
void drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
           std::vector<unsigned char>& out) {
    ogg_packet packet;
    ogg_page page;
    // Each level is emptied before the next input: a chunk may complete several blocks or none,
    // and a packet may fill a page or wait inside the stream for later ones.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page))
                appendPage(out, page);
        }
    }
}

}  // namespace

std::vector<unsigned char> OggWriter::encode(const Buffer& b, float quality, std::uint32_t serial,
                                             const std::string& title) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, b.channels(), b.rate(), quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("vorbis encoder refused the format of " + title);
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "ENCODED_BY", "Sunnyward soundgen");

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask keeps the serial non-negative as an int; two serials that differ only in the top
    // bit give the same stream number.
    ogg_stream_init(&stream, int(serial & 0x7fffffff));

    std::vector<unsigned char> out;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Audio starts on a fresh page, as decoders expect.
    while (ogg_stream_flush(&stream, &page))
        appendPage(out, page);

    const std::size_t chunk = 4096;
    // 10000 frames, for example, are sent as 4096, 4096 and 1808.
    for (std::size_t pos = 0; pos < b.frames(); pos += chunk) {
        const std::size_t n = std::min(chunk, b.frames() - pos);
        // The encoder lends planar space for n frames; the samples count as input only once
        // vorbis_analysis_wrote is told the same n.
        float** in = vorbis_analysis_buffer(&dsp, int(n));
        for (int c = 0; c < b.channels(); ++c) {
            std::copy_n(b.channel(c).data() + pos, n, in[c]);
        }
        vorbis_analysis_wrote(&dsp, int(n));
        drain(dsp, block, stream, out);
    }
    // Without this call the last blocks would stay in the encoder and the stream would lack its
    // end mark.
    vorbis_analysis_wrote(&dsp, 0);  // end of stream
    drain(dsp, block, stream, out);
    // Pageout releases only full pages, so a flush is needed for a partly filled last one.
    while (ogg_stream_flush(&stream, &page))
        appendPage(out, page);

    // Torn down in reverse order of setup, because the block refers to the dsp state and that
    // refers to info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace soundgen
