// The cost of the graphics sequences: reading all fifteen with sequsage, and
// one pack of the whole table into its designated space.
#include <benchmark/benchmark.h>

#include "bench/benchsetup.h"

#include <string>
#include <vector>

#include "frame/values.h"
#include "graphics/sequences.h"

namespace {

using namespace qv;

// Built-in values, the screen, and a 128 KiB working copy whose fifteen
// sequences fill 840 of the 852 bytes of their space: each an act of three
// tile scenes of four pairs, then acts of one screen scene, then END.
SeqTable openimage() {
    qvbench::openscreen(2);
    std::vector<char> image = qvbench::patternbytes();
    SeqTable seqs(1);
    long pos = g.seqsstart;
    for (int n = 1; n <= seqcount; ++n) {
        std::string s(1, char(0x12));
        for (int scene = 0; scene < 3; ++scene) {
            s += char(0x48 + scene);
            s += char(4);
            for (int k = 0; k < 4; ++k) {
                s += char((n + k) % 71);
                s += char(n * 17 + k * 29 + scene);
            }
        }
        while (s.size() < 55) s += char(0x10), s += char(1 + n % 8);
        s += char(0);
        seqs.push_back(s);
        size_t at = size_t(g.seqaddrpos) + 2 * size_t(n - 1);
        image[at] = char(pos & 0xFF);
        image[at + 1] = char(((pos >> 8) & 0x3F) | 0x40);
        for (char c : s) image[size_t(pos++)] = c;
    }
    qvbench::useworkingcopy(image, "qv_bench_sequences.tmp");
    return seqs;
}

void sequsageAll(benchmark::State& state) {
    openimage();
    for (auto _ : state) {
        SeqTable bytes, types;
        if (sequsage(bytes, types) != seqsread || bytes[15].size() != 56) state.SkipWithError("the table was not read");
    }
}
BENCHMARK(sequsageAll)->Unit(benchmark::kMillisecond);

void writeseqsAll(benchmark::State& state) {
    SeqTable seqs = openimage();
    for (auto _ : state) {
        // The table changes every pass, as after an edit in the middle.
        seqs[8][3] = char(seqs[8][3] + 1);
        if (writeseqs(seqs) != seqswritten) state.SkipWithError("the table was not written");
    }
}
BENCHMARK(writeseqsAll)->Unit(benchmark::kMillisecond);

}  // namespace
